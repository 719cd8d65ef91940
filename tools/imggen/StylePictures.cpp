// The system-configuration pictures of the rotary and gripper tools, one per controller
// family and language: the drive, its controller, the cables and what the controller talks to,
// with a numbered parts list.
#include "DrawKit.h"
#include "PictureRegistry.h"
#include "SystemPictureKit.h"


namespace stylepictures {

using namespace imggen;
using namespace imggen::syspic;

// Either makes drawDrive paint the gripper and the rotary table side by side with the word "or"
// between them, and driveName then gives one neutral name for the pair.
enum class Drive { Gripper, Rotary, Either };

struct Configuration
{
    // Joined with the language to make the picture name: "RUV-RUBKO_" and "English" give
    // "RUV-RUBKO_English", so the trailing underscore is the separator.
    const char *stem; // picture name before the language
    Drive drive;
    ControllerKind kind;
    // The subtitle and the parts list show the code whole; the controller plate takes the part
    // before the first space.
    const char *controllerCode;
    bool fieldbus;     // the PLC is reached over a network instead of I/O wires
    // When false, the box, its cable, its badge and its list entry all drop out together, and the
    // numbers after it move up by one.
    bool teachingBox;
};

const Configuration kConfigurations[] = {
    {"RUV-RUBK6-RUBK1_", Drive::Gripper, ControllerKind::Standard, "RUBK6 / RUBK1", false, true},
    {"RUV-RUBKO_", Drive::Gripper, ControllerKind::Network, "RUBKO", true, true},
    {"RU-RUBKDG_", Drive::Either, ControllerKind::DinRail, "RUBKDG", false, false},
    {"RUL-RUBK6-RUBK1_", Drive::Rotary, ControllerKind::Standard, "RUBK6 / RUBK1", false, true},
    {"RUL-RUBKO_", Drive::Rotary, ControllerKind::Network, "RUBKO", true, true},
};

// The rows of kTexts fill these fields by position and every field is a QString, so a moved or
// added field must be matched in each row: swapped texts still compile.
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
    {QStringLiteral("Japanese"), QStringLiteral("システム構成"),
     QStringLiteral("電動グリッパ"), QStringLiteral("ロータリテーブル"),
     QStringLiteral("電動機器"), QStringLiteral("または"),
     QStringLiteral("%1 + コントローラ %2"), QStringLiteral("コントローラ %1"),
     QStringLiteral("モータ・エンコーダケーブル"), QStringLiteral("通信ケーブル (USB)"),
     QStringLiteral("パソコン用設定ソフト"), QStringLiteral("ティーチングボックス"),
     QStringLiteral("PLC への I/O ケーブル"), QStringLiteral("PLC へのフィールドバスケーブル"),
     QStringLiteral("PLC"), QStringLiteral("電源 DC24V"), QStringLiteral("システムの構成品")},
};

Peripherals peripheralsOf(const Configuration &c)
{
    return {c.kind, QLatin1String(c.controllerCode), c.fieldbus, c.teachingBox};
}

// Where the motor cable leaves the drive, which way it leaves, and where its number goes.
struct DriveAnchors
{
    QPointF cableExit;
    // An offset from cableExit, not a unit vector: its length sets how far the cable runs straight
    // on before it bends.
    QPointF cableHeading;
    QPointF badge;
};

// The returned anchors are fixed numbers that belong to the drawing positions in the same branch,
// so a drive that is moved needs its anchors moved with it.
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
    // With both drives shown, a single motor cable starts at the rotary table on the right, while
    // the drive's number stands by the gripper on the left.
    drawGripper(p, QRectF(96, 122, 72, 40));
    drawRotaryTable(p, QPointF(336, 156), 96);
    drawText(p, QRectF(212, 140, 50, 20), t.orWord, 14, pal::slate400(), true);
    return {QPointF(385, 192), QPointF(0, 40), QPointF(82, 104)};
}

void drawCables(QPainter &p, const Configuration &c, const DriveAnchors &drive)
{
    QPainterPath motor;
    motor.moveTo(drive.cableExit);
    // The curve ends 8 pixels above the controller at (257, 254). A rotary heading of (0, 40) puts
    // the second control point at (257, 200), so the cable comes straight down; the gripper's (70,
    // 0) shifts it to (327, 200), and the cable swings in from the right.
    motor.cubicTo(drive.cableExit + drive.cableHeading,
                  QPointF(kController.center().x() + 20 + drive.cableHeading.x(), 200),
                  QPointF(kController.center().x() + 20, kController.top() - 8));
    drawCable(p, motor, pal::slate800(), 6);
    drawPlug(p, QPointF(kController.center().x() + 20, kController.top() - 4), 90);
    drawPeripheralCables(p, peripheralsOf(c));
}

QString driveName(const Configuration &c, const StyleTexts &t)
{
    return c.drive == Drive::Gripper ? t.gripper : c.drive == Drive::Rotary ? t.rotary : t.either;
}

QImage drawConfiguration(const Configuration &c, const StyleTexts &t)
{
    QImage img = blankPicture();
    QPainter p(&img);
    drawHeader(p, t.title, t.withController.arg(driveName(c, t), QLatin1String(c.controllerCode)));
    const DriveAnchors drive = drawDrive(p, c.drive, t);
    // Cables come before the peripherals, so that the controller and the boxes are painted over
    // any cable ends that reach into them; the badges follow to stay on top.
    drawCables(p, c, drive);
    const Peripherals around = peripheralsOf(c);
    drawPeripherals(p, around, QStringLiteral("24 V DC"), t.plc);
    drawBadges(p, around, drive.badge, QPointF(262, 222));
    // Filled by position, in the field order of PartTexts.
    const PartTexts parts{t.controller, t.motorCable, t.usbCable, t.software,
                          t.teachingBox, t.ioCable, t.fieldbusCable, t.power};
    drawPartsList(p, partsList(driveName(c, t), around, parts), t.listTitle);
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

} // namespace stylepictures

KOVA_PICTURE_FAMILY(stylePictures, stylepictures::drawStylePictures);
