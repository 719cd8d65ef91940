// Mounting pictures Actuator_MS_<n>: the actuator in its mounting orientation on a hatched
// floor, ceiling plate or wall, with its load, the load's weight (red arrow), the stroke
// (orange double arrow) and, for pushing, the pushing force against a fixed stop.
#include "ActuatorSketch.h"
#include "PictureRegistry.h"

#include <vector>

using namespace sketch;

namespace mountingpictures {

// The scene functions place floors, walls and plates at fixed pixel positions chosen for this
// size, for example a floor ending at x = 194. Changing the size alone does not rescale them.
constexpr int width = 200;
constexpr int height = 170;

enum class Orientation { Horizontal, Wall, VerticalUp, VerticalDown, Transfer };

// The number goes into the file name. The two flags are read only by the rod drawings; slider,
// wall and transfer scenes ignore them.
struct Scene
{
    int number;
    Look look;
    Orientation orientation;
    bool externalGuide = false;
    bool pushing = false;
};

Look plain(Kind kind, MotorPlace place = MotorPlace::Inline)
{
    Look l;
    l.kind = kind;
    l.place = place;
    l.cable = false;
    return l;
}

// A structural part cut by the drawing plane: hatched bar with an outline.
void sectionBar(QPainter &p, const QRectF &r)
{
    // A pattern brush paints only its lines, so the solid tone goes down first, then the hatching,
    // and the outline last to cover the ragged ends of the hatch lines.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xdd, 0xe3, 0xe9));
    p.drawRect(r);
    p.setBrush(QBrush(colour::hatch, Qt::BDiagPattern));
    p.drawRect(r);
    p.setPen(QPen(colour::outline, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

void forceArrow(QPainter &p, QPointF from, QPointF to)
{
    arrow(p, from, to, colour::accentDark, 3.0);
}

// Result of placing a sketch: output and seat are already in picture pixels, so loads, rails and
// arrows can be attached without knowing the transform.
struct Placed
{
    QTransform transform;
    Anchors anchors;
    QPointF output;
    QPointF seat;
};

// Plays the recorded sketch through t and maps its anchor points with the same t, which keeps the
// attached parts on the actuator at any scale or turn. The transform is undone before returning,
// so whatever the caller draws next keeps its own line widths and sizes.
Placed place(QPainter &p, const QTransform &t, const Anchors &a, const QPicture &picture)
{
    p.save();
    // Replaces the painter's transform instead of adding to it, so t must lead all the way from
    // sketch to picture coordinates.
    p.setTransform(t);
    p.drawPicture(0, 0, picture);
    p.restore();
    return {t, a, t.map(a.output), t.map(a.seat)};
}

void rodHorizontal(QPainter &p, const Scene &s)
{
    const double ground = 140;
    hatchedSurface(p, QPointF(6, ground), QPointF(194, ground), QPointF(0, 1));
    Anchors a;
    const QPicture pic = recordActuator(s.look, &a);
    const QRectF b = pic.boundingRect();
    // The guided load is wider and needs more space beyond the rod, so the sketch gets 8 px less.
    // If the rod end is at x = 128, the load reaches 165 and a stop covers 183 to 195, still
    // inside the 200 px picture.
    const double room = s.externalGuide ? 120 : 128;
    // Fits the sketch to the room without enlarging it past 1.2: a width of 160 in 120 px gives
    // 0.75, while a width of 80 would give 1.5 and is held at 1.2.
    const double k = std::min(room / b.width(), 1.2);
    QTransform t;
    // Puts the sketch's left edge at x = 8 and its base line y = 0 on the floor. With a left edge
    // of -20 and k = 0.75 the shift is 23, and 23 - 15 = 8.
    t.translate(8 - b.left() * k, ground);
    t.scale(k, k);
    const Placed at = place(p, t, a, pic);
    const QPointF out = at.output;
    QRectF load;
    if (s.externalGuide) {
        // The guide carries the load from below: a 5 px rail on the floor and a 7 px carriage on
        // it fill exactly the 12 px left under the load.
        shadedRect(p, QRectF(out.x() - 26, ground - 5, 194 - out.x() + 26, 5), colour::steel, 1);
        load = QRectF(out.x() + 1, ground - 42, 36, 30);
        shadedRect(p, QRectF(load.left() + 3, ground - 12, 30, 7), colour::steel.darker(115), 1);
    } else {
        // Without a guide the load rests on a small bracket at the rod end, whose top at out.y -
        // 10 is the load's bottom edge.
        shadedRect(p, QRectF(out.x() - 3, out.y() - 10, 6, 14), colour::accentDark, 1);
        load = QRectF(out.x() - 6, out.y() - 38, 32, 28);
    }
    if (s.pushing) {
        const double stop = load.right() + 18;
        sectionBar(p, QRectF(stop, ground - 70, 12, 70));
        loadBlock(p, load, false);
        // The arrow bridges the 18 px between load and stop with 1 px free at either end.
        forceArrow(p, QPointF(load.right() + 1, load.center().y()),
                   QPointF(stop - 1, load.center().y()));
    } else {
        loadBlock(p, load);
        doubleArrow(p, QPointF(load.center().x() - 24, load.top() - 10),
                    QPointF(load.center().x() + 24, load.top() - 10), colour::accent);
    }
}

// Rod pointing up through a plate that carries its flange (up), or hanging from it (down).
void rodVertical(QPainter &p, const Scene &s, bool up)
{
    Anchors a;
    const QPicture pic = recordActuator(s.look, &a);
    const QRectF b = pic.boundingRect();
    // The sketch has its base at y = 0 and its body above it, in negative y, so the rod axis lies
    // half a body height up.
    const double axisY = -a.bodyHeight / 2;
    const double cx = 92;
    const double plateTop = up ? 86 : 62;
    const double plateBottom = plateTop + 10;
    // Space for the body on its side of the plate: 164 - 96 = 68 px below it when the rod points
    // up, 62 - 6 = 56 px above it when the rod points down.
    const double room = up ? 164 - plateBottom : plateTop - 6;
    // Only the length behind the body's front face has to fit here; the rod passes through the
    // plate and takes up none of this room.
    const double k = std::min(room / (a.bodyLength - b.left()), 1.1);
    // The steps act on the sketch in reverse order of the calls: the centre of the body's front
    // face moves to the origin, is turned and scaled there, then lands at cx on the plate. That is
    // the plate's underside when the rod points up and its top when it points down.
    QTransform t;
    t.translate(cx, up ? plateBottom : plateTop);
    t.scale(k, k);
    t.rotate(up ? -90 : 90);
    t.translate(-a.bodyLength, -axisY);
    const Placed at = place(p, t, a, pic);
    // Two bars, from 12 to 83 and from 101 to 188, leave an 18 px opening around the axis for the
    // rod.
    sectionBar(p, QRectF(12, plateTop, cx - 9 - 12, 10));
    sectionBar(p, QRectF(cx + 9, plateTop, 188 - cx - 9, 10));
    const QPointF out = at.output;
    // The load stands on the rod end when pointing up and hangs below it when pointing down,
    // centred on the rod either way.
    QRectF load = up ? QRectF(out.x() - 18, out.y() - 26, 36, 26)
                     : QRectF(out.x() - 18, out.y(), 36, 26);
    if (s.externalGuide) {
        const double railX = load.right() + 6;
        if (up)
            shadedRect(p, QRectF(railX, 8, 6, plateTop - 8), colour::steel, 1);
        else
            shadedRect(p, QRectF(railX, plateBottom, 6, 160 - plateBottom), colour::steel, 1);
        // The carriage is 7 px wide and the gap to the rail 6 px, so the two overlap by one pixel
        // and look joined.
        shadedRect(p, QRectF(load.right(), load.top() + 3, 7, load.height() - 6),
                   colour::steel.darker(115), 1);
    }
    if (s.pushing) {
        loadBlock(p, load, false);
        if (up) {
            // Stop and work plate both lie 16 px beyond the load in the direction of the push,
            // which leaves a 14 px force arrow after the 1 px margins.
            const QRectF stop(cx - 44, load.top() - 26, 88, 10);
            sectionBar(p, stop);
            forceArrow(p, QPointF(load.center().x(), load.top() - 1),
                       QPointF(load.center().x(), stop.bottom() + 1));
        } else {
            const QRectF work(cx - 44, load.bottom() + 16, 88, 10);
            sectionBar(p, work);
            forceArrow(p, QPointF(load.center().x(), load.bottom() + 1),
                       QPointF(load.center().x(), work.top() - 1));
        }
    } else {
        loadBlock(p, load);
        // The stroke arrow goes on the left because an external guide takes the right side.
        const double x = load.left() - 12;
        doubleArrow(p, QPointF(x, load.center().y() - 20), QPointF(x, load.center().y() + 20),
                    colour::accent);
    }
}

void sliderHorizontal(QPainter &p, const Scene &s)
{
    const double ground = 140;
    hatchedSurface(p, QPointF(6, ground), QPointF(194, ground), QPointF(0, 1));
    Anchors a;
    const QPicture pic = recordActuator(s.look, &a);
    const QRectF b = pic.boundingRect();
    const double k = std::min(176 / b.width(), 1.3);
    QTransform t;
    // Centres the sketch's bounding box on x = 100, half the picture width, and sets its base on
    // the floor.
    t.translate(100 - b.center().x() * k, ground);
    t.scale(k, k);
    const Placed at = place(p, t, a, pic);
    // The load's bottom edge is centred on the mapped seat, so it follows the slider whatever the
    // scale.
    const QRectF load(at.seat.x() - 22, at.seat.y() - 30, 44, 30);
    loadBlock(p, load);
    doubleArrow(p, QPointF(load.center().x() - 28, load.top() - 10),
                QPointF(load.center().x() + 28, load.top() - 10), colour::accent);
}

// Body fixed to a wall with its base, stroke vertical, slider facing away from the wall.
void sliderVertical(QPainter &p, const Scene &s, bool up)
{
    const double wall = 38;
    hatchedSurface(p, QPointF(wall, 6), QPointF(wall, 164), QPointF(-1, 0));
    Anchors a;
    const QPicture pic = recordActuator(s.look, &a);
    const QRectF b = pic.boundingRect();
    const double k = std::min(150 / b.width(), 1.2);
    // Base (y = 0) against the wall, the moving side to the right; +x up or down.
    const double y0 = up ? 160 + k * b.left() : 10 - k * b.left();
    // Maps x' = wall - k * y and y' = y0 - k * x for up, or y0 + k * x for down. A sketch point at
    // y = -40 with k = 1 lands 40 px right of the wall. The upward case is a mirror image, since a
    // plain turn with +x upwards would put the moving side to the left, behind the wall. y0 keeps
    // the sketch's left end at y = 160 for up and y = 10 for down.
    const QTransform t(0, up ? -k : k, -k, 0, wall, y0);
    const Placed at = place(p, t, a, pic);
    const QRectF load(at.seat.x(), at.seat.y() - 16, 30, 32);
    loadBlock(p, load);
    const double x = load.right() + 14;
    doubleArrow(p, QPointF(x, load.center().y() - 24), QPointF(x, load.center().y() + 24),
                colour::accent);
}

// End view: the wall on the left, the floor below; the stroke runs towards the viewer.
void wallEndView(QPainter &p, const Scene &s)
{
    const double wall = 44;
    const double floor = 152;
    hatchedSurface(p, QPointF(wall, 8), QPointF(wall, floor), QPointF(-1, 0));
    hatchedSurface(p, QPointF(wall, floor), QPointF(194, floor), QPointF(0, 1));
    double x = wall;
    // Stacks a part outwards from the wall, centred on y = 82, and advances x by its width, so the
    // order of the calls is the order of the layers. For the table the body covers x = 44 to 70
    // and the moving part 70 to 82, so the load starts at 82.
    const auto part = [&](double w, double h, const QColor &c) {
        const QRectF r(x, 82 - h / 2, w, h);
        shadedRect(p, r, c, 1.5);
        x += w;
        return r;
    };
    QRectF moving;
    switch (s.look.kind) {
    case Kind::Table:
        part(26, 40, colour::body);
        moving = part(12, 50, colour::accent);
        break;
    case Kind::Rodless:
        part(8, 58, colour::bodyDark);
        part(6, 30, colour::steel);
        part(8, 40, colour::accentDark);
        moving = part(12, 54, colour::accent);
        break;
    // Among the scenes listed below, the slider is the kind that ends up here.
    default: {
        const QRectF body = part(30, 46, colour::body);
        p.setPen(QPen(colour::bodyDark, 1));
        p.drawLine(QPointF(body.right() - 3, body.top() + 8), QPointF(body.right() - 3, body.bottom() - 8));
        moving = part(10, 36, colour::accent);
        break;
    }
    }
    // Attached to the outer face of whichever part moves, at the same height of 82 as the stack.
    const QRectF load(moving.right(), 82 - 20, 32, 40);
    loadBlock(p, load);
    // The stroke runs across the drawing plane: a circled dot.
    const QPointF mark(load.right() + 26, 70);
    p.setPen(QPen(colour::accent, 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(mark, 9, 9);
    p.setBrush(colour::accent);
    p.drawEllipse(mark, 2.6, 2.6);
}

// A stopper at the end of a conveyor: the plate stands in the path of the transferred
// objects; the actuator stands on the floor.
void transferScene(QPainter &p, const Scene &s)
{
    const double floor = 160;
    const double belt = 100;
    hatchedSurface(p, QPointF(6, floor), QPointF(194, floor), QPointF(0, 1));

    Anchors a;
    const QPicture pic = recordActuator(s.look, &a);
    const QRectF b = pic.boundingRect();
    const double axisY = -a.bodyHeight / 2;
    const double plateTop = belt - 24;
    // The scale follows from two fixed ends: the back of the actuator on the floor and its output
    // at the plate height of 76, which is 84 px above. Unlike the other scenes there is no upper
    // limit, because the plate has to reach 24 px above the belt.
    const double k = (floor - plateTop) / (a.output.x() - b.left());
    const double halfWidth = (a.bodyHeight / 2 + 5) * k;
    const double beltEnd = 116;
    // Half the body height plus 5, scaled, is kept free on the axis's left, so the actuator stands
    // 4 px clear of the belt's end whatever its size.
    const double cx = beltEnd + 4 + halfWidth;
    QTransform t;
    // The front face goes up by the scaled length behind it, which brings the sketch's back end
    // exactly onto the floor.
    t.translate(cx, floor - k * (a.bodyLength - b.left()));
    t.scale(k, k);
    t.rotate(-90);
    t.translate(-a.bodyLength, -axisY);
    place(p, t, a, pic);

    p.setPen(QPen(colour::outline, 1.2));
    p.setBrush(colour::steel);
    // The rollers have radius 8 and centres 8 px below the belt line, so they touch both belt
    // lines at y = 100 and 116; the right one ends at x = 116, which is beltEnd.
    for (double x : {22.0, beltEnd - 8})
        p.drawEllipse(QPointF(x, belt + 8), 8, 8);
    p.setPen(QPen(colour::cable, 2.2));
    p.drawLine(QPointF(22, belt), QPointF(beltEnd - 8, belt));
    p.drawLine(QPointF(22, belt + 16), QPointF(beltEnd - 8, belt + 16));
    p.setPen(QPen(colour::outline, 1.4));
    for (double x : {22.0, beltEnd - 8})
        p.drawLine(QPointF(x, belt + 16), QPointF(x, floor));

    // Both objects are 26 px high and stand on the belt. This one ends 2 px before the belt's end,
    // right in front of the plate; the second follows behind it.
    loadBlock(p, QRectF(beltEnd - 28, belt - 26, 26, 26), false);
    loadBlock(p, QRectF(34, belt - 26, 26, 26), false);
    arrow(p, QPointF(36, belt - 38), QPointF(76, belt - 38), colour::accent, 2.2);
}

const std::vector<Scene> &scenes()
{
    const Look rod = plain(Kind::Rod);
    const Look folded = plain(Kind::Rod, MotorPlace::Parallel);
    const Look guideRod = plain(Kind::GuideRod);
    const Look slider = plain(Kind::Slider);
    const Look table = plain(Kind::Table);
    const Look rodless = plain(Kind::Rodless);
    using O = Orientation;
    // Built on the first call and shared afterwards, so the returned reference stays valid. The
    // numbers have gaps and are not sorted, but each must be unique, since two equal ones would
    // write the same file. Rows with three values leave both flags false.
    static const std::vector<Scene> all = {
        {1, rod, O::Horizontal, true, false},
        {2, rod, O::VerticalUp, true, false},
        {3, rod, O::VerticalDown, true, false},
        {4, rod, O::Horizontal, false, false},
        {5, rod, O::VerticalUp, false, false},
        {6, rod, O::VerticalDown, false, false},
        {7, rod, O::Horizontal, true, true},
        {8, rod, O::VerticalUp, true, true},
        {9, rod, O::VerticalDown, true, true},
        {10, rod, O::VerticalUp, false, true},
        {11, rod, O::VerticalDown, false, true},
        {12, folded, O::Horizontal, true, false},
        {13, folded, O::VerticalUp, true, false},
        {14, folded, O::VerticalDown, true, false},
        {15, folded, O::VerticalUp, false, false},
        {16, folded, O::VerticalDown, false, false},
        {17, folded, O::Horizontal, true, true},
        {18, folded, O::VerticalUp, true, true},
        {19, folded, O::VerticalDown, true, true},
        {20, folded, O::VerticalUp, false, true},
        {21, folded, O::VerticalDown, false, true},
        {22, guideRod, O::Horizontal},
        {23, guideRod, O::VerticalUp},
        {24, guideRod, O::VerticalDown},
        {28, guideRod, O::Transfer},
        {29, slider, O::Horizontal},
        {30, slider, O::Wall},
        {31, slider, O::VerticalUp},
        {41, slider, O::VerticalDown},
        {32, table, O::Horizontal},
        {33, table, O::Wall},
        {34, table, O::VerticalUp},
        {38, table, O::VerticalDown},
        {39, rodless, O::Horizontal},
        {40, rodless, O::Wall},
    };
    return all;
}

QImage drawScene(const Scene &s)
{
    QImage image = canvas(width, height);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Rods and guided rods share the rod drawings, and all other kinds use the slider drawings.
    // This matters only for the horizontal and vertical cases.
    const bool rodKind = s.look.kind == Kind::Rod || s.look.kind == Kind::GuideRod;
    switch (s.orientation) {
    case Orientation::Horizontal:
        rodKind ? rodHorizontal(p, s) : sliderHorizontal(p, s);
        break;
    case Orientation::VerticalUp:
    case Orientation::VerticalDown: {
        const bool up = s.orientation == Orientation::VerticalUp;
        rodKind ? rodVertical(p, s, up) : sliderVertical(p, s, up);
        break;
    }
    // Wall and transfer scenes each have a single drawing function, whatever the kind. The table
    // pairs Wall with slider, table and rodless, and Transfer with the guided rod.
    case Orientation::Wall:
        wallEndView(p, s);
        break;
    case Orientation::Transfer:
        transferScene(p, s);
        break;
    }
    return image;
}

bool drawMountingPictures(const QDir &out)
{
    for (const Scene &s : scenes()) {
        // The scene's number completes the name, for example Actuator_MS_41. The first failed
        // write stops the run, so later scenes are not drawn and earlier files remain.
        if (!save(drawScene(s), out, QStringLiteral("Actuator_MS_%1").arg(s.number)))
            return false;
    }
    return true;
}

} // namespace mountingpictures

KOVA_PICTURE_FAMILY(actuator_mountings, mountingpictures::drawMountingPictures);
