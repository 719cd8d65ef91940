#pragma once

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QTransform>

// Drawing kit of the actuator pictures: one calm palette, shaded parts, hatched surfaces and
// arrows.
namespace sketch {

namespace colour {
inline const QColor body(0x6f, 0x8f, 0xaf);
inline const QColor bodyDark(0x4a, 0x65, 0x80);
inline const QColor outline(0x2e, 0x43, 0x57);
inline const QColor motor(0x4b, 0x56, 0x63);
inline const QColor steel(0xb9, 0xc4, 0xcf);
inline const QColor accent(0xe8, 0x86, 0x2e);
inline const QColor accentDark(0xb8, 0x62, 0x1a);
inline const QColor load(0xd8, 0xc7, 0xa3);
inline const QColor loadEdge(0x8c, 0x7a, 0x55);
inline const QColor gravity(0xa6, 0x3d, 0x2f);
inline const QColor hatch(0x8a, 0x97, 0xa5);
inline const QColor cable(0x3a, 0x3f, 0x45);
} // namespace colour

// Light canvas with a soft gradient and a thin frame.
QImage canvas(int width, int height);
// Writes img/<name>.bmp.
bool save(const QImage &image, const QDir &out, const QString &name);

void shadedRect(QPainter &p, const QRectF &r, const QColor &base, double radius = 1.5);
// A hatched section along the segment a-b, its hatch on the side the normal points to.
void hatchedSurface(QPainter &p, QPointF a, QPointF b, QPointF normal, double depth = 9);
void arrow(QPainter &p, QPointF from, QPointF to, const QColor &c, double width = 2.2);
void doubleArrow(QPainter &p, QPointF a, QPointF b, const QColor &c, double width = 1.8);
// A load block with a gravity arrow from its centre.
void loadBlock(QPainter &p, const QRectF &r, bool gravityArrow = true);
// Transform that fits the bounds into target, turned by angle degrees, keeping proportions.
QTransform fit(const QRectF &bounds, const QRectF &target, double angle);
// Soft floor shadow under a free-standing drawing.
void floorShadow(QPainter &p, const QRectF &r);

} // namespace sketch
