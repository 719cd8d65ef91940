#pragma once

#include "FloatCompare.h"

namespace core {

// An allowable of -1 is "no allowable given" by the catalogue. The result tables of all three
// tools treat it alike: the row shows "-" for its allowable and its rate, keeps the mark it
// has and does not count in the overall verdict. A real limit of 0 is no such row: a load
// above it fails. Searches are stricter: there a term without a limit fails the candidate.
inline constexpr double NoLimit = -1.0;

inline bool isNoLimit(double allowable) { return sameValue(allowable, NoLimit); }

} // namespace core
