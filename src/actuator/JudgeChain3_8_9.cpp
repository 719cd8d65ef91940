/*
 * Judges the current row by giving runMountingChain a force step, a mass step and a load-factor
 * step chosen by mounting. Both mass directions share one routine that takes its column, message
 * and curve as data. The three overhang routines share another that works by offset into a table
 * of pictures and caps. Chart keys are built apart from the lookup, and a missing key or curve
 * ends as a missing limit instead of a number to compare. In compute mode the force judge also
 * records its limits and the required force.
 */
#include "JudgeChain3_8_9.h"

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

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

namespace actuator {

using core::NumberFormat::floatToStr;

namespace {

const QString &series()
{
    static const QString name = QStringLiteral("RUNV");
    return name;
}

TExpressResult missingCurve()
{
    return TExpressResult{0.0, 1};
}

// Lets the callers pass on a missing key unchecked: it becomes a result with NoCurve set, and no
// lookup is made.
TExpressResult massCurve(const ActuatorSearch &search, const std::optional<TExpressKey> &key)
{
    return key ? search.curve(*key) : missingCurve();
}

// What differs between the vertical and the horizontal mass judge. The curve is a function, so it
// can be left uncalled until a limit is needed from it.
struct MassJudgeKind
{
    const char *name;
    QString column;
    QString key;
    std::function<TExpressResult(const ActuatorSearch &)> curve;
};

// The row's limit column, or where it holds -1 the curve; a row with neither is excluded in
// filter mode and shows "-" in compute mode.
bool judgeMass(ActuatorSearch &search, const MassJudgeKind &kind, quint8 massKind, double mass)
{
    CatalogueMassJudge judge;
    judge.name = kind.name;
    judge.key = kind.key;
    // The mass kind affects just the title here; the message that depends on it has already been
    // chosen by the caller.
    judge.titleLabel = massKind == 2 ? QStringLiteral("Lblm_jig") : QStringLiteral("Lblm");
    judge.column = kind.column;
    judge.traceItem = kind.column;
    // Refers to the caller's kind object, which lives until the judge has run. Keeping this
    // function beyond the call would leave it dangling.
    judge.curve = [&search, &kind] { return kind.curve(search); };
    return judgeCatalogueMassStored(search, judge, mass);
}

// A force column as a limit: -1 when the cell is empty.
double forceCell(const ResultSet &row, const char *name)
{
    const QString column = QLatin1String(name);
    // Asked before the conversion, so that an empty cell is told apart from a force that is really
    // 0.
    if (row.isBlank(column))
        return -1.0;
    return row.AsFloat(column);
}

// Selects the group of pictures and caps in overhangLimits, and whether Lx is rated.
enum class Mount { Horizontal, Wall, Vertical };

// Pictures and caps per size in the order horizontal Lz, Ly, Lx, wall Lz, Ly, Lx,
// vertical Lz, Ly.
struct OverhangCharts
{
    double size;
    // The eight pictures of a size follow one another, so a picture is this number plus the
    // position of its cap.
    int firstPicture;
    std::array<double, 8> caps;
};

// For size 16 the wall Ly has position 4, which gives picture 9 + 4 = 13 and cap 2000. Pictures 1
// to 24 are taken this way, and the mass charts start at 25.
constexpr OverhangCharts overhangCharts[] = {
    {8.0, 1, {2000, 500, 1000, 500, 2000, 1000, 2000, 2000}},
    {16.0, 9, {2000, 900, 1000, 900, 2000, 1000, 2000, 2000}},
    {25.0, 17, {3000, 1500, 2000, 1500, 3000, 2000, 3000, 3000}},
};

double overhangValue(const ActuatorSearch &search, const OverhangCharts &charts, int index)
{
    const TInputValue &in = search.input();
    // The overhang is charted over the mass in use: the jig mass when Use_in is set, the transfer
    // mass otherwise.
    const double mass = in.Use_in != 0 ? in.m_jig_in : in.m_in;
    const TExpressResult value
        = search.curve(chartKey(series(), charts.firstPicture + index, 1, mass));
    if (value.NoCurve != 0)
        return -1.0;
    // A curve value above the cap is cut to it. The missing case has to return before this, since
    // the minimum would let -1 through as if it had been read from a chart.
    return std::min(value.Y, charts.caps[index]);
}

OverhangLimits overhangLimits(const ActuatorSearch &search, Mount mount)
{
    OverhangLimits limits;
    // Done before the size is looked up, so a vertical Lx is 0 even for a size without charts.
    if (mount == Mount::Vertical)
        limits.lx = 0.0;
    const double size = search.QueryData.AsFloat(QStringLiteral("Size_DB"));
    // Exact comparison: a size that is not listed leaves the remaining limits at their defaults.
    const auto charts = std::find_if(std::begin(overhangCharts), std::end(overhangCharts),
                                     [size](const OverhangCharts &c) { return c.size == size; });
    if (charts == std::end(overhangCharts))
        return limits;
    // Horizontal and wall have three places each, the vertical two. Reading a third one from
    // offset 6 would run past the end of the caps, hence the condition on Lx below.
    const int first = mount == Mount::Horizontal ? 0 : mount == Mount::Wall ? 3 : 6;
    limits.lz = overhangValue(search, *charts, first);
    limits.ly = overhangValue(search, *charts, first + 1);
    if (mount != Mount::Vertical)
        limits.lx = overhangValue(search, *charts, first + 2);
    return limits;
}

} // namespace

bool JudgeChain3_8_9(ActuatorSearch &search)
{
    // Both kinds of notice are dropped before the first step, so what the search holds afterwards
    // does not stem from an earlier run.
    search.NoticeItem.clear();
    search.NoticeRegeneration.reset();
    return runMountingChain(
        search, {&JudgePushForce3_8_9,
                 [](ActuatorSearch &s, quint8 mounting, quint8 kind, double mass) {
                     // Mounting 3 and 4 are judged against the vertical column and charts, the
                     // others against the horizontal ones.
                     const bool vertical = mounting == 3 || mounting == 4;
                     return vertical ? JudgeMassVertical3_8_9(s, kind, mass)
                                     : JudgeMassHorizontalB(s, kind, mass);
                 },
                 {}, &JudgeMoment3_8_9});
}

std::optional<TExpressKey> massCurveKeyVertical3_8_9(const ResultSet &row,
                                                     const TInputValue &input)
{
    // One picture per size and one curve per lead: size 16 with lead 10 reads picture 26, curve 2,
    // at the speed V_in.
    static constexpr SizeLeadChart charts[] = {
        {"8", 4.0, 25, 1},  {"8", 8.0, 25, 2},   {"16", 5.0, 26, 1},
        {"16", 10.0, 26, 2}, {"25", 8.0, 27, 1}, {"25", 16.0, 27, 2},
    };
    return chartBySizeAndLead(row, series(), charts, input.V_in);
}

std::optional<TExpressKey> massCurveKeyHorizontal3_8_9(const ResultSet &row,
                                                       const TInputValue &input)
{
    // Size 8 has no horizontal chart. Such a row depends on its column alone, and counts as having
    // no limit where that holds -1.
    static constexpr SizeLeadChart charts[] = {
        {"16", 5.0, 28, 1}, {"16", 10.0, 28, 2}, {"25", 8.0, 29, 1}, {"25", 16.0, 29, 2}};
    return chartBySizeAndLead(row, series(), charts, input.V_in);
}

TExpressResult GetMassCurve3_8_9(const ActuatorSearch &search)
{
    return massCurve(search, massCurveKeyVertical3_8_9(search.QueryData, search.input()));
}

TExpressResult GetMassCurveHorizontal3_8_9(const ActuatorSearch &search)
{
    return massCurve(search, massCurveKeyHorizontal3_8_9(search.QueryData, search.input()));
}

bool JudgeMassVertical3_8_9(ActuatorSearch &search, quint8 kind, double mass)
{
    // This object must outlive the judge that refers to it, which holds because judgeMass runs it
    // before returning.
    const MassJudgeKind judge{"JudgeMassVertical3_8_9", QStringLiteral("m_Max_vertical"),
                              kind == 2 ? QStringLiteral("MSG_Actuator_Zhijuzhiliang")
                                        : QStringLiteral("MSGJUDGE5"),
                              &GetMassCurve3_8_9};
    return judgeMass(search, judge, kind, mass);
}

bool JudgeMassHorizontalB(ActuatorSearch &search, quint8 kind, double mass)
{
    // Uses its own pair of messages, so a horizontal stop can be told from a vertical one.
    const MassJudgeKind judge{"JudgeMassHorizontalB", QStringLiteral("m_Max_horizontal"),
                              kind == 2 ? QStringLiteral("MSGJUDGE13")
                                        : QStringLiteral("MSGJUDGE6"),
                              &GetMassCurveHorizontal3_8_9};
    return judgeMass(search, judge, kind, mass);
}

std::optional<double> GetPushForceNeeded3_8_9(const ResultSet &row, const TInputValue &input,
                                              quint8 mounting)
{
    // Pushing level or downward needs the entered force alone. With F_in = 50, a jig of 2 and
    // w_Table = 5, mounting 3 needs 50 + 19.6 + 5 = 74.6.
    switch (mounting) {
    case 0:
    case 2:
    case 4:
        return input.F_in;
    case 3:
        // Pushing upward also lifts the jig and the table.
        return input.F_in + 9.8 * input.m_jig_in + row.AsFloat(QStringLiteral("w_Table"));
    default:
        // An unknown mounting has no required force. The judge treats that like a missing limit
        // and does not let the row pass.
        return std::nullopt;
    }
}

double GetPushForceMax3_8_9(const ResultSet &row, const TInputValue &input)
{
    const double d = input.Time_Ratio_in;
    // Written as a negated range so that a value that is not a number is rejected too.
    if (!(d >= 0.0 && d <= 100.0))
        return 0.0;
    const double f1 = forceCell(row, "F_Max_1");
    // The second force is read just above 20 %, so a row without it still has a maximum below
    // that.
    if (d <= 20.0)
        return f1;
    const double f2 = forceCell(row, "F_Max_2");
    if (d > 30.0)
        return f2;
    // Without this test the marker would enter the line as a force: 100 and -1 at 25 % would give
    // 49.5, which looks like a real limit.
    if (core::isNoLimit(f1) || core::isNoLimit(f2))
        return -1.0;
    // The line runs from 20 to 30 %. With forces of 200 and 150 and a ratio of 28 %, this is 200 -
    // 50 * 0.08 / 0.1 = 160.
    return f1 + (f2 - f1) * (d / 100.0 - 0.2) / 0.1;
}

double GetPushForceMin3_8_9(const ResultSet &row)
{
    return forceCell(row, "F_Min");
}

bool JudgePushForce3_8_9(ActuatorSearch &search, quint8 mounting)
{
    RowJudge judge;
    judge.name = "JudgePushForce3_8_9";
    // Mounting 3 has its own message because its required force includes the lifted weight.
    judge.key = mounting == 3 ? QStringLiteral("MSGJUDGE12") : QStringLiteral("MSGJUDGE11");
    judge.titleLabel = QStringLiteral("LblName9");
    judge.header = headerLine(search, Dashes::D34_39, judge.titleLabel);
    judge.judgeRow = [&search, mounting](bool compute) {
        const TInputValue &in = search.input();
        const std::optional<double> needed
            = GetPushForceNeeded3_8_9(search.QueryData, in, mounting);
        const double max = GetPushForceMax3_8_9(search.QueryData, in);
        const double min = GetPushForceMin3_8_9(search.QueryData);
        // A mounting without a required force is recorded as -1, the same marker the limits use.
        if (compute) {
            search.AllowThrustMax = max;
            search.AllowThrustMin = min;
            search.RequiredThrust = needed.value_or(-1.0);
        }
        // A limit the catalogue does not define never lets a force pass.
        const bool pass = needed && !core::isNoLimit(max) && !core::isNoLimit(min)
                          && core::lessOrSame(*needed, max) && core::greaterOrSame(*needed, min);
        // Built through a callback from the values already computed above; a missing required
        // force appears as "-".
        const QString parts = traceParts(search, [&]() -> QString {
            return valuePart(QStringLiteral("min"), min, QStringLiteral("-"))
                   + valuePart(QStringLiteral("max"), max, QStringLiteral("-")) + QLatin1Char(',')
                   + search.text(QStringLiteral("LblName9"))
                   + (needed ? floatToStr(*needed) : QStringLiteral("-"));
        });
        RowVerdict verdict{pass, parts};
        // Separates a row that could not be judged from one whose force is truly outside the
        // window; both have failed by now.
        verdict.missingLimit = !needed || core::isNoLimit(max) || core::isNoLimit(min);
        return verdict;
    };
    return runRowJudge(search, judge);
}

OverhangLimits GetOverhangHorizontal3_8_9(ActuatorSearch &search)
{
    return overhangLimits(search, Mount::Horizontal);
}

OverhangLimits GetOverhangWall3_8_9(ActuatorSearch &search)
{
    return overhangLimits(search, Mount::Wall);
}

OverhangLimits GetOverhangVertical3_8_9(ActuatorSearch &search)
{
    return overhangLimits(search, Mount::Vertical);
}

bool JudgeMoment3_8_9(ActuatorSearch &search)
{
    // The order is horizontal, wall, vertical. Unlike a shared horizontal routine that looks at
    // Ms_in, the wall has its own function here, so the choice is left to judgeMountingMoment.
    return judgeMountingMoment(search, "JudgeMoment3_8_9",
                               {[&search] { return GetOverhangHorizontal3_8_9(search); },
                                [&search] { return GetOverhangWall3_8_9(search); },
                                [&search] { return GetOverhangVertical3_8_9(search); }});
}

} // namespace actuator
