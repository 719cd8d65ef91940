/*
 * Rates the candidate actuators of types 18 and 19 through a table of cases chosen by use and
 * mounting. Each case lists its judges in order; they filter the rows and leave limits in the
 * search, above all MomentMass and AllowMassMax. A closing step then combines these two, so it has
 * to come after the judges that set them. The calculating functions work on values or a single row
 * and keep no state, while the judges wrap them with messages and trace text. An empty cell is
 * handled column by column: it can exclude a row, count as 0 or mean no limit.
 */
#include "JudgeChain18_19.h"

#include "JudgeChain11_12.h"
#include "JudgeFramework.h"
#include "JudgeSteps.h"
#include "ResultNotice.h"
#include "SharedJudges.h"

#include "FloatCompare.h"
#include "NoLimit.h"
#include "NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace actuator {

using core::NumberFormat::floatToStr;

namespace {

QString massTitle(quint8 kind)
{
    return kind == 2 ? QStringLiteral("Lblm_jig") : QStringLiteral("Lblm");
}

double cellOr0(const ResultSet &row, const char *name)
{
    // Meant for the guide constants, where an empty cell counts as 0. Limits use -1 instead, so
    // that a missing value is not taken for a mass of 0.
    return cellValue(row, name).value_or(0.0);
}

// The smaller of two allowables where -1 means none given: -1 only when both are.
double minGiven(double a, double b)
{
    // The test for -1 has to come before std::min, which would otherwise pick -1 as the smaller
    // value. For -1 and 12 the result is 12, for 8 and 12 it is 8.
    if (core::isNoLimit(a))
        return b;
    if (core::isNoLimit(b))
        return a;
    return std::min(a, b);
}

// The catalogue mass of the mounting is kept as the table mass; the moment then caps the
// mass the result page rates. Kind 2 caps the jig mass.
Step capByMoment(bool vertical, quint8 kind)
{
    // Excludes nothing and always passes. With a catalogue mass of 20 and a moment mass of 12.5,
    // the table mass becomes 20 and the rated mass 12.5. The table mass is copied first, because
    // for kind 1 AllowMassMax is overwritten below.
    return [vertical, kind](ActuatorSearch &s) {
        if (vertical)
            s.TableMassVertical = s.AllowMassMax;
        else
            s.TableMassHorizontal = s.AllowMassMax;
        const double capped = minGiven(s.MomentMass, s.AllowMassMax);
        if (kind == 2)
            s.AllowJigMassMax = capped;
        else
            s.AllowMassMax = capped;
        return true;
    };
}

} // namespace

bool JudgeChain18_19(ActuatorSearch &search)
{
    // Cleared before the cases run, so a notice from an earlier judging cannot remain when no case
    // sets one.
    search.NoticeItem.clear();
    const TInputValue &in = search.input();
    const double m = in.m_in;
    const double jig = in.m_jig_in;
    const Step t = &JudgeTemperature;
    const Step acc = &JudgeAccel;
    const Step dec = &JudgeDecel;
    const Step spV = &JudgeSpeedVertical;
    const Step spH = &JudgeSpeedHorizontal;
    const Step ecc = &JudgeEccentricGuide;
    const Step pushSpeed = &JudgePushSpeed;
    const Step push = &JudgePushForceB;
    // These helpers copy kind and mass into the step, so the table is tied to this input and is
    // built anew on each call.
    const auto byMounting = [](quint8 kind, double mass) -> Step {
        return [=](ActuatorSearch &s) { return JudgeMassByMounting(s, kind, mass); };
    };
    const auto vm1 = [](quint8 kind, double mass) -> Step {
        return [=](ActuatorSearch &s) { return JudgeVerticalM1(s, kind, mass); };
    };
    const auto hm1 = [](quint8 kind, double mass) -> Step {
        return [=](ActuatorSearch &s) { return JudgeHorizontalM1(s, kind, mass); };
    };
    // In the horizontal cases the eccentric guide judge stands before the moment mass, and the cap
    // is last in every case. Use 2 names no mounting and takes the vertical judges, in line with
    // JudgeMassByMounting, which treats that use as vertical for any Ms_in.
    const bool passed = runChainCases(
        search,
        {
            {0, {3, 4}, {t, acc, dec, spV, byMounting(1, m), vm1(1, m), capByMoment(true, 1)}},
            {0, {0}, {t, spH, ecc, hm1(1, m), acc, dec, byMounting(1, m), capByMoment(false, 1)}},
            {1,
             {3, 4},
             {t, acc, dec, spV, byMounting(2, jig), vm1(2, jig), pushSpeed, push,
              capByMoment(true, 2)},
             "LblNotice_1.Caption"},
            {1,
             {0},
             {t, spH, ecc, hm1(2, jig), pushSpeed, push, acc, dec, byMounting(2, jig),
              capByMoment(false, 2)},
             "LblNotice_1.Caption"},
            {2,
             {},
             {t, acc, dec, spV, byMounting(2, jig), vm1(2, jig), &JudgeTransferSpeed,
              &JudgeTransferredMass, capByMoment(true, 2)}},
        },
        [&search](const ChainCase &c) {
            // The regeneration unit of the model follows the use's own notice.
            setRegenerationNotice(search, c.notice);
        });
    return passed;
}

