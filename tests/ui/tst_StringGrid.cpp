/*
 * Compares the pixels of StringGrid with those of a plain QTableWidget, once for each LinesSetup.
 * setUpLines gives both the same cells, sizes and special state; paintLines shows one at a time in
 * a window and returns two images, the whole widget and a partial repaint of its viewport. The
 * table borrows the grid's item delegate, so a difference points to the lines and not to the
 * cells.
 */
#include "widgets/StringGrid.h"

#include "TestRegistry.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QProxyStyle>
#include <QScrollBar>
#include <QTest>

#include <memory>

// The grid fills its lines itself; it shows the same pixels as a table that strokes them with
// its pen, with the grid's cells drawn the same way, in every layout of rows and columns and
// for any part of the grid repainted.
class TstStringGrid : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void linesAsTheTable_data();
    void linesAsTheTable();
};

namespace {

enum class LinesSetup
{
    Plain,
    HiddenColumns,
    HiddenLastRow,
    Scrolled,
    RightToLeft,
    Disabled,
    NoGrid,
    OtherColour,
    LeftTopLines,
    EmptyGrid,
};

// The left and top lines drawn also when the headers are hidden, as some styles ask.
class LeftTopStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returned) const override
    {
        if (hint == SH_Table_AlwaysDrawLeftTopGridLines)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

void setUpLines(QTableWidget &table, LinesSetup setup, QStyle *leftTop)
{
    // No rows for the empty grid, 40 for the scrolled one so that they overrun its height of 200
    // pixels, and 6 otherwise.
    const int rows = setup == LinesSetup::EmptyGrid ? 0 : setup == LinesSetup::Scrolled ? 40 : 6;
    table.setColumnCount(5);
    table.setRowCount(rows);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < table.columnCount(); ++c)
            table.setItem(r, c, new QTableWidgetItem(QStringLiteral("R%1C%2").arg(r).arg(c)));
    table.setColumnWidth(0, 40);
    table.setColumnWidth(1, 70);
    table.setColumnWidth(2, 55);
    table.resize(330, 200);
    switch (setup) {
    case LinesSetup::Plain:
    case LinesSetup::EmptyGrid:
        break;
    case LinesSetup::HiddenColumns:
        table.setColumnHidden(1, true);
        table.setColumnHidden(4, true);
        break;
    case LinesSetup::HiddenLastRow:
        // Of the 6 rows this hides row 5, the last, and below it row 2, so lines are tested at the
        // end and between shown rows.
        table.setRowHidden(rows - 1, true);
        table.setRowHidden(2, true);
        break;
    case LinesSetup::Scrolled:
        table.verticalScrollBar()->setValue(7);
        break;
    case LinesSetup::RightToLeft:
        table.setLayoutDirection(Qt::RightToLeft);
        break;
    case LinesSetup::Disabled:
        table.setEnabled(false);
        break;
    case LinesSetup::NoGrid:
        table.setShowGrid(false);
        break;
    case LinesSetup::OtherColour: {
        QPalette palette = table.palette();
        palette.setColor(QPalette::Button, QColor(0x90, 0x30, 0x30));
        palette.setColor(QPalette::Window, QColor(0x20, 0x50, 0x20));
        palette.setColor(QPalette::Mid, QColor(0x20, 0x20, 0x90));
        table.setPalette(palette);
        break;
    }
    case LinesSetup::LeftTopLines:
        // setStyle takes no ownership, so the style has to outlive the table; the test declares it
        // before both grids.
        table.setStyle(leftTop);
        break;
    }
}

// The whole grid, then its viewport repainted over a region of three pieces on a background.
QList<QImage> paintLines(QTableWidget &table)
{
    QWidget window;
    window.resize(360, 230);
    table.setParent(&window);
    table.move(10, 10);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return {};
    QCoreApplication::processEvents();
    QImage pieces(table.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    pieces.fill(Qt::magenta);
    // The third piece, x 150 to 166 and y 3 to 152, crosses the second, x 60 to 259 and y 70 to
    // 100, so the region is more than a few separate boxes.
    const QRegion region = QRegion(0, 0, 90, 45) + QRegion(60, 70, 200, 31)
                           + QRegion(150, 3, 17, 150);
    // With DrawChildren alone the widget's background is not drawn first, so pixels that the
    // painting leaves out stay magenta and count in the comparison.
    table.viewport()->render(&pieces, QPoint(), region, QWidget::DrawChildren);
    QList<QImage> images{table.grab().toImage(), pieces};
    // Taken out before the window is destroyed, as a QWidget deletes its children and this table
    // is a local object of the test.
    table.setParent(nullptr);
    return images;
}

} // namespace

void TstStringGrid::linesAsTheTable_data()
{
    QTest::addColumn<LinesSetup>("setup");
    QTest::newRow("plain grid") << LinesSetup::Plain;
    QTest::newRow("hidden columns") << LinesSetup::HiddenColumns;
    QTest::newRow("hidden rows, the last one too") << LinesSetup::HiddenLastRow;
    QTest::newRow("scrolled down") << LinesSetup::Scrolled;
    QTest::newRow("right to left") << LinesSetup::RightToLeft;
    QTest::newRow("disabled") << LinesSetup::Disabled;
    QTest::newRow("grid lines off") << LinesSetup::NoGrid;
    QTest::newRow("another palette") << LinesSetup::OtherColour;
    QTest::newRow("left and top lines of the style") << LinesSetup::LeftTopLines;
    QTest::newRow("no rows") << LinesSetup::EmptyGrid;
}

void TstStringGrid::linesAsTheTable()
{
    QFETCH(LinesSetup, setup);
    LeftTopStyle leftTop;

    StringGrid grid;
    QTableWidget table;
    table.horizontalHeader()->hide();
    table.verticalHeader()->hide();
    table.setItemDelegate(grid.itemDelegate());
    setUpLines(grid, setup, &leftTop);
    setUpLines(table, setup, &leftTop);
    const QList<QImage> byTable = paintLines(table);
    // The list is empty when the window was not exposed, and two empty lists would compare equal.
    QVERIFY(!byTable.isEmpty());
    QCOMPARE(paintLines(grid), byTable);
}

KOVA_REGISTER_TEST(TstStringGrid);
#include "tst_StringGrid.moc"
