#pragma once

#include <QImage>

class QIODevice;
class QPicture;

// Pixels of a recorded drawing (ReportRenderer.h, paintDrawing) for an output that needs
// them: a picture file of an export or of the gripper's print protocol.
namespace report {

// The drawing as an image of scale x its box (white background), dpi 96 x scale. Null for a
// null drawing.
QImage rasteriseDrawing(const QPicture &drawing, qreal scale = 4.0);
// Rows firstRow .. firstRow + rowCount - 1 of that image: the same pixels, a strip at a time.
QImage rasteriseDrawing(const QPicture &drawing, qreal scale, int firstRow, int rowCount);

// Writes the image rasteriseDrawing gives as a 24-bit BMP file, the bytes QImage::save writes
// for it, to device. Drawn and written a strip of rows at a time, so the whole image (4 MiB
// for a chart at 4x) never is in memory. False, logged, when a write fails or the drawing is
// null.
bool writeDrawingBmp(QIODevice &device, const QPicture &drawing, qreal scale = 4.0);

} // namespace report
