/*
 * Rates the candidate actuators of types 16 and 17 by acceleration, mass and overhang, using
 * limits read from charts and from columns of the row under judgement. The chain runs the
 * acceleration and deceleration judges first, then the mass judge for type 16, and the load factor
 * last. Each judge reads search.QueryData, so a limit belongs to the row the framework stands on
 * at that moment. Mounting, type, size and, for most acceleration pictures, the lead letter pick a
 * picture number; the mass or the acceleration then picks the point or the curve in it. The value
 * -1 means that no chart gives a limit and must not be taken for a number.
 */
#include "JudgeChain16_17.h"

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
#include <optional>
#include <vector>

namespace actuator {

using core::NumberFormat::floatToStr;

namespace {

const QString Series = QStringLiteral("RUG");

bool isVertical(quint8 ms)
{
    // Mountings 3 and 4 share their pictures and rate no Lx. Every branch on the vertical goes
    // through this test, so the limits and the load factor stay in step.
    return ms == 3 || ms == 4;
}

bool isHorizontalOrWall(quint8 ms)
{
    // A mounting outside 0, 2, 3 and 4 belongs to neither group: it gets an acceleration limit of
    // 0, no overhang pictures and no load factor judging.
    return ms == 0 || ms == 2;
}

// The lead letter is the character just before the first "-" of the model number.
QChar leadLetter(const ResultSet &row)
{
    const QString model = row.AsString(QStringLiteral("Model_No"));
    const int dash = int(model.indexOf(QLatin1Char('-')));
    // A dash at position 0, or no dash, leaves no letter before it, and the null QChar then
    // matches no picture. For "AB12H-100" the dash is at 5 and the result is 'H'.
    return dash < 1 ? QChar() : model.at(dash - 1).toUpper();
}

// Picture of the four duty curves of the current row; nullopt where the catalogue has none.
std::optional<int> accelPicture(const ResultSet &row, const TInputValue &in)
{
    const int size = row.AsInteger(QStringLiteral("Size_DB"));
    if (size != 40 && size != 63)
        return std::nullopt;
    const bool big = size == 63;
    // Type 17 off the vertical has one picture per size, so it is settled before the lead letter
    // is looked at.
    if (in.TypeID == 17 && isHorizontalOrWall(in.Ms_in))
        return big ? 10 : 9;
    // Pictures in the order of the lead letters A, B and H. For size 63, vertical, letter B the
    // array is {7, 8, 42} and the result is 8.
    std::array<int, 3> abh{};
    if (isVertical(in.Ms_in))
        abh = big ? std::array<int, 3>{7, 8, 42} : std::array<int, 3>{3, 4, 40};
    else if (in.TypeID == 16 && isHorizontalOrWall(in.Ms_in))
        abh = big ? std::array<int, 3>{5, 6, 41} : std::array<int, 3>{1, 2, 39};
    else
        return std::nullopt;
    switch (leadLetter(row).toLatin1()) {
    case 'A':
        return abh[0];
    case 'B':
        return abh[1];
    case 'H':
        return abh[2];
    default:
        return std::nullopt;
    }
}

double readCurve(const ActuatorSearch &search, int picture, int curve)
{
    // The load mass is the point on the curve at which the chart is read. A missing curve becomes
    // -1 here, so callers need not test NoCurve.
    const TExpressResult value
        = search.curve(chartKey(Series, picture, curve, search.input().m_in));
    return value.NoCurve != 0 ? -1.0 : value.Y;
}

bool judgeAccel(ActuatorSearch &search, bool deceleration)
{
    const double value = deceleration ? search.input().a2_in : search.input().a1_in;
    const QString title = deceleration ? QStringLiteral("Lbla2") : QStringLiteral("Lbla1");
    // One judge serves both directions, which share the same limit; only the input value, the
    // texts and the stored fields differ.
    RowJudge judge;
    judge.name = deceleration ? "JudgeDecel16_17" : "JudgeAccel16_17";
    judge.key = deceleration ? QStringLiteral("MSGJUDGE21") : QStringLiteral("MSGJUDGE20");
    judge.titleLabel = title;
    judge.header = headerLine(search, Dashes::D30_31, title);
    judge.judgeRow = [&search, value, deceleration](bool compute) {
        const double limit = GetAccelLimit16_17(search);
        // In the compute pass the limit is only stored for the result, and the row passes whatever
        // the limit is. In the filtering pass nothing is stored and the verdict compares the input
        // with the limit.
        if (compute) {
            if (deceleration) {
                search.AllowDecelMax = limit;
                search.AllowDecelMin = 0.0;
            } else {
                search.AllowAccelMax = limit;
                search.AllowAccelMin = 0.0;
            }
            return RowVerdict{true, traceParts(search, [&]() -> QString {
                                  return valuePart(QStringLiteral("a_Max_CAL"), limit,
                                                   QStringLiteral("-"));
                              })};
        }
        // A missing limit (-1) fails every acceleration.
        return RowVerdict{core::lessOrSame(value, limit), traceParts(search, [&]() -> QString {
                              return QStringLiteral(",a_Max_CAL=") + floatToStr(limit);
                          })};
    };
    return runRowJudge(search, judge);
}

// Overhang pictures of one mounting and type for size 40 and 63: Lz, Ly, Lx (0: none).
struct OverhangPictures
{
    std::array<int, 3> size40;
    std::array<int, 3> size63;
};

std::optional<OverhangPictures> overhangPictures(const TInputValue &in)
{
    // The order Lz, Ly, Lx is relied on by GetOverhang16_17, which reads the pictures by index.
    // The 0 in the Lx place makes it skip that chart.
    if (isVertical(in.Ms_in))
        return OverhangPictures{{30, 29, 0}, {38, 37, 0}};
    if (in.Ms_in == 0) {
        return in.TypeID == 17 ? OverhangPictures{{13, 12, 11}, {19, 18, 17}}
                               : OverhangPictures{{25, 24, 23}, {33, 32, 31}};
    }
    if (in.Ms_in == 2) {
        return in.TypeID == 17 ? OverhangPictures{{16, 15, 14}, {22, 21, 20}}
                               : OverhangPictures{{28, 27, 26}, {36, 35, 34}};
    }
    return std::nullopt;
}

// An allowable beyond 1000 mm is rated as 1000; -1 (no chart) stays.
double capped(double limit)
{
    return limit > 1000.0 ? 1000.0 : limit;
}

} // namespace

double GetAccelLimit16_17(const ActuatorSearch &search)
{
    const TInputValue &in = search.input();
    // An uncovered mounting ends with 0 before any picture is looked up, which keeps it apart from
    // a covered mounting whose row has no picture (-1).
    if (!isVertical(in.Ms_in) && !isHorizontalOrWall(in.Ms_in))
        return 0.0;
    const std::optional<int> picture = accelPicture(search.QueryData, in);
    if (!picture)
        return -1.0;
    // The curve numbers run against the duty ratio: curve 4 is 25 %, curve 3 is 50 %, curve 2 is
    // 75 % and curve 1 is 100 %. Swapping them would give the highest duty the limit of the
    // lowest.
    const double c25 = readCurve(search, *picture, 4);
    const double c50 = readCurve(search, *picture, 3);
    const double c75 = readCurve(search, *picture, 2);
    const double c100 = readCurve(search, *picture, 1);
    const double d = in.Time_Ratio_in;
    if (d < 0.0 || d > 100.0)
        return 0.0;
    return InterpolateByDuty(c25, c50, c75, c100, d);
}

bool JudgeAccel16_17(ActuatorSearch &search)
{
    return judgeAccel(search, false);
}

bool JudgeDecel16_17(ActuatorSearch &search)
{
    return judgeAccel(search, true);
}

double GetMassByAccel16(const ResultSet &row, const TInputValue &input)
{
    // The larger of the two accelerations decides, since one mass has to suit both speeding up and
    // slowing down.
    const double accel = std::max(input.a1_in, input.a2_in);
    if (accel < 0.0 || accel > 20000.0)
        return 0.0;
    // The band is rounded up to the next column, with each upper end included: 5000 reads the 5000
    // column, 7000 reads the 10000 column.
    const int band = accel <= 5000.0 ? 5000 : accel <= 10000.0 ? 10000 : accel <= 15000.0 ? 15000
                                                                                          : 20000;
    const QString prefix = input.Ms_in == 0 ? QStringLiteral("m_Max_horizontal_")
                                            : QStringLiteral("m_Max_wall_");
    // The band column can only lower the general mass. With 30 in the band column and 25 in
    // m_Max_horizontal the limit is 25.
    return std::min(row.AsFloat(prefix + QString::number(band)),
                    row.AsFloat(QStringLiteral("m_Max_horizontal")));
}

bool JudgeMassByAccel16(ActuatorSearch &search)
{
    RowJudge judge;
    judge.name = "JudgeMassByAccel16";
    judge.key = QStringLiteral("MSGJUDGE5");
    judge.titleLabel = QStringLiteral("Lblm");
    judge.header = headerLine(search, Dashes::D30_31, QStringLiteral("Lblm"));
    judge.judgeRow = [&search](bool) {
        const TInputValue &in = search.input();
        const ResultSet &row = search.QueryData;
        const double limit = GetMassByAccel16(row, in);
        // The limit is stored for each row judged, in both passes, unlike in the acceleration
        // judges.
        search.AllowMassMax = limit;
        search.AllowMassMin = 0.0;
        const QString parts = traceParts(search, [&]() -> QString {
            const QString prefix = in.Ms_in == 0 ? QStringLiteral("m_Max_horizontal_")
                                                 : QStringLiteral("m_Max_wall_");
            QString text = QStringLiteral(",m_Max=")
                           + floatToStr(row.AsFloat(QStringLiteral("m_Max_horizontal")));
            for (int band : {5000, 10000, 15000, 20000}) {
                text += QStringLiteral(",m_Max_") + QString::number(band) + QLatin1Char('=')
                        + floatToStr(row.AsFloat(prefix + QString::number(band)));
            }
            return text + QStringLiteral(",m1_max=") + floatToStr(limit);
        });
        // A mass equal to the limit within the tolerance of sameValue still passes, so rounding
        // does not drop a row that sits on its limit.
        return RowVerdict{!(in.m_in > limit && !core::sameValue(in.m_in, limit)), parts};
    };
    return runRowJudge(search, judge);
}

int CurveNumberByAccel(int picture, int fallback, double accel)
{
    // The overhang pictures fall into families that differ only in whether a low-acceleration
    // curve 5 exists and where it ends. Picture 12 at 2500 gives curve 5 and at 3500 curve 1;
    // picture 33 gives curve 1 for both.
    double firstBand = 0.0; // upper end of curve 5; 0: the family has no curve 5
    if (picture >= 31 && picture <= 38)
        firstBand = 0.0;
    else if (picture >= 23 && picture <= 30)
        firstBand = 3800.0;
    else if (picture >= 17 && picture <= 22)
        firstBand = 2400.0;
    else if (picture >= 11 && picture <= 16)
        firstBand = 2900.0;
    else
        return fallback;
    // The negated comparison also catches NaN. An acceleration of exactly 0 takes the fallback
    // too.
    if (!(accel > 0.0) || accel > 20000.0)
        return fallback;
    // With firstBand at 0 this is never true, because the acceleration is above 0 by now.
    if (accel <= firstBand)
        return 5;
    if (accel <= 5000.0)
        return 1;
    if (accel <= 10000.0)
        return 2;
    if (accel <= 15000.0)
        return 3;
    return 4;
}

OverhangLimits GetOverhang16_17(const ActuatorSearch &search)
{
    const TInputValue &in = search.input();
    OverhangLimits limits;
    // Set before the early return, so a vertical row without charts still reports 0 for Lx.
    if (isVertical(in.Ms_in))
        limits.lx = 0.0;
    const std::optional<OverhangPictures> pictures = overhangPictures(in);
    const int size = search.QueryData.AsInteger(QStringLiteral("Size_DB"));
    if (!pictures || (size != 40 && size != 63))
        return limits;
    const std::array<int, 3> &chosen = size == 40 ? pictures->size40 : pictures->size63;
    const double accel = std::max(in.a1_in, in.a2_in);
    // Each direction starts as "no allowable" and is filled only when its picture has a curve, so
    // one missing chart leaves the other two usable.
    std::array<double, 3> values{-1.0, -1.0, -1.0};
    for (int i = 0; i < 3; ++i) {
        if (chosen[i] == 0)
            continue;
        // An acceleration beyond the bands picks no curve: no allowable, as a missing curve.
        const int curve = CurveNumberByAccel(chosen[i], 0, accel);
        if (curve != 0)
            values[i] = capped(readCurve(search, chosen[i], curve));
    }
    limits.lz = values[0];
    limits.ly = values[1];
    if (!isVertical(in.Ms_in))
        limits.lx = values[2];
    return limits;
}

bool JudgeMoment16_17(ActuatorSearch &search)
{
    const quint8 ms = search.input().Ms_in;
    LoadFactorJudge judge;
    judge.name = "JudgeMoment16_17";
    judge.key = QStringLiteral("MSGJUDGE15");
    judge.judged = isVertical(ms) || isHorizontalOrWall(ms);
    // Must agree with the vertical case of GetOverhang16_17, where Lx is 0; rating it there would
    // divide by that 0.
    judge.withLx = !isVertical(ms);
    judge.limits = [&search] { return GetOverhang16_17(search); };
    return runLoadFactorJudge(search, judge);
}

bool JudgeChain16_17(ActuatorSearch &search)
{
    // Type 16 on horizontal and wall mounting also limits the mass by the acceleration.
    const Step massByAccel
        = search.input().TypeID == 16 ? Step(&JudgeMassByAccel16) : Step();
    // Type 17 passes an empty Step in the third place, so both types share one list and one order.
    return runAccelerationCurveChain(
        search, {&JudgeAccel16_17, &JudgeDecel16_17, massByAccel, &JudgeMoment16_17});
}

} // namespace actuator
