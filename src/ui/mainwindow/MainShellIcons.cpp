/*
 * Draws the icons of the main window's buttons with QPainter calls on a square of kButtonIconSize
 * pixels. One table maps each icon name to its drawing function; the list of names and the drawing
 * by name both read that table, so a new icon needs a function and a table entry. The coordinates
 * in the drawing functions are plain pixels of the 26 pixel square and do not follow a change of
 * kButtonIconSize.
 */
#include "MainShellIcons.h"

#include "skin/SkinPalette.h"

#include <QPainter>
#include <QPainterPath>

#include <functional>
#include <map>

namespace ui {

namespace {

namespace pal = ui::palette;

using Drawer = std::function<void(QPainter &)>;

// Round caps and joins keep the ends and corners of these short strokes soft; half the width falls
// on either side of the given points.
QPen line(const QColor &colour, double width = 1.8)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void drawNew(QPainter &p)
{
    QPainterPath sheet;
    sheet.moveTo(6, 3);
    sheet.lineTo(15, 3);
    sheet.lineTo(20, 8);
    sheet.lineTo(20, 23);
    sheet.lineTo(6, 23);
    sheet.closeSubpath();
    p.setPen(line(pal::steel600()));
    p.setBrush(pal::white());
    p.drawPath(sheet);
    p.drawLine(QPointF(15, 3), QPointF(15, 8));
    p.drawLine(QPointF(15, 8), QPointF(20, 8));
    p.setPen(Qt::NoPen);
    p.setBrush(pal::signalGreen());
    // The green disc spans 13 to 25 in both directions, just inside the 26 pixel square, and
    // covers the sheet's lower right corner because it is painted later.
    p.drawEllipse(QPointF(19, 19), 6, 6);
    p.setPen(line(pal::white(), 2.0));
    p.drawLine(QPointF(19, 16), QPointF(19, 22));
    p.drawLine(QPointF(16, 19), QPointF(22, 19));
}

void drawHistory(QPainter &p)
{
    p.setPen(line(pal::steel600()));
    p.setBrush(QColor(0xfb, 0xe3, 0xb8));
    QPainterPath folder;
    folder.moveTo(3, 7);
    folder.lineTo(10, 7);
    folder.lineTo(12, 9);
    folder.lineTo(21, 9);
    folder.lineTo(21, 21);
    folder.lineTo(3, 21);
    folder.closeSubpath();
    p.drawPath(folder);
    // The clock face keeps the folder's outline pen; just the brush changes before the hands get
    // their own pen.
    p.setBrush(pal::white());
    p.drawEllipse(QPointF(18, 17), 6, 6);
    p.setPen(line(pal::steel700(), 1.6));
    p.drawLine(QPointF(18, 17), QPointF(18, 13.5));
    p.drawLine(QPointF(18, 17), QPointF(20.5, 18.5));
}

void drawActuator(QPainter &p)
{
    p.setPen(line(pal::slate600(), 1.2));
    p.setBrush(pal::metal());
    p.drawRoundedRect(QRectF(6, 11, 18, 7), 1.5, 1.5);
    p.setBrush(pal::slate700());
    p.drawRoundedRect(QRectF(1.5, 9, 5, 11), 1.2, 1.2);
    p.setBrush(pal::steel500());
    p.drawRoundedRect(QRectF(12, 7, 7, 5), 1.2, 1.2);
}

void drawRotary(QPainter &p)
{
    p.setPen(line(pal::slate600(), 1.2));
    p.setBrush(pal::metal());
    p.drawRoundedRect(QRectF(4, 14, 18, 7), 1.5, 1.5);
    p.setBrush(pal::steel500());
    p.drawEllipse(QRectF(5, 9, 16, 7));
    p.setPen(line(pal::steel700(), 1.5));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock: this arc
    // starts at 30 degrees and runs 120 over the top to 150, where the two strokes below form the
    // arrow head.
    p.drawArc(QRectF(2, 3, 22, 12), 30 * 16, 120 * 16);
    p.drawLine(QPointF(4.5, 6.8), QPointF(4.2, 3.8));
    p.drawLine(QPointF(4.5, 6.8), QPointF(7.5, 6.3));
}

void drawGripper(QPainter &p)
{
    p.setPen(line(pal::slate600(), 1.2));
    p.setBrush(pal::slate700());
    p.drawRoundedRect(QRectF(8, 2, 10, 6), 1.2, 1.2);
    p.setBrush(pal::metal());
    p.drawRoundedRect(QRectF(5, 8, 16, 6), 1.2, 1.2);
    p.setBrush(pal::steel500());
    p.drawRect(QRectF(6, 14, 3.5, 9));
    p.drawRect(QRectF(16.5, 14, 3.5, 9));
    p.setBrush(pal::amber());
    p.drawRect(QRectF(10, 17, 6, 5));
}

void drawSettings(QPainter &p)
{
    const QPointF c(13, 13);
    p.setPen(Qt::NoPen);
    p.setBrush(pal::slate600());
    for (int i = 0; i < 8; ++i) {
        // Saving and restoring the painter for each tooth keeps the turns from adding up: tooth i
        // stands at exactly 45 * i degrees around the centre.
        p.save();
        p.translate(c);
        p.rotate(45.0 * i);
        p.drawRoundedRect(QRectF(-2.2, -11, 4.4, 5), 1, 1);
        p.restore();
    }
    // The disc of radius 8 covers the inner ends of the teeth, which reach from 6 to 11 pixels
    // out, so 3 pixels of each stay in view.
    p.drawEllipse(c, 8, 8);
    p.setBrush(pal::white());
    p.drawEllipse(c, 3.3, 3.3);
}

void drawUpdate(QPainter &p)
{
    p.setPen(line(pal::steel600(), 2.0));
    p.setBrush(Qt::NoBrush);
    const QRectF ring(5, 5, 16, 16);
    // The arcs run from 30 to 180 and from 210 to 360 degrees, leaving two gaps of 30. The arrow
    // heads sit on the arcs' starts: at 30 degrees on radius 8 around (13, 13) that is (19.9, 9),
    // at 210 degrees (6.1, 17).
    p.drawArc(ring, 30 * 16, 150 * 16);
    p.drawArc(ring, 210 * 16, 150 * 16);
    p.drawLine(QPointF(19.9, 9), QPointF(21, 4.5));
    p.drawLine(QPointF(19.9, 9), QPointF(15.5, 8.5));
    p.drawLine(QPointF(6.1, 17), QPointF(5, 21.5));
    p.drawLine(QPointF(6.1, 17), QPointF(10.5, 17.5));
}

void drawHelp(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(pal::steel500());
    p.drawEllipse(QPointF(13, 13), 10, 10);
    QFont font(QStringLiteral("DejaVu Sans"));
    // A size in pixels keeps the question mark fitting its disc whatever the screen's resolution.
    font.setPixelSize(15);
    font.setBold(true);
    p.setFont(font);
    p.setPen(pal::white());
    p.drawText(QRectF(3, 3, 20, 20), Qt::AlignCenter, QStringLiteral("?"));
}

void drawExit(QPainter &p)
{
    p.setPen(line(pal::slate600(), 1.6));
    p.setBrush(pal::slate100());
    p.drawRect(QRectF(4, 3, 11, 20));
    p.setPen(line(pal::alert(), 2.0));
    p.drawLine(QPointF(10, 13), QPointF(23, 13));
    p.drawLine(QPointF(23, 13), QPointF(19, 9));
    p.drawLine(QPointF(23, 13), QPointF(19, 17));
}

const std::map<QString, Drawer> &drawers()
{
    // Built once, on the first call. The map sorts by name, so mainShellIconNames lists "actuator"
    // first and "update" last, not in the order written here.
    static const std::map<QString, Drawer> table = {
        {QStringLiteral("new"), drawNew},           {QStringLiteral("history"), drawHistory},
        {QStringLiteral("actuator"), drawActuator}, {QStringLiteral("rotary"), drawRotary},
        {QStringLiteral("gripper"), drawGripper},   {QStringLiteral("settings"), drawSettings},
        {QStringLiteral("update"), drawUpdate},     {QStringLiteral("help"), drawHelp},
        {QStringLiteral("exit"), drawExit},
    };
    return table;
}

} // namespace

QStringList mainShellIconNames()
{
    QStringList names;
    for (const auto &entry : drawers())
        names << entry.first;
    return names;
}

QImage drawMainShellIcon(const QString &name)
{
    const auto it = drawers().find(name);
    if (it == drawers().end())
        return {};
    QImage image(kButtonIconSize, kButtonIconSize, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so the ground must be cleared before drawing.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    it->second(p);
    // The return value is formed before p is destroyed, so the painter has to finish here.
    p.end();
    return image;
}

QString mainShellIconFileName(const QString &name)
{
    return QStringLiteral("Icon_") + name + QStringLiteral(".argb");
}

} // namespace ui
