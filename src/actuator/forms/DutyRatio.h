#pragma once

#include <QString>

#include <optional>

namespace actuator::forms {

// Duty ratio A / B x 100 in percent as a whole number, halves away from zero ("13" for
// A 1, B 8). A and B are in the same unit. nullopt when B is not positive or either value is
// not finite: the ratio cannot be formed.
std::optional<QString> dutyRatioText(double A, double B);

} // namespace actuator::forms
