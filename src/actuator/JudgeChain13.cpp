/*
 * Judges the catalogue rows of a rod actuator through a list of steps put together from use,
 * mounting and guide. The steps share one ActuatorSearch: they read the input and the current row
 * from it, and the side load judge also stores its limits there. The side load and pushing force
 * limits are -1 where a row gives no value, while the mass can fall back on a curve over the
 * speed. A notice is chosen last, once the steps have passed.
 */
#include "JudgeChain13.h"

#include "CatalogueMassJudge.h"
#include "JudgeFramework.h"
#include "JudgeSteps.h"
#include "SharedJudges.h"

#include "FloatCompare.h"
#include "NoLimit.h"
#include "NumberFormat.h"

#include <functional>
#include <optional>
#include <vector>

namespace actuator {

namespace {

QString massLabel(int kind)
{
    return kind == 2 ? QStringLiteral("Lblm_jig") : QStringLiteral("Lblm");
}

} // namespace

bool JudgeChain13(ActuatorSearch &search)
{
    // Cleared ahead of the early return, so that a run that judges nothing keeps no notice from
    // the run before.
    search.NoticeItem.clear();
    search.NoticeRegeneration.reset();
    const TInputValue &in = search.input();
    const bool vertical = in.Ms_in == 3 || in.Ms_in == 4;
    // Other uses, and mountings other than 0, 3 and 4, pass without a single step being run.
    if ((in.Use_in != 0 && in.Use_in != 1) || (!vertical && in.Ms_in != 0))
        return true;
    const bool pushing = in.Use_in == 1;
    // Any Guide_in but 0 counts as a rod without an external guide.
    const bool unguided = in.Guide_in != 0;
    const double mass = pushing ? in.m_jig_in : in.m_in;
    const int kind = pushing ? 2 : 1;
    const quint8 mount = vertical ? 1 : 0;
    const Step speed = vertical ? Step(&JudgeSpeedVertical) : Step(&JudgeSpeedHorizontal);

    std::vector<Step> steps{&JudgeTemperature};
    // The rod carries the load on its own only when mounted horizontally without a guide.
    if (unguided && !vertical) {
        steps.emplace_back(&JudgeStrokeMax);
        steps.emplace_back(
            [kind, mass](ActuatorSearch &s) { return JudgeSideLoad13(s, kind, mass); });
    }
    // Pushing puts the force first and the speed ahead of acceleration and deceleration; a
    // transfer judges the speed after them. The mass is added last for both.
    if (pushing)
        steps.insert(steps.end(), {&JudgePushForce13, speed, &JudgeAccel, &JudgeDecel});
    else
        steps.insert(steps.end(), {&JudgeAccel, &JudgeDecel, speed});
    steps.emplace_back(
        [mount, kind, mass](ActuatorSearch &s) { return JudgeMass13(s, mount, kind, mass); });
    if (!runSteps(search, steps))
        return false;
    // The vertical case wins over the guided one, so vertical pushing with a guide gets the first
    // notice. Horizontal pushing without a guide gets none.
    if (pushing && vertical)
        search.NoticeItem = QStringLiteral("LblNotice_1.Caption");
    else if (pushing && !unguided)
        search.NoticeItem = QStringLiteral("LblNotice_2.Caption");
    return true;
}

TExpressResult GetMassCurve13(const ActuatorSearch &search)
{
    struct Chart
    {
        const char *prefix;
        int horizontal;
        int other;
        int curve;
    };
    static const Chart charts[] = {
        {"RUKX6Z", 1, 4, 1},  {"RUKX6G", 1, 4, 2},  {"RUKX10Z", 2, 5, 1},
        {"RUKX10G", 2, 5, 2}, {"RUKX10RZ", 3, 6, 1}, {"RUKX10RG", 3, 6, 2},
    };
    // The part before the first dash is compared whole, which keeps RUKX10Z and RUKX10RZ apart.
    // RUKX10RZ at mounting 0 reads picture 3, curve 1; at mounting 3 it reads picture 6, curve 1.
    const QString prefix
        = search.QueryData.AsString(QStringLiteral("Model_No")).section(QLatin1Char('-'), 0, 0);
    for (const Chart &chart : charts) {
        if (prefix != QLatin1String(chart.prefix))
            continue;
        TExpressKey key;
        key.SeriesName = QStringLiteral("RUKX");
        key.PageNumber = 1;
        key.PictureNumber = search.input().Ms_in == 0 ? chart.horizontal : chart.other;
        key.CurveNumber = chart.curve;
        key.X = search.input().V_in;
        return search.curve(key);
    }
    return TExpressResult{0.0, 1};
}

bool JudgeMass13(ActuatorSearch &search, quint8 vertical, int kind, double mass)
{
    CatalogueMassJudge judge;
    judge.name = "JudgeMass13";
    judge.key = kind == 2 ? QStringLiteral("MSG_Actuator_Zhijuzhiliang")
                          : QStringLiteral("MSGJUDGE5");
    judge.titleLabel = massLabel(kind);
    judge.column = vertical == 1 ? QStringLiteral("m_Max_vertical")
                                 : QStringLiteral("m_Max_horizontal");
    judge.traceItem = vertical == 1 ? QStringLiteral("m_Max_Vertical")
                                    : QStringLiteral("m_Max_horizontal");
    judge.missing = QStringLiteral("-");
    judge.curve = [&search] { return GetMassCurve13(search); };
    return judgeCatalogueMassStored(search, judge, mass);
}

double GetSideLoadMax13(const ResultSet &row, const TInputValue &input)
{
    const std::optional<double> f = cellValue(row, "F");
    if (!f)
        return -1.0;
    // Beyond 50 mm the force falls so that force times lever stays at F x 50. With F = 10 N, a
    // stroke of 40 and L_in of 60 the lever is 100 and 5 N remain. At exactly 50 both branches
    // give F, so the limit has no jump, and a zero lever never reaches the division.
    const double lever = input.Stroke_in + input.L_in;
    return lever > 50.0 ? *f * 50.0 / lever : *f;
}

bool JudgeSideLoad13(ActuatorSearch &search, int kind, double mass)
{
    RowJudge judge;
    judge.name = "JudgeSideLoad13";
    judge.key = kind == 2 ? QStringLiteral("MSGJUDGE9") : QStringLiteral("MSGJUDGE8");
    judge.titleLabel = massLabel(kind);
    judge.header = headerLine(search, Dashes::D34_39, judge.titleLabel);
    judge.judgeRow = [&search, mass](bool compute) {
        const double max = GetSideLoadMax13(search.QueryData, search.input());
        // The compute pass stores the limit as it is, so a row without F leaves -1 in
        // AllowSideLoadMax.
        if (compute) {
            search.AllowSideLoadMin = 0.0;
            search.AllowSideLoadMax = max;
        }
        // A row without F carries no side load.
        const bool pass = !core::isNoLimit(max) && mass * 9.8 <= max;
        return RowVerdict{pass, traceParts(search, [&]() -> QString {
                              return valuePart(search.text(QStringLiteral("LblName5")), max,
                                               QStringLiteral("-"));
                          })};
    };
    return runRowJudge(search, judge);
}

// Picks two neighbouring force columns by the duty ratio and lets dutyLine rate between them. At
// 60 % size "6" lies between F_Max_1 and F_Max_2 (50 to 70), but size "10" between F_Max_2 and
// F_Max_3 (30 to 100).
double GetPushForceMax13(const ResultSet &row, const TInputValue &input)
{
    const QString size = row.AsString(QStringLiteral("Size_DB")).trimmed();
    const double d = input.Time_Ratio_in;
    if (d < 0.0 || d > 100.0)
        return -1.0;
    // Size "10L" is rated like size "6": full force up to 50 % duty; size "10" up to 15 %.
    double knee = 0.0;
    double middle = 0.0;
    if (size == QLatin1String("6") || size == QLatin1String("10L")) {
        knee = 50.0;
        middle = 70.0;
    } else if (size == QLatin1String("10")) {
        knee = 15.0;
        middle = 30.0;
    } else {
        return -1.0;
    }
    const std::optional<double> f1 = cellValue(row, "F_Max_1");
    // Up to and including the knee F_Max_1 alone counts, so an empty F_Max_2 or F_Max_3 does no
    // harm here. Above it both ends of the section must be filled, or the result is -1.
    if (d <= knee)
        return f1.value_or(-1.0);
    const std::optional<double> f2 = cellValue(row, "F_Max_2");
    if (d <= middle)
        return f1 && f2 ? dutyLine(*f1, *f2, d, knee, middle) : -1.0;
    const std::optional<double> f3 = cellValue(row, "F_Max_3");
    return f2 && f3 ? dutyLine(*f2, *f3, d, middle, 100.0) : -1.0;
}

double GetPushForceMin13(const ResultSet &row)
{
    return cellValue(row, "F_Min_1").value_or(-1.0);
}

bool JudgePushForce13(ActuatorSearch &search)
{
    // Wraps the minimum to take the input as well, which it ignores: F_Min_1 does not depend on
    // the duty ratio.
    const auto min = [](const ResultSet &row, const TInputValue &) {
        return GetPushForceMin13(row);
    };
    return judgePushForceWindow(search, "JudgePushForce13", QStringLiteral("MSGJUDGE11"),
                                &GetPushForceMax13, min);
}

} // namespace actuator
