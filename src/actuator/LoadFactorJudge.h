#pragma once

#include "ActuatorSearch.h"
#include "OverhangLimits.h"

#include <functional>
#include <optional>

// The load factor of the overhangs that every chain with overhang charts judges:
// |Lz|/LzMax + |Ly|/LyMax (+ |Lx|/LxMax), summed in extended precision, at most 1. The
// chains name only what differs: the limits of a row, which terms count, the message.
namespace actuator {

struct LoadFactorJudge
{
    const char *name = "";
    QString key;           // stop message, titled LblLxyz
    bool judged = true;    // false: the mounting has no check; rows keep, no row line
    bool withLy = true;    // false: Ly is left out of the sum and the row line
    bool withLx = true;    // false (vertical): Lx is left out of the sum and the row line
    bool clampLx = false;  // horizontal: an Lx behind the table (negative) loads nothing
    bool filterRows = true; // false: the filter pass records and traces but keeps every row
    // Allowable overhangs of the current row; -1 where none is given, 0 for a missing chart.
    std::function<OverhangLimits()> limits;
    // Filter and compute pass, after the limits of the row were stored; may be empty.
    std::function<void(const OverhangLimits &)> recorded;
};

// Terms of one row: each limit of -1 or not above 0 cannot bound an overhang, so the sum
// is then missing (nullopt) and the row fails. The input is never changed.
std::optional<double> overhangLoadFactor(const TInputValue &input, const OverhangLimits &limits,
                                         const LoadFactorJudge &judge);

// Runs the judge: AllowLzMax, AllowLyMax, AllowLxMax get the limits of each row walked (of
// the model in compute mode); a row fails above 1 (exactly 1 is carried).
bool runLoadFactorJudge(ActuatorSearch &search, const LoadFactorJudge &judge);

} // namespace actuator
