#pragma once

#include <QPicture>

namespace report {

// The logo at the left of every report's page header (QRImage5): a drawing of 130 x 42 design
// px, sharp on paper at any resolution and a few hundred bytes where a 4x picture took 350 kB.
QPicture reportLogo();

} // namespace report
