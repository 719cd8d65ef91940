/*
 * Draws laid-out report pages with QPainter, onto an image or a paged device. Both paintPages
 * overloads and renderPage prepare the target and hand each page to paintPage, which maps design
 * units onto the paper and draws the visible elements in list order, so a later element covers an
 * earlier one. Text is drawn from the lines and rects that layout stored, never from the raw text.
 * Helpers that change the painter's transform, font or clip save and restore it, so elements don't
 * disturb each other.
 */
#include "ReportRenderer.h"

#include "ReportLayout.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <QPicture>

#include <cmath>

namespace report {

namespace {

// A width of zero or less gives a cosmetic pen, one device pixel wide whatever the page scale; a
// positive width is in design units and grows with the page. Square caps carry a line half a pen
// width past its end points.
QPen elementPen(const Element &e, const QColor &color)
{
    QPen pen(color);
    if (e.penWidth <= 0.0) {
        pen.setWidth(0);
        pen.setCosmetic(true);
    } else {
        pen.setWidthF(e.penWidth);
    }
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(Qt::SquareCap);
    return pen;
}

// Expects laidLineRects to hold at least one rect per entry of laidLines, as both are read by the
// same index. A positive laidPointSize replaces the font's own size.
void paintText(QPainter &painter, const Element &e, qreal deviceDpi)
{
    ReportFont font = e.font;
    if (e.laidPointSize > 0.0)
        font.pointSize = e.laidPointSize;
    painter.save();
    painter.setFont(deviceFont(font, deviceDpi));
    if (e.laidClipped)
        painter.setClipRect(e.laidRect, Qt::IntersectClip);
    painter.setPen(e.color);
    const Qt::Alignment h = e.alignment & Qt::AlignHorizontal_Mask;
    // Centred in its line: a text fitted to its width in a smaller font stays on the line.
    const int flags = int(h ? h : Qt::AlignLeft) | Qt::AlignVCenter | Qt::TextSingleLine
                      | Qt::TextDontClip;
    for (int i = 0; i < e.laidLines.size(); ++i)
        painter.drawText(e.laidLineRects.at(i), flags, e.laidLines.at(i));
    painter.restore();
}

// Where a picture of natural size (design px) goes in its element's rect.
QRectF imageTarget(const Element &e, QSizeF natural)
{
    // Only Stretch may distort or enlarge. Otherwise a picture is shrunk in proportion if it is
    // too large, then centred: 400 x 100 in a 200 x 100 rect becomes 200 x 50, while 50 x 20 keeps
    // its size.
    if (e.fit == ImageFit::Stretch)
        return e.rect;
    if (natural.width() > e.rect.width() || natural.height() > e.rect.height())
        natural.scale(e.rect.size(), Qt::KeepAspectRatio);
    QRectF target(QPointF(0, 0), natural);
    target.moveCenter(e.rect.center());
    return target;
}

void paintImage(QPainter &painter, const Element &e)
{
    if (e.rect.isEmpty())
        return;
    // A recorded drawing takes precedence over a bitmap when the element has both.
    if (!e.drawing.isNull()) {
        paintDrawing(painter, e.drawing, imageTarget(e, e.drawing.boundingRect().size()));
        return;
    }
    if (e.image.isNull())
        return;
    // The image's own size counts in design px at its dpi (a 96-dpi logo draws 1:1).
    const qreal dpiX = e.image.dotsPerMeterX() > 0 ? e.image.dotsPerMeterX() * 0.0254 : 96.0;
    const qreal dpiY = e.image.dotsPerMeterY() > 0 ? e.image.dotsPerMeterY() * 0.0254 : 96.0;
    // For example, 300 pixels at 300 dpi count as 96 design px.
    const QSizeF natural(e.image.width() * 96.0 / dpiX, e.image.height() * 96.0 / dpiY);
    painter.drawImage(imageTarget(e, natural), e.image);
}

} // namespace

void paintPage(QPainter &painter, const ReportPage &page, const QRectF &paperRect)
{
    if (!page.isLaidOut()) {
        // A page filled but not laid out yet is laid out on a copy rather than drawn empty.
        ReportPage laidOut = page;
        laidOut.layout();
        paintPage(painter, laidOut, paperRect);
        return;
    }
    painter.save();
    const qreal deviceDpi = painter.device() ? painter.device()->logicalDpiY() : kDesignDpi;
    const qreal sx = paperRect.width() / page.size().width();
    const qreal sy = paperRect.height() / page.size().height();
    // Passing true combines this mapping with the transform already set instead of replacing it.
    // With sx 2 and a paper left edge of 50, design x 10 lands at 70.
    painter.setTransform(QTransform(sx, 0, 0, sy, paperRect.left(), paperRect.top()), true);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);

    for (const Element &e : page.elements()) {
        if (!e.visible)
            continue;
        switch (e.kind) {
        case ElementKind::Text:
        case ElementKind::Memo:
            paintText(painter, e, deviceDpi);
            break;
        case ElementKind::Image:
            paintImage(painter, e);
            break;
        case ElementKind::Frame:
            painter.setPen(elementPen(e, Qt::black));
            // NoBrush is set explicitly because the brush of an earlier filled frame is still on
            // the painter.
            painter.setBrush(e.filled ? QBrush(e.fillColor) : QBrush(Qt::NoBrush));
            painter.drawRect(e.rect);
            break;
        case ElementKind::Line:
            painter.setPen(elementPen(e, Qt::black));
            painter.drawLine(e.line);
            break;
        }
    }
    painter.restore();
}

QImage renderPage(const ReportPage &page, qreal scale)
{
    const QSize size(int(std::lround(page.size().width() * scale)),
                     int(std::lround(page.size().height() * scale)));
    QImage image(size, QImage::Format_RGB32);
    const int dotsPerMeter = int(std::lround(3780 * scale));
    // Set before painting, because paintPage reads the image's dpi to size fonts. At scale 2 this
    // is 7560 dots per metre, about 192 dpi, so text grows with the page.
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintPage(painter, page, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return image;
}

void paintDrawing(QPainter &painter, const QPicture &drawing, const QRectF &target)
{
    const QRect box = drawing.boundingRect();
    // An empty box would also make the scale below divide by zero.
    if (drawing.isNull() || box.isEmpty() || target.isEmpty())
        return;
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / box.width(), target.height() / box.height());
    // A picture plays itself scaled by the device's dpi over the dpi it was recorded at; the
    // transform already maps its design px onto the device, so that scale is taken back.
    if (const QPaintDevice *device = painter.device()) {
        // Recorded at 96 dpi and played at 1200, the picture would grow 12.5 times; the factor
        // 0.08 cancels that.
        painter.scale(qreal(drawing.logicalDpiX()) / device->logicalDpiX(),
                      qreal(drawing.logicalDpiY()) / device->logicalDpiY());
    }
    painter.drawPicture(-box.topLeft(), drawing);
    painter.restore();
}

void paintPages(QPainter &painter, QPagedPaintDevice &device,
                const QList<const ReportPage *> &pages)
{
    const QRectF sheet(QPointF(0, 0), QSizeF(device.width(), device.height()));
    bool first = true;
    for (const ReportPage *page : pages) {
        // The painter already stands on the first sheet, so a new one is started only between
        // pages. The pointers in the list must not be null.
        if (!first)
            device.newPage();
        first = false;
        paintPage(painter, *page, sheet);
    }
}

bool paintPages(QPagedPaintDevice &device, const QList<const ReportPage *> &pages)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    paintPages(painter, device, pages);
    // Ending the painter finishes the output, so its result is reported too.
    return painter.end();
}

} // namespace report
