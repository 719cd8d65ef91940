// The system-configuration pictures of the actuator tool, one per actuator family, controller
// family and language: the actuator, its controller, the cables and what the controller talks
// to, with a numbered parts list. Laid out like the rotary and gripper pictures.
#include "ActuatorSketch.h"
#include "DrawKit.h"
#include "PictureRegistry.h"
#include "SystemPictureKit.h"

#include <QPicture>


namespace actuatorstylepictures {

using namespace imggen;
using namespace imggen::syspic;

// A new value needs a case in both familyName and lookOf, and a place in isServo if it has a servo
// motor. Without them it would be named with the shared text and drawn as a plain rod with a
// stepper motor.
enum class Family { Rod, RodServo, Slider, SliderServo, Table, Mini, Rodless, LongSlider, Belt };

// Each row becomes one picture per language. Rows are filled by position, so the field order is
// part of the table's format.
struct Configuration
{
    // Ends in an underscore because the language is appended directly: "RUX-RUBKO_" gives
    // "RUX-RUBKO_English". A stem that begins with "RU-" also changes the actuator's name, see
    // isShared.
    const char *stem; // picture name before the language
    Family family;
    ControllerKind kind;
    // Printed in the heading and handed to the drawing code as text. It may list several codes,
    // since nothing here looks a controller up by it.
    const char *controllerCode;
    bool fieldbus;     // the PLC is reached over a network instead of I/O wires
    bool teachingBox;
};

constexpr char kThreeCodes[] = "RUBK6 / RUBO6 / RUBK1";

// The shared picture of the DIN-rail controller comes with the rotary and gripper pictures.
const Configuration kConfigurations[] = {
    {"RUX-RUBK6-RUBO6-RUBK1_", Family::Rod, ControllerKind::Standard, kThreeCodes, false, true},
    {"RUX-RUBKO_", Family::Rod, ControllerKind::Network, "RUBKO", true, true},
    {"RUT-RUBK6-RUBO6-RUBK1_", Family::Slider, ControllerKind::Standard, kThreeCodes, false, true},
    {"RUT-RUBKO_", Family::Slider, ControllerKind::Network, "RUBKO", true, true},
    {"RUT-RUBKDG_", Family::Slider, ControllerKind::DinRail, "RUBKDG", false, false},
    {"RUN-RUBK6-RUBO6-RUBK1_", Family::Table, ControllerKind::Standard, kThreeCodes, false, true},
    {"RUN-RUBKO_", Family::Table, ControllerKind::Network, "RUBKO", true, true},
    {"RUX-RUBNO_", Family::RodServo, ControllerKind::Standard, "RUBNO", false, true},
    {"RUX-RUBNI_", Family::RodServo, ControllerKind::Network, "RUBNI", true, true},
    {"RUX-RUBNB_", Family::RodServo, ControllerKind::Network, "RUBNB", true, false},
    {"RUT-RUBNO_", Family::SliderServo, ControllerKind::Standard, "RUBNO", false, true},
    {"RUT-RUBNI_", Family::SliderServo, ControllerKind::Network, "RUBNI", true, true},
    {"RUT-RUBNB_", Family::SliderServo, ControllerKind::Network, "RUBNB", true, false},
    {"RUT-RUBNN_", Family::SliderServo, ControllerKind::Compact, "RUBNN", false, true},
    {"RUG-RUBNO_", Family::LongSlider, ControllerKind::Standard, "RUBNO", false, true},
    {"RUG-RUBNI_", Family::LongSlider, ControllerKind::Network, "RUBNI", true, true},
    {"RUG-RUBNB_", Family::LongSlider, ControllerKind::Network, "RUBNB", true, false},
    {"RUG-RUBNN_", Family::LongSlider, ControllerKind::Compact, "RUBNN", false, true},
    {"RU-RUBXD_", Family::RodServo, ControllerKind::OpenFrame, "RUBXD", false, true},
    {"RU-RUBXY_", Family::RodServo, ControllerKind::OpenFrame, "RUBXY", true, true},
    {"RU-RUBNN2-F_", Family::RodServo, ControllerKind::Network, "RUBNN2-F", true, false},
    {"RUK-RUBK6-RUBK1_", Family::Mini, ControllerKind::Standard, "RUBK6 / RUBK1", false, true},
    {"RUK-RUBKO_", Family::Mini, ControllerKind::Network, "RUBKO", true, true},
    {"RUR-RUBK6-RUBK1_", Family::Rodless, ControllerKind::Standard, "RUBK6 / RUBK1", false, true},
    {"RUD-RUBK6_", Family::Belt, ControllerKind::Standard, "RUBK6", false, true},
    {"RUD-RUBK1-RUBK2_", Family::Belt, ControllerKind::Compact, "RUBK1 / RUBK2", false, true},
};

// The rows of kTexts fill these strings by position. They are all QString, so a text added in one
// place but not in the other, or two swapped texts, still compiles and shows up only as a wrong
// label in the picture.
struct StyleTexts
{
    // Used as the end of the file name and not drawn into the picture, so changing it renames the
    // output.
    QString language;
    QString title;
    // Both places are filled by a single arg call. A translation may therefore put %2 before %1,
    // and a percent sign inside a name is not replaced a second time.
    QString withController; // "%1 with controller %2"
    QString rod, rodServo, slider, sliderServo, table, mini, rodless, longSlider, belt, shared;
    // The controller text still contains its %1 when it is handed to partsList; the others are
    // plain texts.
    QString controller, motorCable, usbCable, software, teachingBox, ioCable, fieldbusCable,
        plc, power;
    QString listTitle;
};

const StyleTexts kTexts[] = {
    {QStringLiteral("English"), QStringLiteral("System configuration"),
     QStringLiteral("%1 with controller %2"),
     QStringLiteral("Rod type actuator"), QStringLiteral("Servo rod actuator"),
     QStringLiteral("Slider type actuator"), QStringLiteral("Servo slider actuator"),
     QStringLiteral("Table type actuator"), QStringLiteral("Miniature actuator"),
     QStringLiteral("Rodless actuator"), QStringLiteral("Long-stroke slider actuator"),
     QStringLiteral("Belt drive actuator"), QStringLiteral("Electric actuator"),
     QStringLiteral("Controller %1"), QStringLiteral("Motor and encoder cable"),
     QStringLiteral("Communication cable (USB)"), QStringLiteral("Setup software on a PC"),
     QStringLiteral("Teaching box"), QStringLiteral("I/O cable to the PLC"),
     QStringLiteral("Fieldbus cable to the PLC"), QStringLiteral("PLC"),
     QStringLiteral("Power supply"), QStringLiteral("Parts of the system")},
    {QStringLiteral("Japanese"), QStringLiteral("システム構成"),
     QStringLiteral("%1 + コントローラ %2"),
     QStringLiteral("ロッドタイプ アクチュエータ"), QStringLiteral("サーボ ロッドアクチュエータ"),
     QStringLiteral("スライダタイプ アクチュエータ"), QStringLiteral("サーボ スライダアクチュエータ"),
     QStringLiteral("テーブルタイプ アクチュエータ"), QStringLiteral("ミニチュア アクチュエータ"),
     QStringLiteral("ロッドレス アクチュエータ"), QStringLiteral("ロングストローク スライダ"),
     QStringLiteral("ベルト駆動 アクチュエータ"), QStringLiteral("電動アクチュエータ"),
     QStringLiteral("コントローラ %1"), QStringLiteral("モータ・エンコーダケーブル"),
     QStringLiteral("通信ケーブル (USB)"), QStringLiteral("パソコン用設定ソフト"),
     QStringLiteral("ティーチングボックス"), QStringLiteral("PLC への I/O ケーブル"),
     QStringLiteral("PLC へのフィールドバスケーブル"), QStringLiteral("PLC"),
     QStringLiteral("電源"), QStringLiteral("システムの構成品")},
};

// The hyphen matters: "RU-RUBXD_" matches, while "RUX-RUBKO_" does not because its third character
// is a letter.
bool isShared(const Configuration &c)
{
    return QLatin1String(c.stem).startsWith(QLatin1String("RU-"));
}

// Decides two things that have to agree: the motor style in lookOf and the supply voltage written
// on the power supply in drawConfiguration.
bool isServo(Family f)
{
    return f == Family::RodServo || f == Family::SliderServo || f == Family::LongSlider;
}

QString familyName(const Configuration &c, const StyleTexts &t)
{
    // Has to come before the switch. The shared rows carry Family::RodServo so that there is
    // something to draw, and would otherwise be called a servo rod actuator.
    if (isShared(c))
        return t.shared;
    switch (c.family) {
    case Family::Rod: return t.rod;
    case Family::RodServo: return t.rodServo;
    case Family::Slider: return t.slider;
    case Family::SliderServo: return t.sliderServo;
    case Family::Table: return t.table;
    case Family::Mini: return t.mini;
    case Family::Rodless: return t.rodless;
    case Family::LongSlider: return t.longSlider;
    case Family::Belt: return t.belt;
    }
    // Reached only by a value outside the enum. The switch has no default, which lets a compiler
    // warn when a new family lacks a case.
    return t.shared;
}

// Starts from the defaults of Look and sets only what differs, so a field not mentioned here keeps
// the value given in ActuatorSketch.h.
sketch::Look lookOf(Family f)
{
    using sketch::Kind;
    sketch::Look l;
    l.cable = false; // the configuration draws its own motor cable
    l.motor = isServo(f) ? sketch::MotorStyle::AcServo : sketch::MotorStyle::Stepper;
    switch (f) {
    case Family::Rod: case Family::RodServo: l.kind = Kind::Rod; break;
    case Family::Slider: case Family::SliderServo: l.kind = Kind::Slider; break;
    case Family::Table: l.kind = Kind::Table; break;
    // A miniature is the ordinary rod drawn with 0.7 of the cross-section and 0.8 of the length.
    // Fitting it into the drive area scales it up again, so what stays visible is the changed
    // proportion.
    case Family::Mini: l.kind = Kind::Rod; l.size = 0.7; l.length = 0.8; break;
    case Family::Rodless: l.kind = Kind::Rodless; break;
    case Family::LongSlider: l.kind = Kind::Slider; l.length = 1.3; l.cover = true; break;
    case Family::Belt: l.kind = Kind::Belt; break;
    }
    return l;
}

// Where the parts sit on the 474 x 690 picture.
const QRectF kDriveArea(70, 92, 334, 120);

// Draws the actuator fitted into the drive area; returns where its motor cable leaves.
QPointF drawDrive(QPainter &p, Family f)
{
    // The anchors are not needed, because the cable exit is worked out from the picture's bounds
    // below.
    const QPicture picture = sketch::recordActuator(lookOf(f), nullptr);
    const QRectF bounds = picture.boundingRect();
    const QTransform fit = sketch::fit(bounds, kDriveArea, 0);
    // Painted before the actuator so that the body covers its upper part. It runs from x = 90 to
    // 384 and from y = 206 to 218, across the lower edge of the drive area at 212.
    sketch::floorShadow(p, QRectF(kDriveArea.left() + 20, kDriveArea.bottom() - 6,
                                  kDriveArea.width() - 40, 12));
    p.save();
    // The second argument combines the fit with the painter's current transform instead of
    // replacing it.
    p.setTransform(fit, true);
    p.drawPicture(0, 0, picture);
    p.restore();
    // The motor sits at the body's start: the cable leaves below its end.
    const QRectF drawn = fit.mapRect(bounds);
    // The exit lies 4 above the lower edge, inside the drawn bounds, so that the cable starts on
    // the actuator and leaves no gap. The point is in the coordinates of the whole picture, as
    // drawCables expects.
    return QPointF(drawn.left() + 18, drawn.bottom() - 4);
}

// The cables, the devices, the badges and the parts list all take their input from here, so they
// agree on which parts a configuration has.
Peripherals peripheralsOf(const Configuration &c)
{
    return {c.kind, QLatin1String(c.controllerCode), c.fieldbus, c.teachingBox};
}

void drawCables(QPainter &p, const Configuration &c, const QPointF &exit)
{
    // The end of the motor cable, a little right of the controller's middle and 8 above its top
    // edge.
    const QPointF entry(kController.center().x() + 20, kController.top() - 8);
    QPainterPath motor;
    motor.moveTo(exit);
    // The first control point is straight below the exit, so the cable leaves downwards. The
    // second shares the x of the entry, so the cable also arrives vertically at the plug.
    motor.cubicTo(exit + QPointF(0, 50), QPointF(entry.x(), 200), entry);
    drawCable(p, motor, pal::slate800(), 6);
    // Drawn after the cable so that the plug covers its end.
    drawPlug(p, entry + QPointF(0, 4), 90);
    drawPeripheralCables(p, peripheralsOf(c));
}

// The calls are in painting order: the cables go on before the devices, which can then cover the
// cable ends, and the badges come later so that neither hides a number.
QImage drawConfiguration(const Configuration &c, const StyleTexts &t)
{
    QImage img = blankPicture();
    QPainter p(&img);
    drawHeader(p, t.title,
               t.withController.arg(familyName(c, t), QLatin1String(c.controllerCode)));
    const QPointF exit = drawDrive(p, c.family);
    drawCables(p, c, exit);
    const Peripherals around = peripheralsOf(c);
    drawPeripherals(p, around,
                    isServo(c.family) ? QStringLiteral("AC 200 V") : QStringLiteral("24 V DC"),
                    t.plc);
    // The first point comes to (64, 106), just left of the drive area; the second is a fixed place
    // below it. Both must be moved by hand if the layout changes.
    drawBadges(p, around, QPointF(kDriveArea.left() - 6, kDriveArea.top() + 14),
               QPointF(262, 232));
    const PartTexts parts{t.controller, t.motorCable, t.usbCable, t.software,
                          t.teachingBox, t.ioCable, t.fieldbusCable, t.power};
    drawPartsList(p, partsList(familyName(c, t), around, parts), t.listTitle);
    return img;
}

// Writes 26 configurations in 2 languages, 52 pictures. It stops at the first one that cannot be
// saved and leaves those already written in place.
bool drawActuatorStylePictures(const QDir &out)
{
    for (const StyleTexts &t : kTexts) {
        for (const Configuration &c : kConfigurations) {
            if (!saveBmp(drawConfiguration(c, t), out, QLatin1String(c.stem) + t.language))
                return false;
        }
    }
    return true;
}

} // namespace actuatorstylepictures

KOVA_PICTURE_FAMILY(actuatorStylePictures, actuatorstylepictures::drawActuatorStylePictures);
