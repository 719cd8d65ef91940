/*
 * Builds a list of steps from the mounting code and runs it on the current row: the shared
 * temperature, acceleration and speed judges, then mass, overhang and load factor. The mass limit
 * comes from a column or from a speed curve whose key is derived from size, model letter and
 * controller photo. The overhang limits come from curves over the mass, chosen by size, mounting
 * and acceleration. Curve values are cut at the end of their chart where a cap is known. Computing
 * overhang limits also writes aMax_in into the search input.
 */
#include "JudgeChain2_10_24.h"

#include "CatalogueMassJudge.h"
#include "JudgeFramework.h"
#include "JudgeSteps.h"
#include "LoadFactorJudge.h"
#include "SharedJudges.h"

#include "FloatCompare.h"
#include "NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace actuator {

namespace {

// Marks a table place without a chart. massCurveKey2_24 turns it into a missing key, so it does
// not act as a mass limit of 0.
constexpr int NoCap = 0;

const QString &seriesRubko()
{
    static const QString name = QStringLiteral("RUTN-RUBKO");
    return name;
}

// Where the mass charts of types 2 and 24 end, by picture (1..4 vertical, 5..8 horizontal and
// wall, per size 16, 25, 32, 40) and curve (leads B, A, H). Size 40 vertical with lead A ends
// lower for the controllers without the RUBKO drive.
double massCap(const TExpressKey &key)
{
    // Indexed by picture 1..8 and curve 1..3 without a bounds check, so the key must come from
    // massCurveKey2_24. Size 25 horizontal with lead A is picture 6, curve 2, and ends at 25.
    static const double caps[8][3] = {
        {4.0, 2.0, NoCap},   {15.0, 7.5, 0.7},    {20.0, 10.0, 4.0},  {23.0, 2.5, 2.0},
        {15.0, 14.0, NoCap}, {30.0, 25.0, 12.0},  {50.0, 45.0, 20.0}, {65.0, 55.0, 25.0},
    };
    // Has to come before the table, which holds the higher 2.5 for the same picture and curve.
    if (key.PictureNumber == 4 && key.CurveNumber == 2.0 && key.SeriesName != seriesRubko())
        return 2.0;
    return caps[key.PictureNumber - 1][int(key.CurveNumber) - 1];
}

TExpressResult missingCurve()
{
    return TExpressResult{0.0, 1};
}

// 0 for a size the charts of these types do not cover.
int sizeIndex(const ResultSet &row)
{
    // The result counts from 1 and serves as picture offset, curve number and table position, so
    // the order of the sizes is fixed.
    const double size = row.AsFloat(QStringLiteral("Size_DB"));
    static const double sizes[] = {16.0, 25.0, 32.0, 40.0};
    for (int i = 0; i < 4; ++i) {
        if (size == sizes[i])
            return i + 1;
    }
    return 0;
}

// Name used in the trace. Its vertical form has a capital V, unlike the column name that
// JudgeMass2_10_24 reads, so the two are not interchangeable.
QString massItem(quint8 code)
{
    return code == MassVertical ? QStringLiteral("m_Max_Vertical")
                                : QStringLiteral("m_Max_horizontal");
}

// The four pictures with the lower cap are those that serve both as horizontal Ly and as wall Lz,
// one per size.
double overhangCap(int picture)
{
    return picture == 13 || picture == 18 || picture == 23 || picture == 47 ? 1000.0 : 2000.0;
}

// Pictures per size (16, 25, 32, 40) in the order Lz, Ly, Lx.
struct OverhangPictures
{
    // Holds just Lz and Ly, as Lx is not rated on the vertical.
    int vertical[2];
    int horizontal[3];
    int wall[3];
};

const OverhangPictures &overhangPictures(int size)
{
    static const OverhangPictures pictures[4] = {
        {{14, 15}, {11, 13, 14}, {13, 12, 15}},
        {{19, 20}, {16, 18, 19}, {18, 17, 20}},
        {{24, 25}, {21, 23, 24}, {23, 22, 25}},
        {{48, 49}, {45, 47, 48}, {47, 46, 49}},
    };
    // Expects 1..4; callers must sort out the 0 of sizeIndex first, or this reads before the
    // table.
    return pictures[size - 1];
}

// The curve number of the larger acceleration; 0 outside the charted range.
int accelerationCurve(ActuatorSearch &search)
{
    TInputValue &in = search.InputValue;
    // Stored in the input as well as used here, which is why the overhang routines take a search
    // they can change. With a1 = 800 and a2 = 1500 it becomes 1500 and selects curve 2.
    in.aMax_in = in.a2_in > in.a1_in ? in.a2_in : in.a1_in;
    // The upper bounds belong to their range: exactly 1000 is still curve 1 and exactly 3000 still
    // curve 2.
    if (in.aMax_in > 0.0 && in.aMax_in <= 1000.0)
        return 1;
    if (in.aMax_in > 1000.0 && in.aMax_in <= 3000.0)
        return 2;
    return 0;
}

double overhangValue(const ActuatorSearch &search, int picture, int curve)
{
    // An acceleration outside the charts has no limit, so no lookup is made.
    if (curve == 0)
        return -1.0;
    const TExpressResult value
        = search.curve(chartKey(QStringLiteral("RUT"), picture, curve, search.input().m_in));
    if (value.NoCurve != 0)
        return -1.0;
    return std::min(value.Y, overhangCap(picture));
}

} // namespace

