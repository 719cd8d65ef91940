/*
 * Holds a page's elements in one list and finds them by name through a hash of list positions.
 * Every add function fills an Element and passes it to append, which also indexes its name;
 * functions that shift positions rebuild the hash with reindex. New elements and new texts drop
 * the laid-out flag, and layout() sets it. A field changed through a returned reference or pointer
 * leaves the flag as it is, so layout() must be called after such changes.
 */
#include "ReportPage.h"

#include "ReportLayout.h"

namespace report {

// The reference points into the list and holds only until the next element is added or removed, so
// callers set their extra fields at once.
Element &ReportPage::append(Element element)
{
    m_laidOut = false;
    // Copied because the element is moved into the list before the name is used for the index.
    const QString name = element.name;
    Q_ASSERT_X(name.isEmpty() || !m_index.contains(name), "ReportPage",
               qPrintable(QStringLiteral("duplicate element name ") + name));
    m_elements.append(std::move(element));
    if (!name.isEmpty() && !m_index.contains(name))
        m_index.insert(name, int(m_elements.size()) - 1);
    return m_elements.last();
}

// Needed after every removal or move: when position 2 goes, the element at 3 slides to 2 and its
// old entry would point to its neighbour. Walking from the front lets the first of two equal names
// win, as in append.
void ReportPage::reindex()
{
    m_index.clear();
    for (int i = 0; i < m_elements.size(); ++i) {
        const QString &name = m_elements.at(i).name;
        if (!name.isEmpty() && !m_index.contains(name))
            m_index.insert(name, i);
    }
}

Element &ReportPage::addText(const QString &name, const QRectF &rect, const QString &text,
                             const ReportFont &font, Qt::Alignment alignment)
{
    Element e;
    e.kind = ElementKind::Text;
    e.name = name;
    e.rect = rect;
    e.text = text;
    e.font = font;
    e.alignment = alignment;
    return append(std::move(e));
}

// The rect has no width, so its right edge is rightX itself and layout grows the text leftwards:
// 60 px of text at 700 covers 640 to 700.
Element &ReportPage::addRightAlignedText(const QString &name, qreal rightX, qreal top,
                                         const QString &text, const ReportFont &font)
{
    Element &e = addText(name, QRectF(rightX, top, 0.0, 0.0), text, font,
                         Qt::AlignRight | Qt::AlignTop);
    // Can be set after adding, because append has already marked the page as not laid out.
    e.autoSize = true;
    return e;
}

Element &ReportPage::addMemo(const QString &name, const QRectF &rect, const QString &text,
                             const ReportFont &font)
{
    Element e;
    e.kind = ElementKind::Memo;
    e.name = name;
    e.rect = rect;
    e.text = text;
    e.font = font;
    e.wordWrap = true;
    return append(std::move(e));
}

// A null image reserves the place; setImage or setDrawing can fill it later.
Element &ReportPage::addImage(const QString &name, const QRectF &rect, const QImage &image,
                              ImageFit fit)
{
    Element e;
    e.kind = ElementKind::Image;
    e.name = name;
    e.rect = rect;
    e.image = image;
    e.fit = fit;
    return append(std::move(e));
}

Element &ReportPage::addFrame(const QString &name, const QRectF &rect, qreal penWidth)
{
    Element e;
    e.kind = ElementKind::Frame;
    e.name = name;
    e.rect = rect;
    e.penWidth = penWidth;
    return append(std::move(e));
}

Element &ReportPage::addLine(const QString &name, const QLineF &line, qreal penWidth)
{
    Element e;
    e.kind = ElementKind::Line;
    e.name = name;
    e.line = line;
    // Gives the element a usable rect before layout runs, whichever end of the line comes first.
    e.rect = QRectF(line.p1(), line.p2()).normalized();
    e.penWidth = penWidth;
    return append(std::move(e));
}

// Rules have no name, so a page can hold many of them, but find, remove and removeWithPrefix do
// not reach them.
Element &ReportPage::addHRule(qreal x1, qreal x2, qreal y, qreal penWidth)
{
    return addLine(QString(), QLineF(x1, y, x2, y), penWidth);
}

Element &ReportPage::addVRule(qreal x, qreal y1, qreal y2, qreal penWidth)
{
    return addLine(QString(), QLineF(x, y1, x, y2), penWidth);
}

// The pointer leads into the element list, so it must not be kept across adding, removing or
// reordering elements.
Element *ReportPage::find(const QString &name)
{
    const auto it = m_index.constFind(name);
    return it == m_index.constEnd() ? nullptr : &m_elements[*it];
}

const Element *ReportPage::find(const QString &name) const
{
    const auto it = m_index.constFind(name);
    return it == m_index.constEnd() ? nullptr : &m_elements.at(*it);
}

QString ReportPage::text(const QString &name) const
{
    const Element *e = find(name);
    return e ? e->text : QString();
}

bool ReportPage::setText(const QString &name, const QString &text)
{
    Element *e = find(name);
    if (!e)
        return false;
    e->text = text;
    // Line breaks and automatic widths depend on the text, so the earlier layout no longer holds.
    m_laidOut = false;
    return true;
}

bool ReportPage::setImage(const QString &name, const QImage &image)
{
    Element *e = find(name);
    if (!e)
        return false;
    e->image = image;
    // A drawing left in place would win over the new image. The layout stays valid, as an image
    // element's laid rect comes from its rect alone.
    e->drawing = QPicture();
    return true;
}

bool ReportPage::setDrawing(const QString &name, const QPicture &drawing)
{
    Element *e = find(name);
    if (!e)
        return false;
    e->drawing = drawing;
    e->image = QImage();
    return true;
}

// Needs no new layout, because layout() also covers hidden elements.
bool ReportPage::setVisible(const QString &name, bool visible)
{
    Element *e = find(name);
    if (!e)
        return false;
    e->visible = visible;
    return true;
}

bool ReportPage::bringToFront(const QString &name)
{
    const auto it = m_index.constFind(name);
    if (it == m_index.constEnd())
        return false;
    // The position is read before reindex empties the hash. With A, B, C, moving A gives B, C, A,
    // so all three positions change.
    Element e = m_elements.takeAt(*it);
    m_elements.append(std::move(e));
    reindex();
    return true;
}

// The other elements keep their laid results, since none depends on another, and the flag is left
// alone.
bool ReportPage::remove(const QString &name)
{
    const auto it = m_index.constFind(name);
    if (it == m_index.constEnd())
        return false;
    m_elements.removeAt(*it);
    reindex();
    return true;
}

int ReportPage::removeWithPrefix(const QString &prefix)
{
    const qsizetype before = m_elements.size();
    m_elements.removeIf([&prefix](const Element &e) {
        // An empty prefix matches every named element; the check for a name keeps unnamed rules
        // and boxes on the page.
        return !e.name.isEmpty() && e.name.startsWith(prefix);
    });
    reindex();
    return int(before - m_elements.size());
}

// The tables for the spreadsheet go too, but the page size stays, so the same page can be filled
// again.
void ReportPage::clear()
{
    m_elements.clear();
    m_index.clear();
    m_sheet.clear();
    m_laidOut = false;
}

// Each element is resolved from its own fields alone, so the order of the loop does not matter.
void ReportPage::layout()
{
    for (Element &e : m_elements)
        layoutElement(e);
    m_laidOut = true;
}

} // namespace report
