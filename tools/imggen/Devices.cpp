/*
 * Paints the devices that appear in the pictures: controllers of five kinds, a laptop, a teaching
 * box, a power supply and a PLC. Each fills a rectangle given by the caller, with most measures
 * taken as fractions of it so that one routine serves several sizes. drawController sends an
 * open-frame device to its own routine; for the others it paints housing, panel and lamps, lets
 * controllerFront add the details of the kind, and puts the code on last. The helpers set the
 * painter's pen and brush and do not restore them, so code that goes on drawing after a helper
 * must set its own again.
 */
#include "DrawKit.h"

#include <QLinearGradient>

namespace imggen {

namespace {

// The gradient is fixed to the coordinates of r and not to the shape painted with it. A shape
// covering only part of r shows only that part of the colour range.
QLinearGradient housing(const QRectF &r, const QColor &top, const QColor &bottom)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    return g;
}

void drawFins(QPainter &p, const QRectF &area, int count)
{
    p.setPen(QPen(pal::slate900(), 1.0));
    p.setBrush(pal::slate600());
    // Fins and gaps are equally wide, and there is one gap fewer than fins. Seven fins divide the
    // area into 13 parts, and the last one ends exactly at the right edge.
    const double w = area.width() / (2 * count - 1);
    for (int i = 0; i < count; ++i)
        p.drawRect(QRectF(area.left() + 2 * i * w, area.top(), w, area.height()));
}

void drawLed(QPainter &p, const QPointF &at, const QColor &colour, double r)
{
    // The rim is a darker shade of the lamp's own colour, so one parameter is enough for any lamp.
    p.setPen(QPen(colour.darker(170), 0.8));
    p.setBrush(colour);
    p.drawEllipse(at, r, r);
}

void drawDisplay(QPainter &p, const QRectF &area, const QString &digits)
{
    p.setPen(QPen(pal::slate900(), 1.0));
    p.setBrush(QColor(0x10, 0x16, 0x1d));
    p.drawRoundedRect(area, 2, 2);
    drawText(p, area, digits, area.height() * 0.62, QColor(0x7f, 0xd6, 0x9a), true);
}

void drawConnectors(QPainter &p, const QRectF &row, int count)
{
    // Sockets are one width wide with half a width between them. Two sockets need 2.5 widths, and
    // a single one fills the whole row.
    const double w = row.width() / (count * 1.5 - 0.5);
    for (int i = 0; i < count; ++i) {
        const QRectF c(row.left() + i * 1.5 * w, row.top(), w, row.height());
        p.setPen(QPen(pal::slate900(), 1.0));
        p.setBrush(pal::slate900());
        p.drawRoundedRect(c, 1.5, 1.5);
        p.setPen(Qt::NoPen);
        p.setBrush(pal::metalDark());
        // Four contacts, each a tenth of the socket wide. The last ends at 0.85 of the width, so
        // the margin is 0.15 on both sides.
        for (int k = 0; k < 4; ++k)
            p.drawRect(QRectF(c.left() + c.width() * (0.15 + 0.2 * k), c.center().y() - 1.5, c.width() * 0.1, 3));
    }
}

void drawTerminalRow(QPainter &p, const QRectF &row, int count)
{
    p.setPen(QPen(pal::slate900(), 1.0));
    p.setBrush(QColor(0x3f, 0x9b, 0x62));
    p.drawRect(row);
    const double step = row.width() / count;
    p.setBrush(pal::metalLight());
    // Each screw sits in the middle of its step. Its radius depends on the width alone, so a row
    // lower than 0.56 of a step would let the screws stick out above and below.
    for (int i = 0; i < count; ++i)
        p.drawEllipse(QPointF(row.left() + step * (i + 0.5), row.center().y()), step * 0.28, step * 0.28);
}

void drawLabelStrip(QPainter &p, const QRectF &strip, const QString &code)
{
    p.setPen(Qt::NoPen);
    p.setBrush(pal::white());
    p.drawRoundedRect(strip, 2, 2);
    p.setBrush(pal::steel500());
    p.drawRect(QRectF(strip.left(), strip.top(), 3, strip.height()));
    drawText(p, strip, code, strip.height() * 0.6, pal::ink(), true);
}

// The point o is the corner of the whole housing, not of the inset panel, and w and h are the
// housing's size. The details have to stay between the lamps at 0.18 of the height and the label
// strip, which begins at 0.84.
void standardFront(QPainter &p, const QPointF &o, double w, double h)
{
    drawDisplay(p, QRectF(o + QPointF(w * 0.15, h * 0.27), QSizeF(w * 0.7, h * 0.13)), QStringLiteral("0.00"));
    p.setPen(QPen(pal::slate900(), 1.0));
    p.setBrush(pal::slate400());
    // The fourth key ends at 0.15 + 0.57 + 0.13 = 0.85 of the width, in line with the right edge
    // of the display above.
    for (int i = 0; i < 4; ++i)
        p.drawRoundedRect(QRectF(o + QPointF(w * (0.15 + 0.19 * i), h * 0.44), QSizeF(w * 0.13, h * 0.05)), 1.5, 1.5);
    drawConnectors(p, QRectF(o + QPointF(w * 0.15, h * 0.56), QSizeF(w * 0.7, h * 0.08)), 2);
    drawConnectors(p, QRectF(o + QPointF(w * 0.15, h * 0.68), QSizeF(w * 0.7, h * 0.08)), 2);
}

void compactFront(QPainter &p, const QPointF &o, double w, double h)
{
    drawConnectors(p, QRectF(o + QPointF(w * 0.2, h * 0.4), QSizeF(w * 0.6, h * 0.1)), 1);
    drawConnectors(p, QRectF(o + QPointF(w * 0.2, h * 0.56), QSizeF(w * 0.6, h * 0.1)), 1);
}

void dinRailFront(QPainter &p, const QPointF &o, double w, double h)
{
    // The upper terminals end at 0.14 of the height, just above the lamps drawController has
    // already painted; the lower ones end at 0.78, above the label strip.
    drawTerminalRow(p, QRectF(o + QPointF(w * 0.12, h * 0.06), QSizeF(w * 0.76, h * 0.08)), 6);
    drawTerminalRow(p, QRectF(o + QPointF(w * 0.12, h * 0.7), QSizeF(w * 0.76, h * 0.08)), 6);
    drawConnectors(p, QRectF(o + QPointF(w * 0.2, h * 0.4), QSizeF(w * 0.6, h * 0.1)), 1);
}

// Two network ports with their link lamps and two address switches.
void networkFront(QPainter &p, const QPointF &o, double w, double h)
{
    for (int i = 0; i < 2; ++i) {
        // The ports cover 0.17 to 0.47 and 0.53 to 0.83 of the width, which leaves equal margins
        // on both sides.
        const QRectF port(o + QPointF(w * (0.17 + 0.36 * i), h * 0.3), QSizeF(w * 0.3, h * 0.12));
        p.setPen(QPen(pal::slate900(), 1.0));
        p.setBrush(pal::slate900());
        p.drawRoundedRect(port, 1.5, 1.5);
        drawLed(p, port.topLeft() + QPointF(4, 4), pal::signalGreen(), 2);
        drawLed(p, port.topRight() + QPointF(-4, 4), pal::amber(), 2);
        // At 0.32 and 0.68 of the width each switch is centred below its port.
        const QPointF knob = o + QPointF(w * (0.32 + 0.36 * i), h * 0.53);
        // Needed again because the lamps have just changed the pen and brush.
        p.setPen(QPen(pal::slate900(), 1.0));
        p.setBrush(pal::metalLight());
        p.drawEllipse(knob, w * 0.08, w * 0.08);
        // The pointer goes 0.05 of the width right and up, about 0.07 in length, and so stays
        // inside the knob's radius of 0.08.
        p.drawLine(knob, knob + QPointF(w * 0.05, -w * 0.05));
    }
    drawConnectors(p, QRectF(o + QPointF(w * 0.15, h * 0.66), QSizeF(w * 0.7, h * 0.08)), 2);
}

void controllerFront(QPainter &p, const QRectF &box, ControllerKind kind)
{
    const QPointF o = box.topLeft();
    switch (kind) {
    case ControllerKind::Standard: return standardFront(p, o, box.width(), box.height());
    case ControllerKind::Compact: return compactFront(p, o, box.width(), box.height());
    case ControllerKind::DinRail: return dinRailFront(p, o, box.width(), box.height());
    case ControllerKind::Network: return networkFront(p, o, box.width(), box.height());
    // drawController never gets here with this kind, as it hands it to drawOpenFrame first. The
    // case keeps the switch complete.
    case ControllerKind::OpenFrame: return;
    }
}

// A bare board without housing, fins or panel, so it does not use the common steps in
// drawController. It has to draw its own lamp, connectors and label.
void drawOpenFrame(QPainter &p, const QRectF &box, const QString &code)
{
    p.setPen(QPen(pal::slate900(), 1.2));
    p.setBrush(housing(box, QColor(0x2d, 0x5b, 0x4a), QColor(0x1f, 0x43, 0x36)));
    p.drawRoundedRect(box, 3, 3);
    p.setBrush(pal::metal());
    // The holes are a fixed 7 in from the corners whatever the size of the board.
    for (const QPointF &c : {box.topLeft() + QPointF(7, 7), box.topRight() + QPointF(-7, 7),
                             box.bottomLeft() + QPointF(7, -7), box.bottomRight() + QPointF(-7, -7)})
        p.drawEllipse(c, 3, 3);
    const double w = box.width();
    const double h = box.height();
    p.setBrush(pal::slate900());
    // Both sides are taken from the width, which keeps the chip square on a board of any shape.
    p.drawRect(QRectF(box.topLeft() + QPointF(w * 0.2, h * 0.22), QSizeF(w * 0.3, w * 0.3)));
    p.drawRect(QRectF(box.topLeft() + QPointF(w * 0.58, h * 0.25), QSizeF(w * 0.2, h * 0.1)));
    p.setBrush(pal::metalDark());
    p.drawEllipse(box.topLeft() + QPointF(w * 0.68, h * 0.47), w * 0.08, w * 0.08);
    drawConnectors(p, QRectF(box.topLeft() + QPointF(w * 0.15, h * 0.66), QSizeF(w * 0.7, h * 0.08)), 2);
    drawLed(p, box.topLeft() + QPointF(w * 0.22, h * 0.56), pal::signalGreen(), 3);
    drawLabelStrip(p, QRectF(box.left() + w * 0.12, box.bottom() - h * 0.16, w * 0.76, h * 0.09), code);
}

} // namespace

