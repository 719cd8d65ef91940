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

// Result of judging the current row: whether it stays, and the trace parts of its line.
struct RowVerdict
{
    bool pass = true;
    QString parts;
    bool traced = true; // false: the row gets no trace line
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
