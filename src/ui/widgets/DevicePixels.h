#pragma once

#include <QImage>
#include <QRect>

#include <optional>

class QPainter;

// The pixels under a painter, for widgets that keep what they drew and copy it back instead
// of drawing it again. Only where copying gives exactly the drawn image: a raster painter on
// an image of 32-bit pixels, moved by whole pixels and not scaled, drawing opaquely.
namespace devicepixels {

struct Area
{
    const QImage *image = nullptr;
    QRect rect; // on the image
};

// Where the rectangle (in the painter's coordinates) lies on the painter's image, when it
// lies there whole.
std::optional<Area> areaOf(const QPainter &painter, const QRect &rect);

// True when every pixel of the area equals the first one, which is opaque.
bool isOneOpaqueColour(const Area &area);

// True when the area holds exactly the pixels of image.
bool holds(const Area &area, const QImage &image);

// The area's pixels as an image to copy back, when the painter may paint all of it (its
// system clip covers it) and every pixel is opaque; nullopt otherwise.
std::optional<QImage> drawnWhole(const QPainter &painter, const Area &area);

// A copy of the area's pixels as they are.
QImage copyOf(const Area &area);

} // namespace devicepixels
