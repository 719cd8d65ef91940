// The search's judges: each walks the rows of the current condition and excludes the ones
// it fails from the next query; the two chains run them in the order the pages ask.
#include "GripperSearch.h"

#include "FloatCompare.h"
#include "HandColumns.h"
#include "NoLimit.h"
#include "NumberFormat.h"
#include "TraceSink.h"

#include <array>
#include <functional>
#include <optional>

namespace gripper {

namespace {

using core::NumberFormat::floatToStr;

QString num(double v) { return floatToStr(v); }

// A missing value is written as NAN, so the trace line still shows its field.
QString num(const std::optional<double> &v) { return v ? floatToStr(*v) : QStringLiteral("NAN"); }

std::optional<double> requiredForce(const TGurippaCondition &c, double tn)
{
    return CalcHandForce(c.FrictionGrip, c.GripForce, c.Mass, tn, c.Mu);
}

QString modelPrefix(const ResultSet &row)
{
    return QStringLiteral("Model_No=") + row.AsString(QStringLiteral("Model_No"));
}

// The indexes of columns a walk reads from every row, looked up once (-1 reads as 0, as a
// missing column does by name).
template<std::size_t N>
std::array<int, N> columnsOf(const ResultSet &rows, const char *const (&names)[N])
{
    // The indexes belong to the result that is open now, so a judge that reopens the query must do
    // so before calling this.
    std::array<int, N> at{};
    for (std::size_t i = 0; i < N; ++i)
        at[i] = rows.columnIndex(QLatin1String(names[i]));
    return at;
}

} // namespace

void GripperSearch::exclude()
{
    // Takes the ID of the row at the cursor, so it must run before the walk moves on. Only the
    // condition text grows: the open rows stay as they are, and the row drops out when a later
    // judge opens the query with GurippaWhere.
    GurippaWhere += QStringLiteral(" And ID <> ") + QueryData.AsString(QStringLiteral("ID"));
}

// Walks every row from the first; check returns 1 pass, 0 fail (excluded), -1 neither, and
// 2 to end the walk at once with a pass. The cursor stays where the walk ended.
template<typename RowCheck>
bool GripperSearch::walkRows(RowCheck check)
{
    // Stays false for an empty result and when each row gave 0 or -1, so a judge passes only if
    // some row did.
    bool passed = false;
    QueryData.First();
    while (!QueryData.Eof()) {
        const int r = check(QueryData);
        // The rows after this one are not judged, while rows that failed earlier in the walk stay
        // excluded.
        if (r == 2)
            return true;
        if (r == 1)
            passed = true;
        else if (r == 0)
            exclude();
        QueryData.Next();
    }
    QueryData.Last();
    return passed;
}

// A first sieve ahead of the chain: it drops rows whose columns.handMax is below the required
// force. Its check gives only 0 or -1 and the walk's result is not used, so it cannot end the
// search by itself; if no row is left, JudgeFL reports that.
void GripperSearch::JudgeHandMax(const TGurippaCondition &Cond)
{
    if (GurippaWhere.isEmpty() || !OpenGurippa(GurippaWhere))
        return;
    const HandColumns columns(QueryData);
    walkRows([&](const ResultSet &row) {
        const auto freq = requiredForce(Cond, columns.tn(row));
        // A row without a required force is left to JudgeFL, which fails it.
        return freq && columns.handMax(row) < *freq ? 0 : -1;
    });
}

bool GripperSearch::JudgeFL(const TGurippaCondition &Cond, bool Reopen)
{
    // Reopening is what makes the exclusions of earlier judges count; without it the rows already
    // open are walked again.
    if (Reopen)
        OpenGurippa(GurippaWhere);
    const THandInput in = handInputOf(Cond);
    const HandColumns columns(QueryData);
    // Lines nobody will read are not built: a walk of a large series would spend more on
    // them than on the judgement.
    const bool listened = core::traceEnabled();
    const bool traced = JudgeTraceOn && listened;
    HandTrace *hand = listened ? &Hand : nullptr;
    return walkRows([&](const ResultSet &row) {
        const auto freq = requiredForce(Cond, columns.tn(row));
        const double fjud = GetHandJud(Cond.FrictionGrip, in, columns.handData(row), hand);
        if (traced)
            core::traceLine(modelPrefix(row) + QStringLiteral(",HAND_CAL=") + num(freq)
                            + QStringLiteral(",HAND_JUD=") + num(fjud));
        // An allowable of -1 (beyond OVH_ALL_40) or a force that cannot be computed fails.
        const bool ok = freq && !core::isNoLimit(fjud) && core::lessOrSame(*freq, fjud);
        // A required force that equals the allowable one within the tolerance passes.
        return ok ? 1 : 0;
    });
}

bool GripperSearch::JudgeLH(const TGurippaCondition &Cond)
{
    OpenGurippa(GurippaWhere);
    const THandInput in = handInputOf(Cond);
    const HandColumns columns(QueryData);
    const std::array<int, 7> overhang = columnsOf(
        QueryData, {"OVH_ALL_100", "OYMAX_100_70", "OSLOPE_100_70", "OVH_ALL_70", "OYMAX_70_40",
                    "OSLOPE_70_40", "OVH_ALL_40"});
    return walkRows([&](const ResultSet &row) {
        const auto freq = requiredForce(Cond, columns.tn(row));
        const double f100 = GetHandForce100(in, columns.curve(row, CurveBand::Band100),
                                            columns.handMax(row));
        // Without a required force there is no load rate, and ovh becomes NoLimit. In this judge
        // that value fails the row, it does not free it from the limit.
        const auto p = freq ? CalcLoadRate(*freq, f100) : std::nullopt;
        // The numbers passed to at follow the order of the names in overhang, so that list and the
        // call below must change together.
        const auto at = [&row, &overhang](int i) { return row.AsFloatAt(overhang[i]); };
        const double ovh = p ? GetAllowOverhang(*p, at(0), at(1), at(2), at(3), at(4), at(5), at(6))
                             : core::NoLimit;
        const double lh = sumLH(Cond.GripPointL, Cond.OverhangH);
        if (core::traceEnabled())
            core::traceLine(modelPrefix(row) + QStringLiteral(",HAND_JUD_100=") + num(f100)
                            + QStringLiteral(",HAND_CAL=") + num(freq) + QStringLiteral(",JUD_P=")
                            + num(p) + QStringLiteral(",OVH_ALL=") + num(ovh)
                            + QStringLiteral(",OVH_CAL=") + num(lh));
        // An overhang equal to the allowable one passes: with 80 allowed, 80 is kept and 80.1 is
        // excluded.
        return !core::isNoLimit(ovh) && !(lh > ovh) ? 1 : 0;
    });
}

bool GripperSearch::JudgeFA(const TGurippaCondition &Cond, bool Reopen)
{
    // Friction grip has no test here: it passes without opening the query or excluding a row.
    if (Cond.FrictionGrip)
        return true;
    if (Reopen)
        OpenGurippa(GurippaWhere);
    const THandInput in = handInputOf(Cond);
    const HandColumns columns(QueryData);
    const bool traced = JudgeTraceOn && core::traceEnabled();
    return walkRows([&](const ResultSet &row) {
        const double freq = Cond.GripForce;
        const double f40 = GetHandForce40(false, in, columns.curve40(row));
        if (traced)
            core::traceLine(modelPrefix(row) + QStringLiteral(",HAND_JUD_40=") + num(f40)
                            + QStringLiteral(",HAND_CAL=") + num(freq));
        // The limit works the other way round from JudgeFL: there the force may not exceed the
        // allowable one, here it must reach f40. With f40 at 12, a grip force of 12 passes and
        // 11.9 excludes the row.
        return freq < f40 ? 0 : 1;
    });
}

bool GripperSearch::JudgeSp(const TGurippaCondition &Cond, bool Reopen)
{
    if (Reopen)
        OpenGurippa(GurippaWhere);
    const double v = Cond.PushSpeed;
    const std::array<int, 2> range = columnsOf(QueryData, {"OA_SP_MIN_ALL", "OA_SP_MAX_ALL"});
    return walkRows([&](const ResultSet &row) {
        const double lo = row.AsFloatAt(range[0]);
        const double hi = row.AsFloatAt(range[1]);
        if (core::traceEnabled())
            core::traceLine(modelPrefix(row) + QStringLiteral(",OA_SP_MIN_ALL=") + num(lo)
                            + QStringLiteral(",OA_SP_MAX_ALL=") + num(hi)
                            + QStringLiteral(",OA_SP=") + num(v));
        // Both ends belong to the range: with 5 to 50, speeds of 5 and 50 pass and 51 excludes the
        // row.
        return lo > v || v > hi ? 0 : 1;
    });
}

bool GripperSearch::JudgeFB(const TGurippaCondition &Cond, bool Reopen)
{
    if (Cond.FrictionGrip || Cond.Positioning)
        return true;
    if (Reopen)
        OpenGurippa(GurippaWhere);
    const THandInput in = handInputOf(Cond);
    const double v = Cond.PushSpeed;
    static const char *const bandColumns[] = {"OA_SP_5to10", "OA_SP_11to20", "OA_SP_21to30",
                                              "OA_SP_31to40", "OA_SP_41to50"};
    const HandColumns columns(QueryData);
    const std::array<int, 2> range = columnsOf(QueryData, {"OA_SP_MIN_ALL", "OA_SP_MAX_ALL"});
    const std::array<int, 5> bands = columnsOf(QueryData, bandColumns);
    return walkRows([&](const ResultSet &row) {
        const double handMax = columns.handMax(row);
        const double f100 = GetHandForce100(in, columns.curve(row, CurveBand::Band100), handMax);
        const double freq = Cond.GripForce;
        // In the order of JudgeGurippa, JudgeSp has already excluded the rows whose range does not
        // hold v, so this early end comes up only when JudgeFB runs outside that order.
        if (row.AsFloatAt(range[0]) > v || row.AsFloatAt(range[1]) < v)
            return 2;
        double factors[5];
        for (int i = 0; i < 5; ++i)
            factors[i] = row.AsFloatAt(bands[i]);
        if (core::traceEnabled()) {
            QString line = modelPrefix(row) + QStringLiteral(",HAND_MAX=") + num(handMax)
                           + QStringLiteral(",HAND_JUD_100=") + num(f100)
                           + QStringLiteral(",HAND_CAL=") + num(freq) + QStringLiteral(",OA_SP=")
                           + num(v);
            for (int i = 0; i < 5; ++i)
                line += QLatin1Char(',') + QLatin1String(bandColumns[i]) + QLatin1Char('=')
                        + num(factors[i]);
            core::traceLine(line);
        }
        // Bands 5..10, 10..20, .. 40..50, inclusive; a shared end belongs to the lower band.
        for (int i = 0; i < 5; ++i) {
            // The loop takes the first band that holds v: 20 fits i = 1 (10 to 20) and uses
            // OA_SP_11to20, while 20.5 goes on to i = 2 and uses OA_SP_21to30.
            const double lo = i == 0 ? 5.0 : 10.0 * i;
            const double hi = 10.0 * (i + 1);
            // The band's factor turns f100 into the least grip force for this speed: f100 = 50
            // with a factor of 0.5 asks for 25, so 25 passes and 24 excludes the row.
            if (lo <= v && v <= hi)
                return f100 * factors[i] > freq ? 0 : 1;
        }
        // A speed inside the row's range but outside 5 to 50 leaves the row in the query without
        // counting as a pass. When this happens for each row, the judge fails although nothing was
        // excluded.
        return -1;
    });
}

// Tries one load alone on top of GurippaBaseWhere, so its outcome does not depend on the other
// loads. The clause joins ExterForceWhere even when no row meets it, ready for the combined query.
// The result is true when no row is left: the load judges report a failure as true, the opposite
// of the judges in the first chain.
bool GripperSearch::loadClause(const QString &column, double value)
{
    const QString clause = QStringLiteral(" And ") + column + QStringLiteral(" >= ")
                           + sqlValue(value);
    const bool rows = OpenGurippa(GurippaBaseWhere + clause);
    ExterForceWhere += clause;
    return !rows;
}

bool GripperSearch::JudgeFV(const TGurippaCondition &Cond)
{
    return loadClause(QStringLiteral("FV_ALL"), Cond.Fv);
}

bool GripperSearch::JudgeMP(const TGurippaCondition &Cond)
{
    return loadClause(QStringLiteral("MP_ALL"), CalcExterMoment(Cond.PitchF, Cond.PitchL));
}

bool GripperSearch::JudgeMY(const TGurippaCondition &Cond)
{
    return loadClause(QStringLiteral("MY_ALL"), CalcExterMoment(Cond.YawF, Cond.YawH));
}

bool GripperSearch::JudgeMR(const TGurippaCondition &Cond)
{
    return loadClause(QStringLiteral("MR_ALL"), CalcExterMoment(Cond.RollF, Cond.RollL));
}

bool GripperSearch::JudgeFD(const TGurippaCondition &Cond)
{
    if (Cond.FrictionGrip)
        return false;
    // Both texts together ask for rows that meet the four load clauses at once; finding none is
    // already a failure.
    if (!OpenGurippa(GurippaBaseWhere + ExterForceWhere))
        return true;
    const THandInput in = handInputOf(Cond);
    const HandColumns columns(QueryData);
    bool any = false;
    QueryData.First();
    while (!QueryData.Eof()) {
        const double f40 = GetHandForce40(false, in, columns.curve40(QueryData));
        // One row whose f40 the grip force reaches is enough. Rows that miss it are not excluded,
        // since only the yes or no of this judge is used.
        if (Cond.GripForce >= f40)
            any = true;
        QueryData.Next();
    }
    QueryData.Last();
    return !any;
}

int GripperSearch::JudgeGurippa(const TGurippaCondition &Cond)
{
    // Each search reads its series anew.
    forgetRead();
    GurippaWhere.clear();
    GurippaBaseWhere.clear();
    ExterForceWhere.clear();
    PickedID = 0;
    // The series comes from a combo box or a history file: bound, never part of the text.
    m_series = Cond.Series;
    // Later steps only append to this text, so series and stroke hold for each query of the
    // search, those of the load judges included. The question mark stands for m_series, which
    // therefore has to be set before the first query is opened.
    GurippaWhere = QStringLiteral(" And SERIES_ID = ?")
                   + QStringLiteral(" And STR_ALL >=") + sqlValue(Cond.Stroke);
    JudgeHandMax(Cond);

    struct Step
    {
        const char *start;
        const char *end;
        int code;
        std::function<bool()> judge;
    };
    // The order matters: each judge sees only the rows its forerunners left, and the first one
    // without a passing row ends the chain. The returned code therefore names the condition at
    // which the last candidates ran out.
    const Step steps[] = {
        {"------JudgeFL Start-------", "------JudgeFL End---------", FailFL,
         [&] { return JudgeFL(Cond, true); }},
        {"------JudgeLH Start-------", "------JudgeLH End-------", FailLH,
         [&] { return JudgeLH(Cond); }},
        {"------JudgeFA Start-------", "------JudgeFA End-------", FailFA,
         [&] { return JudgeFA(Cond, true); }},
        {"------JudgeSp Start-------", "------JudgeSp End-------", FailSp,
         [&] { return JudgeSp(Cond, true); }},
        {"------JudgeFB Start-------", "------JudgeFB End-------", FailFB,
         [&] { return JudgeFB(Cond, true); }},
    };
    for (const Step &step : steps) {
        // The pushing judges do not apply to positioning.
        if (step.code == FailSp && Cond.Positioning)
            return PassAll;
        core::traceLine(QLatin1String(step.start));
        const bool passed = step.judge();
        core::traceLine(QLatin1String(step.end));
        if (!passed)
            return step.code;
    }
    return PassAll;
}

int GripperSearch::JudgeExterForce(const TGurippaCondition &Cond)
{
    ExterForceWhere.clear();
    // Starts from the rows JudgeGurippa left, so that search has to run first. The base stays
    // fixed while the four loads are tried, and GurippaWhere itself is not changed here.
    GurippaBaseWhere = GurippaWhere;
    int result = 0;
    // The four judges run even after one has failed, so the sum names each load that finds no row.
    // It also means ExterForceWhere holds the four clauses before the combined test uses it.
    if (JudgeFV(Cond))
        result += BitFV;
    if (JudgeMP(Cond))
        result += BitMP;
    if (JudgeMY(Cond))
        result += BitMY;
    if (JudgeMR(Cond))
        result += BitMR;
    // BitFD is thus reported only by itself, when each load found a row of its own.
    if (result != 0)
        return result;
    // Loads that pass one by one may still find no row together: in friction grip too, where
    // the force test of JudgeFD does not apply, no row means nothing can be picked.
    const bool none = Cond.FrictionGrip ? !OpenGurippa(GurippaBaseWhere + ExterForceWhere)
                                        : JudgeFD(Cond);
    return none ? BitFD : 0;
}

QStringList GripperSearch::ShowGripTrace(const TGurippaCondition &Cond)
{
    // Works on the row at the cursor of QueryData, so the caller must have placed it. HandTraceOn
    // stays set afterwards.
    Hand.HandTraceOn = true;
    // Clearing first keeps the list to this one row; GetHandJud is given Hand before the two
    // result lines are added, so they close the list.
    Hand.HandTraceLines.clear();
    const THandInput in = handInputOf(Cond);
    const THandData d = handDataOf(QueryData);
    const double f100 = GetHandForce100(in, d.curve100, d.HAND_MAX);
    const double fjud = GetHandJud(Cond.FrictionGrip, in, d, &Hand);
    Hand.HandTraceLines << QStringLiteral("HAND_JUD = ") + num(fjud);
    const auto freq = requiredForce(Cond, d.TN);
    // Without a required force the rate is missing too, and the JUD_P line shows NAN.
    const auto p = freq ? CalcLoadRate(*freq, f100) : std::nullopt;
    Hand.HandTraceLines << QStringLiteral("JUD_P = ") + num(p);
    return Hand.HandTraceLines;
}

} // namespace gripper
