/*
 * Supplies the shared painting steps of a picture: create a canvas, set up the painter, lay down
 * backdrop, cards, cables and text, then write the image to disk. A caller opens its own QPainter
 * on the image and calls beginDrawing once. Those hints stay on, while the painting helpers wrap
 * their pen, brush, font and transform changes in save and restore, so none leaks into the next
 * call. Later calls paint over earlier ones, so call order decides what stays visible.
 */
#include "DrawKit.h"

#include <QLinearGradient>

#include <algorithm>

#include <cmath>

namespace imggen {

QImage canvas(int w, int h, const QColor &background)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(background);
    return img;
}

void beginDrawing(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

QFont font(double pixelSize, bool bold)
{
    // Sized in pixels, not points, so text keeps its size whatever the resolution of the image.
    // The size is rounded to a whole pixel: 28.08 becomes 28.
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(int(std::lround(pixelSize)));
    f.setBold(bold);
    return f;
}

void paintBackdrop(QPainter &p, const QRectF &area, const QColor &top, const QColor &bottom,
                   const QColor &gridColour, double gridStep)
{
    QLinearGradient g(area.topLeft(), area.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(area, g);
    p.save();
    p.setPen(QPen(gridColour, 1.0));
    // The lines start one step inside the edge and stop before the far one: width 680 with step 20
    // gives x = 20 to 660. gridStep must be positive, or x never reaches the right edge and the
    // loop does not end.
    for (double x = area.left() + gridStep; x < area.right(); x += gridStep)
        p.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
    for (double y = area.top() + gridStep; y < area.bottom(); y += gridStep)
        p.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
    p.restore();
}

void paintCard(QPainter &p, const QRectF &area, double radius)
{
    p.save();
    p.setPen(Qt::NoPen);
    // Three translucent layers, largest first. Layer i reaches i px out at the sides and 2i px
    // below, so the outer rim gets one layer and the part near the card gets all three, which
    // makes the shadow fade outwards.
    for (int i = 3; i >= 1; --i) {
        p.setBrush(QColor(27, 35, 44, 10 * i));
        p.drawRoundedRect(area.translated(0, i).adjusted(-i, 0, i, i), radius + i, radius + i);
    }
    p.setBrush(pal::white());
    p.setPen(QPen(pal::slate200(), 1.0));
    p.drawRoundedRect(area, radius, radius);
    p.restore();
}

void drawCable(QPainter &p, const QPainterPath &path, const QColor &colour, double width)
{
    p.save();
    p.setBrush(Qt::NoBrush);
    // At width 5 the strokes are 7, 5 and 1.5 px wide: the first leaves a 1 px dark rim, the last
    // is a highlight shifted 0.75 px up and left.
    p.setPen(QPen(colour.darker(160), width + 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(colour.lighter(135), width * 0.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path.translated(-width * 0.15, -width * 0.15));
    p.restore();
}

void drawPlug(QPainter &p, const QPointF &pos, double angleDeg)
{
    p.save();
    // After the move and turn the plug is drawn in its own coordinates: pos lies inside the
    // housing, and the metal end points along +x at angle 0.
    p.translate(pos);
    p.rotate(angleDeg);
    p.setPen(QPen(pal::slate900(), 1.0));
    p.setBrush(pal::slate600());
    p.drawRoundedRect(QRectF(-5, -6, 12, 12), 2, 2);
    p.setBrush(pal::metal());
    p.drawRect(QRectF(7, -3.5, 4, 7));
    p.restore();
}

void drawText(QPainter &p, const QRectF &area, const QString &text, double pixelSize,
              const QColor &colour, bool bold, int flags)
{
    p.save();
    p.setFont(font(pixelSize, bold));
    p.setPen(colour);
    p.drawText(area, flags | Qt::TextWordWrap, text);
    p.restore();
}

void drawBadge(QPainter &p, const QPointF &centre, int number, const QColor &fill)
{
    p.save();
    p.setPen(QPen(pal::white(), 1.5));
    p.setBrush(fill);
    p.drawEllipse(centre, 9, 9);
    p.restore();
    drawText(p, QRectF(centre.x() - 9, centre.y() - 9, 18, 18), QString::number(number), 11,
             pal::white(), true);
}

void drawCallout(QPainter &p, const QRectF &label, const QPointF &anchor, const QString &text)
{
    p.save();
    // The leader starts at the point of the label's edge nearest in x: for a label from 100 to 180
    // and an anchor at x = 60 it starts at 100. The label must not have a negative width, as clamp
    // needs ordered bounds.
    const QPointF from(std::clamp(anchor.x(), label.left(), label.right()),
                       anchor.y() < label.top() ? label.top() : label.bottom());
    p.setPen(QPen(pal::slate400(), 1.0, Qt::DashLine));
    p.drawLine(from, anchor);
    p.setPen(Qt::NoPen);
    p.setBrush(pal::steel500());
    p.drawEllipse(anchor, 2.5, 2.5);
    p.restore();
    paintCard(p, label, 4);
    drawText(p, label.adjusted(4, 0, -4, 0), text, 11, pal::ink());
}

void drawWordmark(QPainter &p, const QPointF &topLeft, double height, const QColor &textColour)
{
    p.save();
    const QRectF key(topLeft, QSizeF(height, height));
    p.setPen(Qt::NoPen);
    p.setBrush(pal::steel500());
    p.drawRoundedRect(key, height * 0.2, height * 0.2);
    // A turning arrow round the drive's axis.
    const QRectF ring = key.adjusted(height * 0.22, height * 0.22, -height * 0.22, -height * 0.22);
    p.setPen(QPen(pal::white(), height * 0.1, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(ring, 100 * 16, 280 * 16);
    // The tip lies at the arc's start angle, so both values of 100 must change together. Qt counts
    // angles anticlockwise while y grows downwards, hence the minus before the sine.
    const QPointF tip(ring.center().x() + ring.width() * 0.5 * std::cos(100 * M_PI / 180),
                      ring.center().y() - ring.height() * 0.5 * std::sin(100 * M_PI / 180));
    QPainterPath head;
    head.moveTo(tip + QPointF(height * 0.14, -height * 0.1));
    head.lineTo(tip);
    head.lineTo(tip + QPointF(height * 0.12, height * 0.12));
    p.drawPath(head);
    p.setPen(Qt::NoPen);
    p.setBrush(pal::amber());
    p.drawEllipse(ring.center(), height * 0.09, height * 0.09);
    QFont f = font(height * 0.78, true);
    f.setLetterSpacing(QFont::AbsoluteSpacing, height * 0.08);
    p.setFont(f);
    p.setPen(textColour);
    p.drawText(QRectF(key.right() + height * 0.3, key.top() - height * 0.1, height * 4, height * 1.2),
               Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("KOVA"));
    p.restore();
}

bool saveBmp(const QImage &img, const QDir &out, const QString &name)
{
    // The name comes without its suffix here, whereas saveJpg expects the complete file name. The
    // folder must already exist, since saving does not create it.
    return img.convertToFormat(QImage::Format_RGB888).save(out.filePath(name + QStringLiteral(".bmp")), "BMP");
}

bool saveJpg(const QImage &img, const QDir &out, const QString &fileName)
{
    return img.convertToFormat(QImage::Format_RGB888).save(out.filePath(fileName), "JPG", 92);
}

} // namespace imggen
