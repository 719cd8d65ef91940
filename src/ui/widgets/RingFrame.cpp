/*
 * Finds out whether the style's frame is a one-colour ring and, if so, fills it as rectangles.
 * paint builds a key from the widget and its option; only when that differs from m_key does probe
 * draw the style's frame into an image and compare it with the output of fillRing. The answer
 * stays in m_colour, so a refusal is remembered as well as a colour.
 */
#include "widgets/RingFrame.h"

#include <QAbstractScrollArea>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QRegion>
#include <QScrollBar>
#include <QStyleOptionFrame>
#include <QWidget>

bool RingFrame::paint(QWidget *widget, const QStyleOptionFrame &option,
                      const std::function<void(QPainter *)> &drawByStyle)
{
    // A scroll area with both bars paints the corner between them in the same event.
    if (auto *area = qobject_cast<QAbstractScrollArea *>(widget)) {
        if (area->horizontalScrollBar()->isVisible() && area->verticalScrollBar()->isVisible())
            return false;
    }
    // The probe is drawn at one device pixel per pixel.
    if (widget->devicePixelRatioF() != 1.0)
        return false;
    const Key key = keyOf(widget, option);
    // An empty m_key differs from every key, so the first call that gets here probes.
    if (m_key != key) {
        m_key = key;
        m_colour = probe(widget, option.rect, drawByStyle);
    }
    if (!m_colour)
        return false;
    QPainter painter(widget);
    fillRing(painter, option.rect, *m_colour);
    return true;
}

void RingFrame::fillRing(QPainter &painter, const QRect &rect, const QColor &colour)
{
    if (rect.width() < 1 || rect.height() < 1)
        return;
    const int x = rect.x();
    const int y = rect.y();
    const int w = rect.width();
    const int h = rect.height();
    // The sides do not overlap, so a see-through colour is not blended twice at the corners. A 5
    // by 4 rectangle at the origin gives rows 0 and 3, five pixels wide, and columns 0 and 4 over
    // rows 1 and 2: 14 pixels.
    QList<QRect> sides{QRect(x, y, w, 1)};
    if (h > 1)
        sides << QRect(x, y + h - 1, w, 1);
    if (h > 2) {
        sides << QRect(x, y + 1, 1, h - 2);
        if (w > 1)
            sides << QRect(x + w - 1, y + 1, 1, h - 2);
    }
    // Each side under a clip of its own: a paint event's region of several rectangles would
    // make the engine clip every row of a side against it.
    const bool clipped = painter.hasClipping();
    const QRegion clip = clipped ? painter.clipRegion() : QRegion();
    for (const QRect &side : std::as_const(sides)) {
        painter.setClipRect(side, clipped ? Qt::IntersectClip : Qt::ReplaceClip);
        painter.fillRect(side, colour);
        // The caller's clip returns before the next side; intersecting with the previous side's
        // clip would leave almost nothing of it.
        if (clipped)
            painter.setClipRegion(clip);
    }
    painter.setClipping(clipped);
}

RingFrame::Key RingFrame::keyOf(const QWidget *widget, const QStyleOptionFrame &option)
{
    Key key;
    key.style = widget->style();
    key.size = widget->size();
    key.rect = option.rect;
    key.state = int(option.state);
    key.direction = int(option.direction);
    key.palette = option.palette.cacheKey();
    key.shape = int(option.frameShape);
    key.lineWidth = option.lineWidth;
    key.midLineWidth = option.midLineWidth;
    key.features = int(option.features);
    return key;
}

std::optional<QColor> RingFrame::probe(const QWidget *widget, const QRect &rect,
                                       const std::function<void(QPainter *)> &drawByStyle)
{
    const QRect all(QPoint(0, 0), widget->size());
    // The corner pixel is read below, so rect must lie inside the image. Under 3 pixels either way
    // a ring has no interior to tell it from a filled block.
    if (rect.width() < 3 || rect.height() < 3 || !all.contains(rect))
        return std::nullopt;
    QImage styled(all.size(), QImage::Format_ARGB32_Premultiplied);
    styled.fill(Qt::transparent);
    {
        QPainter painter(&styled);
        drawByStyle(&painter);
    }
    // The top left pixel only proposes the colour; the comparison of the whole images decides.
    const QColor colour = QColor::fromRgba(styled.pixel(rect.topLeft()));
    QImage ring(all.size(), QImage::Format_ARGB32_Premultiplied);
    ring.fill(Qt::transparent);
    {
        QPainter painter(&ring);
        fillRing(painter, rect, colour);
    }
    // One differing pixel is enough to refuse, be it a second colour, a filled interior or a mark
    // outside rect.
    if (ring != styled)
        return std::nullopt;
    return colour;
}
