/*
 * Runs the judges that drop or rate models for one use and mounting, in the order chainCases lists
 * them. The judges share state through the search: the moment judges leave their limit in
 * MomentMass, and a later step lowers the allowable mass to it, so that step must come after them.
 * The moment and transferred mass judges are each split into a plain formula, a reader of the
 * row's constants and a general row judge that takes the varying part as a function.
 */
#include "JudgeChain11_12.h"

#include "CatalogueMassJudge.h"
#include "JudgeFramework.h"
#include "JudgeSteps.h"
#include "ResultNotice.h"
#include "RodGuideJudges.h"
#include "SharedJudges.h"
#include "SizeLeadChart.h"

#include "FloatCompare.h"
#include "NoLimit.h"
#include "NumberFormat.h"

#include <algorithm>
#include <array>
#include <vector>

namespace actuator {

namespace {

// Kind 2 stands for the jig mass and any other kind for the transfer mass, here and in the judges
// below.
QString massTitle(quint8 kind)
{
    return kind == 2 ? QStringLiteral("Lblm_jig") : QStringLiteral("Lblm");
}

// Reads a column into value unless its cell is empty. Each row starts from fresh constants,
// so an empty cell is no value (0) and never the value of the row read before it.
void readKept(const ResultSet &row, const char *name, double &value)
{
    const QString column = QLatin1String(name);
    if (!row.isBlank(column))
        value = row.AsFloat(column);
}

// The mass of the acceleration class, capped by the guide's moment.
bool accelerationClass(ActuatorSearch &search, quint8 kind, double mass)
{
    // An empty result ends the step as failed and leaves the allowable masses untouched.
    const std::optional<double> classMass = judgeAccelerationClass(search, kind, mass);
    if (!classMass)
        return false;
    // Keeps the class mass before the moment lowers it. With a class mass of 20 and a MomentMass
    // of 12.5, this field holds 20 and the allowable mass becomes 12.5. MomentMass must already
    // come from the horizontal moment judge.
    search.TableMassHorizontal = *classMass;
    const double allowed = std::min(*classMass, search.MomentMass);
    if (kind == 2)
        search.AllowJigMassMax = allowed;
    else
        search.AllowMassMax = allowed;
    return true;
}

std::vector<ChainCase> chainCases(const TInputValue &in)
{
    // Both masses are copied into the steps, so the steps do not depend on the input staying
    // alive.
    const double m = in.m_in;
    const double jig = in.m_jig_in;
    const Step temperature = &JudgeTemperature;
    const Step accel = &JudgeAccel;
    const Step decel = &JudgeDecel;
    const Step speedV = &JudgeSpeedVertical;
    const Step pushSpeed = &JudgePushSpeed;
    const Step pushForce = &JudgePushForce11_12;
    const Step speedH1 = [m](ActuatorSearch &s) { return JudgeSpeedHorizontalFlag(s, m); };
    const Step speedH2 = [jig](ActuatorSearch &s) { return JudgeSpeedHorizontalFlag(s, jig); };
    const Step massV1 = [m](ActuatorSearch &s) { return JudgeMassVertical11_12(s, 1, m); };
    const Step massV2 = [jig](ActuatorSearch &s) { return JudgeMassVertical11_12(s, 2, jig); };
    const Step momentV1 = [m](ActuatorSearch &s) { return JudgeVerticalM1_11_12(s, 1, m); };
    const Step momentV2 = [jig](ActuatorSearch &s) { return JudgeVerticalM1_11_12(s, 2, jig); };
    const Step momentH1 = [m](ActuatorSearch &s) { return JudgeHorizontalM1_11_12(s, 1, m); };
    const Step momentH2 = [jig](ActuatorSearch &s) {
        return JudgeHorizontalM1_11_12(s, 2, jig);
    };
    const Step class1 = [m](ActuatorSearch &s) { return accelerationClass(s, 1, m); };
    const Step class2 = [jig](ActuatorSearch &s) { return accelerationClass(s, 2, jig); };
    // The vertical mass judge stores its limit in both masses; the moment caps the one used.
    const Step capMass = [](ActuatorSearch &s) {
        // Must precede the next line, or the table value would be the capped one.
        s.TableMassVertical = s.AllowMassMax;
        s.AllowMassMax = std::min(s.AllowMassMax, s.MomentMass);
        return true;
    };
    const Step capJig = [](ActuatorSearch &s) {
        s.AllowJigMassMax = std::min(s.AllowJigMassMax, s.MomentMass);
        return true;
    };
    const Step transferSpeed = &JudgeTransferSpeed11_12;
    const Step transferredMass = &JudgeTransferredMass11_12;
    // The order within a case matters. The vertical mass judge overwrites both allowable masses,
    // so the cap step stands last, after the mass and the moment are known. The horizontal cases
    // have no such judge; there the class step supplies the mass and applies the moment itself, so
    // it closes the list.
    return {
        {0, {3, 4}, {temperature, accel, decel, speedV, massV1, momentV1, capMass}},
        {0, {0}, {temperature, speedH1, momentH1, class1}},
        {1,
         {3, 4},
         {temperature, accel, decel, speedV, massV2, momentV2, pushSpeed, pushForce, capJig},
         "LblNotice_1.Caption"},
        {1,
         {0},
         {temperature, speedH2, momentH2, pushSpeed, pushForce, class2},
         "LblNotice_2.Caption"},
        // Transfer use runs the same judges in every mounting.
        {2,
         {},
         {temperature,
          accel,
          decel,
          speedV,
          massV2,
          momentV2,
          transferSpeed,
          transferredMass,
          capJig}},
    };
}

} // namespace

bool JudgeChain11_12(ActuatorSearch &search)
{
    // Without this, a case that names no notice could still show the one of an earlier run.
    search.NoticeItem.clear();
    return runChainCases(search, chainCases(search.input()));
}

std::optional<TExpressKey> GetMassCurve11_12(const ResultSet &row, const TInputValue &input)
{
    // Three leads per size, one picture each.
    static constexpr SizeLeadChart charts[] = {
        {"16", 2.5, 50, 1}, {"16", 5.0, 51, 1},  {"16", 10.0, 52, 1},
        {"25", 3.0, 53, 1}, {"25", 6.0, 54, 1},  {"25", 12.0, 55, 1},
        {"32", 4.0, 56, 1}, {"32", 8.0, 57, 1},  {"32", 16.0, 58, 1},
        {"40", 4.0, 59, 1}, {"40", 8.0, 60, 1},  {"40", 16.0, 61, 1},
    };
    return chartBySizeAndLead(row, QStringLiteral("RUXQ"), charts, input.V_in);
}

bool JudgeMassVertical11_12(ActuatorSearch &search, quint8 kind, double mass)
{
    CatalogueMassJudge judge;
    judge.name = "JudgeMassVertical11_12";
    judge.key
        = kind == 2 ? QStringLiteral("MSG_Actuator_Zhijuzhiliang") : QStringLiteral("MSGJUDGE5");
    judge.titleLabel = massTitle(kind);
    judge.column = QStringLiteral("m_Max_vertical");
    judge.traceItem = QStringLiteral("m_Max_Vertical");
    // The mass is compared exactly: 10 against a limit of 10 passes, but the slightest excess
    // fails. The moment judges allow the tolerance of lessOrSame instead.
    judge.tolerant = false;
    judge.curve = [&search] {
        // Read at the time of the call, so each row gets its own curve. A row without a chart
        // reports NoCurve 1, which the mass judge turns into no limit and therefore a failure.
        const std::optional<TExpressKey> key = GetMassCurve11_12(search.QueryData, search.input());
        return key ? search.curve(*key) : TExpressResult{0.0, 1};
    };
    return judgeCatalogueMassStored(search, judge, mass);
}

double CalcVerticalMomentMass(double momentYawMax, double eccentric)
{
    // A distance of 0 would divide by zero, so it is replaced by 1 and the moment itself becomes
    // the limit: 30 stays 30 at distance 0 and becomes 20 at 1.5.
    return momentYawMax / (eccentric == 0.0 ? 1.0 : eccentric);
}

double CalcHorizontalMomentMass(const GuideConstants &g, int guideId, const TInputValue &in)
{
    const double e = in.pianxinjuli_in;
    const double s = in.Stroke_in;
    double limit = 0.0;
    if (guideId == 3) {
        // Guide 3 weighs the stroke and the distance once each. With s = 100, e = 50, B = 50, A =
        // 2000, small_m1 = 2 and r = 0.5, the length is 200 and the limit (10 - 2) * 0.5 = 4. A
        // length of 0 gives a limit of 0 instead of a division by zero.
        const double length = s + e + g.B;
        limit = length == 0.0 ? 0.0 : (g.A / length - g.small_m1) * g.r;
    } else {
        // The other guides count the distance three times and the stroke twice: the same s, e and
        // B give 150 + 200 + 50 = 400.
        const double length = 3.0 * e + 2.0 * s + g.B;
        limit = length == 0.0 ? 0.0 : (g.A / length - g.C) / 9.8;
        // Above 200 mm/s small_m2 is a second ceiling. An empty cell reads as 0, so such a row
        // then allows no mass; at exactly 200 the ceiling does not apply.
        if (in.V_in > 200.0)
            limit = std::min(limit, g.small_m2);
    }
    // A negative result means the guide can carry nothing. Raising it to 0 also keeps the formula
    // from returning -1, the mark for no limit.
    return limit < 0.0 ? 0.0 : limit;
}

// The caller must set limitOfRow, as it is called for every judged row; limitMissing may stay
// unset. The row function refers to judge without copying it, so it must not be used after this
// call.
bool judgeMomentMass(ActuatorSearch &search, const MomentMassJudge &judge, double mass)
{
    RowJudge row;
    row.name = judge.name;
    row.key = judge.key;
    row.titleLabel = judge.titleLabel;
    row.header = headerLine(search, Dashes::D34_39, massTitle(judge.kind));
    row.judgeRow = [&search, &judge, mass](bool) {
        const double limit = judge.limitOfRow();
        // Stored for each row, passed or not, so afterwards it holds the limit of the last row
        // judged. The cap and class steps read it from there.
        search.MomentMass = limit;
        // Only a judge with noLimitPasses lets a row without a limit through this test; the
        // missing-limit mark below is set separately.
        const bool pass = (judge.noLimitPasses && core::isNoLimit(limit))
                          || core::lessOrSame(mass, limit);
        RowVerdict verdict{pass, traceParts(search, [&]() -> QString {
                               return QLatin1Char(',') + QLatin1String(judge.tracePart)
                                      + QLatin1Char('=') + core::NumberFormat::floatToStr(limit);
                           })};
        verdict.missingLimit = judge.limitMissing && judge.limitMissing();
        return verdict;
    };
    return runRowJudge(search, row);
}

// Fills in everything except the limit functions, which the caller adds. A limit of -1 may pass
// only in the vertical case, since the horizontal formula never returns a negative value.
MomentMassJudge momentMassJudge(const char *name, quint8 kind, bool vertical)
{
    MomentMassJudge judge;
    judge.name = name;
    if (vertical)
        judge.key = kind == 2 ? QStringLiteral("MSG_Actuator_Zhijuzhiliang2")
                              : QStringLiteral("MSG_Actuator_bansongzhiliang");
    else
        judge.key = kind == 2 ? QStringLiteral("MSG_Actuator_Zhijuzhiliang4")
                              : QStringLiteral("MSG_Actuator_Zhijuzhiliang3");
    judge.titleLabel = massTitle(kind);
    judge.kind = kind;
    judge.tracePart = vertical ? "Vertical_m1" : "Horizontal_m1";
    judge.noLimitPasses = vertical;
    return judge;
}

bool JudgeVerticalM1_11_12(ActuatorSearch &search, quint8 kind, double mass)
{
    MomentMassJudge judge = momentMassJudge("JudgeVerticalM1_11_12", kind, true);
    judge.limitOfRow = [&search] {
        return CalcVerticalMomentMass(search.limitValue(QStringLiteral("Moment_yaw_Max")),
                                      search.input().pianxinjuli_in);
    };
    // A missing moment, divided by the eccentric distance, is no limit of its own: the model
    // is dropped, and its mass row shows none.
    judge.limitMissing = [&search] {
        // The column itself is asked because the division can hide the mark: -1 divided by a
        // distance of 2 gives -0.5, which no longer reads as no limit.
        return core::isNoLimit(search.limitValue(QStringLiteral("Moment_yaw_Max")));
    };
    return judgeMomentMass(search, judge, mass);
}

bool JudgeHorizontalM1_11_12(ActuatorSearch &search, quint8 kind, double mass)
{
    MomentMassJudge judge = momentMassJudge("JudgeHorizontalM1_11_12", kind, false);
    judge.limitOfRow = [&search] {
        const ResultSet &row = search.QueryData;
        GuideConstants g;
        readKept(row, "A", g.A);
        readKept(row, "B", g.B);
        readKept(row, "C", g.C);
        readKept(row, "r", g.r);
        readKept(row, "small_m1", g.small_m1);
        readKept(row, "small_m2", g.small_m2);
        // No missing-limit test is set for this judge. An empty A reads as 0, so with constants
        // that are not negative the limit ends at 0 and a real load fails.
        return CalcHorizontalMomentMass(g, row.AsInteger(QStringLiteral("Guide_ID")),
                                        search.input());
    };
    return judgeMomentMass(search, judge, mass);
}

bool JudgePushForce11_12(ActuatorSearch &search)
{
    // The force must fit between two bounds, so functions for both the largest and the smallest
    // push force are handed over.
    return judgePushForceWindow(search, "JudgePushForce11_12",
                                QStringLiteral("MSG_Actuator_yadangtuili"), &GetPushForceMax,
                                &GetPushForceMin);
}

bool JudgeTransferSpeed11_12(ActuatorSearch &search)
{
    const QString column = QStringLiteral("V_TransferredObject");
    const QString header = QString(34, QLatin1Char('-')) + column + QString(39, QLatin1Char('-'));
    auto line = [&search, &column] {
        return search.rowLine(QStringLiteral(",V_TransferredObject=")
                              + search.QueryData.AsString(column));
    };
    // One condition serves both modes: the filter appends it to the query, and the calculation
    // uses it to find out whether the row's limit is missing.
    const ColumnCondition condition{column, QStringLiteral(">="), search.input().bansongsudu_in};
    // In calculation mode the judge drops nothing: it records the limits, marks a missing one as
    // unrated and returns true in every case.
    if (!search.filtering(FilterTest::NoModel)) {
        search.AllowTransferSpeedMax = search.limitValue(column);
        search.AllowTransferSpeedMin = 0.0;
        // With no current row there is no cell to test, so nothing is marked.
        if (!search.QueryData.Eof() && failsOnMissingLimit(search.QueryData, condition))
            markUnrated(search, QStringLiteral("Lblbansongsudu"));
        if (search.tracing()) {
            search.trace(header);
            search.trace(line());
        }
        return true;
    }
    // In filter mode the database does the comparison, so the condition must be appended before
    // finishFilter runs.
    search.appendCondition(condition.column, condition.op, condition.value);
    if (!search.finishFilter("JudgeTransferSpeed11_12", QStringLiteral("MSG_Actuator_banyunsudu"),
                             QStringLiteral("Lblbansongsudu")))
        return false;
    // Reached only after the filter succeeded, so the header and rows list the models that remain.
    if (search.tracing())
        search.trace(header);
    search.traceRows(line);
    return true;
}

double CalcTransferredMassLimit(const TransferConstants &t, const TInputValue &in)
{
    const double L = in.L1_in;
    const double s = in.Stroke_in;
    const double v = in.bansongsudu_in;
    // The three arms are taken at a tenth of their millimetre sums. AL is added after that
    // scaling, so it must already be in the smaller unit.
    const double d1 = (L + s + t.FB) * 0.1;
    const double d2 = (L + s + t.FAB) * 0.1 + t.AL;
    const double d3 = (L + t.FA) * 0.1;
    // A zero arm or speed would divide by zero. The limit of 0 means that any mass above 0 fails.
    if (d1 == 0.0 || d2 == 0.0 || d3 == 0.0 || v == 0.0)
        return 0.0;
    // The weakest of the three ratios decides, and it enters squared. With M1 = 40, M2 = 60, M3 =
    // 10 and arms of 20, 20 and 10, the ratios are 2, 3 and 1, so f = 1.
    const double f = std::min({t.M1 / d1, t.M2 / d2, t.M3 / d3});
    const double e = f * f * t.Eo;
    // Converts m/min to cm/s: 30 becomes 50. With f = 1 and Eo = 0.5 the next line gives 1960 *
    // 0.5 / 2500 = 0.392 kg, and doubling the speed quarters it.
    const double speed = v / 0.6;
    const double m = 1960.0 * e / (speed * speed);
    // m_1 caps the result however slow the transfer is. An empty m_1 cell reads as 0 and so brings
    // the limit down to 0.
    return std::min(m, t.m_1);
}

TransferConstants transferConstantsOf(const ResultSet &row)
{
    TransferConstants t;
    readKept(row, "M1", t.M1);
    readKept(row, "M2", t.M2);
    readKept(row, "M3", t.M3);
    readKept(row, "FA", t.FA);
    readKept(row, "FB", t.FB);
    readKept(row, "FAB", t.FAB);
    readKept(row, "Eo", t.Eo);
    readKept(row, "AL", t.AL);
    readKept(row, "m_1", t.m_1);
    return t;
}

// traceOf receives the constants as well as the limit, so a caller can print either without
// reading the row again.
bool judgeTransferredMass(ActuatorSearch &search, const char *name,
                          const TransferredMassTrace &traceOf)
{
    RowJudge judge;
    judge.name = name;
    judge.key = QStringLiteral("MSG_Actuator_bansongwuzhiangliang");
    judge.titleLabel = QStringLiteral("Lblbansongwuzhiliang");
    judge.header = QString(34, QLatin1Char('-'))
                   + search.text(QStringLiteral("Lblbansongwuzhiliang"))
                   + QStringLiteral("(max)---------------------------------------");
    judge.judgeRow = [&search, &traceOf](bool) {
        const TransferConstants t = transferConstantsOf(search.QueryData);
        const double limit = CalcTransferredMassLimit(t, search.input());
        search.AllowTransferredMassMax = limit;
        search.AllowTransferredMassMin = 0.0;
        // Compared without tolerance: a mass equal to the limit passes and anything above it
        // fails.
        return RowVerdict{!(search.input().bansongwuzhiliang_in > limit),
                          traceParts(search, [&]() -> QString { return traceOf(t, limit); })};
    };
    return runRowJudge(search, judge);
}

bool JudgeTransferredMass11_12(ActuatorSearch &search)
{
    // This trace shows the limit only, so the constants are ignored.
    return judgeTransferredMass(search, "JudgeTransferredMass11_12",
                                [](const TransferConstants &, double limit) {
                                    return QStringLiteral(",m_Max=")
                                           + core::NumberFormat::floatToStr(limit);
                                });
}

} // namespace actuator
