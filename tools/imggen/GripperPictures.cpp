// Pictures of the gripper tool: the three series pictures of the condition page, and per series
// the gripping point and overhang (L, H), external and internal gripping, the external loads on
// the fingers, and the explanation picture opened from the condition page.
#include "DrawKit.h"
#include "PictureRegistry.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace gripperpictures {

using namespace imggen;

const QColor line(0x23, 0x4e, 0x7a);
const QColor accent(0xe0, 0x7a, 0x2f);
const QColor work(0x9b, 0xb7, 0xd4);

// The name is printed on the body and also begins the output file names, so changing it renames
// pictures. In the side view the scale applies to the body and the finger length, while finger
// thickness, finger gap and workpiece keep fixed sizes.
struct Series
{
    const char *name;
    int fingers; // 2 parallel, 3 three-finger
    double scale;
};
// drawGrippers picks entries 0, 2 and 3 by index for the condition page pictures, so a new series
// belongs at the end.
const Series kSeries[] = {{"RUVM", 2, 1.0}, {"RUVMG", 2, 1.15}, {"RUVT", 3, 1.0},
                          {"RUVN", 2, 0.8}};

void arrow(QPainter &p, const QPointF &from, const QPointF &to, const QColor &colour)
{
    p.setPen(QPen(colour, 2.0));
    p.drawLine(from, to);
    const QPointF d = to - from;
    const double len = std::hypot(d.x(), d.y());
    // Both points coincide, so there is no direction for a head and the division below would be by
    // zero.
    if (len <= 0)
        return;
    // u runs along the arrow and n across it. For an arrow ending at (0, -50) and pointing up, u
    // is (0, -1) and n is (1, 0), which puts the head's rear corners at (4.5, -41) and (-4.5,
    // -41).
    const QPointF u = d / len, n(-u.y(), u.x());
    QPainterPath head;
    head.moveTo(to);
    head.lineTo(to - u * 9 + n * 4.5);
    head.lineTo(to - u * 9 - n * 4.5);
    head.closeSubpath();
    p.fillPath(head, colour);
}

void dimension(QPainter &p, double x1, double x2, double y, const QString &label)
{
    // Two arrows start at the middle and point outwards, so the ends may come in either order; the
    // label box sorts them with min and fabs.
    arrow(p, QPointF((x1 + x2) / 2, y), QPointF(x1, y), pal::ink());
    arrow(p, QPointF((x1 + x2) / 2, y), QPointF(x2, y), pal::ink());
    drawText(p, QRectF(std::min(x1, x2), y - 22, std::fabs(x2 - x1), 18), label, 14, pal::ink(),
             true);
}

// The gripper seen from the side, fingers pointing right: body, finger pair, workpiece at L.
void sideView(QPainter &p, const QRectF &area, const Series &s, bool internal, bool overhang)
{
    const double bodyW = 90 * s.scale, bodyH = 110 * s.scale;
    const QRectF body(area.left() + 20, area.center().y() - bodyH / 2, bodyW, bodyH);
    p.setPen(QPen(line, 1.6));
    p.setBrush(pal::slate200());
    p.drawRoundedRect(body, 6, 6);
    drawText(p, body, QLatin1String(s.name), 13, line, true);
    const double fingerLen = 120 * s.scale;
    // Distance of each finger's centre line from the axis. External: the inner faces lie at 46 - 7
    // = 39, just outside the workpiece's half height of 38. Internal: the outer faces lie at 26 +
    // 7 = 33, slightly past the hole's half height of 28, and the ring painted afterwards covers
    // the excess, so the fingers appear to touch the inside.
    const double gap = internal ? 26 : 46;
    for (int side : {-1, 1}) {
        const QRectF finger(body.right(), body.center().y() + side * gap - 7, fingerLen, 14);
        p.setBrush(pal::slate400());
        p.drawRect(finger);
    }
    // The workpiece is centred at 70 % of the finger length, and L ends on that same x. At scale 1
    // this is 84 px from the body's face.
    const double lx = body.right() + fingerLen * 0.7;
    QRectF piece = internal ? QRectF(lx - 30, body.center().y() - 60, 60, 120)
                            : QRectF(lx - 22, body.center().y() - 38, 44, 76);
    p.setBrush(work);
    p.setPen(QPen(line, 1.2));
    if (internal) {
        QPainterPath ring;
        ring.addRect(piece);
        // The path's default odd-even fill turns the inner rectangle into a hole, through which
        // the fingers drawn before it remain visible.
        ring.addRect(piece.adjusted(8, 32, -8, -32));
        p.drawPath(ring);
    } else {
        p.drawRect(piece);
    }
    const double y = body.bottom() + 26;
    dimension(p, body.right(), lx, y, QStringLiteral("L"));
    if (overhang) {
        const double hy = piece.top() - 10;
        arrow(p, QPointF(lx + 60, body.center().y()), QPointF(lx + 60, hy), accent);
        drawText(p, QRectF(lx + 66, hy, 30, 18), QStringLiteral("H"), 14, accent, true);
    }
}

