// The main window's start-page picture, one per language: the program's mark and the three
// product families it selects.
#include "DrawKit.h"
#include "PictureRegistry.h"

#include <utility>

namespace mainpicture {

using namespace imggen;

// language becomes the end of the file name; the other strings are painted. The table below fills
// the fields by position, so a field inserted in the middle shifts every text after it.
struct MainTexts
{
    QString language;
    QString tagline;
    QString actuators, actuatorsNote, stroke;
    QString rotary, rotaryNote;
    QString grippers, grippersNote;
};

const MainTexts kTexts[] = {
    {QStringLiteral("English"), QStringLiteral("Select and check electric drives from the catalogue"),
     QStringLiteral("Electric actuators"), QStringLiteral("Rod and slider types, 29 actuator types in seven groups"),
     QStringLiteral("Stroke"),
     QStringLiteral("Rotary tables"), QStringLiteral("Inertia, torque and allowable loads"),
     QStringLiteral("Grippers"), QStringLiteral("Gripping force, overhang and external loads")},
    {QStringLiteral("Japanese"), QStringLiteral("カタログから電動機器を選定・確認します"),
     QStringLiteral("電動アクチュエータ"), QStringLiteral("ロッドタイプとスライダタイプ、7 グループ 29 タイプ"),
     QStringLiteral("ストローク"),
     QStringLiteral("ロータリテーブル"), QStringLiteral("慣性モーメント、トルク、許容荷重"),
     QStringLiteral("電動グリッパ"), QStringLiteral("把持力、オーバーハング、外部荷重")},
};

// The slider's travel: its start position as a ghost, and a dimension line to where it is.
void drawStroke(QPainter &p, const QRectF &from, const QRectF &to, const QString &label)
{
    // Needs from to lie left of to: the label box takes the distance between the centres as its
    // width, and the arrow heads are built inwards. Both rectangles should share the same top,
    // since the dimension line is placed from from alone.
    p.save();
    p.setPen(QPen(pal::steel400(), 1.2, Qt::DashLine));
    p.setBrush(QColor(90, 147, 204, 30));
    p.drawRoundedRect(from, 3, 3);
    const double y = from.top() - 16;
    p.setPen(QPen(pal::slate400(), 1.0));
    // Each tick starts 4 px above its slider and passes the dimension line by 6 px.
    p.drawLine(QPointF(from.center().x(), from.top() - 4), QPointF(from.center().x(), y - 6));
    p.drawLine(QPointF(to.center().x(), to.top() - 4), QPointF(to.center().x(), y - 6));
    p.setPen(QPen(pal::steel600(), 1.5));
    p.drawLine(QPointF(from.center().x() + 1, y), QPointF(to.center().x() - 1, y));
    for (const auto &[x, dir] : {std::pair{from.center().x(), 1.0}, std::pair{to.center().x(), -1.0}}) {
        p.drawLine(QPointF(x, y), QPointF(x + dir * 7, y - 4));
        p.drawLine(QPointF(x, y), QPointF(x + dir * 7, y + 4));
    }
    p.restore();
    drawText(p, QRectF(from.center().x(), y - 22, to.center().x() - from.center().x(), 18), label,
             12, pal::steel700(), true);
}

// A turning arrow round the rotary table.
void drawTurn(QPainter &p, const QPointF &c, double rx, double ry)
{
    p.save();
    p.setPen(QPen(pal::steel600(), 2.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    const QRectF ring(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry);
    p.drawArc(ring, 20 * 16, 140 * 16);
    // 0.94 and 0.34 are the cosine and sine belonging to 160 degrees, where the arc ends after 20
    // + 140. For radii 70 and 30 the tip is 65.8 px left of the centre and 10.2 px above it.
    const QPointF tip(c.x() - rx * 0.94, c.y() - ry * 0.34);
    p.drawLine(tip, tip + QPointF(1, -9));
    p.drawLine(tip, tip + QPointF(9, -2));
    p.restore();
}

void caption(QPainter &p, const QRectF &card, const QString &title, const QString &note)
{
    // Everything is measured from the card's bottom edge, so the tall card and the two lower ones
    // carry their captions alike. The title and note boxes meet 32 px above that edge.
    p.fillRect(QRectF(card.left() + 16, card.bottom() - 50, 4, 34), pal::steel500());
    drawText(p, QRectF(card.left() + 28, card.bottom() - 52, card.width() - 40, 20), title, 16,
             pal::ink(), true, Qt::AlignLeft | Qt::AlignVCenter);
    drawText(p, QRectF(card.left() + 28, card.bottom() - 32, card.width() - 40, 18), note, 12,
             pal::slate600(), false, Qt::AlignLeft | Qt::AlignVCenter);
}

QImage drawMain(const MainTexts &t)
{
    QImage img = canvas(680, 520, pal::paper());
    QPainter p(&img);
    beginDrawing(p);
    // Painted first because it covers the whole canvas; cards, products and captions then go on
    // top in that order.
    paintBackdrop(p, QRectF(0, 0, 680, 520), pal::paper(), QColor(0xe1, 0xe7, 0xee),
                  QColor(60, 120, 180, 18), 20);
    drawWordmark(p, QPointF(26, 22), 36, pal::ink());
    drawText(p, QRectF(200, 22, 460, 36), t.tagline, 14, pal::slate600(), false,
             Qt::AlignRight | Qt::AlignVCenter);

    const QRectF big(24, 80, 632, 214);
    paintCard(p, big, 10);
    const QRectF body(220, 150, 380, 44);
    drawActuator(p, body, 0.62);
    const double sliderW = body.width() * 0.2;
    // Left edge of the slider at fraction f of its free travel. The body is 380 wide and the
    // slider 76, leaving 304 to move in: 0.06 gives x = 238.24 and 0.62 gives 408.48. The 44
    // repeats the body height.
    const auto sliderAt = [&](double f) {
        return QRectF(body.left() + (body.width() - sliderW) * f, body.top() - 44 * 0.38, sliderW, 44 * 0.62);
    };
    // The end position has to use the same 0.62 as the drawActuator call, or the dimension line
    // would no longer end over the drawn slider.
    drawStroke(p, sliderAt(0.06), sliderAt(0.62), t.stroke);
    caption(p, big, t.actuators, t.actuatorsNote);

    // The two lower cards are 308 wide with a 16 px gap, so together they span 24 to 656, just
    // like the big card.
    const QRectF left(24, 312, 308, 188);
    const QRectF right(348, 312, 308, 188);
    paintCard(p, left, 10);
    paintCard(p, right, 10);
    drawRotaryTable(p, QPointF(156, 372), 104);
    // Centred 10 px above the table's centre, with a flat ellipse that suits the three-quarter
    // view.
    drawTurn(p, QPointF(156, 362), 70, 30);
    drawGripper(p, QRectF(458, 348, 88, 46));
    caption(p, left, t.rotary, t.rotaryNote);
    caption(p, right, t.grippers, t.grippersNote);
    return img;
}

bool drawMainPictures(const QDir &out)
{
    for (const MainTexts &t : kTexts) {
        // Gives Main_English.bmp and Main_Japanese.bmp. A failed write ends the run at once and
        // reports false, with any earlier picture left on disk.
        if (!saveBmp(drawMain(t), out, QStringLiteral("Main_") + t.language))
            return false;
    }
    return true;
}

} // namespace mainpicture

KOVA_PICTURE_FAMILY(mainPictures, mainpicture::drawMainPictures);