void drawController(QPainter &p, const QRectF &box, ControllerKind kind, const QString &code)
{
    // Has to come before the housing is painted, because the open frame fills the same box with a
    // board of its own.
    if (kind == ControllerKind::OpenFrame)
        return drawOpenFrame(p, box, code);
    const double w = box.width();
    const double h = box.height();
    p.setPen(QPen(pal::slate900(), 1.4));
    p.setBrush(housing(box, pal::slate700(), pal::slate800()));
    p.drawRoundedRect(box, 5, 5);
    // The fins begin 0.04 of the height above the box, so these two kinds reach beyond the given
    // rectangle: almost 7 for a height of 172. They end 0.02 inside it, before the front panel
    // starts.
    if (kind == ControllerKind::Standard || kind == ControllerKind::Network)
        drawFins(p, QRectF(box.left() + w * 0.1, box.top() - h * 0.04, w * 0.8, h * 0.06), 7);
    // A lighter front panel inset in the housing.
    const QRectF front = box.adjusted(w * 0.07, h * 0.04, -w * 0.07, -h * 0.04);
    p.setPen(QPen(QColor(255, 255, 255, 30), 1.0));
    p.setBrush(housing(front, pal::slate600(), pal::slate700()));
    p.drawRoundedRect(front, 3, 3);
    // The lamps grow with the device but keep a radius of at least 2, which takes effect below a
    // width of about 57.
    drawLed(p, box.topLeft() + QPointF(w * 0.2, h * 0.18), pal::signalGreen(), qMax(2.0, w * 0.035));
    drawLed(p, box.topLeft() + QPointF(w * 0.34, h * 0.18), pal::amber(), qMax(2.0, w * 0.035));
    // Painted after the panel, which would otherwise cover the connectors and displays.
    controllerFront(p, box, kind);
    drawLabelStrip(p, QRectF(box.left() + w * 0.12, box.bottom() - h * 0.16, w * 0.76, h * 0.09), code);
}

