#pragma once

#include "DrawKit.h"

#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <vector>

// The common frame of every system-configuration picture (474 x 690): the drive at the top,
// the controller in the middle with the PC, teaching box, PLC and power supply around it,
// the cables between them, number badges and the numbered parts list. Each picture family
// draws only its drive and the motor cable from it.
namespace imggen::syspic {

// Where the parts sit on the picture.
inline const QRectF kController(192, 262, 90, 132);
inline const QRectF kLaptop(26, 286, 124, 86);
inline const QRectF kTeach(382, 262, 58, 112);
inline const QRectF kPower(34, 430, 136, 46);
inline const QRectF kPlc(304, 424, 130, 58);

// What stands around the controller.
struct Peripherals
{
    ControllerKind kind;
    QString controllerCode; // "RUBK6 / RUBK1": the plate shows the first code
    bool fieldbus;          // the PLC is reached over a network instead of I/O wires
    bool teachingBox;
};

// Names in the parts list, in the user's language.
struct PartTexts
{
    QString controller; // "Controller %1"
    QString motorCable, usbCable, software, teachingBox, ioCable, fieldbusCable, power;
};

// An empty picture; paint on it with drawHeader first.
QImage blankPicture();
// The backdrop, the title and the subtitle.
void drawHeader(QPainter &p, const QString &title, const QString &subtitle);

// The cables from the controller to the PC, teaching box, PLC and power supply.
void drawPeripheralCables(QPainter &p, const Peripherals &c);

// The controller, PC, teaching box, power supply and PLC.
void drawPeripherals(QPainter &p, const Peripherals &c, const QString &powerText,
                     const QString &plcText);

// Number badges in the order of the parts list; the drive and its motor cable first.
void drawBadges(QPainter &p, const Peripherals &c, const QPointF &driveBadge,
                const QPointF &motorCableBadge);

// The parts of the picture, drive first, in the order of the badges.
std::vector<QString> partsList(const QString &drive, const Peripherals &c, const PartTexts &t);
void drawPartsList(QPainter &p, const std::vector<QString> &parts, const QString &title);

} // namespace imggen::syspic
