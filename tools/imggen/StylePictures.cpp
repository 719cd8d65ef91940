// The system-configuration pictures of the rotary and gripper tools, one per controller
// family and language: the drive, its controller, the cables and what the controller talks to,
// with a numbered parts list.
#include "DrawKit.h"
#include "PictureRegistry.h"

#include <vector>

namespace {

using namespace imggen;

enum class Drive { Gripper, Rotary, Either };

struct Configuration
{
    const char *stem; // picture name before the language
    Drive drive;
    ControllerKind kind;
    const char *controllerCode;
    bool fieldbus;     // the PLC is reached over a network instead of I/O wires
    bool teachingBox;
};

const Configuration kConfigurations[] = {
    {"RUV-RUBK6-RUBK1_", Drive::Gripper, ControllerKind::Standard, "RUBK6 / RUBK1", false, true},
    {"RUV-RUBKO_", Drive::Gripper, ControllerKind::Network, "RUBKO", true, true},
    {"RU-RUBKDG_", Drive::Either, ControllerKind::DinRail, "RUBKDG", false, false},
    {"RUL-RUBK6-RUBK1_", Drive::Rotary, ControllerKind::Standard, "RUBK6 / RUBK1", false, true},
    {"RUL-RUBKO_", Drive::Rotary, ControllerKind::Network, "RUBKO", true, true},
};

struct StyleTexts
{
    QString language;
    QString title;
    QString gripper, rotary, either, orWord;
    QString withController; // "%1 with controller %2"
    QString controller, motorCable, usbCable, software, teachingBox, ioCable, fieldbusCable,
        plc, power;
    QString listTitle;
};

const StyleTexts kTexts[] = {
    {QStringLiteral("English"), QStringLiteral("System configuration"),
     QStringLiteral("Electric gripper"), QStringLiteral("Rotary table"),
     QStringLiteral("Electric drive"), QStringLiteral("or"),
     QStringLiteral("%1 with controller %2"), QStringLiteral("Controller %1"),
     QStringLiteral("Motor and encoder cable"), QStringLiteral("Communication cable (USB)"),
     QStringLiteral("Setup software on a PC"), QStringLiteral("Teaching box"),
     QStringLiteral("I/O cable to the PLC"), QStringLiteral("Fieldbus cable to the PLC"),
     QStringLiteral("PLC"), QStringLiteral("Power supply 24 V DC"), QStringLiteral("Parts of the system")},
};

// Where the parts sit on the 474 x 690 picture.
const QRectF kController(192, 262, 90, 132);
const QRectF kLaptop(26, 286, 124, 86);
const QRectF kTeach(382, 262, 58, 112);
const QRectF kPower(34, 430, 136, 46);
const QRectF kPlc(304, 424, 130, 58);

// Where the motor cable leaves the drive, which way it leaves, and where its number goes.
struct DriveAnchors
{
    QPointF cableExit;
    QPointF cableHeading;
    QPointF badge;
};

DriveAnchors drawDrive(QPainter &p, Drive drive, const StyleTexts &t)
{
    if (drive == Drive::Gripper) {
        drawGripper(p, QRectF(195, 118, 84, 46));
        return {QPointF(262, 104), QPointF(70, 0), QPointF(184, 100)};
    }
    if (drive == Drive::Rotary) {
        drawRotaryTable(p, QPointF(224, 150), 112);
        return {QPointF(314, 197), QPointF(0, 40), QPointF(150, 112)};
    }
    drawGripper(p, QRectF(96, 122, 72, 40));
    drawRotaryTable(p, QPointF(336, 156), 96);
    drawText(p, QRectF(212, 140, 50, 20), t.orWord, 14, pal::slate400(), true);
    return {QPointF(385, 192), QPointF(0, 40), QPointF(82, 104)};
}

void drawCables(QPainter &p, const Configuration &c, const DriveAnchors &drive)
{
    QPainterPath motor;
    motor.moveTo(drive.cableExit);
    motor.cubicTo(drive.cableExit + drive.cableHeading,
                  QPointF(kController.center().x() + 20 + drive.cableHeading.x(), 200),
                  QPointF(kController.center().x() + 20, kController.top() - 8));
    drawCable(p, motor, pal::slate800(), 6);
    drawPlug(p, QPointF(kController.center().x() + 20, kController.top() - 4), 90);

    QPainterPath usb;
    usb.moveTo(kLaptop.right() - 4, kLaptop.center().y() + 24);
    usb.cubicTo(QPointF(175, 340), QPointF(170, 300), QPointF(kController.left() - 6, 300));
    drawCable(p, usb, pal::steel500(), 4);
    drawPlug(p, QPointF(kController.left() - 8, 300), 0);

    if (c.teachingBox) {
        QPainterPath teach;
        teach.moveTo(kTeach.center().x(), kTeach.bottom());
        teach.cubicTo(QPointF(kTeach.center().x(), 410), QPointF(310, 340), QPointF(kController.right() + 6, 330));
        drawCable(p, teach, pal::slate600(), 4);
        drawPlug(p, QPointF(kController.right() + 8, 330), 180);
    }
    QPainterPath plc;
    plc.moveTo(kController.center().x() + 14, kController.bottom());
    plc.cubicTo(QPointF(kController.center().x() + 14, 430), QPointF(300, 440), QPointF(kPlc.left(), 446));
    drawCable(p, plc, c.fieldbus ? pal::steel700() : pal::signalGreen(), 4);
    QPainterPath power;
    power.moveTo(kPower.right(), kPower.center().y());
    power.cubicTo(QPointF(200, 452), QPointF(kController.center().x() - 14, 430),
                  QPointF(kController.center().x() - 14, kController.bottom()));
    drawCable(p, power, pal::alert(), 4);
}

std::vector<QString> partsList(const Configuration &c, const StyleTexts &t)
{
    const QString drive = c.drive == Drive::Gripper ? t.gripper
                          : c.drive == Drive::Rotary ? t.rotary : t.either;
    std::vector<QString> parts{drive, t.controller.arg(QLatin1String(c.controllerCode)),
                               t.motorCable, t.usbCable, t.software};
    if (c.teachingBox)
        parts.push_back(t.teachingBox);
    parts.push_back(c.fieldbus ? t.fieldbusCable : t.ioCable);
    parts.push_back(t.power);
    return parts;
}

void drawPartsList(QPainter &p, const std::vector<QString> &parts, const QString &title)
{
    const QRectF card(20, 512, 434, 160);
    paintCard(p, card, 8);
    drawText(p, QRectF(36, 520, 400, 22), title, 13, pal::ink(), true, Qt::AlignLeft | Qt::AlignVCenter);
    p.fillRect(QRectF(36, 544, 402, 1), pal::slate200());
    for (size_t i = 0; i < parts.size(); ++i) {
        const double col = i < 4 ? 36 : 246;
        const double y = 556 + (i % 4) * 27;
        drawBadge(p, QPointF(col + 9, y + 9), int(i + 1), pal::steel500());
        drawText(p, QRectF(col + 24, y, 190, 18), parts[i], 11, pal::ink(), false,
                 Qt::AlignLeft | Qt::AlignVCenter);
    }
}

// Numbers at the parts of the drawing, in the order of the parts list.
void drawBadges(QPainter &p, const Configuration &c, const QPointF &driveBadge)
{
    std::vector<QPointF> at{driveBadge, QPointF(kController.right() + 14, kController.top() + 10),
                            QPointF(262, 222), QPointF(170, 318), QPointF(kLaptop.left() + 10, kLaptop.top() - 6)};
    if (c.teachingBox)
        at.push_back(QPointF(kTeach.right() + 4, kTeach.top() - 4));
    at.push_back(QPointF(286, 432));
    at.push_back(QPointF(kPower.left() + 10, kPower.top() - 8));
    for (size_t i = 0; i < at.size(); ++i)
        drawBadge(p, at[i], int(i + 1), pal::amber());
}

QImage drawConfiguration(const Configuration &c, const StyleTexts &t)
{
    QImage img = canvas(474, 690, pal::white());
    QPainter p(&img);
    beginDrawing(p);
    paintBackdrop(p, QRectF(0, 0, 474, 690), pal::white(), QColor(0xea, 0xef, 0xf4),
                  QColor(60, 120, 180, 16), 18);
    drawText(p, QRectF(22, 16, 430, 26), t.title, 19, pal::ink(), true, Qt::AlignLeft | Qt::AlignVCenter);
    const QString driveName = c.drive == Drive::Gripper ? t.gripper
                              : c.drive == Drive::Rotary ? t.rotary : t.either;
    drawText(p, QRectF(22, 42, 430, 20), t.withController.arg(driveName, QLatin1String(c.controllerCode)),
             12, pal::slate600(), false, Qt::AlignLeft | Qt::AlignVCenter);
    p.fillRect(QRectF(22, 68, 60, 3), pal::steel500());

    const DriveAnchors drive = drawDrive(p, c.drive, t);
    drawCables(p, c, drive);
    drawController(p, kController, c.kind, QString::fromLatin1(c.controllerCode).section(QLatin1Char(' '), 0, 0));
    drawLaptop(p, kLaptop);
    if (c.teachingBox)
        drawTeachingBox(p, kTeach);
    drawPowerSupply(p, kPower, QStringLiteral("24 V DC"));
    drawPlc(p, kPlc, t.plc);
    drawBadges(p, c, drive.badge);
    drawPartsList(p, partsList(c, t), t.listTitle);
    return img;
}

bool drawStylePictures(const QDir &out)
{
    for (const StyleTexts &t : kTexts) {
        for (const Configuration &c : kConfigurations) {
            if (!saveBmp(drawConfiguration(c, t), out, QLatin1String(c.stem) + t.language))
                return false;
        }
    }
    return true;
}

} // namespace

KOVA_PICTURE_FAMILY(stylePictures, drawStylePictures);
