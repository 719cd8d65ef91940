/*
 * Paints side views of an actuator, a rotary table and a gripper from gradients and plain shapes.
 * Every proportion follows from the rectangle or diameter the caller passes, while pens, corners
 * and screws keep fixed sizes. Order matters throughout: later shapes cover the seams and open
 * edges of earlier ones. The three drawing functions leave their last pen and brush set on the
 * painter.
 */
#include "DrawKit.h"

#include <QLinearGradient>

#include <cmath>

namespace imggen {

namespace {

// The gradient is tied to the corners of r, so it must be built from the same rectangle that is
// then painted. With vertical false it runs from left to right.
QLinearGradient metalFace(const QRectF &r, bool vertical = true)
{
    QLinearGradient g(r.topLeft(), vertical ? r.bottomLeft() : r.topRight());
    g.setColorAt(0, pal::metalLight());
    g.setColorAt(0.55, pal::metal());
    g.setColorAt(1, pal::metalDark());
    return g;
}

QLinearGradient slateFace(const QRectF &r)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, pal::slate600());
    g.setColorAt(1, pal::slate800());
    return g;
}

void shadowUnder(QPainter &p, const QRectF &r)
{
    p.save();
    p.setPen(Qt::NoPen);
    // The gradient radius equals the horizontal radius of the ellipse, so the shadow fades to
    // nothing exactly at its left and right ends.
    QRadialGradient g(QPointF(r.center().x(), r.bottom()), r.width() * 0.55);
    g.setColorAt(0, QColor(27, 35, 44, 70));
    g.setColorAt(1, QColor(27, 35, 44, 0));
    p.setBrush(g);
    p.drawEllipse(QPointF(r.center().x(), r.bottom() + 2), r.width() * 0.55, r.height() * 0.12 + 4);
    p.restore();
}

// A motor: dark block with cooling fins and a small connector on top.
void drawMotor(QPainter &p, const QRectF &m)
{
    p.setPen(QPen(pal::slate900(), 1.2));
    p.setBrush(slateFace(m));
    p.drawRoundedRect(m, 3, 3);
    p.setPen(QPen(QColor(255, 255, 255, 40), 1.0));
    // One fin per 7 units of width, rounded down, and lines only between the fins: a width of 24
    // gives 3 fins and lines at one and two thirds. Below 14 the loop does not run, so the
    // division by fins never meets zero.
    const int fins = int(m.width() / 7);
    for (int i = 1; i < fins; ++i) {
        const double x = m.left() + i * m.width() / fins;
        p.drawLine(QPointF(x, m.top() + 4), QPointF(x, m.bottom() - 4));
    }
    p.setPen(QPen(pal::slate900(), 1.0));
    p.setBrush(pal::slate400());
    p.drawRoundedRect(QRectF(m.center().x() - 6, m.top() - 6, 12, 7), 1.5, 1.5);
}

} // namespace

