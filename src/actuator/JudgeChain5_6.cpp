/*
 * Judges a rod actuator search by choosing one list of steps from the use, the mounting and, on
 * the horizontal, a further 0 or 1, then running that list in order. A failed step ends the chain
 * at once; a complete run sets the regeneration notice that belongs to the case. The pushing cases
 * add a force judge, which compares the input with a lower limit and with an upper limit that
 * falls on straight lines between force columns over the duty ratio.
 */
#include "JudgeChain5_6.h"

#include "JudgeFramework.h"
#include "JudgeSteps.h"
#include "ResultNotice.h"
#include "RodGuideJudges.h"
#include "SharedJudges.h"

#include <optional>
#include <vector>

namespace actuator {

namespace {

std::vector<ChainCase> chainCases(const TInputValue &in)
{
    const double m = in.m_in;
    const double jig = in.m_jig_in;
    const Step temperature = &JudgeTemperature;
    const Step accel = &JudgeAccel;
    const Step decel = &JudgeDecel;
    const Step speedV = &JudgeSpeedVertical;
    const Step speedH = &JudgeSpeedHorizontal;
    const Step stroke = &JudgeStrokeMax;
    const Step pushForce = &JudgePushForce5_6;
    // The lambdas hold copies of the two masses, because the steps are run after this function has
    // returned. Positioning cases rate the transfer mass with kind 1, pushing cases the jig mass
    // with kind 2.
    const Step massV1 = [m](ActuatorSearch &s) { return JudgeMassVertical(s, 1, true, m); };
    const Step massV2 = [jig](ActuatorSearch &s) { return JudgeMassVertical(s, 2, true, jig); };
    const Step massH1 = [m](ActuatorSearch &s) { return JudgeMassHorizontal(s, 1, true, m); };
    const Step massH2 = [jig](ActuatorSearch &s) {
        return JudgeMassHorizontal(s, 2, true, jig);
    };
    const Step rod1 = [m](ActuatorSearch &s) { return JudgeRodLoadB(s, 1, m); };
    const Step rod2 = [jig](ActuatorSearch &s) { return JudgeRodLoadB(s, 2, jig); };
    return {
        {0, {3, 4}, {temperature, accel, decel, speedV, massV1}},
        {0, {0}, {temperature, accel, decel, speedH, massH1}, nullptr, 0},
        {0, {0}, {temperature, stroke, rod1, accel, decel, speedH, massH1}, nullptr, 1},
        {1, {3, 4}, {temperature, pushForce, accel, decel, speedV, massV2}, "LblNotice_1.Caption"},
        {1, {0}, {temperature, pushForce, accel, decel, speedH, massH2}, "LblNotice_2.Caption", 0},
        {1, {0}, {temperature, pushForce, stroke, rod2, accel, decel, speedH, massH2}, nullptr, 1},
    };
}

} // namespace

bool JudgeChain5_6(ActuatorSearch &search)
{
    // Both notices are reset ahead of the early returns, so a stopped or skipped chain leaves no
    // notice of a previous run.
    search.NoticeItem.clear();
    search.NoticeRegeneration.reset();
    const TInputValue &in = search.input();
    if (in.Use_in != 0 && in.Use_in != 1)
        return true;
    const std::vector<ChainCase> cases = chainCases(in);
    // The pointer leads into the local vector, which therefore has to outlive it.
    if (const ChainCase *c = findChainCase(cases, in)) {
        if (!runSteps(search, c->steps))
            return false;
        setRegenerationNotice(search, c->notice);
        return true;
    }
    // A mounting these types are not offered in: positioning still names the option.
    if (in.Use_in == 0)
        setRegenerationNotice(search, nullptr);
    return true;
}

double GetPushForceMax5_6(const ResultSet &row, const TInputValue &input)
{
    const double size = row.AsFloat(QStringLiteral("Size_DB"));
    const double d = input.Time_Ratio_in;
    if (d < 0.0 || d > 100.0)
        return -1.0;
    const std::optional<double> f1 = cellValue(row, "F_Max_1");
    if (size == 25.0 || size == 32.0) {
        if (d <= 60.0)
            return f1.value_or(-1.0);
        const std::optional<double> f2 = cellValue(row, "F_Max_2");
        // Size 25 at 80 % duty with columns of 100 and 60 gives 100 + (60 - 100) * 20 / 40 = 80 N.
        // If either end is empty there is no line, and the answer is -1.
        return f1 && f2 ? dutyLine(*f1, *f2, d, 60.0, 100.0) : -1.0;
    }
    if (size != 63.0)
        return -1.0;
    if (d <= 20.0)
        return f1.value_or(-1.0);
    // The forces at 20, 30, 60 and 100 % duty, linear between them.
    const std::optional<double> f2 = cellValue(row, "F_Max_2");
    const std::optional<double> f3 = cellValue(row, "F_Max_3");
    const std::optional<double> f4 = cellValue(row, "F_Max_4");
    // Picks the two columns that enclose the duty ratio. At 45 % these are F_Max_2 and F_Max_3, so
    // an empty F_Max_4 does no harm there; with 400 and 300 the line gives 350 N.
    const std::optional<double> lo = d <= 30.0 ? f1 : (d <= 60.0 ? f2 : f3);
    const std::optional<double> hi = d <= 30.0 ? f2 : (d <= 60.0 ? f3 : f4);
    if (!lo || !hi)
        return -1.0;
    if (d <= 30.0)
        return dutyLine(*lo, *hi, d, 20.0, 30.0);
    if (d <= 60.0)
        return dutyLine(*lo, *hi, d, 30.0, 60.0);
    return dutyLine(*lo, *hi, d, 60.0, 100.0);
}

double GetPushForceMin5_6(const ResultSet &row)
{
    return cellValue(row, "F_Min").value_or(-1.0);
}

bool JudgePushForce5_6(ActuatorSearch &search)
{
    // Drops the input argument, as the lower limit does not depend on it, to fit the two-argument
    // form the window judge is given for both limits.
    const auto min = [](const ResultSet &row, const TInputValue &) {
        return GetPushForceMin5_6(row);
    };
    return judgePushForceWindow(search, "JudgePushForce5_6",
                                QStringLiteral("MSG_Actuator_yadangtuili"), &GetPushForceMax5_6,
                                min);
}

} // namespace actuator
