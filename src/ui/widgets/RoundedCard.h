#pragma once

#include <QColor>
#include <QRect>

class QPainter;

namespace ui {

// Paints a card: rect filled with fill inside a one-pixel edge line with corners rounded by
// radius (at most 8), the look of an antialiased rounded rectangle drawn half a pixel inside
// rect, and the same pixels. Only the corners are smoothed: the straight edges and the inside
// lie on whole pixels, where plain fills give exactly what the smoothing gives, far cheaper
// (a see-through edge is smoothed all round).
void paintRoundedCard(QPainter &painter, const QRect &rect, qreal radius, const QColor &edge,
                      const QColor &fill);

} // namespace ui
