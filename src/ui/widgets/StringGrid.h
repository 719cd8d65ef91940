#pragma once

#include "widgets/RingFramed.h"

#include <QTableWidget>

// A grid of texts addressed as cell(column, row). The fixed rows and columns (titles) are
// ordinary rows and columns of the table, drawn as titles and not editable, so that row 0 of
// the grid is row 0 of the data and saved cell keys keep their meaning.
class StringGrid : public RingFramed<QTableWidget>
{
    Q_OBJECT
public:
    explicit StringGrid(QWidget *parent = nullptr);
    StringGrid(int columns, int rows, QWidget *parent = nullptr);

    // Empty for a cell that was never set or lies outside the grid.
    QString cell(int column, int row) const;
    // Grows the grid when the cell lies outside it.
    void setCell(int column, int row, const QString &text);

    int fixedRows() const { return m_fixedRows; }
    void setFixedRows(int rows);
    int fixedCols() const { return m_fixedCols; }
    void setFixedCols(int cols);
    bool isFixed(int column, int row) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void setUp();
    void drawGridLines(const QRegion &region);
    void drawLinesIn(QPainter &painter, const QColor &colour, const QRect &dirty, bool leftTop);
    void drawLeftTopLines(QPainter &painter, const QColor &colour, const QRect &dirty, int top,
                          int left);

    int m_fixedRows = 1;
    int m_fixedCols = 1;
};