void drawLaptop(QPainter &p, const QRectF &a)
{
    // The lid takes the upper 72 percent of the area and 80 percent of its width; the base fills
    // the rest.
    const QRectF lid(a.left() + a.width() * 0.1, a.top(), a.width() * 0.8, a.height() * 0.72);
    p.setPen(QPen(pal::slate900(), 1.4));
    p.setBrush(pal::slate700());
    p.drawRoundedRect(lid, 5, 5);
    const QRectF screen = lid.adjusted(6, 6, -6, -8);
    p.setPen(Qt::NoPen);
    p.setBrush(pal::paper());
    p.drawRect(screen);
    p.setBrush(pal::slate800());
    p.drawRect(QRectF(screen.topLeft(), QSizeF(screen.width(), screen.height() * 0.16)));
    p.setBrush(pal::steel500());
    p.drawRect(QRectF(screen.left(), screen.top() + screen.height() * 0.16, screen.width(), 1.5));
    p.setBrush(pal::steel300());
    // Three lines of decreasing length. They start at 0.3 of the screen height and the last ends
    // at 0.8, level with the block on the right.
    for (int i = 0; i < 3; ++i)
        p.drawRoundedRect(QRectF(screen.left() + 5, screen.top() + screen.height() * (0.3 + 0.2 * i),
                                 screen.width() * (0.5 - 0.1 * i), screen.height() * 0.1), 1, 1);
    p.setBrush(pal::steel500());
    p.drawRoundedRect(QRectF(screen.right() - screen.width() * 0.32, screen.top() + screen.height() * 0.3,
                             screen.width() * 0.26, screen.height() * 0.5), 2, 2);
    // The base widens from the lid's lower edge to the full width of the area, which makes it look
    // tilted towards the viewer. The two curves round its front corners by 3.
    QPainterPath base;
    base.moveTo(lid.left(), lid.bottom());
    base.lineTo(lid.right(), lid.bottom());
    base.lineTo(a.right(), a.bottom() - 3);
    base.quadTo(a.right(), a.bottom(), a.right() - 3, a.bottom());
    base.lineTo(a.left() + 3, a.bottom());
    base.quadTo(a.left(), a.bottom(), a.left(), a.bottom() - 3);
    base.closeSubpath();
    p.setPen(QPen(pal::slate900(), 1.4));
    // The gradient spans the whole area while the base covers only its lowest 28 percent, so the
    // base shows just the darker end.
    p.setBrush(housing(a, pal::metal(), pal::metalDark()));
    p.drawPath(base);
}

