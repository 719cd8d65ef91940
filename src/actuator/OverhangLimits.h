#pragma once

namespace actuator {

// Allowable overhangs in mm of the current row read from the catalogue's charts; -1 where no
// chart gives one. Vertical mounting rates no Lx and gives 0 for it.
struct OverhangLimits
{
    double lz = -1.0;
    double ly = -1.0;
    double lx = -1.0;
};

} // namespace actuator
