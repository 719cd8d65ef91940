#pragma once

namespace core {

// Tolerant equality of catalogue and computed values: a and b are equal when
// |a - b| <= max(min(|a|, |b|) * 1e-12, 1e-12). Computed in long double.
bool sameValue(double a, double b);

// a >= b and a <= b with the tolerant equality above.
inline bool greaterOrSame(double a, double b) { return a > b || sameValue(a, b); }
inline bool lessOrSame(double a, double b) { return a < b || sameValue(a, b); }

// The same rule with 1e-16 in place of 1e-12, for comparisons that must treat a typed
// breakpoint (27.9) as lying on it but two different doubles as different.
bool sameValueExtended(double a, double b);

} // namespace core
