/*
 * Compares ui::paintRoundedCard, pixel for pixel, with a rounded rectangle drawn wholly with
 * antialiasing. A data row gives the place, radius, colours, ground and an optional clip; the test
 * paints the reference through paintSmoothed() and the card on two equal canvases and compares the
 * images. It also checks the painter's smoothing and clipping after the card, because whatever is
 * drawn next depends on them.
 */
#include "TestRegistry.h"
#include "widgets/RoundedCard.h"

#include <QPainter>
#include <QTest>

class TstRoundedCard : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void sameAsSmoothedRoundedRect_data();
    void sameAsSmoothedRoundedRect();
};

namespace {

// What the card must look like: the whole rounded rectangle smoothed.
void paintSmoothed(QPainter &p, const QRect &rect, qreal radius, const QColor &edge,
                   const QColor &fill)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(edge, 1.0));
    p.setBrush(fill);
    // A pen is centred on its path, so the half-pixel inset puts the edge on whole pixels: for a
    // card 268 wide at x = 20 the path runs from 20.5 to 287.5 and the stroke covers 20 to 288.
    p.drawRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

QImage canvas(const QColor &ground)
{
    QImage img(300, 240, QImage::Format_ARGB32_Premultiplied);
    img.fill(ground);
    // A pattern under the card shows any pixel of the ground that is blended wrongly.
    QPainter p(&img);
    // Stripes 3 pixels wide with gaps of 4, so the card's edges cross both the stripes and the
    // bare ground.
    for (int x = 0; x < img.width(); x += 7)
        p.fillRect(x, 0, 3, img.height(), QColor(40, 120, 200, 160));
    return img;
}

} // namespace

void TstRoundedCard::sameAsSmoothedRoundedRect_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<qreal>("radius");
    QTest::addColumn<QColor>("edge");
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<QColor>("ground");
    QTest::addColumn<QRect>("clip"); // a paint region smaller than the card; null: none

    const QColor slate(0xd5, 0xdc, 0xe4);
    const QColor paper(0xf4, 0xf6, 0xf8);
    QTest::newRow("start page card") << QRect(20, 10, 268, 200) << qreal(8) << slate << QColor(Qt::white) << paper << QRect();
    QTest::newRow("odd size and place") << QRect(13, 7, 121, 97) << qreal(8) << slate << QColor(Qt::white) << paper << QRect();
    QTest::newRow("smaller radius") << QRect(20, 10, 200, 120) << qreal(5) << QColor(Qt::black) << QColor(255, 240, 200) << paper << QRect();
    QTest::newRow("square corners") << QRect(20, 10, 200, 120) << qreal(0) << slate << QColor(Qt::white) << paper << QRect();
    QTest::newRow("on a transparent ground") << QRect(20, 10, 200, 120) << qreal(8) << slate << QColor(Qt::white) << QColor(Qt::transparent) << QRect();
    QTest::newRow("see-through edge") << QRect(20, 10, 200, 120) << qreal(8) << QColor(0, 0, 0, 90) << QColor(Qt::white) << paper << QRect();
    QTest::newRow("see-through fill") << QRect(20, 10, 200, 120) << qreal(8) << slate << QColor(255, 255, 255, 120) << paper << QRect();
    // Two corners of radius 6 take 12 of the 15 pixels of width and leave 3 between them.
    QTest::newRow("too small for plain fills") << QRect(20, 10, 15, 40) << qreal(6) << slate << QColor(Qt::white) << paper << QRect();
    QTest::newRow("radius past the corners") << QRect(20, 10, 200, 120) << qreal(12) << slate << QColor(Qt::white) << paper << QRect();
    // The clip spans x 15 to 54 and y 5 to 64, so it shows the card's top left corner with a part
    // of the two edges that meet there.
    QTest::newRow("painted in part") << QRect(20, 10, 268, 200) << qreal(8) << slate << QColor(Qt::white) << paper << QRect(15, 5, 40, 60);
}

void TstRoundedCard::sameAsSmoothedRoundedRect()
{
    QFETCH(QRect, rect);
    QFETCH(qreal, radius);
    QFETCH(QColor, edge);
    QFETCH(QColor, fill);
    QFETCH(QColor, ground);
    QFETCH(QRect, clip);

    QImage expected = canvas(ground);
    {
        // The block ends the painter before the image is compared.
        QPainter p(&expected);
        if (!clip.isNull())
            p.setClipRect(clip);
        paintSmoothed(p, rect, radius, edge, fill);
    }
    QImage card = canvas(ground);
    {
        QPainter p(&card);
        if (!clip.isNull())
            p.setClipRect(clip);
        ui::paintRoundedCard(p, rect, radius, edge, fill);
        // The painter is left as it was: what is drawn next is neither smoothed nor clipped.
        QVERIFY(!p.testRenderHint(QPainter::Antialiasing));
        QCOMPARE(p.hasClipping(), !clip.isNull());
    }
    QCOMPARE(card, expected);
}

KOVA_REGISTER_TEST(TstRoundedCard);
#include "tst_RoundedCard.moc"
