#include "widgets/StringGrid.h"

#include "widgets/KeptScrollBar.h"
#include "widgets/StringGridDelegate.h"

#include <QHeaderView>
#include <QPainter>
#include <QPaintEvent>
#include <QStyle>
#include <QStyleOptionViewItem>

#include <utility>

StringGrid::StringGrid(QWidget *parent) : RingFramed<QTableWidget>(parent)
{
    setUp();
}

StringGrid::StringGrid(int columns, int rows, QWidget *parent)
    : RingFramed<QTableWidget>(rows, columns, parent)
{
    setUp();
}

void StringGrid::setUp()
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setItemDelegate(new StringGridDelegate(this));
    setVerticalScrollBar(new KeptScrollBar(Qt::Vertical, this));
    // The grid lines are filled here, not stroked by the table with its pen: the raster engine
    // strokes such a line pixel by pixel, a cost larger than the cells' texts. The table keeps
    // its one-pixel gap between the cells and is given an empty pen.
    setGridStyle(Qt::NoPen);
}

void StringGrid::paintEvent(QPaintEvent *event)
{
    RingFramed<QTableWidget>::paintEvent(event);
    if (showGrid() && horizontalHeader()->count() > 0 && verticalHeader()->count() > 0)
        drawGridLines(event->region());
}

// The lines the table draws under each rectangle of the region, within the rows and columns
// there are.
void StringGrid::drawGridLines(const QRegion &region)
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QColor colour = QColor::fromRgba(
        QRgb(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));
    const bool leftTop = style()->styleHint(QStyle::SH_Table_AlwaysDrawLeftTopGridLines,
                                            &option, this);
    const QHeaderView *across = horizontalHeader();
    const QHeaderView *down = verticalHeader();
    const bool rightToLeft = isRightToLeft();
    const int lastX = across->length() - across->offset() - (rightToLeft ? 0 : 1);
    const int lastY = down->length() - down->offset() - 1;
    QPainter painter(viewport());
    for (QRect dirty : region) {
        dirty.setBottom(qMin(dirty.bottom(), lastY));
        if (rightToLeft)
            dirty.setLeft(qMax(dirty.left(), viewport()->width() - lastX));
        else
            dirty.setRight(qMin(dirty.right(), lastX));
        if (dirty.isValid())
            drawLinesIn(painter, colour, dirty, leftTop);
    }
}

// Below each row and beside each column the table lays out in dirty.
void StringGrid::drawLinesIn(QPainter &painter, const QColor &colour, const QRect &dirty,
                             bool leftTop)
{
    const QHeaderView *across = horizontalHeader();
    const QHeaderView *down = verticalHeader();
    const bool rightToLeft = isRightToLeft();
    int left = across->visualIndexAt(dirty.left());
    int right = across->visualIndexAt(dirty.right());
    if (rightToLeft)
        std::swap(left, right);
    left = left == -1 ? 0 : left;
    right = right == -1 ? across->count() - 1 : right;
    int bottom = down->visualIndexAt(dirty.bottom());
    bottom = bottom == -1 ? down->count() - 1 : bottom;
    const int top = down->visualIndexAt(dirty.top());
    if (top == -1 || top > bottom)
        return;
    while (down->isSectionHidden(down->logicalIndex(bottom)))
        --bottom;
    const auto line = [&](QPoint from, QPoint to) { painter.fillRect(QRect(from, to), colour); };
    for (int visual = top; visual <= bottom; ++visual) {
        const int row = down->logicalIndex(visual);
        if (!down->isSectionHidden(row)) {
            const int y = rowViewportPosition(row) + rowHeight(row) - 1;
            line({dirty.left(), y}, {dirty.right(), y});
        }
    }
    for (int visual = left; visual <= right; ++visual) {
        const int column = across->logicalIndex(visual);
        if (across->isSectionHidden(column))
            continue;
        const int x = columnViewportPosition(column) + (rightToLeft ? 0 : columnWidth(column) - 1);
        line({x, dirty.top()}, {x, dirty.bottom()});
    }
    if (leftTop)
        drawLeftTopLines(painter, colour, dirty, top, left);
}

QString StringGrid::cell(int column, int row) const
{
    const QTableWidgetItem *it = item(row, column);
    return it ? it->text() : QString();
}

void StringGrid::setCell(int column, int row, const QString &text)
{
    if (column < 0 || row < 0)
        return;
    if (column >= columnCount())
        setColumnCount(column + 1);
    if (row >= rowCount())
        setRowCount(row + 1);
    if (QTableWidgetItem *it = item(row, column)) {
        it->setText(text);
        return;
    }
    // A new cell gets its text before it joins the grid: the grid reports it once.
    auto *it = new QTableWidgetItem(text);
    if (isFixed(column, row))
        it->setFlags(Qt::ItemIsEnabled);
    setItem(row, column, it);
}

void StringGrid::resizeForCells(int columns, int rows)
{
    ++m_fills;
    // The table keeps its cells row by row, so a new column count moves every row: the
    // columns change while the grid has the fewer rows.
    if (rows < rowCount()) {
        setRowCount(rows);
        setColumnCount(columns);
    } else {
        setColumnCount(columns);
        setRowCount(rows);
    }
}

void StringGrid::setFixedRows(int rows)
{
    m_fixedRows = qMax(0, rows);
    viewport()->update();
}

void StringGrid::setFixedCols(int cols)
{
    m_fixedCols = qMax(0, cols);
    viewport()->update();
}

bool StringGrid::isFixed(int column, int row) const
{
    return row < m_fixedRows || column < m_fixedCols;
}

// The lines a style asks for above the first row and before the first column where the
// headers that would draw them are hidden.
void StringGrid::drawLeftTopLines(QPainter &painter, const QColor &colour, const QRect &dirty,
                                  int top, int left)
{
    const QHeaderView *across = horizontalHeader();
    const QHeaderView *down = verticalHeader();
    if (across->isHidden()) {
        const int row = down->logicalIndex(top);
        const int y = rowViewportPosition(row);
        if (!down->isSectionHidden(row) && y == dirty.top())
            painter.fillRect(QRect(QPoint(dirty.left(), y), QPoint(dirty.right(), y)), colour);
    }
    if (down->isHidden()) {
        const int column = across->logicalIndex(left);
        if (across->isSectionHidden(column))
            return;
        const bool rightToLeft = isRightToLeft();
        const int x = columnViewportPosition(column) + (rightToLeft ? columnWidth(left) - 1 : 0);
        if (x == (rightToLeft ? dirty.right() : dirty.left()))
            painter.fillRect(QRect(QPoint(x, dirty.top()), QPoint(x, dirty.bottom())), colour);
    }
}
