/*
 * Turns a recorded drawing into pixels, either as an image or as a BMP written straight to a
 * device. Both ways take their size from the same rounding and paint through the same strip
 * routine, so the file's header, its rows and the in-memory image agree.
 */
#include "DrawingRaster.h"

#include "ReportRenderer.h"

#include <QIODevice>
#include <QPainter>
#include <QPicture>
#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace report {

namespace {

QSize rasterSize(const QPicture &drawing, qreal scale)
{
    // A box of 324 by 194 at scale 4 gives 1296 by 776 pixels.
    const QRect box = drawing.boundingRect();
    return {int(std::lround(box.width() * scale)), int(std::lround(box.height() * scale))};
}

int dotsPerMeter(qreal scale)
{
    // 96 dots an inch are about 3780 a metre, so scale 4 gives 15120.
    return int(std::lround(3780 * scale));
}

// The 14-byte file header and the 40-byte information header of an uncompressed 24-bit BMP,
// bottom-up, as Qt writes them.
QByteArray bmpHeader(const QSize &size, int rowBytes, int dotsPerMeter)
{
    // Fields not set below stay zero, which includes the compression field: zero means
    // uncompressed.
    QByteArray header(54, '\0');
    uchar *h = reinterpret_cast<uchar *>(header.data());
    const quint32 imageBytes = quint32(rowBytes) * quint32(size.height());
    h[0] = 'B';
    h[1] = 'M';
    qToLittleEndian<quint32>(54 + imageBytes, h + 2);
    qToLittleEndian<quint32>(54, h + 10);
    qToLittleEndian<quint32>(40, h + 14);
    qToLittleEndian<qint32>(size.width(), h + 18);
    // A positive height marks the rows as stored bottom first, matching the order in which
    // writeDrawingBmp sends them.
    qToLittleEndian<qint32>(size.height(), h + 22);
    qToLittleEndian<quint16>(1, h + 26);  // planes
    qToLittleEndian<quint16>(24, h + 28); // bits a pixel
    qToLittleEndian<quint32>(imageBytes, h + 34);
    qToLittleEndian<qint32>(dotsPerMeter, h + 38);
    qToLittleEndian<qint32>(dotsPerMeter, h + 42);
    return header;
}

} // namespace

QImage rasteriseDrawing(const QPicture &drawing, qreal scale)
{
    return rasteriseDrawing(drawing, scale, 0, rasterSize(drawing, scale).height());
}

QImage rasteriseDrawing(const QPicture &drawing, qreal scale, int firstRow, int rowCount)
{
    const QSize size = rasterSize(drawing, scale);
    if (drawing.isNull() || size.isEmpty() || rowCount <= 0)
        return {};
    QImage image(size.width(), rowCount, QImage::Format_RGB32);
    image.setDotsPerMeterX(dotsPerMeter(scale));
    image.setDotsPerMeterY(dotsPerMeter(scale));
    // A new QImage holds undefined pixels, so the background must be filled before painting.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // The drawing is still painted at its full size, only shifted up, so a strip's pixels fall
    // where they would in the whole image.
    painter.translate(0, -firstRow);
    paintDrawing(painter, drawing, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return image;
}

bool writeDrawingBmp(QIODevice &device, const QPicture &drawing, qreal scale)
{
    const QSize size = rasterSize(drawing, scale);
    if (drawing.isNull() || size.isEmpty()) {
        qWarning("no drawing to write as a picture");
        return false;
    }
    // BMP rows are padded to a multiple of 4 bytes: 5 pixels take 15 bytes, stored as 16.
    const int rowBytes = (size.width() * 3 + 3) & ~3;
    if (device.write(bmpHeader(size, rowBytes, dotsPerMeter(scale))) != 54) {
        qWarning("cannot write a picture: %s", qPrintable(device.errorString()));
        return false;
    }
    // A BMP stores its rows bottom first: the strips are drawn from the bottom up.
    constexpr int kStripRows = 64;
    QByteArray row(rowBytes, '\0');
    // A height of 150 gives rows 86 to 149, then 22 to 85, then 0 to 21.
    for (int end = size.height(); end > 0; end -= kStripRows) {
        const int first = std::max(0, end - kStripRows);
        const QImage strip = rasteriseDrawing(drawing, scale, first, end - first);
        for (int y = strip.height() - 1; y >= 0; --y) {
            const auto *pixel = reinterpret_cast<const QRgb *>(strip.constScanLine(y));
            char *out = row.data();
            for (int x = 0; x < size.width(); ++x, out += 3) {
                // BMP stores blue first. The padding after the last pixel is never touched and
                // keeps its zeros.
                out[0] = char(qBlue(pixel[x]));
                out[1] = char(qGreen(pixel[x]));
                out[2] = char(qRed(pixel[x]));
            }
            // A short write counts as failure too; what was already written stays in the device.
            if (device.write(row) != rowBytes) {
                qWarning("cannot write a picture: %s", qPrintable(device.errorString()));
                return false;
            }
        }
    }
    return true;
}

} // namespace report
