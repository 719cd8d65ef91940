// The start-up picture: the program's mark on the dark chrome, the three product families
// on a light panel, and room for the gauge (223, 225, 216 x 21) and the version line below it.
#include "DrawKit.h"
#include "PictureRegistry.h"

namespace splashpicture {

using namespace imggen;

void drawProductPanel(QPainter &p)
{
    QPainterPath panel;
    panel.moveTo(0, 0);
    panel.lineTo(196, 0);
    panel.lineTo(168, 320);
    panel.lineTo(0, 320);
    panel.closeSubpath();
    p.save();
    p.setClipPath(panel);
    paintBackdrop(p, QRectF(0, 0, 200, 320), pal::paper(), QColor(0xdc, 0xe3, 0xeb),
                  QColor(60, 120, 180, 22), 16);
    drawActuator(p, QRectF(52, 66, 118, 24), 0.6);
    drawRotaryTable(p, QPointF(84, 160), 66);
    drawGripper(p, QRectF(58, 236, 50, 30));
    p.restore();
    p.setPen(QPen(pal::steel500(), 3));
    p.drawLine(QPointF(196, 0), QPointF(168, 320));
}

bool drawSplash(const QDir &out)
{
    QImage img = canvas(496, 320, pal::slate900());
    QPainter p(&img);
    beginDrawing(p);
    paintBackdrop(p, QRectF(0, 0, 496, 320), pal::slate800(), pal::slate900(),
                  QColor(141, 182, 224, 14), 16);
    drawProductPanel(p);
    drawWordmark(p, QPointF(223, 62), 44, pal::white());
    drawText(p, QRectF(223, 124, 250, 60),
             QStringLiteral("Selection of electric actuators,\nrotary tables and grippers"), 13,
             pal::steel300(), false, Qt::AlignLeft | Qt::AlignTop);
    p.setPen(QPen(pal::slate600(), 1));
    p.drawLine(QPointF(223, 196), QPointF(439, 196));
    p.fillRect(QRectF(0, 316, 496, 4), pal::steel500());
    p.end();
    return saveBmp(img, out, QStringLiteral("Splash"));
}

} // namespace splashpicture

KOVA_PICTURE_FAMILY(splash, splashpicture::drawSplash);
