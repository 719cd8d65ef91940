#pragma once

#include "ReportElement.h"

#include <QFont>

class QPaintDevice;

namespace report {

// The dpi of the design page; layout measures text at it, whatever the output device.
constexpr qreal kDesignDpi = 96.0;

// The QFont that draws font at its design size on a device of deviceDpi whose painter maps
// design px onto the device (QPainter::setWindow): a point size is already scaled by the
// device's dpi, so without the 96 / dpi factor the window transform would scale it again and
// text would come out dpi / 96 times too large on a printer. Hinting is off so text widths
// scale with the page rather than with the device's pixel grid.
QFont deviceFont(const ReportFont &font, qreal deviceDpi);

// The reference device of the layout: a 96-dpi image.
QPaintDevice *layoutDevice();

// Splits a text at "\r\n", "\r" and "\n".
QStringList splitLines(const QString &text);

// Resolves laidRect, laidLines and laidLineRects of one element.
void layoutElement(Element &element);

} // namespace report