void drawActuator(QPainter &p, const QRectF &body, double sliderAt)
{
    const double h = body.height();
    // The motor ends 0.15 h left of the body and the flange fills just that gap. For h = 40 the
    // motor spans -54 to -6 and the flange -6 to 0 from the body's left edge, so the caller must
    // leave 1.35 h free on that side.
    const QRectF motor(body.left() - h * 1.35, body.top() - h * 0.08, h * 1.2, h * 1.16);
    const QRectF flange(motor.right(), body.top() + h * 0.04, h * 0.15, h * 0.92);
    shadowUnder(p, body.united(motor));
    drawMotor(p, motor);
    p.setPen(QPen(pal::slate600(), 1.0));
    p.setBrush(metalFace(flange));
    p.drawRect(flange);
    p.setBrush(metalFace(body));
    p.drawRoundedRect(body, 3, 3);
    p.setPen(QPen(pal::metalDark(), 1.0));
    for (double f : {0.32, 0.68})
        p.drawLine(QPointF(body.left() + 4, body.top() + h * f), QPointF(body.right() - 4, body.top() + h * f));
    const QRectF cap(body.right() - h * 0.18, body.top(), h * 0.18, h);
    p.setPen(QPen(pal::slate600(), 1.0));
    p.setBrush(pal::metalDark());
    p.drawRoundedRect(cap, 2, 2);

    const double sliderW = body.width() * 0.2;
    // sliderAt is the share of the free travel: 0 is flush left, 1 flush right. A body 200 wide
    // has a slider of 40, so 0.5 puts its left edge at 80. The value is not clamped.
    const QRectF slider(body.left() + (body.width() - sliderW) * sliderAt, body.top() - h * 0.38,
                        sliderW, h * 0.62);
    QLinearGradient g(slider.topLeft(), slider.bottomLeft());
    g.setColorAt(0, pal::steel400());
    g.setColorAt(1, pal::steel600());
    p.setPen(QPen(pal::steel700(), 1.2));
    p.setBrush(g);
    p.drawRoundedRect(slider, 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(pal::steel100());
    for (double f : {0.2, 0.8})
        p.drawEllipse(QPointF(slider.left() + slider.width() * f, slider.top() + h * 0.14), 2.2, 2.2);
}

void drawRotaryTable(QPainter &p, const QPointF &c, double d)
{
    const double ry = d * 0.2;
    const QRectF base(c.x() - d * 0.62, c.y() + ry * 0.3, d * 1.24, d * 0.42);
    shadowUnder(p, base);
    // The motor reaches 2 units under the base, which is painted afterwards and hides the joint.
    const QRectF motor(base.right() - 2, base.top() + base.height() * 0.25, d * 0.42, base.height() * 0.6);
    drawMotor(p, motor);
    p.setPen(QPen(pal::slate600(), 1.2));
    p.setBrush(metalFace(base));
    p.drawRoundedRect(base, 4, 4);
    p.setPen(QPen(pal::metalDark(), 1.0));
    p.drawLine(QPointF(base.left() + 6, base.top() + 8), QPointF(base.right() - 6, base.top() + 8));

    // The turning table: a short cylinder with a steel-blue rim.
    const double top = c.y() - d * 0.1;
    const double side = d * 0.16;
    QPainterPath cylinder;
    cylinder.moveTo(c.x() - d / 2, top);
    cylinder.lineTo(c.x() - d / 2, top + side);
    // Qt counts angles counter-clockwise from three o'clock, so this arc starts at the left end of
    // the wall, passes through the lowest point and ends at the right.
    cylinder.arcTo(QRectF(c.x() - d / 2, top + side - ry, d, 2 * ry), 180, 180);
    cylinder.lineTo(c.x() + d / 2, top);
    cylinder.closeSubpath();
    QLinearGradient rim(QPointF(c.x() - d / 2, 0), QPointF(c.x() + d / 2, 0));
    rim.setColorAt(0, pal::steel600());
    rim.setColorAt(0.4, pal::steel400());
    rim.setColorAt(1, pal::steel700());
    p.setPen(QPen(pal::steel700(), 1.2));
    p.setBrush(rim);
    p.drawPath(cylinder);
    // This ellipse is centred on the upper edge of the cylinder and covers its straight closing
    // line.
    const QRectF face(c.x() - d / 2, top - ry, d, 2 * ry);
    p.setBrush(metalFace(face, false));
    p.drawEllipse(face);
    p.setPen(QPen(pal::metalDark(), 1.0));
    p.setBrush(pal::slate700());
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        // 0.36 d is 0.72 of the radius d / 2, the same share as 0.72 of ry, so the hole circle is
        // flattened just like the face.
        p.drawEllipse(QPointF(c.x() + d * 0.36 * std::cos(a), top + ry * 0.72 * std::sin(a)), 2.6, 1.8);
    }
    p.setBrush(pal::metalLight());
    p.drawEllipse(QPointF(c.x(), top), d * 0.12, ry * 0.24);
}

void drawGripper(QPainter &p, const QRectF &b)
{
    // The motor's bottom lies 0.03 of the height below the top of b, and the body painted next
    // covers that strip.
    const QRectF motor(b.left() + b.width() * 0.2, b.top() - b.height() * 0.55, b.width() * 0.6,
                       b.height() * 0.58);
    drawMotor(p, motor);
    p.setPen(QPen(pal::slate600(), 1.2));
    p.setBrush(metalFace(b));
    p.drawRoundedRect(b, 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(pal::steel500());
    p.drawRect(QRectF(b.left() + 1, b.top() + b.height() * 0.42, b.width() - 2, b.height() * 0.12));

    // Two jaws closed on a workpiece, with the gripping direction.
    const double jawW = b.width() * 0.16;
    const double jawH = b.height() * 0.9;
    const double gap = b.width() * 0.3;
    // The workpiece is exactly as wide as the gap, and the jaws are placed from its edges, so they
    // touch it at any size.
    const QRectF work(b.center().x() - gap / 2, b.bottom() + jawH * 0.35, gap, jawH * 0.5);
    shadowUnder(p, QRectF(b.left(), b.top(), b.width(), b.height() + jawH));
    p.setPen(QPen(QColor(0xa8, 0x6d, 0x14), 1.2));
    p.setBrush(pal::amber());
    p.drawRoundedRect(work, 3, 3);
    QLinearGradient jawFace(QPointF(0, b.bottom()), QPointF(0, b.bottom() + jawH));
    jawFace.setColorAt(0, pal::steel400());
    jawFace.setColorAt(1, pal::steel600());
    p.setPen(QPen(pal::steel700(), 1.2));
    p.setBrush(jawFace);
    p.drawRoundedRect(QRectF(work.left() - jawW, b.bottom() - 2, jawW, jawH), 2, 2);
    p.drawRoundedRect(QRectF(work.right(), b.bottom() - 2, jawW, jawH), 2, 2);
    p.setPen(QPen(pal::steel700(), 2.0, Qt::SolidLine, Qt::RoundCap));
    const double ay = work.center().y();
    for (double sign : {-1.0, 1.0}) {
        // The tip lies 14 outside the jaw and the shaft and barbs run outwards from it, so both
        // arrows point at the workpiece. With a width of 100 the tips are 15 + 16 + 14 = 45 from
        // the centre.
        const double x = b.center().x() + sign * (gap / 2 + jawW + 14);
        p.drawLine(QPointF(x + sign * 10, ay), QPointF(x, ay));
        p.drawLine(QPointF(x, ay), QPointF(x + sign * 4, ay - 4));
        p.drawLine(QPointF(x, ay), QPointF(x + sign * 4, ay + 4));
    }
}

} // namespace imggen
