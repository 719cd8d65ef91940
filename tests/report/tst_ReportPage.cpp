/*
 * Builds report pages in memory and checks three stages: finding and ordering elements, laying out
 * their text, and painting them into an image. The layout tests call layout() first and then read
 * the laid lines, rectangles and point size of an element. The painting tests render the page at a
 * scale and look for dark pixels with inkBox(), so positions are converted from page units to
 * image pixels by that scale. A page measures 794 by 1123 units, which is also its size in pixels
 * at scale 1.
 */
#include "ReportPage.h"
#include "ReportLayout.h"
#include "ReportRenderer.h"
#include "TestRegistry.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTest>

class TstReportPage : public QObject
{
    Q_OBJECT

private slots:
    void elementsByName();
    void drawingOrder();
    void rightAnchoredAutoSize();
    void memoWrapsWithinItsBox();
    void cutTextEndsWithEllipsis_data();
    void cutTextEndsWithEllipsis();
    void fixedWidthText_data();
    void fixedWidthText();
    void textKeepsRelativeWidthAtAnyScale_data();
    void textKeepsRelativeWidthAtAnyScale();
    void framesAndImagesLandAtTheirRects();
    void paperRectOffsetOnDevice();
};

namespace {

// The bounding box of the non-white pixels inside area (in image pixels).
QRect inkBox(const QImage &image, const QRect &area)
{
    // Start values that the first dark pixel replaces. If none is found, right stays -1 and the
    // result is an empty rectangle.
    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
    // Clipping to the image keeps pixel() from being asked for points outside it.
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            // Only a grey value below 160 counts as ink, so the pale edges of smoothed glyphs do
            // not widen the box.
            if (qGray(image.pixel(x, y)) < 160) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

void TstReportPage::elementsByName()
{
    report::ReportPage page;
    page.addText(QStringLiteral("Title"), QRectF(40, 40, 200, 20), QStringLiteral("one"));
    page.addFrame(QString(), QRectF(38, 38, 718, 45));
    page.addText(QStringLiteral("Row1"), QRectF(40, 80, 200, 20));
    page.addText(QStringLiteral("Row2"), QRectF(40, 100, 200, 20));

    QCOMPARE(page.text(QStringLiteral("Title")), QStringLiteral("one"));
    QVERIFY(page.setText(QStringLiteral("Row2"), QStringLiteral("two")));
    QVERIFY(!page.setText(QStringLiteral("Missing"), QStringLiteral("x")));
    QVERIFY(page.text(QStringLiteral("Missing")).isEmpty());

    // The return value is the number of elements removed, here Row1 and Row2.
    QCOMPARE(page.removeWithPrefix(QStringLiteral("Row")), 2);
    QVERIFY(!page.contains(QStringLiteral("Row2")));
    QCOMPARE(page.elements().size(), 2); // unnamed frame stays
    QCOMPARE(page.text(QStringLiteral("Title")), QStringLiteral("one")); // index rebuilt
}

void TstReportPage::drawingOrder()
{
    report::ReportPage page;
    page.addText(QStringLiteral("A"), QRectF(0, 0, 10, 10));
    page.addFrame(QStringLiteral("Box"), QRectF(0, 0, 10, 10));
    page.addText(QStringLiteral("B"), QRectF(0, 0, 10, 10));
    // The order of the list is the order of painting, so the element in front is the last. The
    // list goes from A, Box, B to Box, B, A, which leaves B at index 1. Removing Box then moves A
    // to index 1. The pointer comparisons prove that the lookup by name follows these moves.
    QVERIFY(page.bringToFront(QStringLiteral("A")));
    QCOMPARE(page.elements().last().name, QStringLiteral("A"));
    QCOMPARE(page.find(QStringLiteral("B")), &page.elements()[1]);
    QVERIFY(page.remove(QStringLiteral("Box")));
    QCOMPARE(page.find(QStringLiteral("A")), &page.elements()[1]);
}

void TstReportPage::rightAnchoredAutoSize()
{
    report::ReportPage page;
    // 400 is the right edge, not the left one. The width comes from the text during layout(), so
    // the texts grow to the left.
    page.addRightAlignedText(QStringLiteral("Short"), 400, 91, QStringLiteral("User"));
    page.addRightAlignedText(QStringLiteral("Long"), 400, 120, QStringLiteral("User name here"));
    page.layout();
    const report::Element *shortOne = page.find(QStringLiteral("Short"));
    const report::Element *longOne = page.find(QStringLiteral("Long"));
    QCOMPARE(shortOne->laidRect.right(), 400.0);
    QCOMPARE(longOne->laidRect.right(), 400.0);
    QVERIFY(longOne->laidRect.width() > 2 * shortOne->laidRect.width());
    QCOMPARE(shortOne->laidLines, QStringList{QStringLiteral("User")});
}

void TstReportPage::memoWrapsWithinItsBox()
{
    report::ReportPage page;
    const QString word = QStringLiteral("remark ");
    page.addMemo(QStringLiteral("Memo"), QRectF(115, 880, 200, 60),
                 QStringLiteral("first\r\n") + word.repeated(40));
    page.layout();
    const report::Element *memo = page.find(QStringLiteral("Memo"));
    // The CR LF pair ends a line and leaves no stray character in it.
    QCOMPARE(memo->laidLines.first(), QStringLiteral("first"));
    QVERIFY(memo->laidLines.size() >= 2);
    // Lines that do not fit whole stay off the page rather than run over the next box.
    QVERIFY(memo->laidLineRects.last().bottom() <= memo->rect.bottom() + 1e-6);
    // Every later line starting with the whole word shows that lines break between words.
    for (const QString &line : memo->laidLines.mid(1))
        QVERIFY2(line.startsWith(QLatin1String("remark")), qPrintable(line));
}

void TstReportPage::cutTextEndsWithEllipsis_data()
{
    QTest::addColumn<bool>("memo");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("cut");
    // The box holds two lines of 10 pt (33 px), as the report header's band.
    QTest::newRow("one line stays whole") << false << QStringLiteral("Line check") << 1 << false;
    QTest::newRow("two lines stay whole")
        << false << QStringLiteral("word ").repeated(12).trimmed() << 2 << false;
    QTest::newRow("words past the box") << false << QStringLiteral("word ").repeated(40) << 2
                                        << true;
    QTest::newRow("one long word") << false << QStringLiteral("W").repeated(200) << 2 << true;
    // This text has no spaces, so it can wrap only between characters, as the long word above
    // must.
    QTest::newRow("Japanese") << false << QStringLiteral("回転テーブル選定").repeated(25) << 2
                              << true;
    // These lines are all narrow, so the text is cut by the height of the box alone.
    QTest::newRow("memo of many short lines")
        << true << QStringLiteral("a\n").repeated(100) << 2 << true;
}

// A text cut at the end of its box says so with an ellipsis, and no line leaves the box.
void TstReportPage::cutTextEndsWithEllipsis()
{
    QFETCH(bool, memo);
    QFETCH(QString, text);
    QFETCH(int, lines);
    QFETCH(bool, cut);
    report::ReportPage page;
    const QRectF box(113, 84, 230, 33);
    // A memo wraps and gets its ellipsis without further settings, whereas plain text needs both
    // flags set before layout().
    if (memo) {
        page.addMemo(QStringLiteral("Cut"), box, text);
    } else {
        report::Element &e = page.addText(QStringLiteral("Cut"), box, text);
        e.wordWrap = true;
        e.elide = true;
    }
    page.layout();
    const report::Element *e = page.find(QStringLiteral("Cut"));
    QCOMPARE(e->laidLines.size(), lines);
    // The laid rectangle stays the given box, whether the text fills it or not.
    QCOMPARE(e->laidRect, box);
    // Checks both directions: cut text must end with the ellipsis and whole text must not.
    QCOMPARE(e->laidLines.last().endsWith(QChar(0x2026)), cut);
    // The widths must be measured with the same font, resolution and device as the layout uses, or
    // lines that fit could seem too wide.
    const QFontMetricsF metrics(report::deviceFont(e->font, report::kDesignDpi),
                                report::layoutDevice());
    for (const QString &line : e->laidLines)
        QVERIFY2(metrics.horizontalAdvance(line) <= box.width(), qPrintable(line));
    QVERIFY(e->laidLineRects.last().bottom() <= box.bottom());
}

void TstReportPage::fixedWidthText_data()
{
    QTest::addColumn<qreal>("width");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fit");
    QTest::addColumn<bool>("smaller");
    QTest::addColumn<bool>("clipped");
    QTest::addColumn<bool>("cut"); // part of the text is lost

    const QString cell = QStringLiteral("2.0 ~ 1000.0");
    // Clipped and cut differ. At width 62 the smaller font is clipped to the cell but loses
    // nothing, so cut is false. At width 20 even the smallest font is too wide and text is lost. A
    // width of 0 means no limit, so nothing shrinks or is clipped.
    QTest::newRow("fits as it is") << 200.0 << cell << true << false << false << false;
    QTest::newRow("a little too wide: smaller font")
        << 62.0 << cell << true << true << true << false;
    QTest::newRow("far too wide: smallest font, clipped")
        << 20.0 << cell << true << true << true << true;
    QTest::newRow("without fitting: clipped") << 62.0 << cell << false << false << true << true;
    QTest::newRow("no width: never clipped") << 0.0 << cell << true << false << false << false;
}

void TstReportPage::fixedWidthText()
{
    QFETCH(qreal, width);
    QFETCH(QString, text);
    QFETCH(bool, fit);
    QFETCH(bool, smaller);
    QFETCH(bool, clipped);
    QFETCH(bool, cut);
    report::ReportPage page;
    // fitWidth has to be set before layout(), which chooses the point size.
    page.addText(QStringLiteral("Cell"), QRectF(252, 650, width, 16), text).fitWidth = fit;
    page.layout();
    const report::Element *e = page.find(QStringLiteral("Cell"));
    // 10 is the normal size and 6 the smallest that fitting may choose.
    QCOMPARE(e->laidPointSize < 10.0, smaller);
    QVERIFY(e->laidPointSize >= 6.0);
    QCOMPARE(e->laidClipped, clipped);
    QCOMPARE(e->laidCut, cut);
    if (clipped) {
        // Nothing drawn outside the cell, and the cell not left empty.
        const QImage image = report::renderPage(page, 2.0);
        // At scale 2 the cell starts at x = 504 and y = 1300 and is 32 high. The strip from 1280,
        // 60 high, therefore also catches ink just above or below the cell.
        QVERIFY(inkBox(image, QRect(0, 1280, 504, 60)).isEmpty());
        QVERIFY(!inkBox(image, QRect(504, 1280, int(width * 2), 60)).isEmpty());
        // The extra 1 allows one pixel of smoothing at the edge: for width 62 the search starts at
        // 504 + 124 + 1 = 629.
        const QRect beyond = inkBox(image, QRect(504 + int(width * 2) + 1, 1280, 200, 60));
        QVERIFY2(beyond.isEmpty(), qPrintable(QStringLiteral("%1 %2").arg(beyond.left()).arg(beyond.right())));
    }
}

void TstReportPage::textKeepsRelativeWidthAtAnyScale_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::newRow("2x") << 2.0;
    QTest::newRow("4x") << 4.0;
}

// Fonts scale with the device's dpi: without the correction a 4x device draws text about 16x
// as wide as the design page.
void TstReportPage::textKeepsRelativeWidthAtAnyScale()
{
    QFETCH(qreal, scale);
    report::ReportPage page;
    const QRectF box(100, 100, 600, 30);
    page.addText(QStringLiteral("Line"), box, QStringLiteral("Rated power of the motor 200 W"));
    page.layout();

    const QImage one = report::renderPage(page, 1.0);
    const QImage big = report::renderPage(page, scale);
    QCOMPARE(one.size(), QSize(794, 1123));
    QCOMPARE(big.size(), QSize(qRound(794 * scale), qRound(1123 * scale)));

    // The rectangle is rounded outwards, so glyph pixels at its border are not left out.
    const QRect inkOne = inkBox(one, box.toAlignedRect());
    const QRectF scaledBox(box.topLeft() * scale, box.size() * scale);
    const QRect inkBig = inkBox(big, scaledBox.toAlignedRect());
    QVERIFY(!inkOne.isEmpty());
    QVERIFY(!inkBig.isEmpty());
    // Text is measured without hinting; 4 % covers glyph rasterising at 96 dpi.
    const qreal ratio = inkBig.width() / (inkOne.width() * scale);
    QVERIFY2(qAbs(ratio - 1.0) < 0.04, qPrintable(QString::number(ratio)));
    // The left edge is compared in page units, so the tolerance does not grow with the scale.
    QVERIFY(qAbs(inkBig.left() / scale - inkOne.left()) < 2.0);
}

void TstReportPage::framesAndImagesLandAtTheirRects()
{
    report::ReportPage page;
    page.addFrame(QStringLiteral("Box"), QRectF(38, 140, 379, 463), 2.0);
    // The picture is 718 by 376 pixels but its box only 179.5 by 94 units. At scale 2 it must
    // therefore be shrunk to 359 by 188, starting at x = 1000.
    QImage picture(359 * 2, 188 * 2, QImage::Format_RGB32);
    picture.fill(Qt::black);
    page.addImage(QStringLiteral("Chart"), QRectF(500, 289, 359 / 2.0, 188 / 2.0), picture);
    page.addImage(QStringLiteral("Empty"), QRectF(500, 600, 50, 50));
    page.layout();
    const QImage image = report::renderPage(page, 2.0);

    QCOMPARE(qGray(image.pixel(38 * 2 + 1, 300 * 2)), 0); // left edge of the box
    QCOMPARE(qGray(image.pixel(100 * 2, 300 * 2)), 255); // inside stays white
    // The area starts at 900, right of the frame, whose edge is at (38 + 379) * 2 = 834, so only
    // the chart can leave ink in it.
    const QRect chart = inkBox(image, QRect(900, 500, 600, 300));
    QVERIFY(qAbs(chart.left() - 1000) <= 1);
    QVERIFY(qAbs(chart.width() - 359) <= 2);
    QVERIFY(inkBox(image, QRect(1000, 1200, 100, 100)).isEmpty()); // no picture, nothing drawn
}

void TstReportPage::paperRectOffsetOnDevice()
{
    report::ReportPage page;
    page.addFrame(QStringLiteral("Corner"), QRectF(0, 0, 10, 10), 2.0);
    page.layout();
    // The image is 100 pixels larger each way than the page, which leaves a margin of 50 around a
    // page painted at scale 1.
    QImage image(894, 1223, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    report::paintPage(painter, page, QRectF(50, 50, 794, 1123));
    painter.end();
    const QRect ink = inkBox(image, image.rect());
    // The line is 2 wide and centred on the edge of the frame, so ink begins one pixel before the
    // paper's corner at 50.
    QVERIFY(qAbs(ink.left() - 49) <= 1);
    QVERIFY(qAbs(ink.top() - 49) <= 1);
}

KOVA_REGISTER_TEST(TstReportPage);
#include "tst_ReportPage.moc"
