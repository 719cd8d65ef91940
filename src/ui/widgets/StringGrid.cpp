#include "widgets/StringGrid.h"

#include "widgets/StringGridDelegate.h"

#include <QHeaderView>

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