bool JudgeChain2_10_24(ActuatorSearch &search)
{
    search.NoticeItem.clear();
    const TInputValue &in = search.input();
    // The speed, mass, overhang and moment steps are appended behind these, and the mounting
    // decides which speed judge follows.
    std::vector<Step> steps{&JudgeTemperature, &JudgeAccel, &JudgeDecel};
    quint8 code = MassHorizontal;
    QString series = QStringLiteral("RUTN");
    switch (in.Ms_in) {
    case 3:
    case 4:
        steps.emplace_back(&JudgeSpeedVertical);
        code = MassVertical;
        break;
    case 0:
    case 2:
        steps.emplace_back(&JudgeSpeedHorizontal);
        code = in.Ms_in == 0 ? MassHorizontal : MassWall;
        // The switch applies to horizontal and wall mounting; on the vertical the series stays
        // "RUTN".
        if (in.TypeID == 10)
            series = QStringLiteral("RUTI");
        break;
    default:
        // Any other mounting code leaves here as passed, before a step has run.
        return true;
    }
    const double mass = in.m_in;
    // Series, code and mass are copied into the step, so it does not depend on later changes to
    // the input.
    steps.emplace_back([code, series, mass](ActuatorSearch &s) {
        return JudgeMass2_10_24(s, code, series, mass);
    });
    steps.emplace_back(&JudgeOverhang);
    steps.emplace_back(&JudgeMoment2_10_24);
    return runSteps(search, steps);
}

std::optional<TExpressKey> massCurveKey2_24(const ResultSet &row, quint8 code,
                                            const TInputValue &input)
{
    const int size = sizeIndex(row);
    const QString model = row.AsString(QStringLiteral("Model_No"));
    const qsizetype dash = model.indexOf(QLatin1Char('-'));
    // Covers a model without a dash (-1) and one that starts with it (0); in both cases there is
    // no letter to read in front of it.
    if (size == 0 || dash < 1)
        return std::nullopt;
    // The lead letter stands right before the first dash: a model beginning "X25A-" gives A,
    // position 1 in "BAH", hence curve 2. An unknown letter gives -1 + 1 = 0.
    const int curve = QStringLiteral("BAH").indexOf(model.at(dash - 1)) + 1;
    if (curve == 0)
        return std::nullopt;
    TExpressKey key;
    // The controller photo decides between the two chart sets. Any other name, an empty one
    // included, selects the second.
    key.SeriesName = row.AsString(QStringLiteral("Controller_1_Photo")).trimmed()
                             == QLatin1String("RUBKO.jpg")
                         ? seriesRubko()
                         : QStringLiteral("RUTN-RUBK6");
    key.PageNumber = 1;
    // Size 32 is index 3, so it reads picture 3 on the vertical and 7 otherwise; wall mounting
    // shares the horizontal charts.
    key.PictureNumber = size + (code == MassVertical ? 0 : 4);
    key.CurveNumber = curve;
    key.X = input.V_in;
    // Lead H of size 16 has no chart.
    if (massCap(key) == NoCap)
        return std::nullopt;
    return key;
}

