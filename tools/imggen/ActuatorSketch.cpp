/*
 * Draws side views of linear actuators from simple shapes and returns the points where other parts
 * can attach. drawActuator() picks one of four routines by kind. They share one coordinate system:
 * the body starts at x = 0, its underside is y = 0, and up is negative. Nothing hides by depth, so
 * each routine paints from back to front, as a rule motor, body, moving part and then cable.
 * Lengths are mostly multiplied by look.size, and the returned anchors include that factor.
 */
#include "ActuatorSketch.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace sketch {

namespace {

// The width is not multiplied by the size factor, so outlines stay equally thin on small and large
// sketches.
QPen edgePen(const QColor &c, double width = 1.1)
{
    QPen pen(c, width);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// A box seen slightly from above and from the right: top and side faces, then the front.
void box(QPainter &p, const QRectF &r, const QColor &base, double depth, double radius = 1.5)
{
    // The factors 0.8 and 0.6 make the offset exactly depth long. A depth of 10 shifts the back
    // edges by 8 to the right and 6 up.
    const QPointF d(depth * 0.8, -depth * 0.6);
    p.setPen(edgePen(base.darker(175), 0.8));
    p.setBrush(base.lighter(135));
    const QPointF top[4] = {r.topLeft(), r.topLeft() + d, r.topRight() + d, r.topRight()};
    p.drawPolygon(top, 4);
    p.setBrush(base.darker(125));
    const QPointF side[4] = {r.topRight(), r.topRight() + d, r.bottomRight() + d, r.bottomRight()};
    p.drawPolygon(side, 4);
    shadedRect(p, r, base, radius);
}

void cable(QPainter &p, QPointF from, QPointF direction)
{
    QPainterPath path(from);
    const QPointF d = direction;
    // The curve leaves along direction and then sags. The vector's length sets the reach: (-1, 0)
    // ends 34 to the left and 20 below the start. The plug is placed at the same end point, so
    // both formulas must change together.
    path.cubicTo(from + d * 14, from + d * 20 + QPointF(0, 16), from + d * 34 + QPointF(0, 20));
    // Without this the path would be filled with the brush left over from the last box.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour::cable, 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(path);
    const QPointF end = from + d * 34 + QPointF(0, 20);
    shadedRect(p, QRectF(end.x() - 4, end.y() - 3, 8, 6), colour::cable, 1);
}

// Motor on the axis behind the body; returns where its cable leaves.
QPointF motorInline(QPainter &p, double axisY, double h, MotorStyle style, double s)
{
    if (style == MotorStyle::AcServo) {
        // The servo ends at -2 and its flange spans -3 to 1, so the flange covers the joint and
        // the body drawn later at 0 covers the flange's edge. The cap reaches back to -60, which
        // is where the cable starts.
        const QRectF m(-48 * s, axisY - h / 2 - 3 * s, 46 * s, h + 6 * s);
        box(p, m, colour::motor, 6 * s);
        p.setPen(edgePen(colour::motor.darker(140), 0.8));
        for (double x = m.left() + 8 * s; x < m.right() - 4 * s; x += 5 * s)
            p.drawLine(QPointF(x, m.top() + 2 * s), QPointF(x, m.bottom() - 2 * s));
        const QRectF cap(m.left() - 12 * s, axisY - h / 2 + 1 * s, 13 * s, h - 2 * s);
        shadedRect(p, cap, colour::motor.lighter(125), 3 * s);
        box(p, QRectF(-3 * s, axisY - h / 2 - 4 * s, 4 * s, h + 8 * s), colour::bodyDark, 6 * s);
        return QPointF(cap.left(), axisY + h / 4);
    }
    const QRectF m(-32 * s, axisY - h / 2, 30 * s, h);
    box(p, m, colour::motor, 6 * s);
    box(p, QRectF(-3 * s, axisY - h / 2 - 2 * s, 4 * s, h + 4 * s), colour::bodyDark, 6 * s);
    shadedRect(p, QRectF(m.left() + 6 * s, axisY - h / 2 + 3 * s, 12 * s, 5 * s),
               colour::steel, 1);
    return QPointF(m.left(), axisY + h / 4);
}

// Motor folded back beside the body, above it (above = true) or below it.
QPointF motorParallel(QPainter &p, double bodyHeight, bool above, MotorStyle style, double s)
{
    const double mh = (style == MotorStyle::AcServo ? 24 : 20) * s;
    const double ml = (style == MotorStyle::AcServo ? 70 : 58) * s;
    // Above the body a gap of 4 stays free, below it 3. With s = 1, a servo and a body height of
    // 26, top is -26 - 24 - 4 = -54.
    const double top = above ? -bodyHeight - mh - 4 * s : 3 * s;
    // The housing spans motor and body together. In the example above it runs from -56 down to 0,
    // the underside of the body.
    const QRectF housing(-13 * s, above ? top - 2 * s : -bodyHeight, 14 * s,
                         bodyHeight + mh + 6 * s);
    const QRectF m(1 * s, top, ml, mh);
    box(p, m, colour::motor, 6 * s);
    if (style == MotorStyle::AcServo) {
        p.setPen(edgePen(colour::motor.darker(140), 0.8));
        for (double x = m.left() + 8 * s; x < m.right() - 12 * s; x += 5 * s)
            p.drawLine(QPointF(x, m.top() + 2 * s), QPointF(x, m.bottom() - 2 * s));
        shadedRect(p, QRectF(m.right() - 2 * s, m.top() + 3 * s, 10 * s, mh - 6 * s),
                   colour::motor.lighter(125), 3 * s);
    }
    box(p, housing, colour::bodyDark, 6 * s, 3 * s);
    return QPointF(m.right() + (style == MotorStyle::AcServo ? 8 : 0) * s, m.center().y());
}

Anchors drawRod(QPainter &p, const Look &look)
{
    const double s = look.size;
    const bool guided = look.kind == Kind::GuideRod;
    const double h = 26 * s;
    const double len = 80 * look.length * s;
    const double ext = 36 * s;
    // The guide block adds 9 to the height, and the output axis moves to the middle of the taller
    // front: -17.5 instead of -13 at size 1.
    const double top = guided ? -h - 9 * s : -h;
    const double axisY = guided ? top / 2 : -h / 2;
    QPointF cableStart;
    if (look.place == MotorPlace::Parallel)
        cableStart = motorParallel(p, h, true, look.motor, s);
    else
        cableStart = motorInline(p, -h / 2, h, look.motor, s);

    // Rods first, so the body covers their retracted part.
    const double d = 9 * s;
    if (guided) {
        for (double y : {top + 5 * s, -5 * s})
            shadedRect(p, QRectF(len - 30 * s, y - 2.5 * s, 30 * s + ext, 5 * s), colour::steel, 1);
    }
    shadedRect(p, QRectF(len - 4 * s, axisY - d / 2, ext + 4 * s, d), colour::accent, 1);

    box(p, QRectF(0, -h, len, h), colour::body, 6 * s);
    p.setPen(edgePen(colour::bodyDark, 0.8));
    p.drawLine(QPointF(10 * s, -h + 4 * s), QPointF(len - 14 * s, -h + 4 * s));
    box(p, QRectF(-1 * s, -h - 2 * s, 9 * s, h + 4 * s), colour::bodyDark, 6 * s);
    if (guided)
        box(p, QRectF(len - 42 * s, top, 42 * s, -top), colour::body, 6 * s);
    box(p, QRectF(len - 11 * s, top - 3 * s, 11 * s, -top + 6 * s), colour::bodyDark, 6 * s);

    Anchors a;
    a.bodyLength = len;
    a.bodyHeight = -top;
    if (guided) {
        const QRectF plate(len + ext, top - 5 * s, 9 * s, -top + 10 * s);
        box(p, plate, colour::accentDark, 6 * s);
        a.output = QPointF(plate.right(), axisY);
    } else {
        const QRectF end(len + ext, axisY - d * 0.8, 8 * s, d * 1.6);
        box(p, end, colour::accentDark, 6 * s);
        a.output = QPointF(end.right(), axisY);
    }
    // A rod has no carriage to mount on, so seat and output are the same point, at the outer face
    // of the end piece. At size and length 1 that is x = 80 + 36 + 8 = 124.
    a.seat = a.output;
    if (look.cable) {
        const bool folded = look.place == MotorPlace::Parallel;
        cable(p, cableStart, folded ? QPointF(1, -0.6) : QPointF(-1, 0));
    }
    return a;
}

Anchors drawSlider(QPainter &p, const Look &look)
{
    const double s = look.size;
    const bool belt = look.kind == Kind::Belt;
    // The first match wins: a low profile beats high rigidity, and both beat the belt height.
    const double h = (look.lowProfile ? 13 : look.highRigidity ? 25 : belt ? 18 : 20) * s;
    const double len = (belt ? 150 : 125) * look.length * s;
    QPointF cableStart;
    QPointF cableDir(-1, 0);
    if (belt && look.place == MotorPlace::Parallel) {
        const QRectF m(-6 * s, 6 * s, 18 * s, 30 * s);
        box(p, m, colour::motor, 6 * s);
        cableStart = QPointF(m.center().x(), m.bottom());
        cableDir = QPointF(-0.8, 0.2);
    } else if (look.place == MotorPlace::Parallel) {
        cableStart = motorParallel(p, h, false, look.motor, s);
        cableDir = QPointF(1, 0.1);
    } else {
        // A low-profile body is only 13 high, so the motor keeps at least 18 and sticks out evenly
        // above and below the axis.
        const double mh = std::max(h, 18 * s);
        p.save();
        p.translate(belt ? -10 * s : 0, 0);
        // The belt's pulley housing starts at -10, so the motor moves back by that much. The
        // translation affects only the drawing, so the returned point needs the same shift: the
        // cable is drawn after restore().
        cableStart = motorInline(p, -h / 2, mh, look.motor, s) + QPointF(belt ? -10 * s : 0, 0);
        p.restore();
    }

    box(p, QRectF(0, -h, len, h), colour::body, 6 * s);
    p.setPen(edgePen(colour::bodyDark, 0.8));
    p.drawLine(QPointF(8 * s, -h + 3 * s), QPointF(len - 8 * s, -h + 3 * s));
    if (look.highRigidity) {
        shadedRect(p, QRectF(8 * s, -h * 0.55, len - 16 * s, 4 * s), colour::steel, 1);
    }
    if (belt) {
        for (double x : {-10 * s, len - 12 * s}) {
            const QRectF housing(x, -h - 5 * s, 22 * s, h + 9 * s);
            box(p, housing, colour::bodyDark, 6 * s, 7 * s);
            p.setBrush(colour::steel);
            p.setPen(edgePen(colour::outline, 0.8));
            p.drawEllipse(housing.center() + QPointF(0, -2 * s), 5 * s, 5 * s);
        }
        p.setPen(QPen(colour::cable, 1.6 * s));
        p.drawLine(QPointF(1 * s, -h - 3.5 * s), QPointF(len - 1 * s, -h - 3.5 * s));
    } else {
        box(p, QRectF(-2 * s, -h - 3 * s, 9 * s, h + 3 * s), colour::bodyDark, 6 * s);
        box(p, QRectF(len - 7 * s, -h - 3 * s, 9 * s, h + 3 * s), colour::bodyDark, 6 * s);
    }
    if (look.cover)
        shadedRect(p, QRectF(12 * s, -h - 2.5 * s, len - 24 * s, 2.5 * s), colour::steel, 0.5);

    const double sw = (look.highRigidity ? 58 : belt ? 48 : 44) * s;
    const double sh = (look.lowProfile ? 8 : 12) * s;
    const double x0 = len * 0.42;
    // On a belt axis the slider sits 4 higher. Its lower edge is then at -h - 2, just past the
    // belt at -h - 3.5, so it hides the stretch of belt behind it.
    const QRectF slider(x0, -h - sh - (belt ? 4 * s : 0), sw, sh + 2 * s);
    box(p, slider, colour::accent, 6 * s);
    if (look.highRigidity || look.wide) {
        p.setBrush(colour::accentDark);
        p.setPen(Qt::NoPen);
        for (double fx : {0.2, 0.8})
            p.drawEllipse(QPointF(slider.left() + sw * fx, slider.top() + 3 * s), 1.6 * s, 1.6 * s);
    }
    if (look.cable)
        cable(p, cableStart, cableDir);

    Anchors a;
    a.bodyLength = len;
    // This is the body alone, without the slider. The table and rodless routines count up to the
    // top of their table instead.
    a.bodyHeight = h;
    a.seat = QPointF(slider.center().x(), slider.top());
    a.output = QPointF(slider.right(), slider.center().y());
    return a;
}

Anchors drawTable(QPainter &p, const Look &look)
{
    const double s = look.size;
    const double h = (look.wide ? 26 : 22) * s;
    const double len = 78 * look.length * s;
    const double t = (look.wide ? 14 : 10) * s;
    const double ext = 20 * s;
    const double lift = look.highRigidity ? 4 * s : 0;
    QPointF cableStart;
    QPointF cableDir(-1, 0);
    if (look.place == MotorPlace::Parallel) {
        cableStart = motorParallel(p, h, false, look.motor, s);
        cableDir = QPointF(1, 0.1);
    } else {
        cableStart = motorInline(p, -h / 2, h, look.motor, s);
    }
    box(p, QRectF(0, -h, len, h), colour::body, 6 * s);
    box(p, QRectF(-1 * s, -h - 1 * s, 8 * s, h + 1 * s), colour::bodyDark, 6 * s);
    p.setPen(edgePen(colour::bodyDark, 0.8));
    p.drawLine(QPointF(10 * s, -h * 0.45), QPointF(len - 6 * s, -h * 0.45));

    // The table sticks out 22 past the body. At size and length 1 the body ends at 78 and the
    // table runs from 24 to 100.
    const QRectF table(ext + 4 * s, -h - lift - t, len - 2 * s, t);
    if (look.highRigidity) {
        p.setPen(edgePen(colour::outline, 0.6));
        p.setBrush(colour::steel);
        // The rollers stop before the end of the body, since the table has nothing to roll on
        // beyond it. Their diameter equals lift, so they just fill the gap.
        for (double x = table.left() + 4 * s; x < len - 2 * s; x += 7 * s)
            p.drawEllipse(QPointF(x, -h - lift / 2), lift / 2, lift / 2);
    }
    box(p, table, colour::accent, 6 * s);
    if (look.wide) {
        p.setPen(edgePen(colour::accentDark, 1.0));
        for (double fx : {0.3, 0.7}) {
            const double x = table.left() + table.width() * fx;
            p.drawLine(QPointF(x - 2.5 * s, table.top()), QPointF(x - 2.5 * s, table.top() + 4 * s));
            p.drawLine(QPointF(x + 2.5 * s, table.top()), QPointF(x + 2.5 * s, table.top() + 4 * s));
        }
    }
    // The plate hangs from the table top down over 70 percent of the body height, so it ends at
    // -0.3 * h and does not reach the underside.
    const QRectF plate(table.right(), table.top(), 8 * s, t + lift + h * 0.7);
    box(p, plate, colour::accentDark, 6 * s);
    if (look.cable)
        cable(p, cableStart, cableDir);

    Anchors a;
    a.bodyLength = len;
    a.bodyHeight = h + lift + t;
    a.seat = QPointF(table.center().x(), table.top());
    a.output = QPointF(plate.right(), plate.center().y());
    return a;
}

// look.place has no effect here: the motor is drawn in line. The two blocks span 68 in total and
// the table 76, which leaves an overhang of 4 at each end.
Anchors drawRodless(QPainter &p, const Look &look)
{
    const double s = look.size;
    const double len = 140 * look.length * s;
    const QPointF cableStart = motorInline(p, -17 * s, 20 * s, look.motor, s);
    box(p, QRectF(0, -8 * s, len, 8 * s), colour::bodyDark, 6 * s);
    shadedRect(p, QRectF(10 * s, -14 * s, len - 20 * s, 6 * s), colour::steel, 1);
    box(p, QRectF(12 * s, -26 * s, len - 24 * s, 6 * s), colour::body, 6 * s, 1);
    box(p, QRectF(0, -28 * s, 12 * s, 28 * s), colour::bodyDark, 6 * s);
    box(p, QRectF(len - 12 * s, -28 * s, 12 * s, 28 * s), colour::bodyDark, 6 * s);
    const double x0 = len * 0.38;
    for (double dx : {0.0, 46.0})
        box(p, QRectF(x0 + dx * s, -22 * s, 22 * s, 8 * s), colour::accentDark, 6 * s, 1);
    const QRectF table(x0 - 4 * s, -34 * s, 76 * s, 12 * s);
    box(p, table, colour::accent, 6 * s);
    if (look.cable)
        cable(p, cableStart, QPointF(-1, 0));
    Anchors a;
    a.bodyLength = len;
    a.bodyHeight = 34 * s;
    a.seat = QPointF(table.center().x(), table.top());
    a.output = QPointF(table.right(), table.center().y());
    return a;
}

} // namespace

// The painter must be active and its origin placed by the caller. Antialiasing stays on and the
// pen and brush are left changed, so save the painter first if they matter. A kind outside the
// enum draws nothing and returns default anchors.
Anchors drawActuator(QPainter &p, const Look &look)
{
    p.setRenderHint(QPainter::Antialiasing);
    switch (look.kind) {
    case Kind::Rod:
    case Kind::GuideRod:
        return drawRod(p, look);
    case Kind::Slider:
    case Kind::Belt:
        return drawSlider(p, look);
    case Kind::Table:
        return drawTable(p, look);
    case Kind::Rodless:
        return drawRodless(p, look);
    }
    return {};
}

QPicture recordActuator(const Look &look, Anchors *anchors)
{
    QPicture picture;
    QPainter p(&picture);
    const Anchors a = drawActuator(p, look);
    // Ends the recording before the picture is returned. The anchors are in the picture's own
    // coordinates, so a caller that replays it elsewhere must shift them by the same amount; pass
    // null if they are not needed.
    p.end();
    if (anchors)
        *anchors = a;
    return picture;
}

} // namespace sketch
