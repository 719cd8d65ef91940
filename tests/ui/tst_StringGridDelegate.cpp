/*
 * Paints the same grid twice, once with the delegate drawing through the style alone and once with
 * it keeping its layouts, and demands equal pixels stage by stage. fillGrid brings the grid into
 * one GridSetup; paintGrid grabs it, repeats the painting, then changes selection, viewport
 * background, colours and font, with a grab after each. The changes add up, so a later image shows
 * the earlier ones too, and their order matters. Null images mean that the window was not exposed.
 */
#include "widgets/StringGridDelegate.h"

#include "widgets/StringGrid.h"

#include "TestRegistry.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QPalette>
#include <QScreen>
#include <QTest>

// A grid whose plain cells are drawn from kept layouts shows the same pixels as the style
// drawing every cell, in every state a cell can be in; and it stays so when the same texts
// are painted again (the kept layouts and cell pixels), in the window itself, or when the
// grid's font or colours change under them.
class TstStringGridDelegate : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void sameAsTheStyle_data();
    void sameAsTheStyle();
};

namespace {

enum class GridSetup
{
    Plain,
    Aligned,
    Selected,
    Focused,
    TooLong,
    SeveralLines,
    Disabled,
    Japanese,
    LowRows,
    BoldFont,
    Alternating,
    Underlined,
};

void fillGrid(StringGrid &grid, GridSetup setup)
{
    grid.setColumnCount(4);
    grid.setRowCount(6);
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    const QStringList words{QStringLiteral("Size"), QStringLiteral("32"),
                            QStringLiteral("Stepping motor"), QStringLiteral("RUX32R-L16-M0-100"),
                            QStringLiteral("-"), QStringLiteral("0.5")};
    // The texts run diagonally: row r, column c gets word (r + c) % 6, so row 1, column 2 shows
    // word 3, the longest. Each word turns up once in each column, so the same text is painted at
    // several widths. setCell takes the column first.
    for (int r = 0; r < grid.rowCount(); ++r)
        for (int c = 0; c < grid.columnCount(); ++c)
            grid.setCell(c, r, words.at((r + c) % words.size()));
    grid.setColumnWidth(0, 50);
    grid.setColumnWidth(1, 60);
    grid.setColumnWidth(2, 130);
    grid.setColumnWidth(3, 140);
    grid.resize(420, 170);
    switch (setup) {
    case GridSetup::Plain:
        break;
    case GridSetup::Aligned:
        // Row 0 and column 0 keep their alignment, as they are the fixed titles.
        for (int r = 1; r < grid.rowCount(); ++r) {
            grid.item(r, 1)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid.item(r, 2)->setTextAlignment(Qt::AlignCenter);
            grid.item(r, 3)->setTextAlignment(Qt::AlignLeft | Qt::AlignBottom);
        }
        break;
    case GridSetup::Selected:
        grid.setSelectionBehavior(QAbstractItemView::SelectRows);
        grid.selectRow(2);
        break;
    case GridSetup::Focused:
        // Unlike setCell, setCurrentCell takes the row first: this is row 3, column 2.
        grid.setCurrentCell(3, 2);
        break;
    case GridSetup::TooLong:
        // Down from 140 pixels. In this column word 3, with its 17 characters, stands in row 0 and
        // word 2 in row 5.
        grid.setColumnWidth(3, 60);
        break;
    case GridSetup::SeveralLines:
        // With the column first, this is column 2, row 3, and the next is column 3, row 3. One
        // breaks its line with a newline, the other with the Unicode line separator.
        grid.setCell(2, 3, QStringLiteral("Stepping\nmotor"));
        grid.setCell(3, 3, QStringLiteral("two") + QChar(QChar::LineSeparator) + "lines");
        break;
    case GridSetup::Disabled:
        grid.setEnabled(false);
        break;
    case GridSetup::Japanese:
        grid.setCell(2, 1, QStringLiteral("ステッピングモータ"));
        grid.setCell(3, 2, QStringLiteral("条件を満たす機種"));
        break;
    case GridSetup::LowRows:
        // The minimum comes down to 4 first, so that the height of 9 lies above it.
        grid.verticalHeader()->setMinimumSectionSize(4);
        grid.verticalHeader()->setDefaultSectionSize(9);
        break;
    case GridSetup::Underlined: {
        QFont underlined = grid.font();
        underlined.setUnderline(true);
        grid.setFont(underlined);
        break;
    }
    case GridSetup::Alternating:
        grid.setAlternatingRowColors(true);
        break;
    case GridSetup::BoldFont: {
        QFont bold = grid.font();
        bold.setBold(true);
        bold.setPointSizeF(bold.pointSizeF() + 1.5);
        grid.setFont(bold);
        break;
    }
    }
}

struct GridPaintings
{
    QImage first;
    QImage again;      // the same cells painted once more
    QImage window;     // the window as it paints itself, the second time round
    QImage moved;      // another cell selected
    QImage underneath; // the grid's viewport given another background
    QImage recoloured; // after the grid's text and highlight colours changed
    QImage larger;     // after the grid's font grew
};

// The grid of a setup in a window of its own, painted as it comes, again, and in a larger
// font. Only a focused setup gives the grid the focus.
GridPaintings paintGrid(GridSetup setup, StringGridDelegate::Drawing drawing)
{
    QWidget window;
    window.resize(440, 190);
    StringGrid grid(&window);
    // setItemDelegate takes no ownership; the grid deletes the delegate as its parent.
    grid.setItemDelegate(new StringGridDelegate(&grid, drawing));
    grid.setFocusPolicy(setup == GridSetup::Focused ? Qt::StrongFocus : Qt::NoFocus);
    fillGrid(grid, setup);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return {};
    if (setup == GridSetup::Focused) {
        window.activateWindow();
        grid.setFocus();
    }
    QCoreApplication::processEvents();
    GridPaintings p;
    p.first = grid.grab().toImage();
    p.again = grid.grab().toImage();
    // repaint() paints at once instead of waiting for the event loop, so the second round is over
    // before the screen is read.
    for (int round = 0; round < 2; ++round)
        grid.viewport()->repaint();
    p.window = window.screen()->grabWindow(window.winId()).toImage();
    // Selects row 4, column 2 through the selection model, which leaves the current cell where it
    // is.
    grid.selectionModel()->select(grid.model()->index(4, 2), QItemSelectionModel::ClearAndSelect);
    QCoreApplication::processEvents();
    p.moved = grid.grab().toImage();
    // Just the viewport's palette changes here, not the grid's, so cell pixels kept with the old
    // background have to be noticed as out of date by other means than the grid's own palette.
    QPalette viewport = grid.viewport()->palette();
    viewport.setColor(QPalette::Base, QColor(235, 245, 225));
    grid.viewport()->setPalette(viewport);
    QCoreApplication::processEvents();
    p.underneath = grid.grab().toImage();
    QPalette recoloured = grid.palette();
    recoloured.setColor(QPalette::Text, QColor(20, 40, 160));
    recoloured.setColor(QPalette::Highlight, QColor(200, 90, 30));
    grid.setPalette(recoloured);
    QCoreApplication::processEvents();
    p.recoloured = grid.grab().toImage();
    QFont larger = grid.font();
    // A quarter larger, so 10 points become 12.5; layouts kept for the old font no longer fit.
    larger.setPointSizeF(larger.pointSizeF() * 1.25);
    grid.setFont(larger);
    QCoreApplication::processEvents();
    p.larger = grid.grab().toImage();
    return p;
}

} // namespace