void drawTeachingBox(QPainter &p, const QRectF &a)
{
    p.setPen(QPen(pal::slate900(), 1.4));
    p.setBrush(housing(a, pal::slate600(), pal::slate800()));
    p.drawRoundedRect(a, a.width() * 0.15, a.width() * 0.15);
    const double w = a.width();
    drawLed(p, QPointF(a.right() - w * 0.2, a.top() + w * 0.18), pal::alert(), w * 0.1);
    const QRectF screen(a.left() + w * 0.14, a.top() + w * 0.34, w * 0.72, a.height() * 0.22);
    p.setPen(QPen(pal::slate900(), 1.0));
    p.setBrush(QColor(0xd8, 0xe6, 0xd8));
    p.drawRoundedRect(screen, 2, 2);
    p.setPen(QPen(QColor(0x4a, 0x60, 0x4a), 1.0));
    // Each line is 8 shorter than the one above, like lines of text of different length.
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(screen.left() + 4, screen.top() + screen.height() * (0.3 + 0.22 * i)),
                   QPointF(screen.right() - 4 - 8 * i, screen.top() + screen.height() * (0.3 + 0.22 * i)));
    const double keyTop = screen.bottom() + a.height() * 0.05;
    const double keyW = w * 0.18;
    // The space between the screen and the lower margin is shared by four rows, each giving up 3
    // for the gap. A box of 60 x 110 gets keys about 9.7 high. The box must be tall enough for
    // this to stay positive.
    const double keyH = (a.bottom() - keyTop - w * 0.15) / 4 - 3;
    p.setPen(QPen(pal::slate900(), 0.8));
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 3; ++c) {
            p.setBrush(r == 0 ? pal::steel400() : pal::slate200());
            // Three keys and two gaps take 0.54 + 0.18 = 0.72 of the width, the same as the
            // screen, so the keypad lines up with it.
            p.drawRoundedRect(QRectF(a.left() + w * 0.14 + c * (keyW + w * 0.09), keyTop + r * (keyH + 3),
                                     keyW, keyH), 1.5, 1.5);
        }
    }
}

