/*
 * Runs the two judge shapes, each with two paths chosen by search.filtering. When filtering, a
 * column judge appends SQL conditions and a row judge excludes failing rows one by one, and
 * finishFilter then decides whether the search goes on. Otherwise the judges record limits for the
 * current row and mark the load-rate rows whose limit is missing, without ending the chain on a
 * failed value. The remaining functions build trace text and read cells.
 */
#include "JudgeFramework.h"

#include "NoLimit.h"
#include "NumberFormat.h"

#include <QHash>

namespace actuator {

namespace {

// Called after the filter has succeeded, so in a search the trace lists the rows that are left.
void traceColumnRows(ActuatorSearch &search, const ColumnJudge &judge)
{
    search.traceHeader(judge.dashes, judge.titleLabel);
    search.traceRows([&] {
        QString parts;
        for (const QString &column : judge.traceColumns)
            parts
                += QLatin1Char(',') + column + QLatin1Char('=') + search.QueryData.AsString(column);
        return search.rowLine(parts);
    });
}

} // namespace

int loadRateRowOf(const QString &titleLabel)
{
    static const QHash<QString, int> rows{
        {QStringLiteral("Lbla1"), 1},         {QStringLiteral("Lbla2"), 2},
        {QStringLiteral("LblV"), 3},          {QStringLiteral("Lblm"), 4},
        {QStringLiteral("LblF"), 6},          {QStringLiteral("Lblm_jig"), 7},
        {QStringLiteral("LblLxyz"), 8},       {QStringLiteral("LblName9"), 9},
        {QStringLiteral("Lblyadangsudu"), 10}, {QStringLiteral("Lblbansongsudu"), 11},
        {QStringLiteral("Lblbansongwuzhiliang"), 12},
    };
    // An unlisted label yields 0, which markUnrated ignores.
    return rows.value(titleLabel);
}

void markUnrated(ActuatorSearch &search, int loadRateRow)
{
    if (loadRateRow > 0)
        search.UnratedRows |= 1u << loadRateRow;
}

void markUnrated(ActuatorSearch &search, const QString &titleLabel)
{
    markUnrated(search, loadRateRowOf(titleLabel));
}

bool failsOnMissingLimit(const ResultSet &row, const ColumnCondition &condition)
{
    if (row.isNull(condition.column))
        return true;
    const double limit = row.AsFloat(condition.column);
    // A real limit is not missing, even if the value lies past it.
    if (!core::isNoLimit(limit))
        return false;
    const QString &op = condition.op;
    // With a value of 5, a limit of -1 fails ">=" and is reported as missing, but meets "<=" and
    // is not. An operator not listed is treated as equality.
    const bool meets = op == QLatin1String(">=")  ? limit >= condition.value
                       : op == QLatin1String("<=") ? limit <= condition.value
                       : op == QLatin1String(">")  ? limit > condition.value
                       : op == QLatin1String("<")  ? limit < condition.value
                                                   : limit == condition.value;
    return !meets;
}

bool runColumnJudge(ActuatorSearch &search, const ColumnJudge &judge, bool flag)
{
    if (!search.filtering(judge.test, flag)) {
        if (judge.store)
            judge.store(search);
        // A missing limit is recorded only where the search would filter with this judge.
        if ((judge.test != FilterTest::NoModelAndFlag || flag) && !search.QueryData.Eof()) {
            for (const ColumnCondition &condition : judge.conditions) {
                if (failsOnMissingLimit(search.QueryData, condition))
                    markUnrated(search, judge.titleLabel);
            }
        }
        traceColumnRows(search, judge);
        return true;
    }
    // The conditions are all appended before finishFilter, so a judge with two columns filters
    // once and gives one message.
    for (const ColumnCondition &condition : judge.conditions)
        search.appendCondition(condition.column, condition.op, condition.value);
    if (!search.finishFilter(judge.name, search.keyFor(judge.key, judge.calculationKey),
                             judge.titleLabel))
        return false;
    traceColumnRows(search, judge);
    return true;
}

bool runRowJudge(ActuatorSearch &search, const RowJudge &judge, bool flag)
{
    // A curve that could not be read is a database failure, never a missing limit.
    const StopMessage curveFailure{QLatin1String(DatabaseErrorKey), QString()};
    // Discards a failure left over from earlier, so that one found below belongs to this judge.
    search.takeCurveFailure();
    const bool tracing = search.tracing();
    if (tracing)
        search.trace(judge.header);
    if (!search.filtering(judge.test, flag)) {
        if (!search.QueryData.Eof()) {
            const RowVerdict verdict = judge.judgeRow(true);
            // Here a failing verdict has an effect only if it lacks a limit; a value past its
            // limit does not stop this pass. An explicit loadRateRow takes precedence over the row
            // of the title label.
            if (!verdict.pass && verdict.missingLimit
                && (judge.test != FilterTest::NoModelAndFlag || flag))
                markUnrated(search, judge.loadRateRow > 0 ? judge.loadRateRow
                                                          : loadRateRowOf(judge.titleLabel));
            if (verdict.traced && tracing)
                search.trace(search.rowLine(verdict.parts));
        }
        return search.takeCurveFailure() ? search.stop(curveFailure) : true;
    }
    search.forEachRow([&] {
        const RowVerdict verdict = judge.judgeRow(false);
        if (!verdict.pass)
            search.excludeCurrentRow();
        // Excluded rows are traced too, so the trace shows the limit they failed on.
        if (verdict.traced && tracing)
            search.trace(search.rowLine(verdict.parts));
    });
    // Checked before finishFilter: rows judged without a readable curve may have been excluded,
    // and the search would otherwise stop with the judge's own message instead of the database
    // error.
    if (search.takeCurveFailure())
        return search.stop(curveFailure);
    return search.finishFilter(judge.name, search.keyFor(judge.key, judge.calculationKey),
                               judge.titleLabel);
}

QString headerLine(const ActuatorSearch &search, Dashes dashes, const QString &label)
{
    // A header is only ever written to the trace: a check without a reader builds none.
    if (!search.tracing())
        return QString();
    // The starting values are those of D30_31, the style that needs no branch below.
    int before = 30;
    int after = 31;
    if (dashes == Dashes::D23_34) {
        before = 23;
        after = 34;
    } else if (dashes == Dashes::D34_39) {
        before = 34;
        after = 39;
    }
    return QString(before, QLatin1Char('-')) + search.text(label)
           + QString(after, QLatin1Char('-'));
}

std::optional<double> cellValue(const ResultSet &row, const char *name)
{
    const QString column = QLatin1String(name);
    if (row.isBlank(column))
        return std::nullopt;
    return row.AsFloat(column);
}

QString valuePart(const QString &name, double value, const QString &missing)
{
    // The caller chooses the text for a missing value: with " -" the mass judge traces
    // ",m_Max_Horizontal= -" instead of the number -1.
    if (core::isNoLimit(value))
        return QLatin1Char(',') + name + QLatin1Char('=') + missing;
    return QLatin1Char(',') + name + QLatin1Char('=') + core::NumberFormat::floatToStr(value);
}

} // namespace actuator
