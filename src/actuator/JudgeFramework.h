#pragma once

#include "ActuatorSearch.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>

#include <functional>
#include <optional>

// The two shapes every judge takes. A column judge narrows the candidates with SQL
// conditions on limit columns; a row judge computes a value per row and excludes the rows
// that fail by ID. Both re-run the accumulated candidate SQL and stop the search with their
// message when no row is left; in compute mode both only record the model's allowables.
namespace actuator {

struct ColumnCondition
{
    QString column;
    QString op; // ">=" or "<="
    double value = 0.0;
};

struct ColumnJudge
{
    const char *name = "";
    FilterTest test = FilterTest::NoModel;
    // Judges name one or two columns; held in place, a judge of a check allocates nothing.
    QVarLengthArray<ColumnCondition, 2> conditions;
    QString key;
    QString calculationKey; // used instead of key in calculation mode; empty: none
    QString titleLabel;
    Dashes dashes = Dashes::D30_31;
    QVarLengthArray<QString, 2> traceColumns;    // each traced as ",<column>=<cell text>"
    std::function<void(ActuatorSearch &)> store; // compute mode, on the current row
};

bool runColumnJudge(ActuatorSearch &search, const ColumnJudge &judge, bool flag = true);

// Whether the search's filter drops the current row on this condition because its limit is
// missing: an empty cell meets no condition, and -1 is compared as the number it is.
bool failsOnMissingLimit(const ResultSet &row, const ColumnCondition &condition);

// The load-rate row that shows the limit a judge's message names (by its title label); 0 for
// none.
int loadRateRowOf(const QString &titleLabel);

// The check of a named model rates its limits in the load-rate table, which cannot tell a
// missing limit the search drops the model on from one no judge set: a judge that would drop
// the model for want of a limit records it here, and the row shows "-" and fails.
void markUnrated(ActuatorSearch &search, int loadRateRow);
void markUnrated(ActuatorSearch &search, const QString &titleLabel);

// Result of judging the current row: whether it stays, and the trace parts of its line.
struct RowVerdict
{
    bool pass = true;
    QString parts;
    bool traced = true; // false: the row gets no trace line
    // The row fails for want of a limit, not on a value past one: the catalogue lacks it (-1
    // or empty) or its chart gives none at this point. The check of a named model then fails
    // the judge's load-rate row with "-", as no allowable can be shown.
    bool missingLimit = false;
};

// The trace parts of a row, built only while someone reads the trace: a search judges
// thousands of rows, and text nobody reads would cost more than the judging.
template <typename Build>
QString traceParts(const ActuatorSearch &search, Build &&build)
{
    if (!search.tracing())
        return QString();
    return build();
}

struct RowJudge
{
    const char *name = "";
    FilterTest test = FilterTest::NoModel;
    QString key;
    QString calculationKey;
    QString titleLabel;
    QString header; // the full header line
    // The load-rate row of the limit judged, where it is not the row of titleLabel.
    int loadRateRow = 0;
    // Judges the current row of QueryData; compute is true in compute mode.
    std::function<RowVerdict(bool compute)> judgeRow;
};

bool runRowJudge(ActuatorSearch &search, const RowJudge &judge, bool flag = true);

// Header line of hyphens around a label's caption.
QString headerLine(const ActuatorSearch &search, Dashes dashes, const QString &label);

// The key of a point of a page-1 catalogue chart.
inline TExpressKey chartKey(const QString &series, int picture, double curve, double x)
{
    TExpressKey key;
    key.SeriesName = series;
    key.PageNumber = 1;
    key.PictureNumber = picture;
    key.CurveNumber = curve;
    key.X = x;
    return key;
}

// A cell of a row as a number; nullopt when it is empty: an empty cell is no value and never
// stands in for a limit.
std::optional<double> cellValue(const ResultSet &row, const char *name);

// The force at duty d on the straight line from (lo, a) to (hi, b).
inline double dutyLine(double a, double b, double d, double lo, double hi)
{
    return a + (b - a) * (d - lo) / (hi - lo);
}

// ",<name>=<value>" with a computed value, or ",<name>=<missing>" when it is -1.
QString valuePart(const QString &name, double value, const QString &missing);

} // namespace actuator
