/*
 * Rates the candidate actuators of types 1 to 4 with a fixed table of cases for positioning and
 * pushing. Vertical cases compare the mass with a catalogue column and a speed-dependent chart
 * curve, while horizontal ones end in the acceleration class, which supplies the rated mass. The
 * steps take masses and limits from the search handed to them, so the table itself holds no data
 * of a single search. Kind 1 stands for the load mass and kind 2 for the jig mass throughout.
 */
#include "JudgeChain1_4.h"

#include "CatalogueMassJudge.h"
#include "JudgeFramework.h"
#include "JudgeSteps.h"
#include "RodGuideJudges.h"
#include "SharedJudges.h"
#include "SizeLeadChart.h"

#include "NumberFormat.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace actuator {

namespace {

// The acceleration class decides the mass the load is rated against.
bool accelerationStep(ActuatorSearch &search, quint8 kind, double mass)
{
    // An empty result means the class judge failed; the chain then stops and the stored masses
    // stay untouched.
    const std::optional<double> classMass = judgeAccelerationClass(search, kind, mass);
    if (!classMass)
        return false;
    if (kind == 2)
        search.AllowJigMassMax = *classMass;
    else
        search.AllowMassMax = *classMass;
    return true;
}

// The steps read the masses from the search they judge, so one table serves every search
// and a check builds none.
const std::vector<ChainCase> &chainCases()
{
    // Built on the first call and kept for the life of the program. No lambda may capture a search
    // or an input value here, or later searches would be judged with the first one's data.
    static const std::vector<ChainCase> cases = [] {
        const Step temperature = &JudgeTemperature;
        const Step accel = &JudgeAccel;
        const Step decel = &JudgeDecel;
        const Step speedV = &JudgeSpeedVertical;
        const Step speedH = &JudgeSpeedHorizontal;
        const Step stroke = &JudgeStrokeMax;
        const Step pushSpeed = &JudgePushSpeed;
        const Step pushForce = &JudgePushForce;
        const Step massV1 = [](ActuatorSearch &s) {
            return JudgeMassVerticalCurve(s, 1, s.input().m_in);
        };
        const Step massV2 = [](ActuatorSearch &s) {
            return JudgeMassVerticalCurve(s, 2, s.input().m_jig_in);
        };
        const Step rod1 = [](ActuatorSearch &s) { return JudgeRodLoad(s, 1, s.input().m_in); };
        const Step rod2 = [](ActuatorSearch &s) { return JudgeRodLoad(s, 2, s.input().m_jig_in); };
        const Step class1 = [](ActuatorSearch &s) {
            return accelerationStep(s, 1, s.input().m_in);
        };
        const Step class2 = [](ActuatorSearch &s) {
            return accelerationStep(s, 2, s.input().m_jig_in);
        };
        // The class step closes every horizontal case, so no later step of the case overwrites the
        // mass it stores. Stroke and rod load are judged before the horizontal speed in the cases
        // that have them.
        return std::vector<ChainCase>{
            {0, {3, 4}, {temperature, decel, accel, speedV, massV1}, nullptr, 0},
            {0, {0}, {temperature, speedH, class1}, nullptr, 0},
            {0, {3, 4}, {temperature, accel, decel, speedV, massV1}, nullptr, 1},
            {0, {0}, {temperature, stroke, rod1, speedH, class1}, nullptr, 1},
            {1,
             {3, 4},
             {temperature, pushSpeed, pushForce, speedV, accel, decel, massV2},
             "LblNotice_1.Caption"},
            {1, {0}, {temperature, pushSpeed, pushForce, speedH, class2}, "LblNotice_2.Caption", 0},
            {1, {0}, {temperature, pushSpeed, pushForce, stroke, rod2, speedH, class2}, nullptr, 1},
        };
    }();
    return cases;
}

} // namespace

bool JudgeChain1_4(ActuatorSearch &search)
{
    search.NoticeItem.clear();
    return runChainCases(search, chainCases());
}

std::optional<TExpressKey> verticalMassCurveKey(const ResultSet &row, const TInputValue &input)
{
    // Curves 1, 2, 3 of each size's chart by lead; size 40 lists them the other way round.
    static constexpr SizeLeadChart charts[] = {
        {"16", 10.0, 1, 1}, {"16", 5.0, 1, 2},  {"16", 2.5, 1, 3},  {"25", 12.0, 2, 1},
        {"25", 6.0, 2, 2},  {"25", 3.0, 2, 3},  {"32", 16.0, 3, 1}, {"32", 8.0, 3, 2},
        {"32", 4.0, 3, 3},  {"40", 4.0, 4, 1},  {"40", 8.0, 4, 2},  {"40", 16.0, 4, 3},
    };
    // Size 25 reads its lead as a whole number.
    if (row.AsFloat(QStringLiteral("Size_DB")) == 25.0) {
        // The row is copied into a one-row set with the lead cut to a whole number, because the
        // chart lookup takes its values from a result set. A lead of 6.35 becomes 6 and finds
        // chart 2, curve 2; the search's own row is not changed.
        ResultSet whole({QStringLiteral("Size_DB"), QStringLiteral("Feed_screw_lead")},
                        {{row.FieldByName(QStringLiteral("Size_DB")),
                          std::trunc(row.AsFloat(QStringLiteral("Feed_screw_lead")))}});
        // Puts the new set on its only row before the lookup reads from it.
        whole.First();
        return chartBySizeAndLead(whole, QStringLiteral("RUX"), charts, input.V_in);
    }
    return chartBySizeAndLead(row, QStringLiteral("RUX"), charts, input.V_in);
}

TExpressResult GetVerticalMassCurve(const ActuatorSearch &search)
{
    const std::optional<TExpressKey> key = verticalMassCurveKey(search.QueryData, search.input());
    // A size and lead without a chart give the same kind of result as a missing curve, with
    // NoCurve set, so the judge has one case to handle.
    return key ? search.curve(*key) : TExpressResult{0.0, 1};
}

bool JudgeMassVerticalCurve(ActuatorSearch &search, quint8 kind, double mass)
{
    // Brings together the catalogue column and the curve for one row. Kind changes only the
    // message and the title; the mass to compare comes from the caller.
    CatalogueMassJudge judge;
    judge.name = "JudgeMassVerticalCurve";
    judge.key
        = kind == 2 ? QStringLiteral("MSG_Actuator_Zhijuzhiliang") : QStringLiteral("MSGJUDGE5");
    judge.titleLabel = kind == 2 ? QStringLiteral("Lblm_jig") : QStringLiteral("Lblm");
    judge.column = QStringLiteral("m_Max_vertical");
    judge.traceItem = QStringLiteral("m_Max_Vertical");
    judge.tolerant = false;
    // Passed as a function so that the curve is looked up for the row being judged, not once for
    // the whole search.
    judge.curve = [&search] { return GetVerticalMassCurve(search); };
    return judgeCatalogueMassStored(search, judge, mass);
}

} // namespace actuator
