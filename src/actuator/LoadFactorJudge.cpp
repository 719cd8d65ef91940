/*
 * Adds up how much of its allowable each overhang uses and keeps or drops catalogue rows by the
 * total. runLoadFactorJudge hands the row framework a callback that fetches the limits, stores
 * them in the search, passes them to recorded and only then traces or judges, so both see current
 * values. overhangLoadFactor does the sum through addTerm, while filterLine and computeLine word
 * the trace of the two passes.
 */
#include "LoadFactorJudge.h"

#include "JudgeFramework.h"

#include "FloatCompare.h"
#include "NumberFormat.h"

#include <cmath>

namespace actuator {

using core::NumberFormat::floatToStr;

namespace {

// The negated test also turns away NaN, and zero never becomes a divisor. An overhang of -50
// against a limit of 200 adds 0.25; on false the sum is unchanged.
bool addTerm(long double &sum, double overhang, double limit)
{
    if (!(limit > 0.0))
        return false;
    sum += static_cast<long double>(std::fabs(overhang)) / limit;
    return true;
}

QString filterLine(const OverhangLimits &limits, const LoadFactorJudge &judge)
{
    QString parts = QStringLiteral(",Lz_Max=") + floatToStr(limits.lz);
    if (judge.withLy)
        parts += QStringLiteral(",Ly_Max=") + floatToStr(limits.ly);
    if (judge.withLx)
        parts += QStringLiteral(",Lx_Max=") + floatToStr(limits.lx);
    return parts;
}

QString computeLine(const OverhangLimits &limits)
{
    const QString missing = QStringLiteral(" -");
    return valuePart(QStringLiteral("Lz_Max"), limits.lz, missing)
           + valuePart(QStringLiteral("Ly_Max"), limits.ly, missing)
           + valuePart(QStringLiteral("Lx_Max"), limits.lx, missing);
}

} // namespace

std::optional<double> overhangLoadFactor(const TInputValue &input, const OverhangLimits &limits,
                                         const LoadFactorJudge &judge)
{
    long double sum = 0.0L;
    if (!addTerm(sum, input.Lz_in, limits.lz))
        return std::nullopt;
    if (judge.withLy && !addTerm(sum, input.Ly_in, limits.ly))
        return std::nullopt;
    // With clampLx an Lx of -30 counts as 0; without it addTerm takes it as 30. The limit must
    // still be above 0.
    const double lx = judge.clampLx && input.Lx_in < 0.0 ? 0.0 : input.Lx_in;
    if (judge.withLx && !addTerm(sum, lx, limits.lx))
        return std::nullopt;
    return static_cast<double>(sum);
}

bool runLoadFactorJudge(ActuatorSearch &search, const LoadFactorJudge &judge)
{
    // These stay at -1 when no row is judged, so limits of an earlier run cannot remain.
    search.AllowLzMax = -1.0;
    search.AllowLyMax = -1.0;
    search.AllowLxMax = -1.0;
    RowJudge row;
    row.name = judge.name;
    row.key = judge.key;
    row.titleLabel = QStringLiteral("LblLxyz");
    row.header = QStringLiteral("----------------------------------Lz_Max,Ly_Max,Lx_Max"
                                "---------------------------------------");
    row.judgeRow = [&search, &judge](bool compute) {
        const OverhangLimits limits = judge.judged ? judge.limits() : OverhangLimits{};
        search.AllowLzMax = limits.lz;
        search.AllowLyMax = limits.ly;
        search.AllowLxMax = limits.lx;
        if (judge.recorded)
            judge.recorded(limits);
        // Compute mode reports the limits and passes whatever the load factor would be.
        if (compute)
            return RowVerdict{true,
                              traceParts(search, [&]() -> QString { return computeLine(limits); })};
        if (!judge.judged)
            return RowVerdict{true, QString(), false};
        const std::optional<double> factor = overhangLoadFactor(search.input(), limits, judge);
        // A load factor of exactly 1 is still carried.
        const bool carried = factor && core::lessOrSame(*factor, 1.0);
        return RowVerdict{carried || !judge.filterRows, traceParts(search, [&]() -> QString {
                              return filterLine(limits, judge);
                          })};
    };
    return runRowJudge(search, row);
}

} // namespace actuator
