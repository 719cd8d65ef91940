#include "JudgeChain15.h"

#include "CatalogueMassJudge.h"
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

const QString Series = QStringLiteral("RUR");
// The maximum-stroke stops are titled with the stroke's own label, as the engineer reads it.
const QString StMaxTitle = QStringLiteral("LblStroke");

// Curve number of stroke s in bands given by their upper ends (curve 1 for the first);
// 0 when the stroke lies outside every band.
int bandCurve(double s, std::initializer_list<double> upperEnds)
{
    if (!(s > 0.0))
        return 0;
    int curve = 1;
    for (double upper : upperEnds) {
        if (s <= upper)
            return curve;
        ++curve;
    }
    return 0;
}

// Band list of the guide-4 charts: 500, then every 100 mm up to 1000.
int bandP(double s)
{
    return bandCurve(s, {500.0, 600.0, 700.0, 800.0, 900.0, 1000.0});
}

// One chart: picture, the curve of the stroke's band (0: outside the chart's bands), the cap.
struct Chart
{
    int picture;
    int curve;
    double cap;
};

// One value of the row's chart, capped; -1 when the chart has no such curve. curve is the
// curve number the look-up key holds (0: none set yet).
double chartValue(const ActuatorSearch &search, int picture, int curve, double cap)
{
    if (curve == 0)
        return -1.0;
    const TExpressResult value
        = search.curve(chartKey(Series, picture, curve, search.input().m_in));
    if (value.NoCurve != 0)
        return -1.0;
    return value.Y > cap ? cap : value.Y;
}

// The three values are read in the order Lz, Ly, Lx through one key. A stroke outside the
// bands of a value leaves the key's curve number as the value before it set it (the
// horizontal Ly chart of guide 3 stops at 600 mm, so a longer stroke reads it on the curve of
// Lz); a stroke outside the first value's bands has no curve at all.
OverhangLimits readCharts(const ActuatorSearch &search, const Chart &lz, const Chart &ly,
                          const Chart &lx)
{
    int curve = 0;
    const auto read = [&](const Chart &chart) {
        if (chart.curve != 0)
            curve = chart.curve;
        return chartValue(search, chart.picture, curve, chart.cap);
    };
    OverhangLimits limits;
    limits.lz = read(lz);
    limits.ly = read(ly);
    limits.lx = read(lx);
    return limits;
}

int guideOf(const ActuatorSearch &search)
{
    return search.QueryData.AsInteger(QStringLiteral("Guide_ID"));
}

} // namespace

bool JudgeChain15(ActuatorSearch &search)
{
    search.NoticeItem.clear();
    const double m = search.input().m_in;
    const quint8 ms = search.input().Ms_in;
    return runSteps(search, {&JudgeTemperature, &JudgeAccel, &JudgeDecel, &JudgeSpeedHorizontal,
                             [m](ActuatorSearch &s) { return JudgeMass15(s, m); },
                             [ms](ActuatorSearch &s) { return JudgeStrokeMax15(s, ms); },
                             &JudgeOverhang15, &JudgeMoment15});
}

std::optional<TExpressKey> GetMassCurve15(const ResultSet &row, const TInputValue &input)
{
    const bool guide3 = row.AsInteger(QStringLiteral("Guide_ID")) == 3;
    TExpressKey key;
    key.SeriesName = Series;
    key.PageNumber = 1;
    key.X = input.V_in;
    key.CurveNumber = 1;
    if (input.Ms_in == 0) {
        key.PictureNumber = guide3 ? 1 : 3;
        if (!guide3) {
            const int curve = bandCurve(input.Stroke_in, {900.0, 1000.0});
            if (curve == 0)
                return std::nullopt;
            key.CurveNumber = curve;
        }
    } else if (input.Ms_in == 2) {
        key.PictureNumber = guide3 ? 2 : 4;
    } else {
        return std::nullopt;
    }
    return key;
}

bool JudgeMass15(ActuatorSearch &search, double mass)
{
    CatalogueMassJudge judge;
    judge.name = "JudgeMass15";
    judge.key = QStringLiteral("MSGJUDGE5");
    judge.titleLabel = QStringLiteral("Lblm");
    judge.column = QStringLiteral("m_Max_horizontal");
    judge.traceItem = judge.column;
    judge.curve = [&search] {
        const std::optional<TExpressKey> key = GetMassCurve15(search.QueryData, search.input());
        return key ? search.curve(*key) : TExpressResult{0.0, 1};
    };
    double limit = core::NoLimit;
    const bool passed = judgeCatalogueMass(search, judge, mass, limit);
    // Only the transfer mass: the jig mass is no use of this type.
    search.AllowMassMax = limit;
    search.AllowMassMin = 0.0;
    return passed;
}