bool JudgeMassByMounting(ActuatorSearch &search, quint8 kind, double mass)
{
    const TInputValue &in = search.input();
    // Any mounting other than 0 counts as vertical here, and so does use 2 even when Ms_in is 0.
    const bool vertical = in.Ms_in != 0 || in.Use_in == 2;
    const char *column = vertical ? "m_Max_vertical" : "m_Max_Horizontal";
    // Lives outside the row lambda, so that after the run it still holds the limit of the last row
    // judged; it stays -1 when no row was judged.
    double last = -1.0;
    RowJudge judge;
    judge.name = "JudgeMassByMounting";
    judge.key = kind == 2 ? QStringLiteral("MSGJUDGE13") : QStringLiteral("MSGJUDGE6");
    judge.titleLabel = massTitle(kind);
    judge.header = headerLine(search, Dashes::D34_39, massTitle(kind));
    judge.judgeRow = [&](bool compute) {
        last = cellValue(search.QueryData, column).value_or(-1.0);
        const QString parts = traceParts(search, [&]() -> QString {
            return compute ? valuePart(QStringLiteral("m_Max"), last, QStringLiteral(" -"))
                           : QStringLiteral(",m_Max=") + floatToStr(last);
        });
        // A mass column without a value gives the model no allowable mass.
        RowVerdict verdict{!core::isNoLimit(last) && core::lessOrSame(mass, last), parts};
        // Tells a row that fails for want of a catalogue value from one whose mass is simply too
        // small.
        verdict.missingLimit = core::isNoLimit(last);
        return verdict;
    };
    const bool passed = runRowJudge(search, judge);
    // Has to follow runRowJudge, which fills last through the lambda. It runs whether or not any
    // row passed.
    search.storeMassLimit(last);
    return passed;
}

bool JudgeVerticalM1(ActuatorSearch &search, quint8 kind, double mass)
{
    const bool transfer = search.input().Use_in == 2;
    // The last argument marks the vertical direction; judgeMomentMass then does the comparing, and
    // only the limit of each row is supplied here.
    MomentMassJudge judge = momentMassJudge("JudgeVerticalM1", kind, true);
    // In transfer use the object's mass hangs on the guide: its own message and title.
    if (transfer) {
        judge.key = QStringLiteral("MSGJUDGE24");
        judge.titleLabel = QStringLiteral("Lblm");
    }
    judge.limitOfRow = [&search] {
        // An empty cell is read like -1 and limits nothing, the opposite of the mass column, where
        // an empty cell excludes the row.
        const std::optional<double> moment = cellValue(search.QueryData, "Moment_yaw_Max");
        // -1 in the column is "no limit"; it is not divided by the eccentric distance.
        return !moment || core::isNoLimit(*moment)
                   ? core::NoLimit
                   : CalcVerticalMomentMass(*moment, search.input().pianxinjuli_in);
    };
    return judgeMomentMass(search, judge, mass);
}

double CalcHorizontalMomentMass18_19(const GuideConstants18_19 &g, int guideId,
                                     const TInputValue &in)
{
    const double e = in.pianxinjuli_in;
    const double s = in.Stroke_in;
    double m1 = 0.0;
    if (guideId == 3) {
        // A sum of zero has to be caught before the division. With A 900, B 50, e 30 and s 70 the
        // length is 150, and with small_m1 1 the base is 900 / 150 - 1 = 5.
        const double length = g.B + e + s;
        if (length == 0.0)
            return 0.0;
        const double base = g.A / length - g.small_m1;
        if (in.V_in <= 200.0) {
            m1 = base;
        } else if (e > 100.0) {
            return 0.0; // no formula: the slide bearing is not allowed there
        } else {
            // Above 200 mm/s the base is reduced by r1 up to 50 mm eccentric distance and by r2 up
            // to 100 mm. The row's own stroke, not the requested one, decides how: for base 5 and
            // r 0.8, a row stroke of 50 gives 5 to the power 0.8, about 3.62, and one of 100 gives
            // 5 * 0.8 = 4.
            const double r = e <= 50.0 ? g.r1 : g.r2;
            m1 = g.rowStroke <= 75.0 ? std::pow(base, r) : base * r;
        }
    } else {
        // Any guide other than 3 comes here. With e 20, s 100 and B 40 the length is 60 + 200 + 40
        // = 300; A 30000 and C 2 then give (100 - 2) / 9.8 = 10.
        const double length = 3.0 * e + 2.0 * s + g.B;
        if (length == 0.0)
            return 0.0;
        const double q = (g.A / length - g.C) / 9.8;
        // Above 200 mm/s small_m2 is a ceiling: 8 turns the 10 into 8. An empty small_m2 cell
        // arrives as 0 and allows no mass at these speeds.
        m1 = in.V_in <= 200.0 ? q : std::min(g.small_m2, q);
    }
    // A power of a negative base has no real value: nothing may be carried.
    if (!std::isfinite(m1) || m1 < 0.0)
        return 0.0;
    return m1;
}

