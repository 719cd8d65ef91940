/*
 * Judges the catalogue rows of a slide table by handing its own judges for force, mass and moment
 * to the shared mounting chain. Allowable overhangs come from charts over the mass, picked by
 * size, stroke band and mounting, and feed the moment judge. The pushing force limits are those of
 * type 13, but they are compared with the thrust needed, which can exceed the force entered.
 * Limits and thrust go into the shared ActuatorSearch in the compute pass.
 */
#include "JudgeChain14.h"

#include "JudgeChain13.h"
#include "CatalogueMassJudge.h"
#include "JudgeFramework.h"
#include "MountingChain.h"
#include "JudgeSteps.h"
#include "LoadFactorJudge.h"
#include "RodGuideJudges.h"
#include "SharedJudges.h"

#include "FloatCompare.h"
#include "NoLimit.h"
#include "NumberFormat.h"

#include <array>

namespace actuator {

using core::NumberFormat::floatToStr;

namespace {

QString massTitle(quint8 kind)
{
    return kind == 2 ? QStringLiteral("Lblm_jig") : QStringLiteral("Lblm");
}

// Charts of one size for stroke bands A (up to 25 mm) and B (up to 50 mm).
struct BandPictures
{
    int a;
    int b;
};

// Pictures of Lz, Ly, Lx per mounting for size "6" and for sizes "10" and "10L"; the wall
// Lz reads the chart of the horizontal Ly. {0, 0}: not charted.
struct OverhangCharts
{
    std::array<BandPictures, 3> size6;
    std::array<BandPictures, 3> size10;
};

constexpr OverhangCharts horizontalCharts{{{{2, 9}, {3, 10}, {1, 8}}},
                                          {{{16, 23}, {17, 24}, {15, 22}}}};
constexpr OverhangCharts verticalCharts{{{{5, 12}, {6, 13}, {0, 0}}},
                                        {{{19, 26}, {20, 27}, {0, 0}}}};
constexpr OverhangCharts wallCharts{{{{3, 10}, {7, 14}, {4, 11}}},
                                    {{{17, 24}, {21, 28}, {18, 25}}}};

// One allowable overhang: the chart's value capped, -1 when the chart is missing.
double overhangValue(const ActuatorSearch &search, int picture, double cap)
{
    const TInputValue &in = search.input();
    const double mass = in.Use_in == 0 ? in.m_in : in.m_jig_in;
    const TExpressResult value = search.curve(chartKey(QStringLiteral("RUKN"), picture, 1, mass));
    if (value.NoCurve != 0)
        return -1.0;
    return value.Y > cap ? cap : value.Y;
}

// horizontalLzCapA caps Lz in stroke band A alone; other values are capped at 200. Mounted
// horizontally, a stroke of 20 allows Lz up to 300, a stroke of 30 no more than 200.
OverhangLimits overhangs(const ActuatorSearch &search, const OverhangCharts &charts,
                         double horizontalLzCapA)
{
    const TInputValue &in = search.input();
    OverhangLimits limits;
    const QString size = search.QueryData.AsString(QStringLiteral("Size_DB")).trimmed();
    const std::array<BandPictures, 3> *pictures = nullptr;
    if (size == QLatin1String("6"))
        pictures = &charts.size6;
    else if (size.compare(QLatin1String("10"), Qt::CaseInsensitive) == 0
             || size.compare(QLatin1String("10L"), Qt::CaseInsensitive) == 0)
        pictures = &charts.size10;
    const double s = in.Stroke_in;
    // A stroke of exactly 25 belongs to band A and one of exactly 50 to band B. Zero, negative and
    // longer strokes have no band.
    const bool bandA = s > 0.0 && s <= 25.0;
    const bool bandB = s > 25.0 && s <= 50.0;
    // An unlisted size or a stroke outside both bands returns the limits as constructed, with no
    // chart read.
    if (!pictures || (!bandA && !bandB))
        return limits;
    const auto value = [&](int i, double cap) {
        const BandPictures &p = pictures->at(i);
        const int picture = bandA ? p.a : p.b;
        // Picture 0 means the direction is not charted and gives 0 without a look-up, unlike the
        // -1 of a chart that yields no value. Size "6" on the wall with a stroke of 30 reads
        // picture 14 for Ly.
        return picture == 0 ? 0.0 : overhangValue(search, picture, cap);
    };
    // Read in the order of the catalogue's table: Lx, Ly, Lz.
    limits.lx = value(2, 200.0);
    limits.ly = value(1, 200.0);
    limits.lz = value(0, bandA ? horizontalLzCapA : 200.0);
    return limits;
}

} // namespace

bool JudgeChain14(ActuatorSearch &search)
{
    search.NoticeItem.clear();
    // The lambda drops the mounting it is passed, because the thrust calculation reads Ms_in from
    // the input itself.
    return runMountingChain(search, {[](ActuatorSearch &s, quint8) { return JudgePushForce14(s); },
                                     &JudgeMass14, &JudgeMassHorizontal5000, &JudgeMoment14});
}

bool JudgeMass14(ActuatorSearch &search, quint8 mounting, quint8 kind, double mass)
{
    const bool vertical = mounting == 3 || mounting == 4;
    CatalogueMassJudge judge;
    judge.name = "JudgeMass14";
    judge.key
        = kind == 2 ? QStringLiteral("MSG_Actuator_Zhijuzhiliang") : QStringLiteral("MSGJUDGE5");
    judge.titleLabel = massTitle(kind);
    judge.column
        = vertical ? QStringLiteral("m_Max_vertical") : QStringLiteral("m_Max_horizontal");
    judge.traceItem
        = vertical ? QStringLiteral("m_Max_Vertical") : QStringLiteral("m_Max_horizontal");
    judge.curve = [&search] {
        const std::optional<TExpressKey> key = GetMassCurve14(search.QueryData, search.input());
        // A row without a curve key is reported as NoCurve 1, the same way as a failed chart
        // look-up.
        return key ? search.curve(*key) : TExpressResult{0.0, 1};
    };
    return judgeCatalogueMassStored(search, judge, mass);
}

OverhangLimits GetOverhangHorizontal14(const ActuatorSearch &search)
{
    return overhangs(search, horizontalCharts, 300.0);
}

OverhangLimits GetOverhangVertical14(const ActuatorSearch &search)
{
    OverhangLimits limits = overhangs(search, verticalCharts, 200.0);
    // The vertical charts already give 0 for Lx, but the early return for an unlisted size or
    // stroke does not pass through them. Setting it here makes Lx 0 in that case too.
    limits.lx = 0.0;
    return limits;
}

OverhangLimits GetOverhangWall14(const ActuatorSearch &search)
{
    return overhangs(search, wallCharts, 200.0);
}

bool JudgeMoment14(ActuatorSearch &search)
{
    // The order is horizontal, wall, vertical. The three lambdas return the same type, so a
    // swapped pair would go unnoticed and rate a mounting by the wrong charts.
    return judgeMountingMoment(search, "JudgeMoment14",
                               {[&search] { return GetOverhangHorizontal14(search); },
                                [&search] { return GetOverhangWall14(search); },
                                [&search] { return GetOverhangVertical14(search); }});
}

double GetPushForceMax14(const ResultSet &row, const TInputValue &input)
{
    return GetPushForceMax13(row, input);
}

double GetPushForceMin14(const ResultSet &row)
{
    return GetPushForceMin13(row);
}

double GetPushForceNeeded14(const ResultSet &row, const TInputValue &input)
{
    // Mounting 4 is vertical as well but takes F_in unchanged, as does any other mounting but 3.
    if (input.Ms_in != 3)
        return input.F_in;
    // Pushing upwards also lifts the jig and the table (w_Table is a force, N).
    const QString table = QStringLiteral("w_Table");
    // An empty w_Table counts as 0 N, so the table's weight is then left out of the thrust. With
    // F_in 20, a jig of 0.5 kg and w_Table 1.5 the result is 20 + 4.9 + 1.5 = 26.4 N.
    const double weight = row.isNull(table) ? 0.0 : row.AsFloat(table);
    return input.F_in + 9.8 * input.m_jig_in + weight;
}

bool JudgePushForce14(ActuatorSearch &search)
{
    const QString label = QStringLiteral("LblName9");
    RowJudge judge;
    judge.name = "JudgePushForce14";
    judge.key = QStringLiteral("MSGJUDGE11");
    judge.titleLabel = QStringLiteral("LblF");
    // The judge rates the thrust the pushing needs: the thrust row shows its limits.
    judge.loadRateRow = 9;
    judge.header = headerLine(search, Dashes::D34_39, label);
    judge.judgeRow = [&search](bool compute) {
        const ResultSet &row = search.QueryData;
        const TInputValue &in = search.input();
        const double max = GetPushForceMax14(row, in);
        const double min = GetPushForceMin14(row);
        // Both limits are held against this thrust and not against F_in: with a maximum of 25 N
        // the 26.4 N needed for an entered 20 N fails.
        const double needed = GetPushForceNeeded14(row, in);
        if (compute) {
            search.AllowThrustMax = max;
            search.AllowThrustMin = min;
            search.RequiredThrust = needed;
        }
        // A limit the catalogue does not define never lets a force pass.
        const bool known = !core::isNoLimit(max) && !core::isNoLimit(min);
        RowVerdict verdict{
            known && core::lessOrSame(needed, max) && core::greaterOrSame(needed, min),
            traceParts(search, [&]() -> QString {
                return QStringLiteral(",min=") + floatToStr(min) + QStringLiteral(",max=")
                       + floatToStr(max) + QStringLiteral(",necessary=") + floatToStr(needed);
            })};
        // Marks a row that failed for want of a limit, as distinct from one whose limits the
        // thrust misses.
        verdict.missingLimit = !known;
        return verdict;
    };
    return runRowJudge(search, judge);
}

} // namespace actuator
