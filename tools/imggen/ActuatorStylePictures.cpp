// The system-configuration pictures of the actuator tool, one per actuator family, controller
// family and language: the actuator, its controller, the cables and what the controller talks
// to, with a numbered parts list. Laid out like the rotary and gripper pictures.
#include "ActuatorSketch.h"
#include "DrawKit.h"
#include "PictureRegistry.h"

#include <QPicture>

#include <vector>

namespace {

using namespace imggen;

enum class Family { Rod, RodServo, Slider, SliderServo, Table, Mini, Rodless, LongSlider, Belt };

struct Configuration
{
    const char *stem; // picture name before the language
    Family family;
    ControllerKind kind;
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

struct StyleTexts
{
    QString language;
    QString title;
    QString withController; // "%1 with controller %2"
    QString rod, rodServo, slider, sliderServo, table, mini, rodless, longSlider, belt, shared;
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
};

bool isShared(const Configuration &c)
{
    return QLatin1String(c.stem).startsWith(QLatin1String("RU-"));
}

bool isServo(Family f)
{
    return f == Family::RodServo || f == Family::SliderServo || f == Family::LongSlider;
}

QString familyName(const Configuration &c, const StyleTexts &t)
{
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
    return t.shared;
}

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
    case Family::Mini: l.kind = Kind::Rod; l.size = 0.7; l.length = 0.8; break;
    case Family::Rodless: l.kind = Kind::Rodless; break;
    case Family::LongSlider: l.kind = Kind::Slider; l.length = 1.3; l.cover = true; break;
    case Family::Belt: l.kind = Kind::Belt; break;
    }
    return l;
}

// Where the parts sit on the 474 x 690 picture.
const QRectF kDriveArea(70, 92, 334, 120);
const QRectF kController(192, 262, 90, 132);
const QRectF kLaptop(26, 286, 124, 86);
const QRectF kTeach(382, 262, 58, 112);
const QRectF kPower(34, 430, 136, 46);
const QRectF kPlc(304, 424, 130, 58);

// Draws the actuator fitted into the drive area; returns where its motor cable leaves.
QPointF drawDrive(QPainter &p, Family f)
{
    const QPicture picture = sketch::recordActuator(lookOf(f), nullptr);
    const QRectF bounds = picture.boundingRect();
    const QTransform fit = sketch::fit(bounds, kDriveArea, 0);
    sketch::floorShadow(p, QRectF(kDriveArea.left() + 20, kDriveArea.bottom() - 6,
                                  kDriveArea.width() - 40, 12));
    p.save();
    p.setTransform(fit, true);
    p.drawPicture(0, 0, picture);
    p.restore();
    // The motor sits at the body's start: the cable leaves below its end.
    const QRectF drawn = fit.mapRect(bounds);
    return QPointF(drawn.left() + 18, drawn.bottom() - 4);
}

void drawCables(QPainter &p, const Configuration &c, const QPointF &exit)
{
    const QPointF entry(kController.center().x() + 20, kController.top() - 8);
    QPainterPath motor;
    motor.moveTo(exit);
    motor.cubicTo(exit + QPointF(0, 50), QPointF(entry.x(), 200), entry);
    drawCable(p, motor, pal::slate800(), 6);
    drawPlug(p, entry + QPointF(0, 4), 90);

    QPainterPath usb;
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

std::vector<QString> partsList(const Configuration &c, const StyleTexts &t)
{
    std::vector<QString> parts{familyName(c, t), t.controller.arg(QLatin1String(c.controllerCode)),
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
    drawText(p, QRectF(36, 520, 400, 22), title, 13, pal::ink(), true,
             Qt::AlignLeft | Qt::AlignVCenter);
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
void drawBadges(QPainter &p, const Configuration &c)
{
    std::vector<QPointF> at{QPointF(kDriveArea.left() - 6, kDriveArea.top() + 14),
                            QPointF(kController.right() + 14, kController.top() + 10),
                            QPointF(262, 232), QPointF(170, 318),
                            QPointF(kLaptop.left() + 10, kLaptop.top() - 6)};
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
    drawText(p, QRectF(22, 16, 430, 26), t.title, 19, pal::ink(), true,
             Qt::AlignLeft | Qt::AlignVCenter);
    drawText(p, QRectF(22, 42, 430, 20),
             t.withController.arg(familyName(c, t), QLatin1String(c.controllerCode)), 12,
             pal::slate600(), false, Qt::AlignLeft | Qt::AlignVCenter);
    p.fillRect(QRectF(22, 68, 60, 3), pal::steel500());

    const QPointF exit = drawDrive(p, c.family);
    drawCables(p, c, exit);
    drawController(p, kController, c.kind,
                   QString::fromLatin1(c.controllerCode).section(QLatin1Char(' '), 0, 0));
    drawLaptop(p, kLaptop);
    if (c.teachingBox)
        drawTeachingBox(p, kTeach);
    drawPowerSupply(p, kPower, isServo(c.family) ? QStringLiteral("AC 200 V")
                                                 : QStringLiteral("24 V DC"));
    drawPlc(p, kPlc, t.plc);
    drawBadges(p, c);
    drawPartsList(p, partsList(c, t), t.listTitle);
    return img;
}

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

} // namespace

KOVA_PICTURE_FAMILY(actuatorStylePictures, drawActuatorStylePictures);
