#pragma once

#include <QImage>

namespace report {

// The logo at the left of every report's page header (QRImage5): 130 x 42 design px, drawn at
// 4x so it stays sharp on paper. Opaque, in RGB32.
QImage reportLogo();

} // namespace report
