#include "RoundedCard.h"

#include <QPainter>

namespace ui {

namespace {
// The side of the square at each corner that is smoothed: the radius, the half pixel inside
// and one pixel to spare.
constexpr int kCornerSide = 10;
} // namespace

void paintRoundedCard(QPainter &painter, const QRect &rect, qreal radius, const QColor &edge,
                      const QColor &fill)
{
    const int c = kCornerSide;
    // A see-through edge would show the fill's smoothed rim under it: smooth it all.
    if (rect.width() < 2 * c || rect.height() < 2 * c || radius > c - 2 || edge.alpha() < 255) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(edge, 1.0));
        painter.setBrush(fill);
        painter.drawRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
        painter.restore();
        return;
    }
    const int l = rect.left();
    const int t = rect.top();
    const int r = rect.right();
    const int b = rect.bottom();
    const int w = rect.width();
    const int h = rect.height();
    painter.fillRect(QRect(l + 1, t + c, w - 2, h - 2 * c), fill);
    painter.fillRect(QRect(l + c, t + 1, w - 2 * c, c - 1), fill);
    painter.fillRect(QRect(l + c, b - c + 1, w - 2 * c, c - 1), fill);
    painter.fillRect(QRect(l + c, t, w - 2 * c, 1), edge);
    painter.fillRect(QRect(l + c, b, w - 2 * c, 1), edge);
    painter.fillRect(QRect(l, t + c, 1, h - 2 * c), edge);
    painter.fillRect(QRect(r, t + c, 1, h - 2 * c), edge);

    // Each corner is smoothed as the corner of a small card in the same place: near its corner
    // it is the same shape, and smoothing it is a fraction of the work.
    const int small = 2 * c + 2;
    const QPoint places[] = {QPoint(l, t), QPoint(r - small + 1, t), QPoint(l, b - small + 1),
                             QPoint(r - small + 1, b - small + 1)};
    const QPoint corners[] = {QPoint(l, t), QPoint(r - c + 1, t), QPoint(l, b - c + 1),
                              QPoint(r - c + 1, b - c + 1)};
    for (int i = 0; i < 4; ++i) {
        painter.save();
        painter.setClipRect(QRect(corners[i], QSize(c, c)), Qt::IntersectClip);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(edge, 1.0));
        painter.setBrush(fill);
        const QRectF card(QPointF(places[i]) + QPointF(0.5, 0.5), QSizeF(small - 1, small - 1));
        painter.drawRoundedRect(card, radius, radius);
        painter.restore();
    }
}

} // namespace ui
