#pragma once

#include "SkinPalette.h"

#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>

// The drawing kit of the product pictures: the products, the controllers and the peripheral
// devices as clean schematic drawings in the program's colours, plus labels, cables and
// the writers of the picture files.
namespace imggen {

namespace pal = ui::palette;

QImage canvas(int w, int h, const QColor &background);
void beginDrawing(QPainter &p);
QFont font(double pixelSize, bool bold = false);

// A soft vertical gradient with a faint engineering grid.
void paintBackdrop(QPainter &p, const QRectF &area, const QColor &top, const QColor &bottom,
                   const QColor &gridColour, double gridStep);
// A rounded card with a hairline border and a soft drop shadow.
void paintCard(QPainter &p, const QRectF &area, double radius = 8.0);

// Electric linear actuator seen from the side: motor at the left, slider on the body.
void drawActuator(QPainter &p, const QRectF &body, double sliderAt = 0.55);
// Rotary table in a three-quarter view, centred on centre, diameter of the table d.
void drawRotaryTable(QPainter &p, const QPointF &centre, double d);
// Parallel gripper from the front, jaws closed on a workpiece; body is the gripper's body.
void drawGripper(QPainter &p, const QRectF &body);

enum class ControllerKind { Standard, Compact, DinRail, Network, OpenFrame };
// A drive controller from the front, its code on the label strip.
void drawController(QPainter &p, const QRectF &box, ControllerKind kind, const QString &code);
void drawLaptop(QPainter &p, const QRectF &area);
void drawTeachingBox(QPainter &p, const QRectF &area);
void drawPowerSupply(QPainter &p, const QRectF &area, const QString &text);
void drawPlc(QPainter &p, const QRectF &area, const QString &text);

// A cable along path, with its colour and an outline.
void drawCable(QPainter &p, const QPainterPath &path, const QColor &colour, double width = 5.0);
// A small connector plug at pos, turned to angleDeg.
void drawPlug(QPainter &p, const QPointF &pos, double angleDeg);

// Text centred in area, or left-aligned when alignLeft.
void drawText(QPainter &p, const QRectF &area, const QString &text, double pixelSize,
              const QColor &colour, bool bold = false, int flags = Qt::AlignCenter);
// A numbered round badge.
void drawBadge(QPainter &p, const QPointF &centre, int number, const QColor &fill);
// A label box with a leader line to anchor.
void drawCallout(QPainter &p, const QRectF &label, const QPointF &anchor, const QString &text);

// The program's mark and name.
void drawWordmark(QPainter &p, const QPointF &topLeft, double height, const QColor &textColour);

// Writers; false when the file cannot be written.
bool saveBmp(const QImage &img, const QDir &out, const QString &name);
bool saveJpg(const QImage &img, const QDir &out, const QString &fileName);

} // namespace imggen
