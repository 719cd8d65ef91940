/*
 * Checks pixel by pixel that frames filled as a ring give the same picture as Qt's own drawing.
 * sameAsTheStyle() builds pairs of widgets, one plain and one with the ring, takes both through
 * the same filling, setUpFrame() and paintFrame(), and compares the resulting images. ringAsAPen()
 * leaves widgets out and compares RingFrame::fillRing with a pen's rectangle on two equal images.
 * Both widgets of a pair must get the same content, size, state and focus, because a difference in
 * any of these would look like a difference in the frame.
 */
#include "widgets/RingFramed.h"

#include "widgets/StringGrid.h"

#include "TestRegistry.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleFactory>
#include <QTableWidget>
#include <QTest>

#include <memory>

// A scroll area whose frame is filled as a ring shows the same pixels as the style drawing
// the frame, in every frame, state and style; where the style draws more than a ring (other
// shapes, wider lines, the corner between two bars) the style still draws it.
class TstRingFrame : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void sameAsTheStyle_data();
    void sameAsTheStyle();
    void ringAsAPen_data();
    void ringAsAPen();
};

namespace {

// Focused and GrownUnseen depend on a shown window, so setUpFrame() gives them the common size and
// paintFrame() does the rest.
enum class FrameSetup
{
    Plain,
    Focused,
    Disabled,
    BothBars,
    OneBar,
    DarkWindow,
    RightToLeft,
    Box,
    RaisedPanel,
    WideLine,
    NoFrame,
    OtherStyle,
    GrownUnseen,
};

void fillFrameMemo(QPlainTextEdit &memo)
{
    QStringList lines;
    for (int i = 0; i < 30; ++i)
        lines << QStringLiteral("Line %1 of the model's specification").arg(i);
    memo.setPlainText(lines.join(QLatin1Char('\n')));
}

void fillFrameTable(QTableWidget &table)
{
    table.setColumnCount(3);
    table.setRowCount(4);
    for (int r = 0; r < table.rowCount(); ++r)
        for (int c = 0; c < table.columnCount(); ++c)
            table.setItem(r, c, new QTableWidgetItem(QStringLiteral("%1.%2").arg(r).arg(c)));
}

// Works before the area has its window. otherStyle is used by the OtherStyle case alone;
// setStyle() does not take ownership, so the caller must keep the style alive longer than the
// area.
void setUpFrame(QAbstractScrollArea &area, FrameSetup setup, QStyle *otherStyle)
{
    area.resize(260, 150);
    switch (setup) {
    case FrameSetup::Plain:
    case FrameSetup::Focused:
        break;
    case FrameSetup::Disabled:
        area.setEnabled(false);
        break;
    case FrameSetup::BothBars:
        area.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        area.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        break;
    case FrameSetup::OneBar:
        area.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        area.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        break;
    case FrameSetup::DarkWindow: {
        QPalette palette = area.palette();
        // Just the Window role changes: the text and its background keep their colours, while a
        // style that derives its outline from the window colour draws a different one.
        palette.setColor(QPalette::Window, QColor(0x30, 0x40, 0x50));
        area.setPalette(palette);
        break;
    }
    case FrameSetup::RightToLeft:
        area.setLayoutDirection(Qt::RightToLeft);
        break;
    case FrameSetup::Box:
        area.setFrameStyle(QFrame::Box | QFrame::Plain);
        break;
    case FrameSetup::RaisedPanel:
        area.setFrameStyle(QFrame::Panel | QFrame::Raised);
        break;
    case FrameSetup::WideLine:
        area.setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        area.setLineWidth(3);
        break;
    case FrameSetup::NoFrame:
        area.setFrameStyle(QFrame::NoFrame);
        break;
    case FrameSetup::OtherStyle:
        area.setStyle(otherStyle);
        break;
    case FrameSetup::GrownUnseen:
        break;
    }
}

// More rows or lines than the area shows, given just before it paints: the bar they need
// shows in that paint.
void growUnseen(QAbstractScrollArea &area)
{
    if (auto *memo = qobject_cast<QPlainTextEdit *>(&area)) {
        for (int i = 0; i < 20; ++i)
            memo->appendPlainText(QStringLiteral("One more line of the model's details, a long one"));
    } else if (auto *table = qobject_cast<QTableWidget *>(&area)) {
        // Column 0 follows its contents, column 1 takes what is left and column 2 stays at 48
        // pixels, so the longer name below shifts the first two columns.
        QHeaderView *header = table->horizontalHeader();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::ResizeToContents);
        header->setSectionResizeMode(1, QHeaderView::Stretch);
        header->setSectionResizeMode(2, QHeaderView::Fixed);
        table->setColumnWidth(2, 48);
        table->item(1, 0)->setText(QStringLiteral("A name much longer than the first"));
    }
}

// The widget in a window of its own, painted once and again after a resize.
QList<QImage> paintFrame(QAbstractScrollArea &area, FrameSetup setup)
{
    QWidget window;
    window.resize(300, 200);
    area.setParent(&window);
    area.move(10, 10);
    // The other setups refuse the focus, so that activating the window cannot give one widget of a
    // pair a focus frame its partner lacks.
    area.setFocusPolicy(setup == FrameSetup::Focused ? Qt::StrongFocus : Qt::NoFocus);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return {};
    if (setup == FrameSetup::Focused) {
        window.activateWindow();
        area.setFocus();
    }
    QCoreApplication::processEvents();
    // Comes after the events are processed, with none processed before the grab, so that layout
    // work put off by the growth is still open when the area paints.
    if (setup == FrameSetup::GrownUnseen)
        growUnseen(area);
    QList<QImage> images{area.grab().toImage()};
    // From 260 by 150 to 220 by 170: the right and the bottom edge both move before the second
    // image.
    area.resize(area.width() - 40, area.height() + 20);
    QCoreApplication::processEvents();
    images << area.grab().toImage();
    // The caller owns the area. Left as a child, it would be deleted by the window's destructor
    // when this function returns.
    area.setParent(nullptr);
    return images;
}

} // namespace

