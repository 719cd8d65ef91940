/*
 * Reads a painter's pixels straight from the image it paints on, so that a widget's last drawing
 * can be copied back instead of drawn again. The other functions rely on areaOf, which yields only
 * a nonempty rectangle inside a 32-bit image. For each painting copyBack runs first and either
 * restores the picture or saves the background; after the widget has drawn, keep stores that
 * background together with the new pixels.
 */
#include "widgets/DevicePixels.h"

#include <QPaintEngine>
#include <QPainter>
#include <QWidget>

#include <cmath>
#include <cstring>

namespace devicepixels {

namespace {

// The left edge is skipped at four bytes a pixel: an area starting at x = 10 begins 40 bytes into
// its row.
const uchar *lineAt(const Area &area, int y)
{
    return area.image->constScanLine(y) + size_t(area.rect.left()) * sizeof(QRgb);
}

size_t lineBytes(const Area &area)
{
    return size_t(area.rect.width()) * sizeof(QRgb);
}

} // namespace

std::optional<Area> areaOf(const QPainter &painter, const QRect &rect)
{
    QPaintEngine *engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || painter.opacity() != 1.0
        || painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return std::nullopt;
    const QPaintDevice *device = engine->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return std::nullopt;
    const auto *image = static_cast<const QImage *>(device);
    if (image->format() != QImage::Format_ARGB32_Premultiplied
        && image->format() != QImage::Format_RGB32)
        return std::nullopt;
    const QTransform &toDevice = painter.deviceTransform();
    // An offset of 12.5 would be cut to 12 below and name the wrong pixels, so only whole offsets
    // pass.
    if (toDevice.type() > QTransform::TxTranslate || toDevice.dx() != std::floor(toDevice.dx())
        || toDevice.dy() != std::floor(toDevice.dy()))
        return std::nullopt;
    const QRect onImage = rect.translated(int(toDevice.dx()), int(toDevice.dy()));
    if (onImage.isEmpty() || !image->rect().contains(onImage))
        return std::nullopt;
    return Area{image, onImage};
}

bool isOneOpaqueColour(const Area &area)
{
    // The top line pixel by pixel, every other line against it.
    const auto *top = reinterpret_cast<const QRgb *>(lineAt(area, area.rect.top()));
    const QRgb first = top[0];
    // One alpha test is enough, since each other pixel must equal this one.
    if (qAlpha(first) != 255)
        return false;
    QRgb differs = 0;
    for (int x = 0; x < area.rect.width(); ++x)
        differs |= top[x] ^ first;
    if (differs != 0)
        return false;
    for (int y = area.rect.top() + 1; y <= area.rect.bottom(); ++y) {
        if (std::memcmp(lineAt(area, y), top, lineBytes(area)) != 0)
            return false;
    }
    return true;
}

bool holds(const Area &area, const QImage &image)
{
    if (image.size() != area.rect.size() || image.format() != area.image->format())
        return false;
    for (int y = 0; y < image.height(); ++y) {
        if (std::memcmp(lineAt(area, area.rect.top() + y), image.constScanLine(y),
                        lineBytes(area))
            != 0)
            return false;
    }
    return true;
}

std::optional<QImage> drawnWhole(const QPainter &painter, const Area &area)
{
    // An empty system clip means that none is set, not that nothing may be painted.
    const QRegion allowed = painter.paintEngine()->systemClip();
    if (!allowed.isEmpty() && !QRegion(area.rect).subtracted(allowed).isEmpty())
        return std::nullopt;
    QImage pixels = copyOf(area);
    for (int y = 0; y < pixels.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        // ANDing keeps the top byte at ff only if each pixel has it: a single alpha of 80 leaves
        // 80, and the picture is refused.
        QRgb alpha = 0xff000000u;
        for (int x = 0; x < pixels.width(); ++x)
            alpha &= line[x];
        if (alpha != 0xff000000u)
            return std::nullopt;
    }
    // Opaque premultiplied pixels are the same bytes as opaque RGB ones, which are copied.
    pixels.reinterpretAsFormat(QImage::Format_RGB32);
    return pixels;
}

QImage copyOf(const Area &area)
{
    return area.image->copy(area.rect);
}

// Without an area, under stays as the caller passed it: a null image in paint, which then skips
// keep. The painter ends on return, so the widget's own drawing can open another.
bool KeptPictureBase::copyBack(QWidget *widget, bool lookKept, QImage *under) const
{
    QPainter painter(widget);
    const std::optional<Area> area = areaOf(painter, widget->rect());
    if (!area)
        return false;
    // A clip of several rectangles would copy the picture span by span, which the engine
    // hands to its threads again.
    const bool oneRectangle = painter.paintEngine()->systemClip().rectCount() <= 1;
    if (lookKept && oneRectangle && holds(*area, m_under)) {
        painter.drawImage(0, 0, m_drawn);
        return true;
    }
    *under = copyOf(*area);
    return false;
}

bool KeptPictureBase::keep(QWidget *widget, QImage under)
{
    QPainter painter(widget);
    const std::optional<Area> area = areaOf(painter, widget->rect());
    if (!area)
        return false;
    std::optional<QImage> drawn = drawnWhole(painter, *area);
    if (!drawn)
        return false;
    // Both images are replaced together, so they belong to the same painting. On an earlier return
    // the old pair stays, but paint has already reset its look.
    m_under = std::move(under);
    m_drawn = *std::move(drawn);
    return true;
}

} // namespace devicepixels