TExpressResult GetMassCurve2_24(const ActuatorSearch &search, quint8 code)
{
    const std::optional<TExpressKey> key
        = massCurveKey2_24(search.QueryData, code, search.input());
    if (!key)
        return missingCurve();
    TExpressResult value = search.curve(*key);
    // A size 16 row with lead B on the vertical is held to 4.0 even if the curve gives more.
    if (value.NoCurve == 0)
        value.Y = std::min(value.Y, massCap(*key));
    return value;
}

TExpressResult GetMassCurve10(const ActuatorSearch &search)
{
    const int size = sizeIndex(search.QueryData);
    // Size 40 is index 4 and has no curve in this picture.
    if (size == 0 || size == 4)
        return missingCurve();
    TExpressKey key;
    key.SeriesName = QStringLiteral("RUT");
    key.PageNumber = 1;
    key.PictureNumber = 10;
    // One picture holds a curve per size, so the lead plays no part here, and the mounting does
    // not either.
    key.CurveNumber = size;
    key.X = search.input().V_in;
    return search.curve(key);
}

bool JudgeMass2_10_24(ActuatorSearch &search, quint8 code, const QString &series, double mass)
{
    CatalogueMassJudge judge;
    judge.name = "JudgeMass2_10_24";
    judge.key = QStringLiteral("MSGJUDGE5");
    judge.titleLabel = QStringLiteral("Lblm");
    judge.column = code == MassVertical ? QStringLiteral("m_Max_vertical")
                                        : QStringLiteral("m_Max_horizontal");
    judge.traceItem = massItem(code);
    // The series is held by reference, so the judge must finish within this call, as it does.
    judge.curve = [&search, &series, code] {
        return series == QLatin1String("RUTI") ? GetMassCurve10(search)
                                               : GetMassCurve2_24(search, code);
    };
    return judgeCatalogueMassStored(search, judge, mass);
}

OverhangLimits GetOverhangVertical2_10_24(ActuatorSearch &search)
{
    // Runs before the size check, so aMax_in is updated even for a size without charts.
    const int curve = accelerationCurve(search);
    const int size = sizeIndex(search.QueryData);
    OverhangLimits limits;
    limits.lx = 0.0;
    if (size == 0)
        return limits;
    const OverhangPictures &pictures = overhangPictures(size);
    limits.lz = overhangValue(search, pictures.vertical[0], curve);
    limits.ly = overhangValue(search, pictures.vertical[1], curve);
    return limits;
}

OverhangLimits GetOverhangHorizontal2_10_24(ActuatorSearch &search)
{
    const int curve = accelerationCurve(search);
    const int size = sizeIndex(search.QueryData);
    OverhangLimits limits;
    if (size == 0)
        return limits;
    // Points into a static table, so it stays valid after the call. Both arrays hold Lz, Ly, Lx in
    // that order.
    const int *pictures = search.input().Ms_in == 2 ? overhangPictures(size).wall
                                                    : overhangPictures(size).horizontal;
    limits.lz = overhangValue(search, pictures[0], curve);
    limits.ly = overhangValue(search, pictures[1], curve);
    limits.lx = overhangValue(search, pictures[2], curve);
    return limits;
}

bool JudgeMoment2_10_24(ActuatorSearch &search)
{
    const quint8 ms = search.input().Ms_in;
    const bool vertical = ms == 3 || ms == 4;
    const bool level = ms == 0 || ms == 2;
    LoadFactorJudge judge;
    judge.name = "JudgeMoment2_10_24";
    judge.key = QStringLiteral("MSGJUDGE15");
    // With a mounting code outside 0, 2, 3 and 4 the load factor is not marked as judged.
    judge.judged = vertical || level;
    judge.withLx = level;
    judge.limits = [&search, vertical] {
        return vertical ? GetOverhangVertical2_10_24(search) : GetOverhangHorizontal2_10_24(search);
    };
    return runLoadFactorJudge(search, judge);
}

} // namespace actuator
