/*
 * Finds the catalogue curve for a row by scanning a caller's table for its size and lead, then
 * builds the key used to look the curve up at x.
 */
#include "SizeLeadChart.h"

namespace actuator {

namespace {

bool sameSize(const QString &cell, const char *size)
{
    const QString wanted = QLatin1String(size);
    if (cell.compare(wanted, Qt::CaseInsensitive) == 0)
        return true;
    // Both texts must parse as numbers, so "25.0" matches "25" but "10L" never matches "10".
    bool cellNumber = false;
    bool wantedNumber = false;
    const double a = cell.toDouble(&cellNumber);
    const double b = wanted.toDouble(&wantedNumber);
    return cellNumber && wantedNumber && a == b;
}

} // namespace

std::optional<TExpressKey> chartBySizeAndLead(const ResultSet &row, const QString &series,
                                              std::span<const SizeLeadChart> charts, double x)
{
    const QString size = row.AsString(QStringLiteral("Size_DB")).trimmed();
    const double lead = row.AsFloat(QStringLiteral("Feed_screw_lead"));
    for (const SizeLeadChart &chart : charts) {
        // Leads are compared exactly, without tolerance, and the first matching entry wins, so
        // duplicates later in the table are ignored.
        if (chart.lead != lead || !sameSize(size, chart.size))
            continue;
        TExpressKey key;
        key.SeriesName = series;
        key.PageNumber = 1;
        key.PictureNumber = chart.picture;
        key.CurveNumber = chart.curve;
        key.X = x;
        return key;
    }
    return std::nullopt;
}

} // namespace actuator