QImage seriesPicture(const Series &s)
{
    QImage image = canvas(150, 110, pal::white());
    QPainter p(&image);
    beginDrawing(p);
    // The body is centred on x = 75 with its top fixed at 20, so a larger series grows sideways
    // and downwards only.
    const double w = 70 * s.scale, h = 54 * s.scale;
    drawGripper(p, QRectF(75 - w / 2, 20, w, h));
    if (s.fingers == 3)
        // A count, not a word: the picture serves every language.
        drawText(p, QRectF(4, 2, 70, 16), QStringLiteral("\u00d73"), 12, pal::slate700(), true,
                 Qt::AlignLeft | Qt::AlignVCenter);
    return image;
}

QImage explanation(const Series &s, int width, int height, bool internal, bool overhang,
                   const QString &caption)
{
    // The side view needs about 400 px: smaller pictures are drawn at that size and reduced.
    const double factor = std::min(1.0, std::min(width / 400.0, height / 220.0));
    // For 194 x 160 the factor is min(0.485, 0.727) = 0.485, giving a drawing about 400 px wide.
    // For 824 x 556 it is capped at 1, so large pictures are drawn directly at full size.
    const int w = int(width / factor), h = int(height / factor);
    QImage image = canvas(w, h, pal::white());
    {
        // The inner block ends the painter before the image is scaled or returned.
        QPainter p(&image);
        beginDrawing(p);
        sideView(p, QRectF(0, 20, w, h - 40), s, internal, overhang);
        // The type is enlarged to make up for the later reduction, but to no more than 12 / 0.6 =
        // 20 px.
        drawText(p, QRectF(0, h - 24, w, 20), caption, 12 / std::max(factor, 0.6),
                 pal::slate700());
    }
    // Rounding w and h down can shift the proportions slightly, so the aspect ratio is ignored to
    // hit the requested size exactly.
    return factor < 1.0 ? image.scaled(width, height, Qt::IgnoreAspectRatio,
                                       Qt::SmoothTransformation)
                        : image;
}

QImage loadsPicture(const Series &s)
{
    QImage image = canvas(396, 260, pal::white());
    QPainter p(&image);
    beginDrawing(p);
    sideView(p, QRectF(0, 10, 396, 230), s, false, false);
    // A fixed point that does not follow the scale. It clears the fingers of the series drawn
    // here, which end at x = 230 for scale 1 and 261.5 for scale 1.15.
    const QPointF tip(300, 130);
    arrow(p, tip + QPointF(0, -70), tip + QPointF(0, -20), accent);
    drawText(p, QRectF(tip.x() + 6, tip.y() - 80, 40, 18), QStringLiteral("Fv"), 13, accent, true);
    const std::pair<const char *, double> moments[] = {{"Mp", -30}, {"My", 0}, {"Mr", 30}};
    for (auto [name, dy] : moments) {
        p.setPen(QPen(line, 1.6));
        p.setBrush(Qt::NoBrush);
        const QRectF arc(tip.x() + 30, tip.y() + dy - 10, 26, 20);
        // Starts at 30 degrees and sweeps 300, in Qt's sixteenths of a degree, leaving the gap on
        // the right, towards the label.
        p.drawArc(arc, 30 * 16, 300 * 16);
        drawText(p, QRectF(arc.right() + 4, arc.top(), 40, 18), QLatin1String(name), 12, line,
                 true);
    }
    return image;
}

bool drawGrippers(const QDir &out)
{
    bool ok = saveBmp(seriesPicture(kSeries[0]), out, QStringLiteral("RUVM_1"))
              && saveBmp(seriesPicture(kSeries[2]), out, QStringLiteral("ImgF"))
              && saveBmp(seriesPicture(kSeries[3]), out, QStringLiteral("ImgS"));
    for (const Series &s : kSeries) {
        const QString n = QLatin1String(s.name);
        const bool overhang = n != QLatin1String("RUVN");
        // Once a write has failed, ok stays false and the short circuit skips all further drawing
        // and saving, although the loop still runs through the remaining series.
        ok = ok
             // Pictures shown in every language carry no words; the form names them.
             && saveBmp(explanation(s, 396, 220, false, overhang, QString()), out,
                        n + QStringLiteral("_2"))
             && saveBmp(explanation(s, 194, 160, false, false, QString()), out,
                        n + QStringLiteral("_3_External"))
             && saveBmp(explanation(s, 194, 160, true, false, QString()), out,
                        n + QStringLiteral("_3_Internal"))
             && saveBmp(explanation(s, 824, 556, false, overhang,
                                    QStringLiteral("L is measured from the finger mounting face; "
                                                   "H from the finger axis to the centre of "
                                                   "gravity.")),
                        out, n + QStringLiteral("_2_English"))
             && saveBmp(explanation(s, 824, 556, false, overhang, QString()), out,
                        n + QStringLiteral("_2_Japanese"));
        // The same flag that adds H to the side view also decides on this file, so RUVN gets five
        // pictures here and the others six.
        if (overhang)
            ok = ok && saveBmp(loadsPicture(s), out, n + QStringLiteral("_4"));
    }
    return ok;
}

} // namespace gripperpictures

KOVA_PICTURE_FAMILY(GripperPictures, gripperpictures::drawGrippers);
