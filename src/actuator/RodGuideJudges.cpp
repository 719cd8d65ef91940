/*
 * Judges rod and guide types row by row: side load at the rod tip, carried mass, the Lx entered,
 * speed, and acceleration by duty ratio. Most judges fill a RowJudge whose callback works out the
 * limit of the current row, and runRowJudge walks the rows; JudgeSpeedHorizontalFlag does its own
 * walk. Limits come from row columns or from catalogue curves picked by size, lead and mounting. A
 * missing limit travels as nullopt or -1 and makes the row fail, and the limit found is stored in
 * the search for later display.
 */
#include "RodGuideJudges.h"

#include "JudgeFramework.h"
#include "SizeLeadChart.h"

#include "FloatCompare.h"
#include "NoLimit.h"
#include "NumberFormat.h"

#include <array>

namespace actuator {

using core::NumberFormat::floatToStr;

namespace {

// Keeps a database null apart from a real 0, so tipLoad can refuse to calculate with an absent
// value.
std::optional<double> cell(const ResultSet &row, const char *name)
{
    const QString column = QLatin1String(name);
    if (row.isNull(column))
        return std::nullopt;
    return row.AsFloat(column);
}

// 0.1 x F x Ls / (D + Ls + stroke + L) - k x (D + stroke + L), N.
std::optional<double> tipLoad(const ResultSet &row, const TInputValue &input,
                              const std::optional<double> &ls)
{
    const std::optional<double> f = cell(row, "F");
    const std::optional<double> d = cell(row, "D");
    const std::optional<double> k = cell(row, "k");
    if (!ls || !f || !d || !k)
        return std::nullopt;
    // With F 1000, D 50, k 0.01, Ls 200, stroke 100 and L 50 the lever is 200 and the denominator
    // 400, which gives 50 - 2 = 48 N. A long lever can make the result negative.
    const double lever = *d + input.Stroke_in + input.L_in;
    const double denominator = lever + *ls;
    if (denominator == 0.0)
        return std::nullopt;
    return 0.1 * *f * *ls / denominator - *k * lever;
}

// Shared body of both rod load judges; limit supplies the only difference, the formula for the
// allowable. Kind 2 switches the title and the stop message to the jig mass, but the mass itself
// must already be the matching one.
bool judgeTipLoad(ActuatorSearch &search, const char *name, quint8 kind, double mass,
                  std::optional<double> (*limit)(const ResultSet &, const TInputValue &))
{
    const QString title = kind == 2 ? QStringLiteral("Lblm_jig") : QStringLiteral("Lblm");
    RowJudge judge;
    judge.name = name;
    judge.key = kind == 2 ? QStringLiteral("MSGJUDGE9") : QStringLiteral("MSGJUDGE8");
    judge.titleLabel = title;
    judge.header = headerLine(search, Dashes::D34_39, title);
    judge.judgeRow = [&search, mass, limit](bool compute) {
        const std::optional<double> allowable = limit(search.QueryData, search.input());
        // Only compute mode stores the side load range; a filter pass leaves the fields as they
        // were. A missing allowable is stored as -1.
        if (compute) {
            search.AllowSideLoadMax = allowable.value_or(-1.0);
            search.AllowSideLoadMin = 0.0;
        }
        // A rod without a computable allowable carries no side load.
        return RowVerdict{
            allowable && !(mass * 9.8 > *allowable), traceParts(search, [&]() -> QString {
                const QString value = allowable ? floatToStr(*allowable) : QStringLiteral("-");
                return QLatin1Char(',') + search.text(QStringLiteral("LblName5")) + QLatin1Char('=')
                       + value;
            })};
    };
    return runRowJudge(search, judge);
}

// Reads the letter just before the first dash of the model number, in either case, and returns the
// picture at its place in abh. A model ending in "B" before the dash gives abh[1].
std::optional<int> leadLetterPicture(const ResultSet &row, const std::array<int, 3> &abh)
{
    const QString model = row.AsString(QStringLiteral("Model_No"));
    const int dash = model.indexOf(QLatin1Char('-'));
    // Covers both a model without a dash (-1) and one that starts with it (0), where no letter
    // precedes the dash.
    if (dash < 1)
        return std::nullopt;
    switch (model.at(dash - 1).toUpper().toLatin1()) {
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

// Reads the four curves of one picture at the entered mass and blends them by duty ratio.
double dutyLimit(const ActuatorSearch &search, const QString &series, int picture)
{
    TExpressKey key;
    key.SeriesName = series;
    key.PageNumber = 1;
    key.PictureNumber = picture;
    key.X = search.input().m_in;
    std::array<double, 4> values{};
    for (int curve = 1; curve <= 4; ++curve) {
        key.CurveNumber = curve;
        values[curve - 1] = ReadAccelCurve(search, key);
    }
    // Curve n sits in values[n - 1], and InterpolateByDuty wants curve 4 first, so the array is
    // handed over backwards.
    return InterpolateByDuty(values[3], values[2], values[1], values[0],
                             search.input().Time_Ratio_in);
}

// Pictures of series RUTN-OB by size for the lead letters A, B, H.
double rutnLimit(const ActuatorSearch &search, const ResultSet &row,
                 const std::array<int, 3> &size25, const std::array<int, 3> &size32,
                 const std::array<int, 3> &size40)
{
    // The sizes are compared exactly, which works because 25, 32 and 40 have exact double values.
    const double size = row.AsFloat(QStringLiteral("Size_DB"));
    const std::array<int, 3> *pictures = size == 25.0   ? &size25
                                         : size == 32.0 ? &size32
                                         : size == 40.0 ? &size40
                                                        : nullptr;
    // Other sizes have no chart; the catalogue reads four zero values for them.
    if (!pictures)
        return InterpolateByDuty(0.0, 0.0, 0.0, 0.0, search.input().Time_Ratio_in);
    const std::optional<int> picture = leadLetterPicture(row, *pictures);
    // A known size with an unknown lead letter has no limit (-1), which differs from the zero
    // values used for an unknown size.
    return picture ? dutyLimit(search, QStringLiteral("RUTN-OB"), *picture) : -1.0;
}

// Chooses the chart by mounting first, so type 23 has its own pictures only on horizontal and wall
// mounting. A mounting outside 0, 2, 3 and 4 gives -1.
double accelLimitB(const ActuatorSearch &search)
{
    const TInputValue &in = search.input();
    if (in.Ms_in == 3 || in.Ms_in == 4)
        return CalcAccelLimitVertical(search, search.QueryData);
    if (in.Ms_in == 0 || in.Ms_in == 2) {
        if (in.TypeID == 23)
            return CalcAccelLimitType23(search, search.QueryData);
        return CalcAccelLimitHorizontal(search, search.QueryData);
    }
    return -1.0;
}

bool judgeDutyAccel(ActuatorSearch &search, bool deceleration)
{
    const double value = deceleration ? search.input().a2_in : search.input().a1_in;
    const QString title = deceleration ? QStringLiteral("Lbla2") : QStringLiteral("Lbla1");
    // Lives outside the callback so that the limit of the last row judged can be stored after the
    // walk. It stays -1 when no row is judged.
    double last = -1.0;
    RowJudge judge;
    judge.name = deceleration ? "JudgeDecelB" : "JudgeAccelB";
    judge.key = deceleration ? QStringLiteral("MSGJUDGE21") : QStringLiteral("MSGJUDGE20");
    judge.titleLabel = title;
    judge.header = headerLine(search, Dashes::D30_31, title);
    judge.judgeRow = [&](bool compute) {
        last = accelLimitB(search);
        const QString missing = deceleration ? QStringLiteral(" -") : QStringLiteral("-");
        const QString parts = traceParts(search, [&]() -> QString {
            return compute ? valuePart(QStringLiteral("a_Max"), last, missing)
                           : QStringLiteral(",a_Max=") + floatToStr(last);
        });
        // A missing limit (-1) fails every positive acceleration.
        return RowVerdict{!(value > last && !core::sameValue(value, last)), parts};
    };
    const bool passed = runRowJudge(search, judge);
    // Stored whether or not a row passed, so the allowable range is also available after a stop.
    if (deceleration) {
        search.AllowDecelMax = last;
        search.AllowDecelMin = 0.0;
    } else {
        search.AllowAccelMax = last;
        search.AllowAccelMin = 0.0;
    }
    return passed;
}

} // namespace

std::optional<TExpressKey> GetMassCurve14(const ResultSet &row, const TInputValue &input)
{
    // Horizontal and wall mounting read the first picture of a size, others the second.
    static constexpr SizeLeadChart level[] = {
        {"6", 4.0, 29, 1}, {"6", 8.0, 29, 2}, {"10", 5.0, 30, 1}, {"10", 10.0, 30, 2},
        {"10L", 5.0, 30, 1}, {"10L", 10.0, 30, 2},
    };
    // Size 10L repeats the entries of size 10, here and in the table above; a change to one
    // usually concerns both.
    static constexpr SizeLeadChart other[] = {
        {"6", 4.0, 31, 1}, {"6", 8.0, 31, 2}, {"10", 5.0, 32, 1}, {"10", 10.0, 32, 2},
        {"10L", 5.0, 32, 1}, {"10L", 10.0, 32, 2},
    };
    const bool horizontalOrWall = input.Ms_in == 0 || input.Ms_in == 2;
    return chartBySizeAndLead(row, QStringLiteral("RUKN"), horizontalOrWall ? level : other,
                              input.V_in);
}

// Rates the mass against two limits, the general horizontal one and the 5000 column of the
// mounting. The general limit comes from its column, or from a curve when that column gives none.
bool JudgeMassHorizontal5000(ActuatorSearch &search)
{
    const TInputValue &in = search.input();
    // Pushing use judges the jig mass, the mass the engineer sees and the message names.
    const bool pushing = in.Use_in == 1;
    const double mass = pushing ? in.m_jig_in : in.m_in;
    const QString title = pushing ? QStringLiteral("Lblm_jig") : QStringLiteral("Lblm");
    // Holds the horizontal column name, too, when the mounting is not wall.
    const QString wallColumn = in.Ms_in == 2 ? QStringLiteral("m_Max_wall_5000")
                                             : QStringLiteral("m_Max_horizontal_5000");
    double last = -1.0;
    RowJudge judge;
    judge.name = "JudgeMassHorizontal5000";
    judge.key
        = pushing ? QStringLiteral("MSG_Actuator_Zhijuzhiliang") : QStringLiteral("MSGJUDGE6");
    judge.titleLabel = title;
    judge.header = headerLine(search, Dashes::D34_39, title);
    judge.judgeRow = [&](bool compute) {
        const ResultSet &row = search.QueryData;
        double horizontal = search.limitValue(QStringLiteral("m_Max_horizontal"));
        if (core::isNoLimit(horizontal)) {
            const std::optional<TExpressKey> key = GetMassCurve14(row, in);
            // The substitute result carries NoCurve 1, so a row without a chart ends at -1 just
            // like a chart without a curve, and its 0.0 is never taken as a limit.
            const TExpressResult value = key ? search.curve(*key) : TExpressResult{0.0, 1};
            horizontal = value.NoCurve == 0 ? value.Y : -1.0;
        }
        // Other mountings rate no 5000 column. With 30 here and 25 as the general limit, 25
        // counts; with 30 and -1, 30 counts.
        const double column
            = (in.Ms_in == 0 || in.Ms_in == 2) ? search.limitValue(wallColumn) : -1.0;
        // The smaller limit counts; a missing one (-1) leaves the other.
        if (core::isNoLimit(column))
            last = horizontal;
        else if (core::isNoLimit(horizontal))
            last = column;
        else
            last = std::min(column, horizontal);
        // The result pass shows the limit the table rates against: without a horizontal
        // limit that is the 5000 column's, and "-" only when neither gives one.
        const QString parts = traceParts(search, [&]() -> QString {
            return QStringLiteral(",M_Max_horizontal_5000=") + row.AsString(wallColumn)
                   + (compute ? valuePart(QStringLiteral("m_Max_Horizontal"),
                                          core::isNoLimit(horizontal) ? last : horizontal,
                                          QStringLiteral(" -"))
                              : QStringLiteral(",m_Max_Horizontal=") + floatToStr(horizontal));
        });
        // A mass equal to the limit passes. The missing limit is tested on its own, since the row
        // must fail even for a mass of 0.
        RowVerdict verdict{!core::isNoLimit(last) && !(mass > last), parts};
        // Lets the framework tell a row without any limit from one whose limit is too small.
        verdict.missingLimit = last < 0.0;
        return verdict;
    };
    const bool passed = runRowJudge(search, judge);
    // Follows the walk because last then holds the limit of the last row judged, or -1 when there
    // was none.
    search.storeMassLimit(last);
    return passed;
}

// The entered Lx has a lower bound here, not an upper one: it must reach the row's L. The test
// mode and the separate calculationKey give this judge its own message for a calculation.
bool JudgeLxInput(ActuatorSearch &search)
{
    RowJudge judge;
    judge.name = "JudgeLxInput";
    judge.test = FilterTest::NoModelOrFirstCalculation;
    judge.key = QStringLiteral("MSGJUDGE14");
    judge.calculationKey = QStringLiteral("MSGCALJUDGE3");
    judge.titleLabel = QStringLiteral("LblLxyz");
    judge.header = QStringLiteral(
        "----------------------------------Lx_in>=L---------------------------------------");
    judge.judgeRow = [&search](bool) {
        const double lx = search.input().Lx_in;
        const double minimum = search.limitValue(QStringLiteral("L"));
        // A null L fails the row whatever limitValue returns for it. With L 50 an Lx of 50 passes
        // and 49.9 fails.
        return RowVerdict{!search.QueryData.isNull(QStringLiteral("L")) && !(lx < minimum),
                          traceParts(search, [&]() -> QString {
                              return QStringLiteral(",InputValue.Lx_in=") + floatToStr(lx)
                                     + QStringLiteral(",L=")
                                     + search.QueryData.AsString(QStringLiteral("L"));
                          })};
    };
    return runRowJudge(search, judge);
}

// A stroke of exactly 100 still reads L1, anything longer L2. If the chosen column is null the
// result is nullopt; the other column is not tried.
std::optional<double> CalcTipLoadLimit(const ResultSet &row, const TInputValue &input)
{
    return tipLoad(row, input, input.Stroke_in <= 100.0 ? cell(row, "L1") : cell(row, "L2"));
}

// The stroke steps depend on the size. For size 63 a stroke of 200 reads L1, 350 reads L2 and 501
// reads L3.
std::optional<double> CalcTipLoadLimitBySize(const ResultSet &row, const TInputValue &input)
{
    const double size = row.AsFloat(QStringLiteral("Size_DB"));
    const double stroke = input.Stroke_in;
    if (size == 25.0 || size == 32.0)
        return tipLoad(row, input, stroke <= 100.0 ? cell(row, "L1") : cell(row, "L2"));
    if (size == 63.0) {
        return tipLoad(row, input,
                       stroke <= 200.0   ? cell(row, "L1")
                       : stroke <= 500.0 ? cell(row, "L2")
                                         : cell(row, "L3"));
    }
    // A size without stroke steps has no allowable, so judgeTipLoad fails the row.
    return std::nullopt;
}

bool JudgeRodLoad(ActuatorSearch &search, quint8 kind, double mass)
{
    return judgeTipLoad(search, "JudgeRodLoad", kind, mass, &CalcTipLoadLimit);
}

// Same walk and messages as JudgeRodLoad, with the allowable picked by size as well as stroke.
bool JudgeRodLoadB(ActuatorSearch &search, quint8 kind, double mass)
{
    return judgeTipLoad(search, "JudgeRodLoadB", kind, mass, &CalcTipLoadLimitBySize);
}

// A flag of -1 means the limit follows the mass instead of the column: 400 with no mass at all,
// 200 with any other. Without the flag a null column gives -1.
double CalcHorizontalSpeedLimit(const ResultSet &row, double mass)
{
    if (row.AsInteger(QStringLiteral("V_Max_horizontal_CalFlag")) != -1)
        return row.isNull(QStringLiteral("V_Max_horizontal"))
                   ? -1.0
                   : row.AsFloat(QStringLiteral("V_Max_horizontal"));
    return mass == 0.0 ? 400.0 : 200.0;
}

// Checks the speed against V_Min and the limit from CalcHorizontalSpeedLimit. It has two paths:
// outside filtering it stores and traces the allowable range and passes, while filtering excludes
// rows and can stop the search.
bool JudgeSpeedHorizontalFlag(ActuatorSearch &search, double mass)
{
    const double v = search.input().V_in;
    // Reads whatever row the cursor is on when called, so one lambda serves the single line and
    // the traced walk.
    auto line = [&search, mass] {
        return search.rowLine(QStringLiteral(",V_Min=")
                              + search.QueryData.AsString(QStringLiteral("V_Min"))
                              + QStringLiteral(",V_Max_horizontal=")
                              + floatToStr(CalcHorizontalSpeedLimit(search.QueryData, mass)));
    };
    if (!search.filtering(FilterTest::NoModel)) {
        search.AllowSpeedMax = CalcHorizontalSpeedLimit(search.QueryData, mass);
        search.AllowSpeedMin = search.limitValue(QStringLiteral("V_Min"));
        // The filter below drops a row without a lower or an upper limit.
        if (!search.QueryData.Eof()
            && (search.QueryData.isNull(QStringLiteral("V_Min"))
                || core::isNoLimit(search.AllowSpeedMax)))
            markUnrated(search, QStringLiteral("LblV"));
        search.traceHeader(Dashes::D30_31, QStringLiteral("LblV"));
        if (search.tracing())
            search.trace(line());
        return true;
    }
    // Both bounds are inclusive: with V_Min 50 and an upper limit of 200, speeds of 50 and 200
    // stay and 201 is excluded. A row lacking either bound is excluded at any speed.
    search.forEachRow([&] {
        const double upper = CalcHorizontalSpeedLimit(search.QueryData, mass);
        const bool hasMin = !search.QueryData.isNull(QStringLiteral("V_Min"));
        const double lower = search.QueryData.AsFloat(QStringLiteral("V_Min"));
        if (!hasMin || core::isNoLimit(upper) || !core::lessOrSame(lower, v)
            || !core::lessOrSame(v, upper))
            search.excludeCurrentRow();
    });
    // Has to follow the walk that marks the rows. When it stops the search, neither header nor
    // rows are traced.
    if (!search.finishFilter("JudgeSpeedHorizontalFlag", QStringLiteral("MSGJUDGE4"),
                             QStringLiteral("LblV")))
        return false;
    search.traceHeader(Dashes::D30_31, QStringLiteral("LblV"));
    search.traceRows(line);
    return true;
}

// Caps a curve value at 20000, so 25000 reads as 20000, and turns a missing curve into -1 for
// InterpolateByDuty to recognise.
double ReadAccelCurve(const ActuatorSearch &search, const TExpressKey &key)
{
    const TExpressResult value = search.curve(key);
    if (value.NoCurve != 0)
        return -1.0;
    return value.Y > 20000.0 ? 20000.0 : value.Y;
}

// Curve 4 holds up to a duty of 25 percent, and curves 3, 2 and 1 are reached at 50, 75 and 100.
// At 60 percent with curve 3 at 3000 and curve 2 at 2000 the result is 3000 - 1000 x 0.1 / 0.25 =
// 2600.
double InterpolateByDuty(double curve4, double curve3, double curve2, double curve1, double duty)
{
    // Both ends must exist; otherwise the -1 of a missing curve would be blended in as if it were
    // an acceleration. Only the two curves around the duty matter, so a gap elsewhere does no
    // harm.
    auto blend = [duty](double from, double to, double start) {
        if (core::isNoLimit(from) || core::isNoLimit(to))
            return -1.0;
        return from + (to - from) * (duty / 100.0 - start) / 0.25;
    };
    if (duty < 0.0 || duty > 100.0)
        return -1.0;
    if (duty <= 25.0)
        return curve4;
    if (duty <= 50.0)
        return blend(curve4, curve3, 0.25);
    if (duty <= 75.0)
        return blend(curve3, curve2, 0.5);
    return blend(curve2, curve1, 0.75);
}

// Vertical mounting uses the even pictures: size 32 with lead letter B reads picture 10.
double CalcAccelLimitVertical(const ActuatorSearch &search, const ResultSet &row)
{
    return rutnLimit(search, row, {2, 8, 14}, {4, 10, 16}, {6, 12, 18});
}

// The odd pictures are the horizontal counterparts: size 32 with lead letter B reads picture 9.
double CalcAccelLimitHorizontal(const ActuatorSearch &search, const ResultSet &row)
{
    return rutnLimit(search, row, {1, 7, 13}, {3, 9, 15}, {5, 11, 17});
}

double CalcAccelLimitType23(const ActuatorSearch &search, const ResultSet &row)
{
    const double size = row.AsFloat(QStringLiteral("Size_DB"));
    // Picture 0 stands for a size without a chart and gives -1 below. The lead letter plays no
    // part for this series.
    const int picture = size == 25.0 ? 1 : size == 32.0 ? 2 : size == 40.0 ? 3 : 0;
    return picture ? dutyLimit(search, QStringLiteral("RUTI-OB"), picture) : -1.0;
}

bool JudgeAccelB(ActuatorSearch &search)
{
    return judgeDutyAccel(search, false);
}

// Uses the same limit as JudgeAccelB but compares a2_in and stores the deceleration range.
bool JudgeDecelB(ActuatorSearch &search)
{
    return judgeDutyAccel(search, true);
}

} // namespace actuator
