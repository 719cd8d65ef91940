/*
 * Judges types 26 to 29 in a fixed order: temperature, speed, mass, acceleration, deceleration,
 * then the overhangs and the load factor where they apply. The judges share the temp buffer:
 * during the search the first one with an allowable to keep opens a row for the model, and later
 * ones add their columns to it. The result pass reads those values back or computes them afresh.
 * The order matters twice over: the buffer row must exist before it is edited, and the
 * deceleration takes over the limit the acceleration has just stored.
 */
#include "JudgeChains26_29.h"

#include "Curves26to29.h"
#include "JudgeFramework.h"
#include "JudgeSteps.h"
#include "LoadFactorJudge.h"
#include "SharedJudges.h"

#include "FloatCompare.h"
#include "NoLimit.h"
#include "NumberFormat.h"

#include <cmath>

namespace actuator {

using core::NumberFormat::floatToStr;

namespace {

const QString ModelColumn = QStringLiteral("Model_No");

QString modelOf(const ActuatorSearch &search)
{
    return search.QueryData.AsString(ModelColumn);
}

// The buffer row of the current row's model, the cursor on it; false when there is none.
bool locateBuffered(const ActuatorSearch &search)
{
    // Locate leaves the cursor on the model's row, and the callers then read or write the buffer
    // at that place without a look-up of their own.
    ResultSet &buffer = search.tempBuffer();
    return buffer.Active() && buffer.Locate(ModelColumn, modelOf(search));
}

// A buffered allowable of the current model for the result pass of a selection; nullopt in
// calculation mode, and for a model the buffer lacks, whose allowables are computed afresh.
std::optional<double> buffered(const ActuatorSearch &search, const QString &column)
{
    if (search.calculating() || !locateBuffered(search))
        return std::nullopt;
    const ResultSet &buffer = search.tempBuffer();
    // The row can exist while this column is still empty, because each judge writes its own column
    // at its own step. The caller then computes the value.
    if (buffer.isNull(column))
        return std::nullopt;
    return buffer.AsFloat(column);
}

// Opens the model's buffer row. This is done once per model in a search, by the mass judge for
// types with a mass curve and by the acceleration judge for type 27.
void appendBuffered(const ActuatorSearch &search, const QString &column, double value)
{
    ResultSet &buffer = search.tempBuffer();
    buffer.Append();
    buffer.setField(ModelColumn, modelOf(search));
    buffer.setField(column, value);
}

void editBuffered(const ActuatorSearch &search, const QString &column, double value)
{
    // A model without a row is passed over; no second row is started here.
    if (locateBuffered(search))
        search.tempBuffer().setField(column, value);
}

// Besides choosing the source of the mass limit, this decides whether the mass judge opens the
// buffer row, so judgeAcceleration has to agree with it on type 27.
bool hasMassCurve(int type)
{
    return type == 26 || type == 28 || type == 29;
}

// The allowable transfer mass of the current row; -1 where nothing gives one. A missing
// curve counts as 0 in the search (nothing may be carried) and as -1 when a calculation
// rates the model.
double massAllowable(const ActuatorSearch &search, bool compute)
{
    const QString column = QStringLiteral("m_Max_horizontal");
    const double value = search.limitValue(column);
    // An empty cell does not lead to the curve: the curve is consulted when the column holds the
    // no-limit value and the type has one.
    if (!core::isNoLimit(value) || search.QueryData.isNull(column)
        || !hasMassCurve(search.input().TypeID))
        return value;
    const TExpressResult curve = MassCurve26to29(search);
    if (curve.NoCurve == 0)
        return curve.Y;
    return compute ? -1.0 : 0.0;
}

// Serves both judges. A search pass reads the acceleration curve for either of them, but buffers
// the value for the acceleration alone, since the deceleration has the same limit.
bool judgeAcceleration(ActuatorSearch &search, bool deceleration)
{
    const TInputValue &in = search.input();
    const QString title = deceleration ? QStringLiteral("Lbla2") : QStringLiteral("Lbla1");
    const double value = deceleration ? in.a2_in : in.a1_in;
    const QString a1Column = QStringLiteral("a1_Max");
    RowJudge judge;
    judge.name = deceleration ? "JudgeDecel26to29" : "JudgeAccel26to29";
    judge.key = deceleration ? QStringLiteral("MSGJUDGE21") : QStringLiteral("MSGJUDGE20");
    judge.titleLabel = title;
    judge.header = headerLine(search, Dashes::D34_39, title);
    judge.judgeRow = [&](bool compute) {
        double limit = 0.0;
        if (compute && deceleration) {
            // The result pass copies the limit stored by the acceleration judge, so that judge has
            // to run first.
            limit = search.AllowAccelMax;
            search.AllowDecelMax = limit;
            search.AllowDecelMin = 0.0;
        } else if (compute) {
            limit = buffered(search, a1Column).value_or(AccelCurve26to29(search));
            search.AllowAccelMax = limit;
            search.AllowAccelMin = 0.0;
        } else {
            limit = AccelCurve26to29(search);
            // Type 27 has no row yet, as its mass judge buffers nothing, so it is appended here.
            // For the other types the mass judge has opened the row and it is edited; appending
            // again would give the model two rows.
            if (!deceleration && in.TypeID == 27)
                appendBuffered(search, a1Column, limit);
            else if (!deceleration)
                editBuffered(search, a1Column, limit);
        }
        // In the result pass a failed comparison does not stop the chain: runRowJudge acts there
        // on a missing limit, which this verdict does not report.
        return RowVerdict{core::lessOrSame(value, limit), traceParts(search, [&]() -> QString {
                              return QStringLiteral(",a_Max_CAL=") + floatToStr(limit);
                          })};
    };
    return runRowJudge(search, judge);
}

} // namespace

bool JudgeChain26(ActuatorSearch &search)
{
    search.NoticeItem.clear();
    std::vector<Step> steps{&JudgeTemperature, &JudgeSpeedHorizontal, &JudgeMass26to29,
                            &JudgeAccel26to29, &JudgeDecel26to29};
    // Guide_in of 1 means no external guide, so the actuator itself carries the overhangs and the
    // two judges for them are added.
    const bool withoutGuide = search.input().Guide_in == 1;
    if (withoutGuide) {
        steps.push_back(&JudgeOverhang26to29);
        steps.push_back(&JudgeLoadFactor26to29);
    }
    if (!runSteps(search, steps))
        return false;
    // With an external guide the guide carries the overhangs; the notice says so.
    if (!withoutGuide)
        search.NoticeItem = QStringLiteral("LblNotice_4.Caption");
    return true;
}

bool JudgeChain27(ActuatorSearch &search)
{
    search.NoticeItem.clear();
    return runSteps(search, {&JudgeTemperature, &JudgeSpeedHorizontal, &JudgeMass26to29,
                             &JudgeAccel26to29, &JudgeDecel26to29, &JudgeOverhang26to29,
                             &JudgeLoadFactor26to29});
}

bool JudgeChain28_29(ActuatorSearch &search)
{
    // The steps are the same; the judges tell the types apart by TypeID, for instance when looking
    // for a mass curve.
    return JudgeChain27(search);
}

bool JudgeMass26to29(ActuatorSearch &search)
{
    const QString bufferColumn = QStringLiteral("m1_Max");
    const double m = search.input().m_in;
    const bool curveType = hasMassCurve(search.input().TypeID);
    // Keeps the allowable of the row judged last for storeMassLimit; it stays -1 when there is no
    // row to judge.
    double last = -1.0;
    RowJudge judge;
    judge.name = "JudgeMass26to29";
    judge.key = QStringLiteral("MSGJUDGE6");
    judge.titleLabel = QStringLiteral("Lblm");
    judge.header = headerLine(search, Dashes::D34_39, QStringLiteral("Lblm"));
    judge.judgeRow = [&](bool compute) {
        if (compute) {
            const std::optional<double> kept
                = curveType ? buffered(search, bufferColumn) : std::nullopt;
            last = kept.value_or(massAllowable(search, true));
            RowVerdict verdict{true, traceParts(search, [&]() -> QString {
                                   return valuePart(QStringLiteral("m_Max_Horizontal"), last,
                                                    QStringLiteral(" -"));
                               })};
            // Where nothing gives an allowable, the search drops the model (a missing curve
            // reads 0 there): the row fails with "-".
            if (!kept && core::isNoLimit(last)) {
                // The displayed limit is -1 here, so the row is rated again by the search's rule.
                // For type 28 with -1 in the column and no curve that rule gives 0: a mass of 5
                // fails and is marked as lacking a limit, while a mass of 0 passes.
                const double searched = massAllowable(search, false);
                verdict.pass = !core::isNoLimit(searched) && core::lessOrSame(m, searched);
                verdict.missingLimit = !verdict.pass;
            }
            return verdict;
        }
        last = massAllowable(search, false);
        // Buffered before the verdict is known, so rows that fail get their buffer row as well.
        if (curveType)
            appendBuffered(search, bufferColumn, last);
        // A column of -1 without a curve (type 27) or an empty one carries nothing.
        return RowVerdict{!core::isNoLimit(last) && core::lessOrSame(m, last),
                          traceParts(search, [&]() -> QString {
                              return QStringLiteral(",m_Max_Horizontal=") + floatToStr(last);
                          })};
    };
    const bool passed = runRowJudge(search, judge);
    // Stored whether or not the judge passed. After a search over several rows it is the value of
    // the last one.
    search.storeMassLimit(last);
    return passed;
}

bool JudgeAccel26to29(ActuatorSearch &search)
{
    return judgeAcceleration(search, false);
}

bool JudgeDecel26to29(ActuatorSearch &search)
{
    return judgeAcceleration(search, true);
}

bool JudgeOverhang26to29(ActuatorSearch &search)
{
    return judgeOverhangColumns(
        search, "JudgeOverhang26to29",
        [](const ActuatorSearch &s, QStringList &columns, QList<double> &inputs) {
            const TInputValue &in = s.input();
            // The columns and the inputs are paired by position, so the order Lz, Ly, Lx has to be
            // the same in both lists.
            columns = {QStringLiteral("Lz_sh_Max"), QStringLiteral("Ly_sh_Max"),
                       QStringLiteral("Lx_sh_Max")};
            inputs = {in.Lz_in, in.Ly_in, in.Lx_in};
            return true;
        });
}

bool JudgeLoadFactor26to29(ActuatorSearch &search)
{
    LoadFactorJudge judge;
    judge.name = "JudgeLoadFactor26to29";
    judge.key = QStringLiteral("MSGJUDGE15");
    judge.limits = [&search] {
        // While the search is filtering, the limits come from the curves. Otherwise the buffered
        // ones are used if all three are there; a single gap sends the whole set back to the
        // curves, so old and new values are not mixed.
        if (!search.filtering(FilterTest::NoModel)) {
            const auto lz = buffered(search, QStringLiteral("Lz_Max"));
            const auto ly = buffered(search, QStringLiteral("Ly_Max"));
            const auto lx = buffered(search, QStringLiteral("Lx_Max"));
            if (lz && ly && lx)
                return OverhangLimits{*lz, *ly, *lx};
        }
        return MomentCurves26to29(search);
    };
    // The counterpart of the reading above: it writes the limits during the search, into the row
    // that the mass or acceleration judge opened. Models without such a row are skipped.
    judge.recorded = [&search](const OverhangLimits &limits) {
        if (!search.filtering(FilterTest::NoModel))
            return;
        // One look-up serves the three columns: writing them leaves the model's row where it is.
        if (!locateBuffered(search))
            return;
        ResultSet &buffer = search.tempBuffer();
        buffer.setField(QStringLiteral("Lz_Max"), limits.lz);
        buffer.setField(QStringLiteral("Ly_Max"), limits.ly);
        buffer.setField(QStringLiteral("Lx_Max"), limits.lx);
    };
    return runLoadFactorJudge(search, judge);
}

} // namespace actuator
