#include "JudgeChain20_22.h"

#include "JudgeFramework.h"
#include "JudgeSteps.h"
#include "RodGuideJudges.h"
#include "SharedJudges.h"

#include "FloatCompare.h"
#include "NumberFormat.h"

#include <functional>
#include <optional>
#include <vector>

namespace actuator {

using core::NumberFormat::floatToStr;

namespace {

// The charts of one size: its mass picture with the leads of curves 1 and 2, and the overhang
// pictures horizontal Lz, Ly, Lx, wall Lz, Ly, Lx, vertical Lz, Ly.
struct SizeCharts
{
    int size;
    int massPicture;
    double leads[2];
    int overhang[8];
};

// The wall Lz reads the chart of the horizontal Ly.
constexpr SizeCharts sizeCharts[] = {
    {8, 1, {4.0, 8.0}, {4, 8, 5, 8, 6, 7, 9, 10}},
    {16, 2, {5.0, 10.0}, {11, 15, 12, 15, 13, 14, 16, 17}},
    {25, 3, {8.0, 16.0}, {18, 22, 19, 22, 20, 21, 23, 24}},
};

// nullptr for a size the charts do not cover.
const SizeCharts *chartsOf(const ResultSet &row)
{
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

// An empty cell is no force: it must not stand in for a limit.
std::optional<double> force(const ResultSet &row, const char *name)
{
    const QString column = QLatin1String(name);
    if (row.isNull(column) || row.AsString(column).trimmed().isEmpty())
        return std::nullopt;
    return row.AsFloat(column);
}

double overhangValue(const ActuatorSearch &search, int picture)
{
    const TInputValue &in = search.input();
    TExpressKey key;
    key.SeriesName = series();
    key.PageNumber = 1;
    key.PictureNumber = picture;
    key.CurveNumber = 1;
    key.X = in.Use_in == 0 ? in.m_in : in.m_jig_in;
    const TExpressResult value = search.curve(key);
    // No cap: the charts carry their values as they are.
    return value.NoCurve != 0 ? -1.0 : value.Y;
}

// One term of the load factor. A limit of -1 (no chart) or 0 cannot bound an overhang.
bool addTerm(long double &sum, double overhang, double limit)
{
    if (!(limit > 0.0))
        return false;
    sum += static_cast<long double>(overhang) / limit;
    return true;
}

} // namespace

bool JudgeChain20_22(ActuatorSearch &search)
{
    search.NoticeItem.clear();
    const TInputValue &in = search.input();
    const quint8 ms = in.Ms_in;
    const bool vertical = ms == 3 || ms == 4;
    if ((in.Use_in != 0 && in.Use_in != 1) || !(vertical || ms == 0 || ms == 2))
        return true;
    const bool pushing = in.Use_in == 1;
    const quint8 kind = pushing ? 2 : 1;
    const double mass = pushing ? in.m_jig_in : in.m_in;
    std::vector<Step> steps{&JudgeTemperature};
    if (pushing)
        steps.emplace_back([ms](ActuatorSearch &s) { return JudgePushForce20_22(s, ms); });
    steps.emplace_back(&JudgeAccel);
    steps.emplace_back(&JudgeDecel);
    if (vertical) {
        steps.emplace_back(&JudgeSpeedVertical);
        steps.emplace_back(
            [kind, mass](ActuatorSearch &s) { return JudgeMassVertical20_22(s, kind, mass); });
    } else {
        steps.emplace_back(&JudgeSpeedHorizontal);
        steps.emplace_back(
            [kind, mass](ActuatorSearch &s) { return JudgeMassHorizontal(s, kind, true, mass); });
    }
    steps.emplace_back(&JudgeOverhang);
    if (ms == 0)
        steps.emplace_back(&JudgeLxInput);
    steps.emplace_back(&JudgeMoment20_22);
    return runSteps(search, steps);
}

double GetPushForceMax20_22(const ResultSet &row, const TInputValue &input)
{
    const double d = input.Time_Ratio_in;
    if (d < 0.0 || d > 100.0)
        return 0.0;
    const std::optional<double> f1 = force(row, "F_Max_1");
    if (d <= 20.0)
        return f1.value_or(-1.0);
    const std::optional<double> f2 = force(row, "F_Max_2");
    if (d > 30.0)
        return f2.value_or(-1.0);
    if (!f1 || !f2)
        return -1.0;
    return *f1 + (*f2 - *f1) * (d / 100.0 - 0.2) / 0.1;
}

double GetPushForceMin20_22(const ResultSet &row)
{
    return force(row, "F_Min").value_or(-1.0);
}

double GetPushForceNeeded20_22(const ResultSet &row, const TInputValue &input)
{
    if (input.Ms_in != 3)
        return input.F_in;
    // Pushing upwards also lifts the jig and the table.
    return input.F_in + 9.8 * input.m_jig_in + force(row, "w_Table").value_or(0.0);
}

bool JudgePushForce20_22(ActuatorSearch &search, quint8 mounting)
{
    const QString label = QStringLiteral("LblName9");
    RowJudge judge;
    judge.name = "JudgePushForce20_22";
    judge.key = mounting == 3 ? QStringLiteral("MSGJUDGE12") : QStringLiteral("MSGJUDGE11");
    judge.titleLabel = label;
    judge.header = headerLine(search, Dashes::D34_39, label);
    judge.judgeRow = [&search, &label](bool compute) {
        const ResultSet &row = search.QueryData;
        const double max = GetPushForceMax20_22(row, search.input());
        const double min = GetPushForceMin20_22(row);
        const double needed = GetPushForceNeeded20_22(row, search.input());
        if (compute) {
            search.AllowThrustMax = max;
            search.AllowThrustMin = min;
            search.RequiredThrust = needed;
        }
        // A limit the catalogue does not give never lets a force pass.
        const bool known = max != -1.0 && min != -1.0;
        return RowVerdict{known && !(needed > max) && !(needed < min),
                          QStringLiteral(",min=") + floatToStr(min) + QStringLiteral(",max=")
                              + floatToStr(max) + QLatin1Char(',') + search.text(label)
                              + floatToStr(needed)};
    };
    return runRowJudge(search, judge);
}

TExpressResult GetMassCurve20_22(const ActuatorSearch &search)
{
    const ResultSet &row = search.QueryData;
    const SizeCharts *charts = chartsOf(row);
    if (!charts)
        return TExpressResult{0.0, 1};
    const double lead = row.AsFloat(QStringLiteral("Feed_screw_lead"));
    for (int i = 0; i < 2; ++i) {
        if (lead != charts->leads[i])
            continue;
        TExpressKey key;
        key.SeriesName = series();
        key.PageNumber = 1;
        key.PictureNumber = charts->massPicture;
        key.CurveNumber = i + 1;
        key.X = search.input().V_in;
        return search.curve(key);
    }
    return TExpressResult{0.0, 1};
}

bool JudgeMassVertical20_22(ActuatorSearch &search, quint8 kind, double mass)
{
    const QString column = QStringLiteral("m_Max_vertical");
    const QString title = kind == 2 ? QStringLiteral("Lblm_jig") : QStringLiteral("Lblm");
    double last = -1.0;
    RowJudge judge;
    judge.name = "JudgeMassVertical20_22";
    judge.key
        = kind == 2 ? QStringLiteral("MSG_Actuator_Zhijuzhiliang") : QStringLiteral("MSGJUDGE5");
    judge.titleLabel = title;
    judge.header = headerLine(search, Dashes::D34_39, title);
    judge.judgeRow = [&](bool compute) {
        double v = search.limitValue(column);
        // An empty cell gives no limit; only -1 sends the row to its curve.
        if (v == -1.0 && !search.QueryData.isNull(column)) {
            const TExpressResult value = GetMassCurve20_22(search);
            if (value.NoCurve == 0)
                v = value.Y;
        }
        last = v;
        const QString parts = compute ? valuePart(column, v, QStringLiteral(" -"))
                                      : QStringLiteral(",m_Max_vertical=") + floatToStr(v);
        return RowVerdict{v != -1.0 && core::lessOrSame(mass, v), parts};
    };
    const bool passed = runRowJudge(search, judge);
    search.storeMassLimit(last);
    return passed;
}

OverhangLimits GetOverhangHorizontal20_22(const ActuatorSearch &search)
{
    OverhangLimits limits;
    const SizeCharts *charts = chartsOf(search.QueryData);
    if (!charts)
        return limits;
    const int first = search.input().Ms_in == 2 ? 3 : 0;
    limits.lz = overhangValue(search, charts->overhang[first]);
    limits.ly = overhangValue(search, charts->overhang[first + 1]);
    limits.lx = overhangValue(search, charts->overhang[first + 2]);
    return limits;
}

OverhangLimits GetOverhangVertical20_22(const ActuatorSearch &search)
{
    OverhangLimits limits;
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
    const quint8 ms = search.input().Ms_in;
    const bool vertical = ms == 3 || ms == 4;
    const bool judged = vertical || ms == 0 || ms == 2;
    search.AllowLzMax = -1.0;
    search.AllowLyMax = -1.0;
    search.AllowLxMax = -1.0;
    RowJudge judge;
    judge.name = "JudgeMoment20_22";
    judge.key = QStringLiteral("MSGJUDGE17");
    judge.titleLabel = QStringLiteral("LblLxyz");
    judge.header = QStringLiteral("----------------------------------Lz_Max,Ly_Max,Lx_Max"
                                  "---------------------------------------");
    judge.judgeRow = [&](bool compute) {
        OverhangLimits limits;
        if (vertical)
            limits = GetOverhangVertical20_22(search);
        else if (judged)
            limits = GetOverhangHorizontal20_22(search);
        if (judged) {
            search.AllowLzMax = limits.lz;
            search.AllowLyMax = limits.ly;
            search.AllowLxMax = limits.lx;
        }
        if (compute) {
            const QString missing = QStringLiteral(" -");
            return RowVerdict{true, valuePart(QStringLiteral("Lz_Max"), limits.lz, missing)
                                        + valuePart(QStringLiteral("Ly_Max"), limits.ly, missing)
                                        + valuePart(QStringLiteral("Lx_Max"), limits.lx, missing)};
        }
        if (!judged)
            return RowVerdict{true, QString(), false};
        // On the horizontal an overhang behind the table does not offset the others. The
        // judge works on a copy: what the engineer entered stays as entered.
        TInputValue in = search.input();
        if (ms == 0 && in.Lx_in < 0.0)
            in.Lx_in = 0.0;
        long double sum = 0.0L;
        bool bounded = addTerm(sum, in.Lz_in, limits.lz) && addTerm(sum, in.Ly_in, limits.ly);
        QString parts = QStringLiteral(",Lz_Max=") + floatToStr(limits.lz)
                        + QStringLiteral(",Ly_Max=") + floatToStr(limits.ly);
        if (!vertical) {
            bounded = bounded && addTerm(sum, in.Lx_in, limits.lx);
            parts += QStringLiteral(",Lx_Max=") + floatToStr(limits.lx);
        }
        // A load factor of exactly 1 is still carried.
        return RowVerdict{bounded && core::lessOrSame(static_cast<double>(sum), 1.0), parts};
    };
    return runRowJudge(search, judge);
}

} // namespace actuator