bool JudgeStrokeMax15(ActuatorSearch &search, quint8 mounting)
{
    if (!search.filtering(FilterTest::NoModelOrFirstCalculation))
        return true;
    const double stroke = search.input().Stroke_in;
    const QString condition
        = QStringLiteral(" AND st_Max>=") + core::NumberFormat::sqlNumber(stroke);
    const std::optional<int> count = search.countRows(search.CandidateSQL + condition);
    if (!count)
        return search.stop({QLatin1String(DatabaseErrorKey), QString()});
    search.StMaxCount = *count;
    if (mounting != 0) {
        search.appendCondition(QStringLiteral("st_Max"), QStringLiteral(">="), stroke);
        if (!search.ResultModelNo.isEmpty())
            return true; // the next judge's re-run applies it
        return search.finishFilter("JudgeStrokeMax15", QStringLiteral("MSGJUDGE19"), StMaxTitle);
    }
    if (search.StMaxCount > 0) {
        search.appendCondition(QStringLiteral("st_Max"), QStringLiteral(">="), stroke);
        return true;
    }
    if (search.input().Ly_in != 0.0)
        return search.stop({QStringLiteral("MSGJUDGE18"), StMaxTitle});
    return true;
}

bool JudgeOverhang15(ActuatorSearch &search)
{
    return judgeOverhangColumns(
        search, "JudgeOverhang15",
        [](const ActuatorSearch &s, QStringList &columns, QList<double> &inputs) {
            const TInputValue &in = s.input();
            if (in.Ms_in == 0 && s.StMaxCount > 0) {
                columns = {QStringLiteral("Lz_sh_Max"), QStringLiteral("Ly_sh_Max"),
                           QStringLiteral("Lx_sh_Max")};
                inputs = {in.Lz_in, in.Ly_in, in.Lx_in};
            } else if (in.Ms_in == 0) {
                columns = {QStringLiteral("Lz_sh_Max"), QStringLiteral("Lx_sh_Max")};
                inputs = {in.Lz_in, in.Lx_in};
            } else if (in.Ms_in == 2) {
                columns = {QStringLiteral("Lz_kb_Max"), QStringLiteral("Ly_kb_Max"),
                           QStringLiteral("Lx_kb_Max")};
                inputs = {in.Lz_in, in.Ly_in, in.Lx_in};
            } else {
                return false;
            }
            return true;
        });
}

OverhangLimits GetOverhangHorizontal15(const ActuatorSearch &search)
{
    const double s = search.input().Stroke_in;
    if (guideOf(search) == 3) {
        return readCharts(search, {15, bandCurve(s, {900.0, 1000.0}), 500.0},
                          {16, bandCurve(s, {600.0}), 300.0},
                          {14, bandCurve(s, {800.0, 900.0, 1000.0}), 300.0});
    }
    if (guideOf(search) == 4) {
        return readCharts(search, {6, bandP(s), 500.0}, {7, bandCurve(s, {500.0, 600.0}), 300.0},
                          {5, bandP(s), 300.0});
    }
    return {};
}

OverhangLimits GetOverhangWall15(const ActuatorSearch &search)
{
    const double s = search.input().Stroke_in;
    if (guideOf(search) == 3) {
        const int curve = bandCurve(s, {600.0});
        return readCharts(search, {10, curve, 300.0}, {9, curve, 500.0}, {8, curve, 300.0});
    }
    if (guideOf(search) == 4) {
        const int curve = bandCurve(s, {500.0, 600.0});
        return readCharts(search, {13, curve, 300.0}, {12, curve, 500.0}, {11, curve, 300.0});
    }
    return {};
}

bool JudgeMoment15(ActuatorSearch &search)
{
    const quint8 ms = search.input().Ms_in;
    LoadFactorJudge judge;
    judge.name = "JudgeMoment15";
    judge.key = QStringLiteral("MSGJUDGE17");
    judge.judged = ms == 0 || ms == 2;
    // Without a candidate that takes the stroke the load has no Ly (the stroke judge saw to it).
    judge.withLy = !(ms == 0 && search.StMaxCount <= 0);
    judge.limits = [&search, ms] {
        return ms == 2 ? GetOverhangWall15(search) : GetOverhangHorizontal15(search);
    };
    return runLoadFactorJudge(search, judge);
}

} // namespace actuator