void TstRingFrame::sameAsTheStyle_data()
{
    QTest::addColumn<FrameSetup>("setup");
    QTest::newRow("styled panel") << FrameSetup::Plain;
    QTest::newRow("with the focus") << FrameSetup::Focused;
    QTest::newRow("disabled") << FrameSetup::Disabled;
    QTest::newRow("both scroll bars and their corner") << FrameSetup::BothBars;
    QTest::newRow("one scroll bar") << FrameSetup::OneBar;
    QTest::newRow("a dark window colour") << FrameSetup::DarkWindow;
    QTest::newRow("right to left") << FrameSetup::RightToLeft;
    QTest::newRow("a plain box") << FrameSetup::Box;
    QTest::newRow("a raised panel") << FrameSetup::RaisedPanel;
    QTest::newRow("a line three pixels wide") << FrameSetup::WideLine;
    QTest::newRow("no frame") << FrameSetup::NoFrame;
    QTest::newRow("another style") << FrameSetup::OtherStyle;
    QTest::newRow("grown just before the paint") << FrameSetup::GrownUnseen;
}

void TstRingFrame::sameAsTheStyle()
{
    QFETCH(FrameSetup, setup);
    // Declared before the widgets that use it, so it is destroyed after them.
    const std::unique_ptr<QStyle> otherStyle(QStyleFactory::create(QStringLiteral("Windows")));
    QVERIFY(otherStyle);

    QPlainTextEdit memo;
    RingFramed<QPlainTextEdit> ringMemo;
    fillFrameMemo(memo);
    fillFrameMemo(ringMemo);
    setUpFrame(memo, setup, otherStyle.get());
    setUpFrame(ringMemo, setup, otherStyle.get());
    const QList<QImage> memoByStyle = paintFrame(memo, setup);
    // Two empty lists would compare equal, so a window that was never exposed has to fail here
    // instead of passing below.
    QVERIFY(!memoByStyle.isEmpty());
    QCOMPARE(paintFrame(ringMemo, setup), memoByStyle);

    // The grid of the forms against a table drawn by the style with the grid's own delegate.
    StringGrid grid;
    QTableWidget table;
    table.horizontalHeader()->hide();
    table.verticalHeader()->hide();
    // A view does not own its delegate, so the grid must outlive the table; declared first, it is
    // destroyed last.
    table.setItemDelegate(grid.itemDelegate());
    fillFrameTable(grid);
    fillFrameTable(table);
    setUpFrame(grid, setup, otherStyle.get());
    setUpFrame(table, setup, otherStyle.get());
    const QList<QImage> tableByStyle = paintFrame(table, setup);
    QVERIFY(!tableByStyle.isEmpty());
    QCOMPARE(paintFrame(grid, setup), tableByStyle);
}

void TstRingFrame::ringAsAPen_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("clipped");
    const QColor slate(0x47, 0x55, 0x69);
    QTest::newRow("the wait box") << QRect(0, 0, 353, 102) << slate << false;
    QTest::newRow("away from the corner") << QRect(7, 5, 40, 30) << slate << false;
    QTest::newRow("two by two") << QRect(3, 3, 2, 2) << slate << false;
    QTest::newRow("one pixel high") << QRect(2, 9, 30, 1) << slate << false;
    // With a half-transparent colour, a corner pixel filled by two sides would be blended twice
    // and come out stronger than the pen's.
    QTest::newRow("translucent") << QRect(4, 4, 50, 20) << QColor(200, 30, 30, 128) << false;
    QTest::newRow("under a clip") << QRect(0, 0, 60, 50) << slate << true;
}

// The ring filled side by side covers the pixels a one-pixel pen's rectangle covers, over
// what was painted before, also under a clip left as it was.
void TstRingFrame::ringAsAPen()
{
    QFETCH(QRect, rect);
    QFETCH(QColor, colour);
    QFETCH(bool, clipped);

    const auto paintWith = [&](bool ring) {
        // QRect::right() is left + width - 1. For the wait box it is 352, so the image is 432 wide
        // and the ground changes colour at x = 216, in the middle of the ring's long sides.
        QImage image(80 + rect.right(), 60 + rect.bottom(), QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(0xfa, 0xfa, 0xfc));
        QPainter painter(&image);
        painter.fillRect(QRect(0, 0, image.width() / 2, image.height()), Qt::darkCyan);
        // The clip is two rectangles joined, not one. Of the 60 by 50 ring, the right side at x =
        // 59 shows in rows 40 to 44 alone, while the left side at x = 0 shows in full.
        if (clipped)
            painter.setClipRegion(QRegion(0, 0, 30, 60) + QRegion(0, 40, 60, 5));
        if (ring) {
            RingFrame::fillRing(painter, rect, colour);
        } else {
            painter.setPen(colour);
            // A one-pixel pen covers one pixel more than the rectangle's width and height, so a
            // ring of 40 by 30 is drawn as 39 by 29 to cover the same pixels.
            painter.drawRect(rect.adjusted(0, 0, -1, -1));
        }
        // What follows the ring meets the clip the painter had.
        painter.fillRect(QRect(0, 0, 100, 100), QColor(0, 0, 0, 40));
        return image;
    };
    QCOMPARE(paintWith(true), paintWith(false));
}

KOVA_REGISTER_TEST(TstRingFrame);
#include "tst_RingFrame.moc"
