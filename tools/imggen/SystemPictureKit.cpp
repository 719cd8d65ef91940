/*
 * Draws what all system-configuration pictures share, at fixed coordinates on a 474 x 690 page. A
 * caller takes the blank image, lets the header cover it with the backdrop, and then adds cables,
 * devices, badges and the parts list, each layer over the one before. No state is kept between
 * calls; the same Peripherals value has to go to each step. Badge positions and list entries are
 * built separately, and a number points to the right part only while both use the same order and
 * the same teaching box condition.
 */
#include "SystemPictureKit.h"

#include "SkinPalette.h"

#include <QPainterPath>

namespace imggen::syspic {

QImage blankPicture()
{
    return canvas(474, 690, pal::white());
}

void drawHeader(QPainter &p, const QString &title, const QString &subtitle)
{
    beginDrawing(p);
    paintBackdrop(p, QRectF(0, 0, 474, 690), pal::white(), QColor(0xea, 0xef, 0xf4),
                  QColor(60, 120, 180, 16), 18);
    drawText(p, QRectF(22, 16, 430, 26), title, 19, pal::ink(), true,
             Qt::AlignLeft | Qt::AlignVCenter);
    drawText(p, QRectF(22, 42, 430, 20), subtitle, 12, pal::slate600(), false,
             Qt::AlignLeft | Qt::AlignVCenter);
    p.fillRect(QRectF(22, 68, 60, 3), pal::steel500());
}

void drawPeripheralCables(QPainter &p, const Peripherals &c)
{
    QPainterPath usb;
    // Starts at (146, 353), 4 pixels inside the laptop, which is painted later and covers the
    // cable's end.
    usb.moveTo(kLaptop.right() - 4, kLaptop.center().y() + 24);
    usb.cubicTo(QPointF(175, 340), QPointF(170, 300), QPointF(kController.left() - 6, 300));
    drawCable(p, usb, pal::steel500(), 4);
    drawPlug(p, QPointF(kController.left() - 8, 300), 0);

    if (c.teachingBox) {
        QPainterPath teach;
        teach.moveTo(kTeach.center().x(), kTeach.bottom());
        teach.cubicTo(QPointF(kTeach.center().x(), 410), QPointF(310, 340),
                      QPointF(kController.right() + 6, 330));
        drawCable(p, teach, pal::slate600(), 4);
        drawPlug(p, QPointF(kController.right() + 8, 330), 180);
    }
    QPainterPath plc;
    // The PLC and power cables meet the controller's bottom edge 14 pixels either side of its
    // centre, at x = 251 and x = 223, so they stay apart.
    plc.moveTo(kController.center().x() + 14, kController.bottom());
    plc.cubicTo(QPointF(kController.center().x() + 14, 430), QPointF(300, 440),
                QPointF(kPlc.left(), 446));
    drawCable(p, plc, c.fieldbus ? pal::steel700() : pal::signalGreen(), 4);
    QPainterPath power;
    power.moveTo(kPower.right(), kPower.center().y());
    power.cubicTo(QPointF(200, 452), QPointF(kController.center().x() - 14, 430),
                  QPointF(kController.center().x() - 14, kController.bottom()));
    drawCable(p, power, pal::alert(), 4);
}

void drawPeripherals(QPainter &p, const Peripherals &c, const QString &powerText,
                     const QString &plcText)
{
    // The plate gets the text before the first space: "RUBK6 / RUBK1" gives "RUBK6", and a code
    // without a space stays whole.
    drawController(p, kController, c.kind, c.controllerCode.section(QLatin1Char(' '), 0, 0));
    drawLaptop(p, kLaptop);
    if (c.teachingBox)
        drawTeachingBox(p, kTeach);
    drawPowerSupply(p, kPower, powerText);
    drawPlc(p, kPlc, plcText);
}

void drawBadges(QPainter &p, const Peripherals &c, const QPointF &driveBadge,
                const QPointF &motorCableBadge)
{
    // The index decides the number: drive 1, controller 2, motor cable 3, USB cable 4, laptop 5.
    std::vector<QPointF> at{driveBadge, QPointF(kController.right() + 14, kController.top() + 10),
                            motorCableBadge, QPointF(170, 318),
                            QPointF(kLaptop.left() + 10, kLaptop.top() - 6)};
    if (c.teachingBox)
        at.push_back(QPointF(kTeach.right() + 4, kTeach.top() - 4));
    // The PLC cable and the power supply are numbers 7 and 8 with a teaching box, 6 and 7 without.
    at.push_back(QPointF(286, 432));
    at.push_back(QPointF(kPower.left() + 10, kPower.top() - 8));
    for (size_t i = 0; i < at.size(); ++i)
        drawBadge(p, at[i], int(i + 1), pal::amber());
}

std::vector<QString> partsList(const QString &drive, const Peripherals &c, const PartTexts &t)
{
    std::vector<QString> parts{drive, t.controller.arg(c.controllerCode), t.motorCable,
                               t.usbCable, t.software};
    if (c.teachingBox)
        parts.push_back(t.teachingBox);
    // Either cable adds exactly one entry, so the choice doesn't shift the numbers.
    parts.push_back(c.fieldbus ? t.fieldbusCable : t.ioCable);
    parts.push_back(t.power);
    return parts;
}

void drawPartsList(QPainter &p, const std::vector<QString> &parts, const QString &title)
{
    const QRectF card(20, 512, 434, 160);
    paintCard(p, card, 8);
    drawText(p, QRectF(36, 520, 400, 22), title, 13, pal::ink(), true,
             Qt::AlignLeft | Qt::AlignVCenter);
    p.fillRect(QRectF(36, 544, 402, 1), pal::slate200());
    for (size_t i = 0; i < parts.size(); ++i) {
        // Two columns of four rows: the sixth entry (i = 5) lands at x = 246, y = 583. Eight
        // entries fill the card; a ninth would fall on the fifth.
        const double col = i < 4 ? 36 : 246;
        const double y = 556 + (i % 4) * 27;
        drawBadge(p, QPointF(col + 9, y + 9), int(i + 1), pal::steel500());
        drawText(p, QRectF(col + 24, y, 190, 18), parts[i], 11, pal::ink(), false,
                 Qt::AlignLeft | Qt::AlignVCenter);
    }
}

} // namespace imggen::syspic
