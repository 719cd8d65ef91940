#include "LoadRateTable.h"

#include "FloatCompare.h"
#include "NoLimit.h"
#include "NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace actuator {

namespace NF = core::NumberFormat;

namespace {

const QString kDash = QStringLiteral("-");
// The table's own factor from mass (kg) to the side load at the rod tip (N).
constexpr double kSideLoadPerKg = 9.8;
constexpr double kNoRate = std::numeric_limits<double>::quiet_NaN();

enum class RowKind {
    OptionalLimit, // rows 1, 2, 4, 7: an upper end of -1 means the catalogue sets no limit
    LowerAndUpper, // rows 3, 6, 9, 10: both ends shown, the lower end is checked too
    SideLoad,      // row 5: a negative upper end means no side load is allowed
    LoadFactor,    // row 8: a pure ratio against 1
    UpperOnly,     // rows 11, 12
};

RowKind kindOf(int row)
{
    switch (row) {
    case 1: case 2: case 4: case 7:
        return RowKind::OptionalLimit;
    case 3: case 6: case 9: case 10:
        return RowKind::LowerAndUpper;
    case 5:
        return RowKind::SideLoad;
    case 8:
        return RowKind::LoadFactor;
    default:
        return RowKind::UpperOnly;
    }
}

struct RowData
{
    bool hasValue = true;
    double value = 0.0;
    double upper = 0.0;
    double lower = 0.0;
    // An upper end of -1 is a model not rated for the load, not a limit left unset.
    bool unrated = false;
};

std::array<RowData, kLoadRateRows + 1> rowData(const LoadRateInput &in, double loadFactor)
{
    std::array<RowData, kLoadRateRows + 1> d{};
    d[1] = {true, in.a1_in, in.AllowAccelMax, in.AllowAccelMin};
    d[2] = {true, in.a2_in, in.AllowDecelMax, in.AllowDecelMin};
    d[3] = {true, in.V_in, in.AllowSpeedMax, in.AllowSpeedMin};
    d[4] = {true, in.m_in, in.AllowMassMax, in.AllowMassMin};
    d[4].unrated = in.MassLimitUnrated && core::isNoLimit(in.AllowMassMax);
    // The side load exists only in horizontal mounting, from the load (positioning) or the
    // jig (pushing).
    const bool sideLoad = in.Ms_in == 0 && (in.Use_in == 0 || in.Use_in == 1);
    const double sideMass = in.Use_in == 0 ? in.m_in : in.m_jig_in;
    d[5] = {sideLoad, kSideLoadPerKg * sideMass, in.AllowSideLoadMax, in.AllowSideLoadMin};
    d[6] = {true, in.F_in, in.AllowPushForceMax, in.AllowPushForceMin};
    d[7] = {true, in.m_jig_in, in.AllowJigMassMax, in.AllowJigMassMin};
    d[7].unrated = in.MassLimitUnrated && core::isNoLimit(in.AllowJigMassMax);
    d[8] = {true, loadFactor, 1.0, 0.0};
    d[9] = {true, in.RequiredThrust, in.AllowThrustMax, in.AllowThrustMin};
    d[10] = {true, in.yadangsudu_in, in.AllowPushSpeedMax, in.AllowPushSpeedMin};
    d[11] = {true, in.bansongsudu_in, in.AllowTransferSpeedMax, in.AllowTransferSpeedMin};
    d[12] = {true, in.bansongwuzhiliang_in, in.AllowTransferredMassMax,
             in.AllowTransferredMassMin};
    for (int n = 1; n <= kLoadRateRows; ++n)
        d[n].unrated = d[n].unrated || (in.UnratedRows & (1u << n)) != 0;
    return d;
}

bool isMissing(double allowable)
{
    return core::isNoLimit(allowable);
}

bool pushForceRangeInverted(const LoadRateInput &in)
{
    // An upper end of -1 is no limit, not a range below its lower end.
    return in.Use_in == 1 && !isMissing(in.AllowPushForceMax)
           && in.AllowPushForceMin > in.AllowPushForceMax;
}

void fillValue(LoadRateRow &r, int n, const RowData &d, const LoadRateFormat &format)
{
    if (!d.hasValue)
        return;
    if (n == 8 && core::isNoLimit(d.value))
        r.valueText = kDash;
    else
        r.valueText = format(n, LoadRateField::Value, d.value);
}

void fillRange(LoadRateRow &r, int n, const RowData &d, const LoadRateInput &in,
               const LoadRateFormat &format)
{
    const auto setRange = [&r](const QString &low, const QString &high) {
        r.rangeLow = low;
        r.rangeHigh = high;
    };
    switch (kindOf(n)) {
    case RowKind::OptionalLimit:
        if (isMissing(d.upper)) {
            r.maxText = QStringLiteral("-1");
            r.rangeDash = true;
        } else {
            r.maxText = format(n, LoadRateField::Max, d.upper);
            setRange(NF::floatToStr(d.lower), r.maxText);
        }
        break;
    case RowKind::LowerAndUpper:
        r.maxText = format(n, LoadRateField::Max, d.upper);
        // A lower end the catalogue does not give (-1) bounds nothing: the range starts at 0,
        // as it does on the rows that have only an upper end.
        r.minText = format(n, LoadRateField::Min, isMissing(d.lower) ? 0.0 : d.lower);
        setRange(r.minText, r.maxText);
        r.rangeDash = isMissing(d.upper) || (n == 6 && pushForceRangeInverted(in));
        break;
    case RowKind::SideLoad:
        r.maxText = format(n, LoadRateField::Max, d.upper);
        setRange(NF::floatToStr(d.lower), d.upper >= 0.0 ? r.maxText : QStringLiteral("0"));
        break;
    case RowKind::LoadFactor:
        r.maxText = format(n, LoadRateField::Max, d.upper);
        setRange(QStringLiteral("0"), r.maxText);
        break;
    case RowKind::UpperOnly:
        r.maxText = format(n, LoadRateField::Max, d.upper);
        setRange(NF::floatToStr(d.lower), r.maxText);
        r.rangeDash = isMissing(d.upper);
        break;
    }
}

void markRate(LoadRateRow &r, double rate, bool ng)
{
    r.rate = rate;
    r.rateText = NF::formatFixed(rate, 1) + QLatin1Char('%');
    r.ng = ng;
}

// No rate can be formed: the row fails, whatever the value.
void markUnusable(LoadRateRow &r)
{
    r.rate = kNoRate;
    r.rateText = kDash;
    r.ng = true;
}

void markByRate(LoadRateRow &r, double value, double max, bool belowLowerEnd = false)
{
    const double rate = value / max * 100.0;
    markRate(r, rate, belowLowerEnd || rate > 100.0);
}

// No allowable is given (-1): the row shows "-", keeps its OK mark and leaves the verdict,
// unless the search drops the model on that missing limit: then the "-" fails.
void markNotGiven(LoadRateRow &r, bool unrated = false)
{
    r.unitEnabled = false;
    r.rate = kNoRate;
    r.rateText = kDash;
    r.ng = unrated;
}

// Rows 1, 2, 4, 7: "no limit" passes with "-" (a mass the model is not rated to carry is
// an unrated row, failed before this); a zero upper end fails, except that row 4 carries no
// mass against a zero limit.
void evaluateOptionalLimit(LoadRateRow &r, int n, double value, double max)
{
    if (r.rangeDash) {
        markNotGiven(r);
    } else if (max == 0.0 && n == 4) {
        r.rate = value > 0.0 ? 110.0 : 100.0;
        r.rateText = kDash;
        r.ng = r.rate > 100.0;
    } else if (max <= 0.0) {
        markUnusable(r);
    } else {
        markByRate(r, value, max);
    }
}

void evaluateSideLoad(LoadRateRow &r, const RowData &d, double value, double max)
{
    if (d.upper < 0.0) {
        r.unitEnabled = false;
        markUnusable(r);
    } else if (max <= 0.0) {
        markUnusable(r);
    } else {
        markByRate(r, value, max);
    }
}

// Rate and mark of a shown row, from the texts as shown. An upper end of -1 gives no limit to
// rate against: "-" and OK. A zero or negative upper end fails the row, except under the zero
// mass rule of row 4; a load factor that a limit of 0 cannot bound fails too.
void evaluate(LoadRateRow &r, int n, const RowData &d, bool loadFactorUnbounded)
{
    if (!r.visible || r.valueText.trimmed().isEmpty() || r.maxText.trimmed().isEmpty())
        return;
    r.evaluated = true;
    const RowKind kind = kindOf(n);
    // A limit the search drops the model on for want of it: whatever allowable another
    // judge left in the row (a class limit, a curve), the catalogue does not rate the model.
    if (d.unrated) {
        r.rangeDash = true;
        markNotGiven(r, true);
        return;
    }
    if (kind == RowKind::LoadFactor && r.valueText == kDash) {
        if (loadFactorUnbounded) {
            r.unitEnabled = false;
            markUnusable(r);
        } else {
            markNotGiven(r);
        }
        return;
    }
    const bool notGiven = isMissing(d.upper) && kind != RowKind::SideLoad
                          && kind != RowKind::OptionalLimit;
    if (notGiven) {
        markNotGiven(r);
        return;
    }
    double value = 0.0;
    double max = 0.0;
    if (!NF::strToFloat(r.valueText, &value) || !NF::strToFloat(r.maxText, &max)) {
        markUnusable(r);
        return;
    }
    r.unitEnabled = true;
    double min = 0.0;
    switch (kind) {
    case RowKind::OptionalLimit:
        evaluateOptionalLimit(r, n, value, max);
        break;
    case RowKind::SideLoad:
        evaluateSideLoad(r, d, value, max);
        break;
    case RowKind::LowerAndUpper:
        if (max <= 0.0 || !NF::strToFloat(r.minText, &min))
            markUnusable(r);
        else
            markByRate(r, value, max, min > value);
        break;
    case RowKind::LoadFactor:
    case RowKind::UpperOnly:
        if (max <= 0.0)
            markUnusable(r);
        else
            markByRate(r, value, max);
        break;
    }
}

enum Term { TermZ = 1, TermY = 2, TermX = 4, TermPositiveX = 8 };

bool isOneOf(int value, std::initializer_list<int> set)
{
    for (int v : set) {
        if (v == value)
            return true;
    }
    return false;
}

// The overhang terms of the load factor by type and mounting; 0 when it is not formed.
int loadFactorTerms(const LoadRateInput &in)
{
    const bool vertical = in.Ms_in == 3 || in.Ms_in == 4;
    const bool horizontal = in.Ms_in == 0;
    const int all = TermZ | TermY | TermX;
    const int t = in.TypeID;
    if (isOneOf(t, {2, 7, 10, 23, 24, 25, 16, 17}))
        return vertical ? TermZ | TermY : all;
    if (isOneOf(t, {3, 8, 9, 14, 20, 21, 22})) {
        if (in.Use_in == 2)
            return 0;
        if (vertical)
            return TermZ | TermY;
        // A negative Lx points away from the body in this mounting and adds no moment.
        return horizontal ? TermZ | TermY | TermPositiveX : all;
    }
    if (t == 15)
        return horizontal && in.StMaxCount <= 0 ? TermZ | TermX : all;
    if ((t == 26 && in.Guide_in == 1) || isOneOf(t, {27, 28, 29}))
        return all;
    return 0;
}

} // namespace