bool JudgeHorizontalM1(ActuatorSearch &search, quint8 kind, double mass)
{
    MomentMassJudge judge = momentMassJudge("JudgeHorizontalM1", kind, false);
    judge.limitOfRow = [&search] {
        const ResultSet &row = search.QueryData;
        // Built afresh for every row, so no constant is carried over from the row before.
        GuideConstants18_19 g;
        g.A = cellOr0(row, "A");
        g.B = cellOr0(row, "B");
        g.C = cellOr0(row, "C");
        g.r1 = cellOr0(row, "r1");
        g.r2 = cellOr0(row, "r2");
        g.small_m1 = cellOr0(row, "small_m1");
        g.small_m2 = cellOr0(row, "small_m2");
        g.rowStroke = cellOr0(row, "Stroke");
        return CalcHorizontalMomentMass18_19(g, row.AsInteger(QStringLiteral("Guide_ID")),
                                             search.input());
    };
    return judgeMomentMass(search, judge, mass);
}

bool JudgeEccentricGuide(ActuatorSearch &search)
{
    // When this filter does not apply, the step passes and leaves the rows alone.
    if (!search.filtering(FilterTest::NoModelOrFirstCalculation))
        return true;
    const TInputValue &in = search.input();
    // Depends on the input alone, so it is worked out once; in the loop only rows with guide 3 can
    // be dropped, and rows with guide 4 remain.
    const bool bearingBarred = in.V_in >= 200.0 && in.pianxinjuli_in > 100.0;
    search.forEachRow([&] {
        if (bearingBarred && search.QueryData.AsInteger(QStringLiteral("Guide_ID")) == 3)
            search.excludeCurrentRow();
    });
    return search.finishFilter("JudgeEccentricGuide", QStringLiteral("MSGJUDGE23"),
                               QStringLiteral("Lblpianxinjuli"));
}

bool JudgeTransferSpeed(ActuatorSearch &search)
{
    // The same column judge as the guided rod actuators'.
    return JudgeTransferSpeed11_12(search);
}

bool JudgeTransferredMass(ActuatorSearch &search)
{
    // The limit arrives already calculated; everything in the lambda serves the trace text and has
    // no influence on the verdict.
    return judgeTransferredMass(
        search, "JudgeTransferredMass", [&search](const TransferConstants &t, double limit) {
            const TInputValue &in = search.input();
            // The forces of the trace; a zero length gives no force (0).
            const auto force = [](double moment, double length) {
                return length == 0.0 ? 0.0 : moment / length;
            };
            const double f1 = force(t.M1, (in.L1_in + in.Stroke_in + t.FB) * 0.1);
            const double f2 = force(t.M2, (in.L1_in + in.Stroke_in + t.FAB) * 0.1 + t.AL);
            const double f = force(t.M3, (in.L1_in + t.FA) * 0.1);
            // The weakest of the three forces sets the traced E, which grows with its square:
            // halving Min_F leaves a quarter of E.
            const double minF = std::min({f1, f2, f});
            const auto item = [](const char *name, double value) {
                return QLatin1Char(',') + QLatin1String(name) + QLatin1Char('=')
                       + floatToStr(value);
            };
            return item("m_Max", limit) + item("M1", t.M1) + item("M2", t.M2) + item("M3", t.M3)
                   + item("FB", t.FB) + item("st", in.Stroke_in) + item("L1", in.L1_in)
                   + item("FAB", t.FAB) + item("AL", t.AL) + item("FA", t.FA)
                   + item("Min_F", minF) + item("E", minF * minF * t.Eo) + item("F1", f1)
                   + item("F2", f2) + item("F", f);
        });
}

double GetPushForceMaxB(const ResultSet &row, const TInputValue &input)
{
    const double d = input.Time_Ratio_in;
    if (d < 0.0 || d > 100.0)
        return -1.0;
    const std::optional<double> f1 = cellValue(row, "F_Max_1");
    // Up to 60 % only F_Max_1 is needed, so a row with an empty F_Max_2 still gets a limit there;
    // above 60 % both must be present.
    if (d <= 60.0)
        return f1.value_or(-1.0);
    const std::optional<double> f2 = cellValue(row, "F_Max_2");
    if (!f1 || !f2)
        return -1.0;
    // The fraction runs from 0 at 60 % to 1 at 100 %. With 100 and 60 N at 80 % duty the result is
    // 100 - 40 * 0.2 / 0.4 = 80 N.
    return *f1 + (*f2 - *f1) * (d / 100.0 - 0.6) / 0.4;
}

double GetPushForceMinB(const ResultSet &row)
{
    return cellValue(row, "F_Min_1").value_or(-1.0);
}

bool JudgePushForceB(ActuatorSearch &search)
{
    // Adapts the minimum, which does not depend on the input, to the two-argument form used for
    // the maximum.
    const auto min = [](const ResultSet &row, const TInputValue &) {
        return GetPushForceMinB(row);
    };
    return judgePushForceWindow(search, "JudgePushForceB",
                                QStringLiteral("MSG_Actuator_yadangtuili"), &GetPushForceMaxB,
                                min);
}

} // namespace actuator
