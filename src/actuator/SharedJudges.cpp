/*
 * Checks operating conditions against the limit columns of the Actuator rows and records the
 * limits that apply. Plain comparisons are described as a ColumnJudge and run by runColumnJudge;
 * pushing force and overhang need a calculation per row, so they pass a judgeRow lambda to
 * runRowJudge. The state they share is the ActuatorSearch: judges read its input and current row,
 * and their store callbacks write the allowable values back into it. judgeAccelerationClass runs
 * several of these judges in turn and then overwrites the acceleration limits they share, so its
 * order of calls matters.
 */
#include "SharedJudges.h"

#include "JudgeFramework.h"
#include "NoLimit.h"

#include <algorithm>
#include <cmath>

namespace actuator {

namespace {

QString massTitle(quint8 kind)
{
    // Kinds other than 2 count as transfer mass; massKey splits the same way, which keeps title
    // and message about the same mass.
    return kind == 2 ? QStringLiteral("Lblm_jig") : QStringLiteral("Lblm");
}

QString massKey(quint8 kind)
{
    return kind == 2 ? QStringLiteral("MSGJUDGE13") : QStringLiteral("MSGJUDGE6");
}

// A column judge of one mass column: the mass must not exceed it.
ColumnJudge massColumnJudge(const char *name, FilterTest test, const QString &column, quint8 kind,
                            double mass)
{
    // The judge returned has no store callback, so a caller that must record a mass limit adds its
    // own before running it.
    ColumnJudge judge;
    judge.name = name;
    judge.test = test;
    judge.conditions = {{column, QStringLiteral(">="), mass}};
    judge.key = massKey(kind);
    judge.titleLabel = massTitle(kind);
    judge.traceColumns = {column};
    return judge;
}

double column(const ResultSet &row, const char *name)
{
    // An empty cell becomes -1, the mark for an undefined limit, so it can't be mistaken for a
    // real force of 0 N.
    const QString key = QLatin1String(name);
    return row.AsFloatOr(key, -1.0);
}

// Linear between two duty-ratio breakpoints given in percent.
double between(double fromForce, double toForce, double duty, double fromPercent, double toPercent)
{
    // With 100 N at 20 % and 60 N at 70 %, a duty of 45 % gives 100 + (60 - 100) * 0.25 / 0.5 = 80
    // N. Nothing is clamped here and a -1 end would be blended in as a force, so callers check the
    // duty and both ends first.
    return fromForce
           + (toForce - fromForce) * (duty / 100.0 - fromPercent / 100.0)
                 / ((toPercent - fromPercent) / 100.0);
}

} // namespace

bool JudgeTemperature(ActuatorSearch &search)
{
    const double t = search.input().Temperature_in;
    ColumnJudge judge;
    judge.name = "JudgeTemperature";
    // The same test is used for stroke and overhang, and these three judges also set a
    // calculationKey beside their normal message key.
    judge.test = FilterTest::NoModelOrFirstCalculation;
    // Both ends are inclusive: a row rated 5 to 40 degC still holds at exactly 5 or 40.
    judge.conditions = {{QStringLiteral("TemperatureMin"), QStringLiteral("<="), t},
                        {QStringLiteral("TemperatureMax"), QStringLiteral(">="), t}};
    judge.key = QStringLiteral("MSGJUDGE1");
    judge.calculationKey = QStringLiteral("MSGCALJUDGE1");
    judge.titleLabel = QStringLiteral("LblTemperature");
    judge.dashes = Dashes::D23_34;
    judge.traceColumns = {QStringLiteral("TemperatureMin"), QStringLiteral("TemperatureMax")};
    return runColumnJudge(search, judge);
}

// Acceleration and deceleration are both limited by the single column a_Max; the flag only selects
// which pair of allowable values is written. The lower bound is stored as 0 because no column
// supplies a minimum.
static bool judgeAccelColumn(ActuatorSearch &search, const char *name, double value,
                             const char *key, const char *title, bool deceleration)
{
    ColumnJudge judge;
    judge.name = name;
    judge.conditions = {{QStringLiteral("a_Max"), QStringLiteral(">="), value}};
    judge.key = QLatin1String(key);
    judge.titleLabel = QLatin1String(title);
    judge.traceColumns = {QStringLiteral("a_Max")};
    judge.store = [deceleration](ActuatorSearch &s) {
        const double limit = s.limitValue(QStringLiteral("a_Max"));
        if (deceleration) {
            s.AllowDecelMax = limit;
            s.AllowDecelMin = 0.0;
        } else {
            s.AllowAccelMax = limit;
            s.AllowAccelMin = 0.0;
        }
    };
    return runColumnJudge(search, judge);
}

bool JudgeAccel(ActuatorSearch &search)
{
    return judgeAccelColumn(search, "JudgeAccel", search.input().a1_in, "MSGJUDGE2", "Lbla1",
                            false);
}

bool JudgeDecel(ActuatorSearch &search)
{
    return judgeAccelColumn(search, "JudgeDecel", search.input().a2_in, "MSGJUDGE3", "Lbla2", true);
}

// Builds an inclusive speed window from V_Min and the maximum column of the mounting. V_Min is
// common to both mountings, so only the upper limit differs between the vertical and horizontal
// judges.
static bool judgeSpeed(ActuatorSearch &search, const char *name, const QString &maxColumn)
{
    const double v = search.input().V_in;
    ColumnJudge judge;
    judge.name = name;
    judge.conditions = {{QStringLiteral("V_Min"), QStringLiteral("<="), v},
                        {maxColumn, QStringLiteral(">="), v}};
    judge.key = QStringLiteral("MSGJUDGE4");
    judge.titleLabel = QStringLiteral("LblV");
    judge.traceColumns = {QStringLiteral("V_Min"), maxColumn};
    judge.store = [maxColumn](ActuatorSearch &s) {
        s.AllowSpeedMax = s.limitValue(maxColumn);
        s.AllowSpeedMin = s.limitValue(QStringLiteral("V_Min"));
    };
    return runColumnJudge(search, judge);
}

bool JudgeSpeedVertical(ActuatorSearch &search)
{
    return judgeSpeed(search, "JudgeSpeedVertical", QStringLiteral("V_Max_vertical"));
}

bool JudgeSpeedHorizontal(ActuatorSearch &search)
{
    return judgeSpeed(search, "JudgeSpeedHorizontal", QStringLiteral("V_Max_horizontal"));
}

bool JudgeMassHorizontal2000(ActuatorSearch &search, quint8 kind, double mass)
{
    // No store is added, so this judge only compares; judgeAccelerationClass reads the column
    // itself afterwards.
    return runColumnJudge(search,
                          massColumnJudge("JudgeMassHorizontal2000", FilterTest::NoModel,
                                          QStringLiteral("m_Max_horizontal_2000"), kind, mass));
}

bool JudgeMassHorizontal3000(ActuatorSearch &search, quint8 kind, bool filter, double mass)
{
    ColumnJudge judge = massColumnJudge("JudgeMassHorizontal3000", FilterTest::NoModelAndFlag,
                                        QStringLiteral("m_Max_horizontal_3000"), kind, mass);
    // The 3000 class holds when its column carries the transfer mass, whatever the kind.
    judge.store = [](ActuatorSearch &s) {
        // The comparison uses m_in even when the judged mass is the jig mass. With 8 kg in the
        // 3000 column and 12 kg in the 2000 column, m_in = 5 stores 8 and m_in = 10 stores 12.
        const double at3000 = s.limitValue(QStringLiteral("m_Max_horizontal_3000"));
        s.storeMassLimit(at3000 >= s.input().m_in
                         ? at3000
                         : s.limitValue(QStringLiteral("m_Max_horizontal_2000")));
    };
    return runColumnJudge(search, judge, filter);
}

std::optional<double> judgeAccelerationClass(ActuatorSearch &search, quint8 kind, double mass)
{
    const TInputValue &in = search.input();
    double classAccel = 3000.0;
    double classMass = 0.0;
    const QString at3000Column = QStringLiteral("m_Max_horizontal_3000");
    // The larger of the two rates decides, and exactly 2000 still belongs to the lower branch.
    // With a1 = 1500 and a2 = 2500 the 3000 branch is taken.
    if (std::max(in.a1_in, in.a2_in) > 2000.0) {
        // The chain short-circuits, so the first judge that stops is the last to run and only its
        // message is given.
        if (!JudgeAccel(search) || !JudgeDecel(search)
            || !JudgeMassHorizontal3000(search, kind, true, mass))
            return std::nullopt;
        classMass = search.limitValue(at3000Column);
    } else {
        if (!JudgeMassHorizontal2000(search, kind, mass))
            return std::nullopt;
        // Read only after the 2000 judge has let the chain go on, to see whether the load also
        // fits the stricter class.
        const double at3000 = search.limitValue(at3000Column);
        // With 8 kg at 3000 and 12 kg at 2000, a 6 kg or 8 kg load is rated 3000 with 8 kg, while
        // a 10 kg load is rated 2000 with 12 kg. A negative 3000 limit also leads to the 2000
        // class.
        if (mass > at3000) {
            classAccel = 2000.0;
            classMass = search.limitValue(QStringLiteral("m_Max_horizontal_2000"));
        } else {
            classMass = at3000;
        }
    }
    // Must come after the judges: JudgeAccel and JudgeDecel store a_Max in these same fields, and
    // the class value has to replace it.
    search.AllowAccelMax = classAccel;
    search.AllowDecelMax = classAccel;
    return classMass;
}

bool JudgeMassHorizontal(ActuatorSearch &search, quint8 kind, bool filter, double mass)
{
    ColumnJudge judge = massColumnJudge("JudgeMassHorizontal", FilterTest::NoModelAndFlag,
                                        QStringLiteral("m_Max_horizontal"), kind, mass);
    judge.store = [](ActuatorSearch &s) {
        s.storeMassLimit(s.limitValue(QStringLiteral("m_Max_horizontal")));
    };
    return runColumnJudge(search, judge, filter);
}

bool JudgeMassVertical(ActuatorSearch &search, quint8 kind, bool filter, double mass)
{
    ColumnJudge judge = massColumnJudge("JudgeMassVertical", FilterTest::NoModelAndFlag,
                                        QStringLiteral("m_Max_vertical"), kind, mass);
    judge.store = [](ActuatorSearch &s) {
        s.storeMassLimit(s.limitValue(QStringLiteral("m_Max_vertical")));
    };
    return runColumnJudge(search, judge, filter);
}

bool JudgeStrokeMax(ActuatorSearch &search)
{
    ColumnJudge judge;
    judge.name = "JudgeStrokeMax";
    judge.test = FilterTest::NoModelOrFirstCalculation;
    // The centre-of-gravity distance uses up stroke as well: L_in = 50 with Stroke_in = 300 needs
    // st_Max of at least 350.
    judge.conditions = {{QStringLiteral("st_Max"), QStringLiteral(">="),
                         search.input().L_in + search.input().Stroke_in}};
    judge.key = QStringLiteral("MSGJUDGE7");
    judge.calculationKey = QStringLiteral("MSGCALJUDGE2");
    judge.titleLabel = QStringLiteral("LblL");
    judge.traceColumns = {QStringLiteral("st_Max")};
    return runColumnJudge(search, judge);
}

bool JudgePushSpeed(ActuatorSearch &search)
{
    const double v = search.input().yadangsudu_in;
    ColumnJudge judge;
    judge.name = "JudgePushSpeed";
    judge.conditions = {{QStringLiteral("V_Pressing_Min"), QStringLiteral("<="), v},
                        {QStringLiteral("V_Pressing_Max"), QStringLiteral(">="), v}};
    judge.key = QStringLiteral("MSG_Actuator_Yadangsudu");
    judge.titleLabel = QStringLiteral("Lblyadangsudu");
    judge.dashes = Dashes::D23_34;
    judge.traceColumns = {QStringLiteral("V_Pressing_Min"), QStringLiteral("V_Pressing_Max")};
    judge.store = [](ActuatorSearch &s) {
        s.AllowPushSpeedMax = s.limitValue(QStringLiteral("V_Pressing_Max"));
        s.AllowPushSpeedMin = s.limitValue(QStringLiteral("V_Pressing_Min"));
    };
    return runColumnJudge(search, judge);
}

// Below 25 degC the first force column applies whatever the motor, size or duty. From 25 degC on,
// motor type 1 keeps that force, type 0 is derated by size and duty, and other types have no
// value.
double GetPushForceMax(const ResultSet &row, const TInputValue &input)
{
    const double f1 = column(row, "F_Max_1");
    if (input.Temperature_in < 25.0)
        return f1;
    const int motor = row.AsInteger(QStringLiteral("Motor_type_ID"));
    if (motor == 1)
        return f1;
    if (motor != 0)
        return -1.0;
    const double size = row.AsFloat(QStringLiteral("Size_DB"));
    const double d = input.Time_Ratio_in;
    // Returns before the duty check, so for these two sizes the duty ratio has no influence, even
    // outside 0 to 100 %.
    if (size == 25.0 || size == 40.0)
        return f1;
    if (d < 0.0 || d > 100.0)
        return -1.0;
    const double f2 = column(row, "F_Max_2");
    if (size == 32.0) {
        if (d <= 50.0)
            return f1;
        // Full force holds up to 50 % duty, then falls or rises linearly to F_Max_2 at 100 %. With
        // 200 N and 150 N, 80 % duty gives 200 - 50 * 0.3 / 0.5 = 170 N.
        return (f1 < 0.0 || f2 < 0.0) ? -1.0 : between(f1, f2, d, 50.0, 100.0);
    }
    if (size != 16.0)
        return -1.0;
    // Size 16: the forces at 15, 20, 70 and 100 % duty, linear between them.
    if (d <= 15.0)
        return f1;
    const double f3 = column(row, "F_Max_3");
    const double f4 = column(row, "F_Max_4");
    // Picks the two ends of the interval holding d, so only the columns actually used must be
    // defined: an empty F_Max_4 matters only above 70 %. The split points must match those of the
    // interpolation below.
    const double lo = d <= 20.0 ? f1 : (d <= 70.0 ? f2 : f3);
    const double hi = d <= 20.0 ? f2 : (d <= 70.0 ? f3 : f4);
    if (lo < 0.0 || hi < 0.0)
        return -1.0;
    if (d <= 20.0)
        return between(f1, f2, d, 15.0, 20.0);
    if (d <= 70.0)
        return between(f2, f3, d, 20.0, 70.0);
    return between(f3, f4, d, 70.0, 100.0);
}

// The minimum force is stepped by pushing speed, not interpolated: 1 to 4 mm/s uses F_Min_1, above
// 4 and below 21 uses F_Min_2, and 21 or more uses F_Min_3.
double GetPushForceMin(const ResultSet &row, const TInputValue &input)
{
    const double v = input.yadangsudu_in;
    if (v < 1.0)
        return -1.0;
    if (v <= 4.0)
        return column(row, "F_Min_1");
    if (v < 21.0)
        return column(row, "F_Min_2");
    return column(row, "F_Min_3");
}

bool judgePushForceWindow(ActuatorSearch &search, const char *name, const QString &key,
                          const PushForceLimit &max, const PushForceLimit &min)
{
    RowJudge judge;
    judge.name = name;
    judge.key = key;
    judge.titleLabel = QStringLiteral("LblF");
    judge.header = headerLine(search, Dashes::D34_39, QStringLiteral("LblName6"));
    // The limit functions are captured by reference, so this lambda must not outlive the call; it
    // is run through runRowJudge before the function returns.
    judge.judgeRow = [&search, &max, &min](bool compute) {
        const TInputValue &in = search.input();
        const double upper = max(search.QueryData, in);
        const double lower = min(search.QueryData, in);
        // Limits are recorded only in the compute pass, and before the pass decision, so an
        // undefined limit is stored as well.
        if (compute) {
            search.AllowPushForceMin = lower;
            search.AllowPushForceMax = upper;
        }
        // A limit the catalogue does not define never lets a force pass.
        const bool known = !core::isNoLimit(upper) && !core::isNoLimit(lower);
        // Without the known flag a lower limit of -1 would accept any force from 0 up.
        const bool pass = known && in.F_in <= upper && in.F_in >= lower;
        RowVerdict verdict{pass, traceParts(search, [&]() -> QString {
                               return valuePart(QStringLiteral("min"), lower, QStringLiteral("-"))
                                      + valuePart(QStringLiteral("max"), upper, QStringLiteral("-"));
                           })};
        // Lets the framework tell a row failing for lack of a limit from one whose limits the
        // force really exceeds.
        verdict.missingLimit = !known;
        return verdict;
    };
    return runRowJudge(search, judge);
}

bool JudgePushForce(ActuatorSearch &search)
{
    return judgePushForceWindow(search, "JudgePushForce", QStringLiteral("MSGJUDGE11"),
                                &GetPushForceMax, &GetPushForceMin);
}

bool judgeOverhangColumns(ActuatorSearch &search, const char *name,
                          const OverhangColumns &columnsOf)
{
    RowJudge judge;
    judge.name = name;
    judge.test = FilterTest::NoModelOrFirstCalculation;
    judge.key = QStringLiteral("MSGJUDGE14");
    judge.calculationKey = QStringLiteral("MSGCALJUDGE3");
    judge.titleLabel = QStringLiteral("LblLxyz");
    judge.header = QStringLiteral(
        "----------------------------------Lz,Ly,Lx---------------------------------------");
    // The compute flag is ignored because overhangs have no allowable value to store; both passes
    // judge alike.
    judge.judgeRow = [&search, &columnsOf](bool) {
        QStringList columns;
        QList<double> inputs;
        // A mounting without overhang columns passes the row with an empty trace instead of
        // excluding it.
        if (!columnsOf(search, columns, inputs))
            return RowVerdict{true, QString(), false};
        RowVerdict verdict;
        const bool tracing = search.tracing();
        // The two lists are parallel: inputs must hold a value for each column, in the same order.
        // The loop goes on after a failure so that the trace shows all the columns.
        for (int i = 0; i < columns.size(); ++i) {
            // A missing limit (-1 or empty) fails every overhang, zero included.
            const double limit = search.limitValue(columns.at(i));
            // Overhangs are signed, so the magnitude counts: -120 mm fails a limit of 100 just as
            // 120 mm does, and a value equal to the limit passes.
            if (limit < 0.0 || std::fabs(inputs.at(i)) > limit)
                verdict.pass = false;
            if (tracing)
                verdict.parts += QLatin1Char(',') + columns.at(i) + QLatin1Char('=')
                                 + search.QueryData.AsString(columns.at(i));
        }
        return verdict;
    };
    return runRowJudge(search, judge);
}

bool JudgeOverhang(ActuatorSearch &search)
{
    return judgeOverhangColumns(
        search, "JudgeOverhang",
        [](const ActuatorSearch &s, QStringList &columns, QList<double> &inputs) {
            const TInputValue &in = s.input();
            switch (in.Ms_in) {
            case 3:
            case 4:
                // Vertical mountings compare only Lz and Ly; Lx_in has no influence on the result
                // here.
                columns = {QStringLiteral("Lz_st_Max"), QStringLiteral("Ly_st_Max")};
                inputs = {in.Lz_in, in.Ly_in};
                return true;
            case 0:
                columns = {QStringLiteral("Lz_sh_Max"), QStringLiteral("Ly_sh_Max"),
                           QStringLiteral("Lx_sh_Max")};
                inputs = {in.Lz_in, in.Ly_in, in.Lx_in};
                return true;
            case 2:
                columns = {QStringLiteral("Lz_kb_Max"), QStringLiteral("Ly_kb_Max"),
                           QStringLiteral("Lx_kb_Max")};
                inputs = {in.Lz_in, in.Ly_in, in.Lx_in};
                return true;
            default:
                return false;
            }
        });
}

} // namespace actuator
