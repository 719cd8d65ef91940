// The pictures of the rotary table tool: motion types, table types, load drawings for each
// friction, centre-of-gravity and mounting case, the motion explanations and the shapes of the
// moment-of-inertia calculator.
#include "PictureRegistry.h"
#include "SketchKit.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace rotarypictures {

using namespace sketch;

const QColor kText(0x2e, 0x43, 0x57);
// kSpeed draws the speed curve and kAngle the rotation arrows, so a colour means the same thing in
// each picture.
const QColor kSpeed(0x1f, 0x5f, 0xbf);
const QColor kAngle(0xc0, 0x39, 0x2b);

// The font and pen set here stay on the painter. Passing flags replaces the default centring: with
// Qt::AlignLeft alone the text sits at the top of the area, not in its vertical middle.
void label(QPainter &p, const QRectF &area, const QString &text, double size = 12,
           int flags = Qt::AlignCenter)
{
    QFont f = p.font();
    f.setPixelSize(int(size));
    f.setBold(false);
    p.setFont(f);
    p.setPen(kText);
    p.drawText(area, flags | Qt::TextWordWrap, text);
}

// The oblique view of a round table on its body: the body block, the turning disc and a mark.
void obliqueTable(QPainter &p, QPointF centre, double r, bool precision)
{
    // Circles on the table become ellipses whose height is 0.42 of their width. Everything lying
    // on the disc has to use the same factor, or it no longer seems to lie flat.
    const double squash = 0.42;
    const QRectF body(centre.x() - r * 1.15, centre.y(), r * 2.3, r * 0.9);
    floorShadow(p, QRectF(body.left() - 10, body.bottom() - 8, body.width() + 20, 22));
    shadedRect(p, body, colour::body, 3);
    // Motor box at the side.
    shadedRect(p, QRectF(body.right() - 6, body.top() + r * 0.18, r * 0.8, r * 0.55), colour::motor, 2);
    const double t = r * 0.22;
    QPainterPath side;
    side.addRect(QRectF(centre.x() - r, centre.y() - t, 2 * r, t));
    p.setPen(QPen(colour::outline, 1));
    p.setBrush(colour::steel.darker(112));
    // The disc's wall is made of this lower ellipse, which gives the curved front edge, and a
    // rectangle of height t that joins it to the face above.
    p.drawEllipse(QPointF(centre.x(), centre.y()), r, r * squash);
    p.drawRect(QRectF(centre.x() - r, centre.y() - t, 2 * r, t));
    p.setPen(Qt::NoPen);
    // Painting the wall again without a pen, 1 lower and 1 narrower on each side, wipes out the
    // rectangle's bottom line across the ellipse but keeps its two side lines.
    p.drawRect(QRectF(centre.x() - r + 1, centre.y() - t + 1, 2 * r - 2, t));
    QRadialGradient g(centre - QPointF(r * 0.3, t + r * 0.15), r * 1.3);
    g.setColorAt(0, colour::steel.lighter(118));
    g.setColorAt(1, colour::steel.darker(105));
    p.setBrush(g);
    p.setPen(QPen(colour::outline, 1));
    // The face is painted after the wall because it must cover the wall's upper edge.
    p.drawEllipse(QPointF(centre.x(), centre.y() - t), r, r * squash);
    // Mounting holes on a circle.
    p.setBrush(colour::outline);
    for (int k = 0; k < 6; ++k) {
        const double a = k * M_PI / 3;
        p.drawEllipse(QPointF(centre.x() + std::cos(a) * r * 0.68,
                              centre.y() - t + std::sin(a) * r * 0.68 * squash), 2.4, 1.3);
    }
    p.setBrush(colour::bodyDark);
    p.drawEllipse(QPointF(centre.x(), centre.y() - t), r * 0.2, r * 0.2 * squash);
    if (precision) {
        // A cross-roller bearing ring shows the precision table.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(colour::accent, 2));
        p.drawEllipse(QPointF(centre.x(), centre.y() - t), r * 0.92, r * 0.92 * squash);
    }
}

