// The controller pictures the controller chooser shows (img/<code>.jpg, lower-case extension).
#include "DrawKit.h"
#include "PictureRegistry.h"

namespace controllerphotos {

using namespace imggen;

// The code is both the label drawn on the device and the file name, so renaming one renames the
// other.
struct Photo
{
    const char *code;
    ControllerKind kind;
    // In pixels on the 240 x 240 canvas, on which the box is placed at its full size without
    // scaling.
    QSizeF size;
};

const Photo kPhotos[] = {
    {"RUBK6", ControllerKind::Standard, {112, 172}},
    {"RUBK1", ControllerKind::Compact, {84, 164}},
    {"RUBKDG", ControllerKind::DinRail, {76, 176}},
    {"RUBKO", ControllerKind::Network, {112, 172}},
    {"RUBO6", ControllerKind::OpenFrame, {168, 150}},
    {"RUBK2", ControllerKind::Compact, {92, 168}},
    {"RUBNB", ControllerKind::Standard, {104, 176}},
    {"RUBNI", ControllerKind::Network, {104, 176}},
    {"RUBNN", ControllerKind::Standard, {120, 168}},
    {"RUBNN2-F", ControllerKind::Network, {128, 168}},
    {"RUBNO", ControllerKind::OpenFrame, {160, 144}},
    {"RUBXD", ControllerKind::DinRail, {80, 180}},
    {"RUBXY", ControllerKind::Compact, {88, 160}},
};

QImage drawPhoto(const Photo &photo)
{
    QImage img = canvas(240, 240, pal::white());
    QPainter p(&img);
    beginDrawing(p);
    paintBackdrop(p, QRectF(0, 0, 240, 240), pal::white(), QColor(0xe3, 0xe8, 0xee),
                  QColor(60, 120, 180, 14), 12);
    // Centred on (120, 124). The 112 x 172 box of RUBK6 runs from (64, 38) to (176, 210), which
    // leaves room below for the shadow.
    const QRectF box(QPointF(120 - photo.size.width() / 2, 124 - photo.size.height() / 2), photo.size);
    // The rail has to be painted before the controller, which hides its middle and leaves only the
    // two ends showing.
    if (photo.kind == ControllerKind::DinRail) {
        p.setPen(QPen(pal::metalDark(), 1));
        p.setBrush(pal::metal());
        p.drawRect(QRectF(14, box.center().y() - 9, 212, 18));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(27, 35, 44, 40));
    // The radius is 0.6 of the width, so the shadow sticks out by a tenth of the width on either
    // side.
    p.drawEllipse(QPointF(120, box.bottom() + 6), photo.size.width() * 0.6, 7);
    drawController(p, box, photo.kind, QLatin1String(photo.code));
    return img;
}

bool drawControllerPhotos(const QDir &out)
{
    for (const Photo &photo : kPhotos) {
        // The extension is part of the name given here, which keeps it in lower case.
        if (!saveJpg(drawPhoto(photo), out, QLatin1String(photo.code) + QStringLiteral(".jpg")))
            return false;
    }
    return true;
}

} // namespace controllerphotos

KOVA_PICTURE_FAMILY(controllerPhotos, controllerphotos::drawControllerPhotos);
