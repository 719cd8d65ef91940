#pragma once

namespace core {

// Tolerant equality of catalogue and computed values: a and b are equal when
// |a - b| <= max(min(|a|, |b|) * 1e-12, 1e-12). Computed in long double.
bool sameValue(double a, double b);

// a >= b and a <= b with the tolerant equality above.
inline bool greaterOrSame(double a, double b) { return a > b || sameValue(a, b); }
inline bool lessOrSame(double a, double b) { return a < b || sameValue(a, b); }

} // namespace core
