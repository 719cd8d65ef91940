/*
 * Rebuilds the sorted and filtered candidate grid in memory from rows that were read before. It
 * finds the columns it needs, checks the kind of each cell it relies on, turns the rows that pass
 * both filters into small sort keys, and sorts those. The full rows are then copied out in key
 * order through the index each key carries. A result of nullopt means the order cannot be
 * reproduced here, which differs from an empty list, where no row matched.
 */
#include "CandidateGrid.h"

#include "SqlText.h"

#include <QByteArray>

#include <algorithm>

namespace actuator {

namespace {

bool isNumber(const QVariant &v)
{
    return v.typeId() == QMetaType::Double || v.typeId() == QMetaType::LongLong;
}

// Sort key of one kept row; at is its index in the source rows, so sorting moves these small keys
// and not whole rows.
struct GridRow
{
    QByteArray size;
    // Kept apart from lead because a NULL lead converts to 0.0 and would otherwise tie with a real
    // lead of 0.
    bool leadNull = false;
    double lead = 0.0;
    qint64 motor = 0;
    qint64 id = 0;
    qsizetype at = 0;
};

} // namespace

std::optional<QList<QVariantList>> candidateGridRows(const ResultSet &candidates,
                                                     std::optional<qint64> motorType,
                                                     std::optional<qint64> guide)
{
    const int sizeColumn = candidates.columnIndex(QStringLiteral("Size_DB"));
    const int leadColumn = candidates.columnIndex(QStringLiteral("Feed_screw_lead"));
    const int motorColumn = candidates.columnIndex(QStringLiteral("Motor_type_ID"));
    const int guideColumn = candidates.columnIndex(QStringLiteral("Guide_ID"));
    const int idColumn = candidates.columnIndex(QStringLiteral("ID"));
    if (sizeColumn < 0 || leadColumn < 0 || motorColumn < 0 || guideColumn < 0 || idColumn < 0)
        return std::nullopt;
    const QList<QVariantList> &rows = candidates.rows();
    QList<GridRow> kept;
    kept.reserve(rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QVariantList &row = rows.at(i);
        const QVariant &size = row.at(sizeColumn);
        const QVariant &lead = row.at(leadColumn);
        const QVariant &motor = row.at(motorColumn);
        const QVariant &guideCell = row.at(guideColumn);
        // The check comes before the filters, so one unexpected cell gives nullopt even in a row
        // the filters would drop.
        if (size.typeId() != QMetaType::QString || size.isNull()
            || (!lead.isNull() && !isNumber(lead)) || motor.typeId() != QMetaType::LongLong
            || (!guideCell.isNull() && guideCell.typeId() != QMetaType::LongLong)
            || row.at(idColumn).typeId() != QMetaType::LongLong)
            return std::nullopt;
        if (motorType && motor.toLongLong() != *motorType)
            continue;
        // A NULL guide converts to 0, so it is tested first; asking for guide 0 then does not
        // match it.
        if (guide && (guideCell.isNull() || guideCell.toLongLong() != *guide))
            continue;
        kept << GridRow{core::nocaseKey(size.toString()), lead.isNull(), lead.toDouble(),
                        motor.toLongLong(), row.at(idColumn).toLongLong(), i};
    }
    // With equal sizes, leads NULL, 5 and 2 come out as NULL, 2, 5. The final comparison by ID is
    // needed because std::sort does not keep the input order of equal keys.
    std::sort(kept.begin(), kept.end(), [](const GridRow &a, const GridRow &b) {
        if (a.size != b.size)
            return a.size < b.size;
        if (a.leadNull != b.leadNull)
            return a.leadNull;
        if (!a.leadNull && a.lead != b.lead)
            return a.lead < b.lead;
        if (a.motor != b.motor)
            return a.motor < b.motor;
        return a.id < b.id;
    });
    QList<QVariantList> result;
    result.reserve(kept.size());
    for (const GridRow &r : std::as_const(kept))
        result << rows.at(r.at);
    return result;
}

} // namespace actuator
