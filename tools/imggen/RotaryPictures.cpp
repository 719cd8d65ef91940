// Explanation drawings of the rotary tool's result page: how the load sits on the table for
// each load type, offset and mounting angle (Rotary_JiaoDu_<friction><offset>_<angle>.jpg),
// and what the load check compares (Rotary_GuanXingFuHe.jpg inertial load,
// Rotary_DiGangFuHe.jpg load pressed by friction).
#include "DrawKit.h"
#include "PictureRegistry.h"

#include <QPainterPath>

namespace {

using namespace imggen;

const QColor loadFill(0xe0, 0x9a, 0x5a);
const QColor loadEdge(0x8a, 0x4f, 0x1e);
const QColor axisColour(0x23, 0x4e, 0x7a);

// The table seen from the side, turned by the mounting angle (0 upright, 90 and -90 on its
// side), with the load on its face, on the axis or off it, and for a friction load the
// stop it is pressed against.
QImage angleDrawing(bool friction, bool offAxis, int angleDeg)
{
    QImage image = canvas(240, 200, pal::white());
    QPainter p(&image);
    beginDrawing(p);
    paintBackdrop(p, QRectF(0, 0, 240, 200), pal::white(), QColor(0xe8, 0xee, 0xf4),
                  QColor(60, 120, 180, 14), 12);
    p.translate(120, 112);
    p.rotate(-angleDeg);
    // Body and table face.
    p.setPen(QPen(pal::metalDark(), 1.2));
    p.setBrush(pal::metal());
    p.drawRoundedRect(QRectF(-56, 10, 112, 44), 4, 4);
    p.setBrush(QColor(0xc8, 0xd2, 0xde));
    p.drawRect(QRectF(-46, 0, 92, 10));
    // Axis of rotation.
    p.setPen(QPen(axisColour, 1.2, Qt::DashDotLine));
    p.drawLine(QPointF(0, -78), QPointF(0, 62));
    // The load on the table.
    const double shift = offAxis ? 26 : 0;
    p.setPen(QPen(loadEdge, 1.4));
    p.setBrush(loadFill);
    p.drawRect(QRectF(-22 + shift, -34, 44, 34));
    if (offAxis) {
        p.setPen(QPen(pal::ink(), 1));
        p.drawLine(QPointF(0, -44), QPointF(shift, -44));
        drawText(p, QRectF(-10, -62, 50, 16), QStringLiteral("r"), 12, pal::ink(), true);
    }
    if (friction) {
        // The stop the load is pressed against, and the pressing force.
        p.setPen(QPen(pal::metalDark(), 1.2));
        p.setBrush(pal::slate400());
        p.drawRect(QRectF(28 + shift, -40, 8, 40));
        p.setPen(QPen(QColor(0xc0, 0x39, 0x2b), 2));
        p.drawLine(QPointF(-40 + shift, -17), QPointF(-24 + shift, -17));
        drawText(p, QRectF(-70 + shift, -30, 30, 16), QStringLiteral("F"), 12,
                 QColor(0xc0, 0x39, 0x2b), true);
    }
    p.resetTransform();
    drawText(p, QRectF(0, 178, 240, 18), QStringLiteral("%1°").arg(angleDeg), 13, pal::ink(), true);
    return image;
}

// Load check: the table with its load and the quantities the check compares.
QImage loadDrawing(bool friction)
{
    QImage image = canvas(300, 200, pal::white());
    QPainter p(&image);
    beginDrawing(p);
    paintBackdrop(p, QRectF(0, 0, 300, 200), pal::white(), QColor(0xe8, 0xee, 0xf4),
                  QColor(60, 120, 180, 14), 12);
    drawRotaryTable(p, QPointF(150, 120), 130);
    p.setPen(QPen(loadEdge, 1.4));
    p.setBrush(loadFill);
    p.drawRect(QRectF(128, 62, 44, 30));
    drawText(p, QRectF(10, 8, 280, 20),
             friction ? QStringLiteral("m, μ, F") : QStringLiteral("J = Σ m r²"), 15,
             pal::ink(), true);
    return image;
}

bool drawRotaryPictures(const QDir &out)
{
    const std::pair<int, const char *> angles[] = {{-90, "F90"}, {0, "0"}, {90, "90"}};
    for (bool friction : {false, true}) {
        for (bool offAxis : {false, true}) {
            for (const auto &[angle, code] : angles) {
                const QString name = QStringLiteral("Rotary_JiaoDu_%1%2_%3.jpg")
                                         .arg(friction ? 2 : 1)
                                         .arg(offAxis ? 2 : 1)
                                         .arg(QLatin1String(code));
                if (!saveJpg(angleDrawing(friction, offAxis, angle), out, name))
                    return false;
            }
        }
    }
    return saveJpg(loadDrawing(false), out, QStringLiteral("Rotary_GuanXingFuHe.jpg"))
           && saveJpg(loadDrawing(true), out, QStringLiteral("Rotary_DiGangFuHe.jpg"));
}

} // namespace

KOVA_PICTURE_FAMILY(rotaryPictures, drawRotaryPictures);
