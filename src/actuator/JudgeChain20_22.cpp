/*
 * Judges the current row in search.QueryData against the request in search.input() by handing
 * runMountingChain a force step, a mass step and a load-factor step. The Get functions turn
 * columns or chart curves into numbers without changing the search, and the Judge functions wrap
 * those numbers for the shared runners. A missing force or overhang limit travels as -1, a missing
 * curve as a nonzero NoCurve. In compute mode the force judge also stores its figures in the
 * search.
 */
#include "JudgeChain20_22.h"

#include "CatalogueMassJudge.h"
#include "JudgeFramework.h"
#include "MountingChain.h"
#include "JudgeSteps.h"
#include "LoadFactorJudge.h"
#include "RodGuideJudges.h"
#include "SharedJudges.h"
#include "SizeLeadChart.h"

#include "FloatCompare.h"
#include "NoLimit.h"
#include "NumberFormat.h"

#include <functional>
#include <optional>
#include <vector>

namespace actuator {

using core::NumberFormat::floatToStr;

namespace {

// The overhang charts of one size: horizontal Lz, Ly, Lx, wall Lz, Ly, Lx, vertical Lz, Ly.
struct SizeCharts
{
    int size;
    // Picture numbers of the series. The readers address them by offset: 0 starts the horizontal
    // group, 3 the wall group and 6 the vertical pair, so the order must not change.
    int overhang[8];
};

// The wall Lz reads the chart of the horizontal Ly.
constexpr SizeCharts sizeCharts[] = {
    {8, {4, 8, 5, 8, 6, 7, 9, 10}},
    {16, {11, 15, 12, 15, 13, 14, 16, 17}},
    {25, {18, 22, 19, 22, 20, 21, 23, 24}},
};

// nullptr for a size the charts do not cover.
const SizeCharts *chartsOf(const ResultSet &row)
{
    // The size is compared exactly, without a tolerance, so a value between two listed sizes finds
    // no charts.
    const double size = row.AsFloat(QStringLiteral("Size_DB"));
    for (const SizeCharts &charts : sizeCharts) {
        if (size == charts.size)
            return &charts;
    }
    return nullptr;
}

const QString &series()
{
    static const QString name = QStringLiteral("RUN");
    return name;
}

// Reads one overhang chart at the transfer mass when Use_in is 0 and at the jig mass otherwise. A
// point without a curve becomes -1.
double overhangValue(const ActuatorSearch &search, int picture)
{
    const TInputValue &in = search.input();
    const TExpressResult value
        = search.curve(chartKey(series(), picture, 1, in.Use_in == 0 ? in.m_in : in.m_jig_in));
    // No cap: the charts carry their values as they are.
    return value.NoCurve != 0 ? -1.0 : value.Y;
}

} // namespace

bool JudgeChain20_22(ActuatorSearch &search)
{
    // Notices are emptied before the first step so that those of an earlier run do not remain.
    search.NoticeItem.clear();
    return runMountingChain(
        search, {&JudgePushForce20_22,
                 [](ActuatorSearch &s, quint8 mounting, quint8 kind, double mass) {
                     // Mounting 3 and 4 take the column-or-curve judge of these types; other codes
                     // go to the shared horizontal one.
                     const bool vertical = mounting == 3 || mounting == 4;
                     return vertical ? JudgeMassVertical20_22(s, kind, mass)
                                     : JudgeMassHorizontal(s, kind, true, mass);
                 },
                 {}, &JudgeMoment20_22});
}

double GetPushForceMax20_22(const ResultSet &row, const TInputValue &input)
{
    // The duty ratio is in percent and picks the rule: F_Max_1 up to 20, F_Max_2 above 30, a
    // straight line between them.
    const double d = input.Time_Ratio_in;
    if (d < 0.0 || d > 100.0)
        return 0.0;
    const std::optional<double> f1 = cellValue(row, "F_Max_1");
    // Up to 20 % an empty F_Max_2 does no harm, because it is not read yet.
    if (d <= 20.0)
        return f1.value_or(-1.0);
    const std::optional<double> f2 = cellValue(row, "F_Max_2");
    if (d > 30.0)
        return f2.value_or(-1.0);
    // The line needs both ends, so one empty cell leaves the whole range between 20 and 30 %
    // without a maximum.
    if (!f1 || !f2)
        return -1.0;
    // With F_Max_1 = 100, F_Max_2 = 80 and a ratio of 25 %, this gives 100 - 20 * 0.05 / 0.1 = 90.
    return *f1 + (*f2 - *f1) * (d / 100.0 - 0.2) / 0.1;
}

double GetPushForceMin20_22(const ResultSet &row)
{
    return cellValue(row, "F_Min").value_or(-1.0);
}

double GetPushForceNeeded20_22(const ResultSet &row, const TInputValue &input)
{
    // The extra load depends on Ms_in. For F_in = 50, a jig of 2 and w_Table = 5, mounting 3 needs
    // 50 + 19.6 + 5 = 74.6, another mounting 50. An empty w_Table adds nothing.
    if (input.Ms_in != 3)
        return input.F_in;
    // Pushing upwards also lifts the jig and the table.
    return input.F_in + 9.8 * input.m_jig_in + cellValue(row, "w_Table").value_or(0.0);
}

bool JudgePushForce20_22(ActuatorSearch &search, quint8 mounting)
{
    const QString label = QStringLiteral("LblName9");
    RowJudge judge;
    judge.name = "JudgePushForce20_22";
    judge.key = mounting == 3 ? QStringLiteral("MSGJUDGE12") : QStringLiteral("MSGJUDGE11");
    judge.titleLabel = label;
    judge.header = headerLine(search, Dashes::D34_39, label);
    // The label is captured by reference, which holds because the judge runs before this function
    // returns.
    judge.judgeRow = [&search, &label](bool compute) {
        const ResultSet &row = search.QueryData;
        const double max = GetPushForceMax20_22(row, search.input());
        const double min = GetPushForceMin20_22(row);
        const double needed = GetPushForceNeeded20_22(row, search.input());
        // The stored figures may be -1 where a limit is missing.
        if (compute) {
            search.AllowThrustMax = max;
            search.AllowThrustMin = min;
            search.RequiredThrust = needed;
        }
        // A limit the catalogue does not give never lets a force pass.
        const bool known = !core::isNoLimit(max) && !core::isNoLimit(min);
        // Both bounds belong to the window: a force equal to the minimum or the maximum passes.
        RowVerdict verdict{known && !(needed > max) && !(needed < min),
                           traceParts(search, [&]() -> QString {
                               return QStringLiteral(",min=") + floatToStr(min)
                                      + QStringLiteral(",max=") + floatToStr(max) + QLatin1Char(',')
                                      + search.text(label) + floatToStr(needed);
                           })};
        // Tells a row that fails for want of a limit from one whose force lies outside its window.
        verdict.missingLimit = !known;
        return verdict;
    };
    return runRowJudge(search, judge);
}

TExpressResult GetMassCurve20_22(const ActuatorSearch &search)
{
    // One picture per size, one curve per lead.
    static constexpr SizeLeadChart charts[] = {
        {"8", 4.0, 1, 1},  {"8", 8.0, 1, 2},   {"16", 5.0, 2, 1},
        {"16", 10.0, 2, 2}, {"25", 8.0, 3, 1}, {"25", 16.0, 3, 2},
    };
    const std::optional<TExpressKey> key
        = chartBySizeAndLead(search.QueryData, series(), charts, search.input().V_in);
    // Without a key no chart is looked up, and the result is marked NoCurve so that its Y of 0 is
    // not taken for a limit.
    return key ? search.curve(*key) : TExpressResult{0.0, 1};
}

bool JudgeMassVertical20_22(ActuatorSearch &search, quint8 kind, double mass)
{
    CatalogueMassJudge judge;
    judge.name = "JudgeMassVertical20_22";
    // Kind 2 changes the message and the title label; column and curve are the same for both
    // kinds.
    judge.key
        = kind == 2 ? QStringLiteral("MSG_Actuator_Zhijuzhiliang") : QStringLiteral("MSGJUDGE5");
    judge.titleLabel = kind == 2 ? QStringLiteral("Lblm_jig") : QStringLiteral("Lblm");
    judge.column = QStringLiteral("m_Max_vertical");
    judge.traceItem = judge.column;
    judge.curve = [&search] { return GetMassCurve20_22(search); };
    return judgeCatalogueMassStored(search, judge, mass);
}

OverhangLimits GetOverhangHorizontal20_22(const ActuatorSearch &search)
{
    OverhangLimits limits;
    const SizeCharts *charts = chartsOf(search.QueryData);
    if (!charts)
        return limits;
    // Wall mounting starts three places later. For size 16 it reads pictures 15, 13 and 14 for Lz,
    // Ly and Lx, other mountings 11, 15 and 12.
    const int first = search.input().Ms_in == 2 ? 3 : 0;
    limits.lz = overhangValue(search, charts->overhang[first]);
    limits.ly = overhangValue(search, charts->overhang[first + 1]);
    limits.lx = overhangValue(search, charts->overhang[first + 2]);
    return limits;
}

OverhangLimits GetOverhangVertical20_22(const ActuatorSearch &search)
{
    OverhangLimits limits;
    // Set before the size check, so Lx is 0 even when the size has no charts.
    limits.lx = 0.0;
    const SizeCharts *charts = chartsOf(search.QueryData);
    if (!charts)
        return limits;
    limits.lz = overhangValue(search, charts->overhang[6]);
    limits.ly = overhangValue(search, charts->overhang[7]);
    return limits;
}

bool JudgeMoment20_22(ActuatorSearch &search)
{
    // Horizontal and wall mounting read the same charts, the first by Ms_in.
    const auto horizontal = [&search] { return GetOverhangHorizontal20_22(search); };
    return judgeMountingMoment(search, "JudgeMoment20_22",
                               {horizontal, horizontal,
                                [&search] { return GetOverhangVertical20_22(search); }});
}

} // namespace actuator
