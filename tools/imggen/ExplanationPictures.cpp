// Explanation pictures of the actuator tool: what A and B of the duty-ratio dialog mean
// (Duty_<language>, and Duty_<language>_16_17 for the types that count the running time),
// and the motion of positioning and pushing on the result page (Position_, Press_).
#include "DrawKit.h"
#include "PictureRegistry.h"

#include <QPainter>
#include <QPainterPath>

namespace explanationpictures {

using namespace imggen;

// Used for block outlines and the speed curve; accent fills the working blocks and colours the
// speed labels.
const QColor line(0x23, 0x4e, 0x7a);
const QColor accent(0xe0, 0x7a, 0x2f);

// Needs x1 < x2, because the label box takes x2 - x1 as its width and the heads are built inwards
// from both ends. The pen is left changed, so a caller sets its own before drawing further lines.
void arrowBetween(QPainter &p, double x1, double x2, double y, const QString &label)
{
    p.setPen(QPen(pal::ink(), 1.4));
    p.drawLine(QPointF(x1, y), QPointF(x2, y));
    // dir points from each end towards the middle, so a tip touches its limit exactly and the
    // head's base lies 8 px inside.
    for (const auto &[x, dir] : {std::pair{x1, 1.0}, std::pair{x2, -1.0}}) {
        QPainterPath head;
        head.moveTo(x, y);
        head.lineTo(x + dir * 8, y - 4);
        head.lineTo(x + dir * 8, y + 4);
        head.closeSubpath();
        p.fillPath(head, pal::ink());
    }
    drawText(p, QRectF(x1, y - 22, x2 - x1, 18), label, 13, pal::ink(), true);
}

// Working blocks along a time line: A is the working part of each cycle B.
QImage dutyPicture(const QString &aText)
{
    QImage image = canvas(380, 150, pal::white());
    QPainter p(&image);
    beginDrawing(p);
    const double base = 110;
    p.setPen(QPen(pal::slate400(), 1.2));
    p.drawLine(QPointF(14, base), QPointF(366, base));
    for (int cycle = 0; cycle < 2; ++cycle) {
        // Cycles repeat every 170 px and each block is 90 px wide, so the blocks start at x = 24
        // and 194.
        const double x = 24 + cycle * 170;
        p.fillRect(QRectF(x, base - 40, 90, 40), accent);
        p.setPen(QPen(line, 1.2));
        p.drawRect(QRectF(x, base - 40, 90, 40));
    }
    // These ends repeat the block geometry above: A runs from 24 to 114, the width of one block,
    // and B from 24 to 194, from one block start to the next. Change them together with the
    // offsets in the loop. A's arrow sits below the axis and B's above the blocks, so their labels
    // stay apart.
    arrowBetween(p, 24, 114, base + 22, aText);
    arrowBetween(p, 24, 194, 36, QStringLiteral("B"));
    drawText(p, QRectF(200, 122, 170, 20), QStringLiteral("Duty = A / B x 100 %"), 12,
             pal::slate700(), false);
    return image;
}

// Speed over time: acceleration, constant speed, deceleration, and for pushing a slow last part.
QImage motionPicture(bool pushing)
{
    QImage image = canvas(396, 300, pal::white());
    QPainter p(&image);
    beginDrawing(p);
    const QRectF area(40, 30, 330, 220);
    p.setPen(QPen(pal::slate400(), 1.2));
    p.drawLine(area.bottomLeft(), area.bottomRight());
    p.drawLine(area.bottomLeft(), area.topLeft());
    QPainterPath speed;
    const double y0 = area.bottom();
    const double top = area.top() + 30;
    // With the area at 40 to 370 by 30 to 250, the curve climbs from (40, 250) to (100, 60) and
    // stays level until x = 240.
    speed.moveTo(area.left(), y0);
    speed.lineTo(area.left() + 60, top);
    speed.lineTo(area.left() + 200, top);
    // Pushing slows only to y = 200, holds that speed from x = 280 to 360 and then drops straight
    // to the axis. Otherwise the curve falls directly to the axis at x = 300.
    if (pushing) {
        const double slow = y0 - 50;
        speed.lineTo(area.left() + 240, slow);
        speed.lineTo(area.right() - 10, slow);
        speed.lineTo(area.right() - 10, y0);
    } else {
        speed.lineTo(area.left() + 260, y0);
    }
    p.setPen(QPen(line, 3));
    // The painter still has its default empty brush here, so the open curve is stroked and not
    // filled.
    p.drawPath(speed);
    const QStringList labels = pushing ? QStringList{QStringLiteral("T1"), QStringLiteral("T2"),
                                                     QStringLiteral("T3"), QStringLiteral("T5")}
                                       : QStringList{QStringLiteral("T1"), QStringLiteral("T2"),
                                                     QStringLiteral("T3")};
    // Label i is centred between marks i and i + 1, so there must be one more mark than labels.
    // The marks repeat the corners of the curve: for pushing 40, 100, 240, 280 and 360, which puts
    // T5 under the slow part. Without pushing there are three labels and the last mark is not
    // read.
    const double marks[] = {area.left(), area.left() + 60, area.left() + 200,
                            pushing ? area.left() + 240 : area.left() + 260, area.right() - 10};
    for (int i = 0; i < labels.size(); ++i)
        drawText(p, QRectF(marks[i], y0 + 6, marks[i + 1] - marks[i], 18), labels.at(i), 13,
                 pal::ink(), true);
    drawText(p, QRectF(area.left() + 60, top - 24, 140, 18), QStringLiteral("V"), 13, accent, true);
    if (pushing)
        drawText(p, QRectF(area.left() + 240, y0 - 74, 120, 18), QStringLiteral("vp"), 13, accent,
                 true);
    drawText(p, QRectF(area.right() - 80, y0 + 24, 80, 18), QStringLiteral("t"), 12,
             pal::slate700(), false);
    return image;
}

bool drawExplanations(const QDir &out)
{
    // One set per shipped language; only the running-time label has words in it.
    const struct
    {
        const char *language;
        const char *running;
    } sets[] = {{"English", "A (running)"}, {"Japanese", "A (稼働)"}};
    for (const auto &set : sets) {
        const QString language = QLatin1String(set.language);
        // The tests run in order and stop at the first failed write, leaving files already written
        // in place. A full run gives four files per language, such as Duty_English_16_17.bmp and
        // Press_English.bmp.
        if (!saveBmp(dutyPicture(QStringLiteral("A")), out, QStringLiteral("Duty_") + language)
            || !saveBmp(dutyPicture(QString::fromUtf8(set.running)), out,
                        QStringLiteral("Duty_") + language + QStringLiteral("_16_17"))
            || !saveBmp(motionPicture(false), out, QStringLiteral("Position_") + language)
            || !saveBmp(motionPicture(true), out, QStringLiteral("Press_") + language))
            return false;
    }
    return true;
}

} // namespace explanationpictures

KOVA_PICTURE_FAMILY(ExplanationPictures, explanationpictures::drawExplanations);