LoadRateFormat fixedInBaseUnit(int decimals)
{
    return [decimals](int, LoadRateField, double value) {
        return NF::formatFixed(value, decimals);
    };
}

QString LoadRateRow::rangeText(const QString &joiner) const
{
    return rangeDash ? kDash : rangeLow + joiner + rangeHigh;
}

bool LoadRateTable::AnyRowNG() const
{
    for (int n = 1; n <= kLoadRateRows; ++n) {
        if (rows[n].visible && rows[n].ng)
            return true;
    }
    return false;
}

double LoadFactor(const LoadRateInput &in)
{
    const int terms = loadFactorTerms(in);
    double sum = 0.0;
    const auto add = [&sum](double overhang, double allowable) {
        if (!(allowable > 0.0)) // -1 (not given) and 0 cannot bound an overhang
            return false;
        sum += overhang / allowable;
        return true;
    };
    if ((terms & TermZ) && !add(std::fabs(in.Lz_in), in.AllowLzMax))
        return -1.0;
    if ((terms & TermY) && !add(std::fabs(in.Ly_in), in.AllowLyMax))
        return -1.0;
    if ((terms & TermX) && !add(std::fabs(in.Lx_in), in.AllowLxMax))
        return -1.0;
    if ((terms & TermPositiveX) && !add(std::max(in.Lx_in, 0.0), in.AllowLxMax))
        return -1.0;
    return sum;
}

