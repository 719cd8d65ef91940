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

    // Sizes the grid for a whole new set of cells that the caller writes next (a form's
    // listing, a restore from a history file). fills() counts these, so that a test sees a
    // grid filled twice for one action.
    void resizeForCells(int columns, int rows);
    int fills() const { return m_fills; }

    // Off for a grid its form lists anew once a history file is restored (a replayed search
    // lists its candidates): the restore leaves the grid as it is. The file's cells are still
    // checked with the rest of the file.
    void setRestoredFromHistory(bool restored) { m_restoredFromHistory = restored; }
    bool restoredFromHistory() const { return m_restoredFromHistory; }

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
    int m_fills = 0;
    bool m_restoredFromHistory = true;
};
