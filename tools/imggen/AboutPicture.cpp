// The About page of the settings dialog: the program's mark over the three product families.
#include "DrawKit.h"
#include "PictureRegistry.h"

namespace aboutpicture {

using namespace imggen;

bool drawAbout(const QDir &out)
{
    QImage img = canvas(496, 320, pal::paper());
    QPainter p(&img);
    beginDrawing(p);
    paintBackdrop(p, QRectF(0, 0, 496, 320), pal::paper(), QColor(0xdc, 0xe3, 0xeb),
                  QColor(60, 120, 180, 20), 16);
    p.fillRect(QRectF(0, 0, 496, 92), pal::slate900());
    drawWordmark(p, QPointF(24, 22), 46, pal::white());
    // Three cards of 140 with gaps of 18 leave 20 free on both sides: 336 + 140 = 476 of 496. Each
    // drawing below is centred on its card, at x = 90, 248 and 406.
    paintCard(p, QRectF(20, 112, 140, 150));
    paintCard(p, QRectF(178, 112, 140, 150));
    paintCard(p, QRectF(336, 112, 140, 150));
    drawActuator(p, QRectF(34, 170, 112, 24), 0.6);
    drawRotaryTable(p, QPointF(248, 186), 70);
    drawGripper(p, QRectF(382, 160, 48, 30));
    p.fillRect(QRectF(0, 314, 496, 6), pal::steel500());
    // The painter must let go of the image before it is saved.
    p.end();
    return saveBmp(img, out, QStringLiteral("SettingAbout"));
}

} // namespace aboutpicture

KOVA_PICTURE_FAMILY(about, aboutpicture::drawAbout);