bool LoadFactorUnbounded(const LoadRateInput &in)
{
    const int terms = loadFactorTerms(in);
    const auto zero = [](double allowable) { return !isMissing(allowable) && !(allowable > 0.0); };
    return ((terms & TermZ) && zero(in.AllowLzMax)) || ((terms & TermY) && zero(in.AllowLyMax))
           || ((terms & (TermX | TermPositiveX)) && zero(in.AllowLxMax));
}

LoadRateTable buildLoadRateTable(const LoadRateInput &in, const LoadRateFormat &format)
{
    LoadRateTable table;
    table.layout = loadRateLayout(in.TypeID, in.Use_in, in.Guide_in, in.Ms_in);
    table.loadFactor = LoadFactor(in);
    const auto data = rowData(in, table.loadFactor);

    for (int n = 1; n <= kLoadRateRows; ++n) {
        LoadRateRow &r = table.rows[n];
        r.visible = table.layout.isVisible(n);
        fillValue(r, n, data[n], format);
    }
    for (int n = 1; n <= kLoadRateRows; ++n)
        fillRange(table.rows[n], n, data[n], in, format);
    const bool unbounded = LoadFactorUnbounded(in);
    for (int n = 1; n <= kLoadRateRows; ++n)
        evaluate(table.rows[n], n, data[n], unbounded);

    // A pushing force range whose lower end lies above its upper end admits no force at all.
    LoadRateRow &force = table.rows[6];
    if (force.visible && pushForceRangeInverted(in)) {
        force.rate = kNoRate;
        force.rateText = kDash;
        force.ng = true;
    }
    return table;
}

} // namespace actuator