// Draws part of an ellipse with a head at its end, and with both also at its start. Angles are in
// degrees, counter-clockwise from three o'clock, and a negative span runs clockwise. Both radii
// must be above zero, since the head divides by the length of the tangent.
void arcArrow(QPainter &p, QPointF centre, double rx, double ry, double fromDeg, double spanDeg,
              const QColor &c, bool both)
{
    QPainterPath path;
    const QRectF box(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry);
    path.arcMoveTo(box, fromDeg);
    path.arcTo(box, fromDeg, spanDeg);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(c, 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(path);
    const auto head = [&](double deg, double dir) {
        const double a = deg * M_PI / 180;
        const QPointF at(centre.x() + rx * std::cos(a), centre.y() - ry * std::sin(a));
        // This is the derivative of the point above, with y growing downwards. At 0 degrees and
        // dir 1 it is (0, -ry), which points up as a counter-clockwise motion does there.
        const QPointF tangent(-rx * std::sin(a) * dir, -ry * std::cos(a) * dir);
        const double len = std::hypot(tangent.x(), tangent.y());
        // The piece is 12 long, enough for the head of about 9.7 that arrow makes at this width.
        // The tip goes 2 past the end of the arc so that the round line end stays hidden.
        arrow(p, at - tangent / len * 10, at + tangent / len * 2, c, 2.6);
    };
    head(fromDeg + spanDeg, spanDeg > 0 ? 1 : -1);
    // The head at the start points against the sweep, so its direction is the opposite of the one
    // above.
    if (both)
        head(fromDeg, spanDeg > 0 ? -1 : 1);
}

QImage motionType(bool continuous)
{
    QImage img = canvas(400, 300);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    obliqueTable(p, {200, 170}, 95, false);
    if (continuous) {
        // Going clockwise from 200 by 330 degrees ends at 230, which leaves an opening of 30
        // degrees at the lower left and reads as endless turning.
        arcArrow(p, {200, 140}, 130, 58, 200, -330, kAngle, false);
    } else {
        // From 210 clockwise by 120 degrees the arc ends at 90, its highest point. Heads at both
        // ends show a swing to and fro.
        arcArrow(p, {200, 140}, 130, 58, 210, -120, kAngle, true);
        label(p, QRectF(150, 30, 100, 24), QStringLiteral("\u03b8"), 20);
    }
    return img;
}

QImage tableType(bool precision)
{
    QImage img = canvas(300, 200);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    obliqueTable(p, {150, 105}, 72, precision);
    return img;
}

// Side view of the table mounted at an angle (90: table face up, 0: face to the side, -90: face
// down), with the load on it, on or off the axis, and the friction load when there is one.
QImage loadDrawing(bool friction, bool offAxis, int mountIndex)
{
    QImage img = canvas(320, 240);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Positive turns are clockwise on the picture. Index 0 puts the drawing upside down, index 1
    // turns the table face to the left and index 2 leaves it upright. An index outside this range
    // is clamped, in the caption below as well.
    const double angle[] = {180, -90, 0}; // -90, 0, 90 mountings as turns of the upright drawing
    p.translate(160, 122);
    p.rotate(angle[qBound(0, mountIndex, 2)]);
    // Upright drawing around the origin: body below, table above, axis vertical.
    shadedRect(p, QRectF(-60, 10, 120, 50), colour::body, 3);
    shadedRect(p, QRectF(60, 18, 28, 32), colour::motor, 2);
    hatchedSurface(p, QPointF(-70, 60), QPointF(70, 60), QPointF(0, 1));
    shadedRect(p, QRectF(-52, -2, 104, 12), colour::steel, 2);
    p.setPen(QPen(colour::outline, 1, Qt::DashDotLine));
    p.drawLine(QPointF(0, -90), QPointF(0, 70));
    // Shifted by 34 the load spans 8 to 60: it lies wholly to the right of the axis and hangs 8
    // over the table edge at 52.
    const double shift = offAxis ? 34 : 0;
    // The load's bottom is at -38 + 36 = -2, the top of the table, so a change to one needs a
    // change to the other.
    const QRectF load(-26 + shift, -38, 52, 36);
    shadedRect(p, load, colour::load, 2);
    p.setBrush(colour::gravity);
    p.setPen(Qt::NoPen);
    p.drawEllipse(load.center(), 3, 3);
    // From here on drawing is in picture coordinates, so that arrows and text stay unturned.
    // Points of the turned drawing must go through t, which has to repeat the translation and
    // rotation used above.
    p.resetTransform();
    // Gravity always points down on the picture.
    const QTransform t = QTransform().translate(160, 122).rotate(angle[qBound(0, mountIndex, 2)]);
    // For index 1 a centred load has its centre at (0, -20), which maps to (140, 122), and the
    // arrow then ends at (140, 162).
    const QPointF g = t.map(load.center());
    arrow(p, g, g + QPointF(0, 40), colour::gravity, 2.2);
    arcArrow(p, t.map(QPointF(0, -60)), 40, 14, 200, -140, kAngle, false);
    if (friction) {
        // This is the middle of the table's left edge in the upright drawing. Only the point is
        // turned: the block and its arrow keep fixed picture offsets from it. Upright it maps to
        // (108, 126), and the block spans 74 to 98.
        const QPointF edge = t.map(QPointF(-52, 4));
        shadedRect(p, QRectF(edge.x() - 34, edge.y() - 10, 24, 20), colour::accent, 2);
        arrow(p, QPointF(edge.x() - 44, edge.y() + 24), QPointF(edge.x() - 10, edge.y() + 24),
              colour::accentDark, 2.0);
    }
    // The order must match the angle table above. The text is decoded as UTF-8, so the compiler
    // has to store these literals in that encoding for the degree sign to come out right.
    const char *mountText[] = {"-90\u00b0", "0\u00b0", "90\u00b0"};
    label(p, QRectF(8, 6, 80, 20), QString::fromUtf8(mountText[qBound(0, mountIndex, 2)]), 13,
          Qt::AlignLeft);
    if (offAxis)
        label(p, QRectF(200, 6, 112, 20), QStringLiteral("La"), 13, Qt::AlignRight);
    return img;
}

QImage staticLoad()
{
    QImage img = canvas(320, 220);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    obliqueTable(p, {150, 130}, 80, false);
    // A clamped arm and the clamping force at its end.
    shadedRect(p, QRectF(150, 92, 120, 16), colour::steel, 3);
    // The force acts at x = 262 and its tip stops 2 above the arm. The dimension below runs from
    // the table axis at 150 to the same 262, so it shows the lever arm of the force.
    arrow(p, QPointF(262, 40), QPointF(262, 90), colour::gravity, 2.6);
    label(p, QRectF(272, 40, 40, 20), QStringLiteral("F"), 16, Qt::AlignLeft);
    doubleArrow(p, QPointF(150, 120), QPointF(262, 120), kText, 1.4);
    label(p, QRectF(190, 122, 40, 18), QStringLiteral("Lc"), 13);
    return img;
}

QImage inertialLoad(bool friction)
{
    QImage img = canvas(320, 240);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    obliqueTable(p, {160, 150}, 85, false);
    loadBlock(p, QRectF(118, 70, 84, 44), false);
    arcArrow(p, {160, 120}, 120, 46, 210, -120, kAngle, true);
    if (friction) {
        // The friction block starts at 236 while the disc reaches to 160 + 85 = 245, so it
        // overlaps the rim and must be painted after the table.
        shadedRect(p, QRectF(236, 96, 54, 30), colour::accent, 3);
        arrow(p, QPointF(292, 138), QPointF(240, 138), colour::accentDark, 2.0);
        label(p, QRectF(226, 140, 90, 20), QStringLiteral("\u03bc"), 14);
    }
    return img;
}

// Speed over time of a positioning motion, or of a motion that ends pushing.
QImage explanation(bool pushing)
{
    QImage img = canvas(420, 240);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF plot(50, 30, 340, 160);
    p.setPen(QPen(kText, 1.2));
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    p.drawLine(plot.bottomLeft(), plot.topLeft());
    QPolygonF v;
    // Speed rises until x = 110 and holds until 260. A positioning motion then falls to the
    // baseline at 330, while a pushing one drops to a low level at 300, keeps it until 370 and
    // ends there.
    v << plot.bottomLeft() << QPointF(110, 50) << QPointF(260, 50);
    if (pushing)
        v << QPointF(300, 150) << QPointF(370, 150) << QPointF(370, plot.bottom());
    else
        v << QPointF(330, plot.bottom());
    p.setPen(QPen(kSpeed, 2.6));
    p.drawPolyline(v);
    const char *names[] = {"T1", "T2", "T3", "T4"};
    // These are the x positions of the corners of the curve and must be changed together with it.
    // The last entry is read only for pushing, which has four phases instead of three.
    const double xs[] = {50, 110, 260, pushing ? 300.0 : 330.0, 370};
    for (int i = 0; i < (pushing ? 4 : 3); ++i) {
        doubleArrow(p, QPointF(xs[i], 205), QPointF(xs[i + 1], 205), kText, 1.2);
        label(p, QRectF(xs[i], 208, xs[i + 1] - xs[i], 18), QLatin1String(names[i]), 12);
    }
    label(p, QRectF(112, 30, 140, 18), QStringLiteral("\u03c9"), 14);
    if (pushing)
        label(p, QRectF(300, 130, 70, 18), QStringLiteral("\u03c9p"), 13);
    label(p, QRectF(4, 24, 44, 18), QStringLiteral("deg/s"), 11);
    label(p, QRectF(392, 184, 28, 18), QStringLiteral("s"), 11);
    return img;
}

// The load words of the conditions page, in the interface language.
struct LoadWords
{
    // Becomes the end of the file names, so it is a plain ASCII word and not the translated name
    // of the language.
    const char *language;
    QString radial, thrust, moment;
};

QImage loadsExplained(const LoadWords &words)
{
    QImage img = canvas(410, 60);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    arrow(p, QPointF(20, 30), QPointF(60, 30), colour::gravity, 2.2);
    // The three text boxes are 80, 90 and 100 wide and end before the next symbol or the border,
    // so the words of a further language have to fit these widths.
    label(p, QRectF(66, 20, 80, 20), words.radial, 12, Qt::AlignLeft);
    arrow(p, QPointF(150, 12), QPointF(150, 48), colour::gravity, 2.2);
    label(p, QRectF(158, 20, 90, 20), words.thrust, 12, Qt::AlignLeft);
    arcArrow(p, QPointF(280, 30), 20, 14, 200, -220, colour::gravity, false);
    label(p, QRectF(306, 20, 100, 20), words.moment, 12, Qt::AlignLeft);
    return img;
}

// The shapes of the calculator, each with its axis of rotation.
QImage shape(int index)
{
    QImage img = canvas(200, 160);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour::outline, 1, Qt::DashDotLine));
    p.drawLine(QPointF(60, 14), QPointF(60, 150));
    p.setPen(QPen(colour::outline, 1.2));
    // One gradient in fixed picture coordinates serves all shapes that set no brush of their own,
    // so their shading depends on their height on the canvas.
    QLinearGradient g(0, 40, 0, 120);
    g.setColorAt(0, colour::load.lighter(112));
    g.setColorAt(1, colour::load.darker(108));
    p.setBrush(g);
    switch (index) {
    case 0:
        p.drawEllipse(QPointF(130, 80), 12, 12);
        break;
    case 1:
        p.drawRoundedRect(QRectF(90, 74, 90, 12), 6, 6);
        break;
    case 2:
        p.drawPolygon(QPolygonF({QPointF(90, 70), QPointF(170, 62), QPointF(186, 90), QPointF(104, 98)}));
        break;
    case 3:
        // The top, left and front faces share their corner points, so moving one corner means
        // editing it in each polygon that uses it.
        p.drawPolygon(QPolygonF({QPointF(92, 62), QPointF(166, 56), QPointF(182, 74), QPointF(108, 80)}));
        p.drawPolygon(QPolygonF({QPointF(92, 62), QPointF(108, 80), QPointF(108, 110), QPointF(92, 92)}));
        p.drawPolygon(QPolygonF({QPointF(108, 80), QPointF(182, 74), QPointF(182, 104), QPointF(108, 110)}));
        break;
    case 4:
        // The ellipses are centred on the upper and lower edges of the rectangle, at 70 and 100,
        // and turn it into a cylinder.
        p.drawRect(QRectF(100, 70, 60, 30));
        p.drawEllipse(QRectF(100, 60, 60, 20));
        p.drawEllipse(QRectF(100, 90, 60, 20));
        break;
    case 5: {
        QRadialGradient s(QPointF(124, 70), 40);
        s.setColorAt(0, colour::load.lighter(125));
        s.setColorAt(1, colour::load.darker(115));
        p.setBrush(s);
        p.drawEllipse(QPointF(132, 80), 30, 30);
        break;
    }
    case 6:
        p.drawEllipse(QRectF(120, 40, 16, 80));
        break;
    case 7:
        p.drawRect(QRectF(90, 66, 90, 28));
        p.drawEllipse(QRectF(170, 66, 20, 28));
        // A fill close to the canvas colour makes the inner ellipse look like the opening of a
        // tube. Both ellipses are centred at x = 180, the end of the rectangle.
        p.setBrush(QColor(0xf4, 0xf6, 0xf8));
        p.drawEllipse(QRectF(175, 73, 10, 14));
        break;
    case 8:
        for (const QPointF &c : {QPointF(60, 80), QPointF(136, 80)}) {
            // The left wheel is centred on the axis. The centres are 76 apart and the radii add up
            // to 70, so the rims stay 6 apart while the strokes of 5 on each wheel reach into one
            // another.
            const double r = c.x() < 100 ? 26 : 44;
            p.drawEllipse(c, r, r);
            for (int k = 0; k < 16; ++k) {
                const double a = k * M_PI / 8;
                p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * r,
                           c + QPointF(std::cos(a), std::sin(a)) * (r + 5));
            }
        }
        label(p, QRectF(44, 130, 40, 18), QStringLiteral("A"), 12);
        label(p, QRectF(120, 130, 40, 18), QStringLiteral("B"), 12);
        break;
    default:
        break;
    }
    // The distance has the same fixed ends for each shape that gets it. The pair of wheels goes
    // without, because its letters take up this place.
    if (index != 8) {
        doubleArrow(p, QPointF(60, 140), QPointF(132, 140), kText, 1.2);
        label(p, QRectF(60, 142, 72, 16), QStringLiteral("l"), 11);
    }
    return img;
}

