// Pictures of the actuator groups (ImageType<g>) and types (ImageType<g>_<n>): a side view of
// each kind on a light card, the moving part in the accent colour.
#include "ActuatorSketch.h"
#include "PictureRegistry.h"

#include <vector>

using namespace sketch;

namespace actuatortypepictures {

// Group and tag together name the output file, so each pair may occur only once or a later picture
// would be saved under the same name.
struct TypeLook
{
    int group;
    int tag;
    Look look;
};

Look look(Kind kind, MotorPlace place = MotorPlace::Inline, MotorStyle motor = MotorStyle::Stepper)
{
    Look l;
    l.kind = kind;
    l.place = place;
    l.motor = motor;
    return l;
}

// Takes the look by value, so the caller's look stays unchanged. The change is a plain function
// pointer, which accepts a lambda only if it captures nothing.
Look with(Look l, void (*change)(Look &))
{
    change(l);
    return l;
}

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. Each group needs a row with tag 1, because groupCard draws that one in front.
const std::vector<TypeLook> &typeLooks()
{
    using K = Kind;
    using M = MotorPlace;
    const MotorStyle ac = MotorStyle::AcServo;
    const MotorStyle dc = MotorStyle::Stepper;
    static const std::vector<TypeLook> looks = {
        {1, 1, look(K::Rod)},
        {1, 2, look(K::Rod, M::Parallel)},
        {1, 3, look(K::GuideRod)},
        {1, 4, look(K::GuideRod, M::Parallel)},
        {1, 5, look(K::Rod, M::Inline, ac)},
        {1, 6, look(K::Rod, M::Parallel, ac)},
        {1, 7, look(K::GuideRod, M::Inline, ac)},
        {1, 8, look(K::GuideRod, M::Parallel, ac)},
        {2, 1, look(K::Slider)},
        {2, 2, with(look(K::Slider), [](Look &l) { l.lowProfile = true; })},
        {2, 3, look(K::Slider, M::Inline, ac)},
        {2, 4, with(look(K::Slider, M::Inline, ac), [](Look &l) { l.lowProfile = true; })},
        {2, 5, with(look(K::Slider), [](Look &l) { l.highRigidity = true; })},
        {2, 6, look(K::Slider, M::Parallel, ac)},
        {3, 1, look(K::Table)},
        {3, 2, look(K::Table, M::Parallel)},
        {3, 3, with(look(K::Table), [](Look &l) { l.highRigidity = true; })},
        {3, 4, with(look(K::Table), [](Look &l) { l.wide = true; })},
        {3, 5, with(look(K::Table, M::Parallel), [](Look &l) { l.wide = true; })},
        {3, 6, with(look(K::Table), [](Look &l) { l.wide = l.highRigidity = true; })},
        {4, 1, with(look(K::Rod), [](Look &l) { l.size = 0.7; l.length = 0.8; })},
        {4, 2, with(look(K::Table), [](Look &l) { l.size = 0.7; l.length = 0.9; })},
        {5, 1, look(K::Rodless)},
        {6, 1, with(look(K::Slider, M::Inline, ac), [](Look &l) { l.length = 1.3; l.cover = true; })},
        {6, 2, with(look(K::Belt, M::Inline, ac), [](Look &l) { l.length = 1.1; })},
        {7, 1, look(K::Belt, M::Inline, dc)},
        {7, 2, look(K::Belt, M::Parallel, dc)},
        {7, 3, with(look(K::Belt), [](Look &l) { l.highRigidity = true; })},
        {7, 4, with(look(K::Belt), [](Look &l) { l.highRigidity = l.cover = true; })},
    };
    return looks;
}

void drawFitted(QPainter &p, const QPicture &picture, const QRectF &target)
{
    p.save();
    // Replaces the painter's transform instead of adding to it, so the target is always in plain
    // image coordinates. The restore below brings the old transform back.
    p.setTransform(fit(picture.boundingRect(), target, 0));
    p.drawPicture(0, 0, picture);
    p.restore();
}

QImage card(const Look &l, int width, int height, double margin)
{
    QImage image = canvas(width, height);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The 8 taken off the height leave room for the shadow. For a 150 x 110 card with margin 10
    // the target ends at y = 92 and the shadow covers 88 to 100, so the actuator stands slightly
    // into it.
    const QRectF target(margin, margin, width - 2 * margin, height - 2 * margin - 8);
    floorShadow(p, QRectF(width * 0.12, height - margin - 12, width * 0.76, 12));
    drawFitted(p, recordActuator(l, nullptr), target);
    return image;
}

// Group pictures show a second member of the group behind the first where the group has
// clearly different members.
QImage groupCard(int group)
{
    const int width = 180;
    const int height = 130;
    QImage image = canvas(width, height);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    floorShadow(p, QRectF(18, height - 26, width - 36, 14));
    // A tag missing from the table gives a default Look, a plain inline rod, and not an error. A
    // wrong tag therefore shows only in the finished picture.
    const auto first = [group](int tag) {
        for (const TypeLook &t : typeLooks()) {
            if (t.group == group && t.tag == tag)
                return t.look;
        }
        return Look();
    };
    // The tag of the member drawn behind. Group 1, for example, shows its guided rod (3) behind
    // the plain rod (1). Group 5 has a single type, so it gets 0 and no second member.
    const int backTag = group == 1 ? 3 : group == 2 ? 6 : group == 3 ? 2 : group == 4 ? 2
                        : group == 6 ? 2 : group == 7 ? 2 : 0;
    if (backTag != 0) {
        // Drawn on its own layer first, so the faded member does not show its inner edges.
        QImage layer(image.size(), QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, so the layer must be cleared before anything is
        // painted on it.
        layer.fill(Qt::transparent);
        QPainter lp(&layer);
        lp.setRenderHint(QPainter::Antialiasing);
        drawFitted(lp, recordActuator(first(backTag), nullptr), QRectF(44, 6, 128, 60));
        lp.end();
        // The opacity stays set on the painter, so it has to go back to 1.0 before the front
        // member is drawn.
        p.setOpacity(0.5);
        p.drawImage(0, 0, layer);
        p.setOpacity(1.0);
    }
    // With a second member behind, the front one is smaller and sits lower left. The two areas
    // overlap between y = 46 and 66, which makes them read as one behind the other. Alone, it gets
    // nearly the whole card.
    const QRectF front = backTag != 0 ? QRectF(8, 46, 140, 66) : QRectF(12, 18, 156, 92);
    drawFitted(p, recordActuator(first(1), nullptr), front);
    return image;
}

// Saves 29 type pictures and then 7 group pictures, and gives up at the first failure.
bool drawTypePictures(const QDir &out)
{
    for (const TypeLook &t : typeLooks()) {
        const QString name = QStringLiteral("ImageType%1_%2").arg(t.group).arg(t.tag);
        if (!save(card(t.look, 150, 110, 10), out, name))
            return false;
    }
    // The range is fixed and not taken from the table. An eighth group needs a higher limit here,
    // besides its rows and perhaps a back tag in groupCard.
    for (int group = 1; group <= 7; ++group) {
        if (!save(groupCard(group), out, QStringLiteral("ImageType%1").arg(group)))
            return false;
    }
    return true;
}

} // namespace actuatortypepictures

KOVA_PICTURE_FAMILY(actuator_types, actuatortypepictures::drawTypePictures);
