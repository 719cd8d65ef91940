#pragma once

#include "ReportElement.h"

#include <QHash>
#include <QList>
#include <QSizeF>

namespace report {

// The spreadsheet view of a page. A cell shows the texts of its elements joined by a space (a
// name and its second line); a row holds its cells from left to right; a table its rows.
using SheetCell = QStringList;
using SheetRow = QList<SheetCell>;
using SheetTable = QList<SheetRow>;

// One report page: its elements in drawing order (later ones are drawn over earlier ones),
// addressable by name. A report fills the page, calls layout() once, and every output
// (preview, print, PDF, HTML, a test image) draws the laid-out result, so they all show the
// same page whatever the device.
class ReportPage
{
public:
    // A4 portrait at 96 dpi: the whole sheet, margins included.
    static constexpr QSizeF kDesignSize{794.0, 1123.0};

    explicit ReportPage(QSizeF size = kDesignSize) : m_size(size) {}

    QSizeF size() const { return m_size; }

    // Adding returns the new element so the caller can set further fields. A name already on
    // the page is a programming error (asserted); the element is still added but the name
    // keeps pointing at the first one.
    Element &addText(const QString &name, const QRectF &rect, const QString &text = {},
                     const ReportFont &font = {},
                     Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);
    // Left, top and the right edge of a right-aligned auto-sized label ("right edge at x").
    Element &addRightAlignedText(const QString &name, qreal rightX, qreal top,
                                 const QString &text = {}, const ReportFont &font = {});
    Element &addMemo(const QString &name, const QRectF &rect, const QString &text = {},
                     const ReportFont &font = {});
    Element &addImage(const QString &name, const QRectF &rect, const QImage &image = {},
                      ImageFit fit = ImageFit::Centre);
    Element &addFrame(const QString &name, const QRectF &rect, qreal penWidth = 1.0);
    Element &addLine(const QString &name, const QLineF &line, qreal penWidth = 1.0);
    // A horizontal rule from x1 to x2 at y, and a vertical one from y1 to y2 at x.
    Element &addHRule(qreal x1, qreal x2, qreal y, qreal penWidth = 1.0);
    Element &addVRule(qreal x, qreal y1, qreal y2, qreal penWidth = 1.0);

    // The element of that name, or null.
    Element *find(const QString &name);
    const Element *find(const QString &name) const;
    bool contains(const QString &name) const { return m_index.contains(name); }

    // Text of a Text or Memo element; empty when there is no such element.
    QString text(const QString &name) const;
    // False (and nothing changed) when there is no element of that name.
    bool setText(const QString &name, const QString &text);
    // An Image element shows one picture: setting the image drops its drawing and the reverse.
    bool setImage(const QString &name, const QImage &image);
    bool setDrawing(const QString &name, const QPicture &drawing);
    bool setVisible(const QString &name, bool visible);

    // Moves the named element to the end of the drawing order (drawn over everything).
    bool bringToFront(const QString &name);
    // Removes the named element; false when there is none.
    bool remove(const QString &name);
    // Removes every element whose name starts with prefix (rows a report builds at run time).
    int removeWithPrefix(const QString &prefix);
    void clear();

    // The page's tables as a spreadsheet takes them, in reading order: one row per report row,
    // one cell per column, empty cells included. A report states them when it builds (or, for
    // rows made at a fill, fills) the page; the spreadsheet export writes them.
    void addSheetTable(const SheetTable &table) { m_sheet.append(table); }
    void clearSheet() { m_sheet.clear(); }
    const QList<SheetTable> &sheet() const { return m_sheet; }

    const QList<Element> &elements() const { return m_elements; }
    QList<Element> &elements() { return m_elements; }

    // Resolves auto sizes, anchors and line breaks in design px, measured at a fixed 96 dpi
    // so the result does not depend on a screen or printer. Call after filling, before output.
    void layout();
    bool isLaidOut() const { return m_laidOut; }

private:
    Element &append(Element element);
    void reindex();

    QSizeF m_size;
    QList<Element> m_elements;
    QHash<QString, int> m_index;
    QList<SheetTable> m_sheet;
    bool m_laidOut = false;
};

} // namespace report
