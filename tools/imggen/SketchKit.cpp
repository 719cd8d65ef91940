/*
 * Basic pieces for technical sketches: a canvas to start from, shaded bodies, hatching and arrows
 * to paint on it, and a BMP writer to end with. The painting helpers work through the caller's
 * QPainter and leave their last pen and brush set, so a caller must choose its own before drawing
 * further shapes.
 */
#include "SketchKit.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>

namespace sketch {

QImage canvas(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, 0, height);
    g.setColorAt(0, QColor(0xf8, 0xfa, 0xfc));
    g.setColorAt(1, QColor(0xe9, 0xee, 0xf3));
    // A new QImage has undefined pixels, so the whole area has to be filled first.
    p.fillRect(image.rect(), g);
    p.setPen(QColor(0xc8, 0xd2, 0xdc));
    // An outline one pixel wide reaches one pixel past the right and bottom of its rectangle, so
    // it is shrunk to stay inside the image.
    p.drawRect(image.rect().adjusted(0, 0, -1, -1));
    return image;
}

bool save(const QImage &image, const QDir &out, const QString &name)
{
    return image.save(out.filePath(name + QStringLiteral(".bmp")), "BMP");
}

void shadedRect(QPainter &p, const QRectF &r, const QColor &base, double radius)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, base.lighter(122));
    g.setColorAt(0.45, base);
    g.setColorAt(1, base.darker(118));
    p.setBrush(g);
    QPen pen(base.darker(175), 0.9);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.drawRoundedRect(r, radius, radius);
}

void hatchedSurface(QPainter &p, QPointF a, QPointF b, QPointF normal, double depth)
{
    const QLineF line(a, b);
    const double length = line.length();
    // The two ends must differ, since this divides by their distance.
    const QPointF along = (b - a) / length;
    p.setPen(QPen(colour::hatch, 1.0));
    for (double t = 3; t < length; t += 6) {
        const QPointF base = a + along * t;
        // Strokes lean back by 0.7 of the depth, and normal should have length 1. A line of 140
        // gets 23 strokes, at 3, 9 and so on to 135.
        p.drawLine(base, base + normal * depth - along * depth * 0.7);
    }
    p.setPen(QPen(colour::outline, 2.0, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(a, b);
}

void arrow(QPainter &p, QPointF from, QPointF to, const QColor &c, double width)
{
    const QLineF line(from, to);
    // As with the hatching, equal points would divide by zero.
    const QPointF dir = (to - from) / line.length();
    const QPointF side(-dir.y(), dir.x());
    const double head = 4 + width * 2.2;
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap));
    // The shaft stops short so that its round end does not show beyond the tip: at width 2 the
    // head is 8.4 long and the shaft ends 6.72 before it.
    p.drawLine(from, to - dir * head * 0.8);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    const QPointF tri[3] = {to, to - dir * head + side * head * 0.5, to - dir * head - side * head * 0.5};
    p.drawPolygon(tri, 3);
}

void doubleArrow(QPainter &p, QPointF a, QPointF b, const QColor &c, double width)
{
    const QPointF mid = (a + b) / 2;
    arrow(p, mid, a, c, width);
    arrow(p, mid, b, c, width);
}

void loadBlock(QPainter &p, const QRectF &r, bool gravityArrow)
{
    shadedRect(p, r, colour::load, 2);
    p.setPen(QPen(colour::loadEdge, 0.8));
    p.drawLine(r.topLeft() + QPointF(3, 3), r.topRight() + QPointF(-3, 3));
    if (!gravityArrow)
        return;
    const QPointF c = r.center();
    p.setBrush(colour::gravity);
    p.setPen(Qt::NoPen);
    p.drawEllipse(c, 2.2, 2.2);
    arrow(p, c, c + QPointF(0, r.height() / 2 + 16), colour::gravity, 2.0);
}

QTransform fit(const QRectF &bounds, const QRectF &target, double angle)
{
    // The scale is taken from the turned bounds: 100 by 50 at 90 degrees needs room for 50 by 100.
    const QRectF turned = QTransform().rotate(angle).mapRect(bounds);
    const double scale = std::min(target.width() / turned.width(), target.height() / turned.height());
    QTransform t;
    // The steps act on a point in reverse order: centre on the origin, turn, scale, then move to
    // the target's centre.
    t.translate(target.center().x(), target.center().y());
    t.scale(scale, scale);
    t.rotate(angle);
    t.translate(-bounds.center().x(), -bounds.center().y());
    return t;
}

void floorShadow(QPainter &p, const QRectF &r)
{
    QRadialGradient g(r.center(), r.width() / 2);
    g.setColorAt(0, QColor(0, 0, 0, 46));
    g.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.save();
    p.translate(r.center());
    p.scale(1.0, r.height() / r.width());
    p.drawEllipse(QPointF(0, 0), r.width() / 2, r.width() / 2);
    p.restore();
}

} // namespace sketch