// Unlike save, this takes the file name with its extension and adds nothing to it. The result is
// false when the file cannot be written.
bool saveJpgFile(const QImage &img, const QDir &out, const QString &fileName)
{
    return img.save(out.filePath(fileName), "JPG", 92);
}

bool drawRotaryPictures(const QDir &out)
{
    // Each && stops at the first failure: the pictures after it are neither painted nor written,
    // and files already saved stay in the folder.
    bool ok = save(motionType(false), out, QStringLiteral("Rotary_Type1"))
              && save(motionType(true), out, QStringLiteral("Rotary_Type2"))
              && save(tableType(false), out, QStringLiteral("Rotary_Jiben"))
              && save(tableType(true), out, QStringLiteral("Rotary_Gaojingdu"))
              && save(staticLoad(), out, QStringLiteral("Rotary_JingFuHe"))
              && saveJpgFile(inertialLoad(false), out, QStringLiteral("Rotary_GuanXingFuHe.jpg"))
              && saveJpgFile(inertialLoad(true), out, QStringLiteral("Rotary_DiGangFuHe.jpg"));
    // One set per interface language; the motion pictures carry symbols only.
    const LoadWords languages[] = {
        {"English", QStringLiteral("radial"), QStringLiteral("thrust"), QStringLiteral("moment")},
        {"Japanese", QStringLiteral("ラジアル"), QStringLiteral("スラスト"), QStringLiteral("モーメント")},
    };
    for (const LoadWords &words : languages) {
        const QString language = QLatin1String(words.language);
        ok = ok && save(explanation(false), out, QStringLiteral("Rotary_weizhi_") + language)
             && save(explanation(true), out, QStringLiteral("Rotary_yadang_") + language)
             && save(loadsExplained(words), out, QStringLiteral("FuheShuoMing_") + language);
    }
    // The entries follow the mounting index of loadDrawing, with F90 standing for -90 degrees.
    const char *mounts[] = {"F90", "0", "90"};
    // Twelve files: without and with friction, load on and off the axis, three mountings. For f =
    // 2, c = 1, m = 0 the name is Rotary_JiaoDu_21_F90.jpg, a centred load with friction, table
    // face down.
    for (int f = 1; f <= 2 && ok; ++f) {
        for (int c = 1; c <= 2 && ok; ++c) {
            for (int m = 0; m < 3 && ok; ++m)
                ok = saveJpgFile(loadDrawing(f == 2, c == 2, m), out,
                                 QStringLiteral("Rotary_JiaoDu_%1%2_%3.jpg").arg(f).arg(c).arg(QLatin1String(mounts[m])));
        }
    }
    // The count must match the cases of shape, since an index without a case still gives a
    // picture, with the axis and distance only.
    for (int s = 0; s < 9 && ok; ++s)
        ok = save(shape(s), out, QStringLiteral("Moment_Shape%1").arg(s));
    return ok;
}

} // namespace rotarypictures

// The first argument also becomes the text under which the family is stored, so it has to be
// unique among the families: a repeated name would replace the earlier painter.
KOVA_PICTURE_FAMILY(rotaryPictures, rotarypictures::drawRotaryPictures);