void TstStringGridDelegate::sameAsTheStyle_data()
{
    QTest::addColumn<GridSetup>("setup");
    QTest::newRow("plain cells and titles") << GridSetup::Plain;
    QTest::newRow("right, centred and bottom aligned") << GridSetup::Aligned;
    QTest::newRow("a selected row") << GridSetup::Selected;
    QTest::newRow("the current cell with the focus") << GridSetup::Focused;
    QTest::newRow("a text too long for its column") << GridSetup::TooLong;
    QTest::newRow("texts of two lines") << GridSetup::SeveralLines;
    QTest::newRow("a disabled grid") << GridSetup::Disabled;
    QTest::newRow("Japanese texts") << GridSetup::Japanese;
    QTest::newRow("rows lower than the text") << GridSetup::LowRows;
    QTest::newRow("a larger bold font") << GridSetup::BoldFont;
    QTest::newRow("alternating row colours") << GridSetup::Alternating;
    QTest::newRow("an underlined font") << GridSetup::Underlined;
}

void TstStringGridDelegate::sameAsTheStyle()
{
    QFETCH(GridSetup, setup);
    const GridPaintings style = paintGrid(setup, StringGridDelegate::Drawing::StyleOnly);
    const GridPaintings kept = paintGrid(setup, StringGridDelegate::Drawing::LaidOutOnce);
    // Two null images would compare equal, so the style's painting has to be shown to exist first.
    QVERIFY(!style.first.isNull());
    // The style has to repeat itself exactly, or a difference in the kept drawing would prove
    // nothing.
    QCOMPARE(style.again, style.first);
    QCOMPARE(kept.first, style.first);
    QCOMPARE(kept.again, style.first);
    QVERIFY(!style.window.isNull());
    QCOMPARE(kept.window, style.window);
    QVERIFY(style.moved != style.window);
    QCOMPARE(kept.moved, style.moved);
    // The new background has to show in the style's image. If it did not, the comparison below
    // would pass even with stale cells.
    QVERIFY(style.underneath != style.moved);
    QCOMPARE(kept.underneath, style.underneath);
    QVERIFY(style.recoloured != style.first);
    QCOMPARE(kept.recoloured, style.recoloured);
    QCOMPARE(kept.larger, style.larger);
}

KOVA_REGISTER_TEST(TstStringGridDelegate);
#include "tst_StringGridDelegate.moc"
