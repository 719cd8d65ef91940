/*
 * Finds the allowable overhangs of a slider actuator by turning the larger acceleration into a
 * curve number and the size and mounting into chart pictures, then reading each chart at the
 * transfer mass. The three mounting routines are thin entries to one shared function, and the
 * moment judge hands them over for the mounting to choose from. The chain passes its judges to a
 * common runner and leaves one slot empty.
 */
#include "JudgeChain7_23_25.h"

#include "JudgeFramework.h"
#include "JudgeSteps.h"
#include "LoadFactorJudge.h"
#include "MountingChain.h"
#include "ResultNotice.h"
#include "RodGuideJudges.h"
#include "SharedJudges.h"

#include "FloatCompare.h"
#include "NumberFormat.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

namespace actuator {

using core::NumberFormat::floatToStr;

namespace {

enum class Mount { Horizontal, Wall, Vertical };

// "RUT-OB" pictures of one size: horizontal Lz, Ly, Lx, wall Lz, Ly, Lx, vertical Lz, Ly.
struct OverhangCharts
{
    double size;
    std::array<int, 8> pictures;
};

constexpr OverhangCharts overhangCharts[] = {
    {25.0, {1, 3, 4, 3, 2, 5, 4, 5}},
    {32.0, {6, 8, 9, 8, 7, 10, 9, 10}},
    {40.0, {11, 13, 14, 13, 12, 15, 14, 15}},
};

double overhangValue(const ActuatorSearch &search, int picture, int curve)
{
    const TExpressResult value
        = search.curve(chartKey(QStringLiteral("RUT-OB"), picture, curve, search.input().m_in));
    // These charts carry their values as they are: no cap.
    return value.NoCurve != 0 ? -1.0 : value.Y;
}

OverhangLimits overhangLimits(ActuatorSearch &search, Mount mount)
{
    TInputValue &in = search.InputValue;
    // Stored before the early return below, so aMax_in is up to date even when no chart applies.
    // The same holds for the vertical lx of 0.
    in.aMax_in = std::max(in.a1_in, in.a2_in);
    OverhangLimits limits;
    if (mount == Mount::Vertical)
        limits.lx = 0.0;
    const std::optional<int> curve = overhangCurve7_23_25(in.aMax_in);
    const double size = search.QueryData.AsFloat(QStringLiteral("Size_DB"));
    const auto charts = std::find_if(std::begin(overhangCharts), std::end(overhangCharts),
                                     [size](const OverhangCharts &c) { return c.size == size; });
    // Another size or an acceleration beyond the charts: no allowable, as a missing curve.
    if (!curve || charts == std::end(overhangCharts))
        return limits;
    // Index of the mounting's first picture; Ly and Lx follow it. For size 32 on a wall with
    // accelerations of 2500 and 3500, the larger one selects curve 3, and first = 3 selects
    // pictures 8, 7 and 10.
    const int first = mount == Mount::Horizontal ? 0 : mount == Mount::Wall ? 3 : 6;
    limits.lz = overhangValue(search, charts->pictures[first], *curve);
    limits.ly = overhangValue(search, charts->pictures[first + 1], *curve);
    if (mount != Mount::Vertical)
        limits.lx = overhangValue(search, charts->pictures[first + 2], *curve);
    return limits;
}

} // namespace

std::optional<int> overhangCurve7_23_25(double aMax)
{
    // Written as a negated comparison so that NaN is turned away together with zero and negative
    // values.
    if (!(aMax > 0.0))
        return std::nullopt;
    static const double upper[] = {1000.0, 3000.0, 5000.0, 10000.0, 20000.0};
    for (int i = 0; i < 5; ++i) {
        // The upper bounds belong to their own curve: 3000 still gives curve 2, and anything above
        // it up to 5000 gives curve 3.
        if (aMax <= upper[i])
            return i + 1;
    }
    return std::nullopt;
}

OverhangLimits GetOverhangHorizontal7_23_25(ActuatorSearch &search)
{
    return overhangLimits(search, Mount::Horizontal);
}

OverhangLimits GetOverhangWall7_23_25(ActuatorSearch &search)
{
    return overhangLimits(search, Mount::Wall);
}

OverhangLimits GetOverhangVertical7_23_25(ActuatorSearch &search)
{
    return overhangLimits(search, Mount::Vertical);
}

bool JudgeMoment7_23_25(ActuatorSearch &search)
{
    return judgeMountingMoment(search, "JudgeMoment7_23_25",
                               {[&search] { return GetOverhangHorizontal7_23_25(search); },
                                [&search] { return GetOverhangWall7_23_25(search); },
                                [&search] { return GetOverhangVertical7_23_25(search); }},
                               QStringLiteral("MSGJUDGE15"), false);
}

bool JudgeChain7_23_25(ActuatorSearch &search)
{
    return runAccelerationCurveChain(search, {&JudgeAccelB, &JudgeDecelB, {}, &JudgeMoment7_23_25});
}

} // namespace actuator