void drawPowerSupply(QPainter &p, const QRectF &a, const QString &text)
{
    p.setPen(QPen(pal::slate600(), 1.2));
    QLinearGradient g(a.topLeft(), a.bottomLeft());
    g.setColorAt(0, pal::metalLight());
    g.setColorAt(1, pal::metal());
    p.setBrush(g);
    p.drawRoundedRect(a, 3, 3);
    p.setPen(QPen(pal::metalDark(), 1.4, Qt::SolidLine, Qt::RoundCap));
    // The last slot is at 0.47 of the width, so all six stay clear of the text, which has the
    // right half to itself.
    for (int i = 0; i < 6; ++i) {
        const double x = a.left() + a.width() * (0.12 + 0.07 * i);
        p.drawLine(QPointF(x, a.top() + a.height() * 0.2), QPointF(x, a.top() + a.height() * 0.8));
    }
    drawLed(p, QPointF(a.right() - 10, a.top() + 10), pal::signalGreen(), 2.5);
    drawText(p, QRectF(a.left() + a.width() * 0.5, a.top(), a.width() * 0.5, a.height()), text,
             11, pal::ink(), true);
}

void drawPlc(QPainter &p, const QRectF &a, const QString &text)
{
    const double moduleW = a.width() / 5;
    for (int i = 0; i < 5; ++i) {
        // Each module is 1 narrower than its share, which leaves a thin gap to the next.
        const QRectF m(a.left() + i * moduleW, a.top(), moduleW - 1, a.height());
        p.setPen(QPen(pal::slate900(), 1.0));
        p.setBrush(i == 0 ? housing(m, pal::steel500(), pal::steel700()) : housing(m, pal::slate200(), pal::metal()));
        p.drawRoundedRect(m, 2, 2);
        // The test on i leaves the first module without lamps, as it carries the text. The lamps
        // are a fixed 6 apart and reach almost 28 below the top, so a lower PLC would have them
        // outside its modules.
        for (int k = 0; k < 4 && i > 0; ++k)
            drawLed(p, QPointF(m.center().x(), m.top() + 8 + k * 6), k % 2 ? pal::signalGreen() : pal::amber(), 1.6);
    }
    // Comes after the loop so that the first module does not cover it. The text has only that
    // module's width, a fifth of the area, and its white needs the darker colour the module is
    // given.
    drawText(p, QRectF(a.left(), a.bottom() - 16, moduleW, 14), text, 9, pal::white(), true);
}

} // namespace imggen
