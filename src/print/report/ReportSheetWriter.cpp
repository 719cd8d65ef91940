#include "ReportSheetWriter.h"

#include "FileUtils.h"
#include "ReportLayout.h"

#include <algorithm>

namespace report {

namespace {

struct Cell
{
    QRectF rect;
    QString text;
};

QString csvField(const QString &text)
{
    // Quoted only when it must be: separators, quotes, line breaks, or blanks a reader trims.
    const bool quote = text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"'))
                       || text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'))
                       || (!text.isEmpty() && (text.front().isSpace() || text.back().isSpace()));
    if (!quote)
        return text;
    QString escaped = text;
    escaped.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

QList<Cell> cellsOf(const ReportPage &page)
{
    QList<Cell> cells;
    for (const Element &e : page.elements()) {
        if (!e.visible || (e.kind != ElementKind::Text && e.kind != ElementKind::Memo))
            continue;
        for (qsizetype i = 0; i < e.laidLines.size(); ++i) {
            const QString line = e.laidLines.at(i).trimmed();
            if (line.isEmpty())
                continue;
            const QRectF rect = i < e.laidLineRects.size() ? e.laidLineRects.at(i) : e.laidRect;
            cells.append({rect, line});
        }
    }
    return cells;
}

// Cells whose vertical centre lies inside the band of a row's first cell share that row: a
// caption and its value drawn in different fonts still stand side by side.
QList<QList<Cell>> rowsOf(QList<Cell> cells)
{
    std::stable_sort(cells.begin(), cells.end(), [](const Cell &a, const Cell &b) {
        return a.rect.center().y() < b.rect.center().y();
    });
    QList<QList<Cell>> rows;
    qreal bandTop = 0.0;
    qreal bandBottom = -1.0;
    for (const Cell &cell : cells) {
        const qreal centre = cell.rect.center().y();
        if (rows.isEmpty() || centre < bandTop || centre > bandBottom) {
            rows.append(QList<Cell>());
            bandTop = cell.rect.top();
            bandBottom = cell.rect.bottom();
        }
        rows.last().append(cell);
    }
    for (QList<Cell> &row : rows)
        std::stable_sort(row.begin(), row.end(), [](const Cell &a, const Cell &b) {
            return a.rect.left() < b.rect.left();
        });
    return rows;
}

// A part of the page read as a whole: a box drawn round a table or section (a frame no other
// frame holds), or one line of texts standing outside every box.
struct Region
{
    QRectF rect;
    QList<QList<Cell>> rows;
};

bool holds(const QRectF &outer, const QRectF &inner)
{
    // Boxes drawn edge on edge share their rule: a pen's width of slack.
    return outer.adjusted(-3, -3, 3, 3).contains(inner);
}

QList<QRectF> outerBoxes(const ReportPage &page)
{
    QList<QRectF> frames;
    for (const Element &e : page.elements()) {
        if (e.visible && e.kind == ElementKind::Frame && !e.rect.isEmpty())
            frames.append(e.rect);
    }
    QList<QRectF> outer;
    for (qsizetype i = 0; i < frames.size(); ++i) {
        bool inside = false;
        for (qsizetype j = 0; j < frames.size() && !inside; ++j) {
            // Of two equal frames the first counts.
            inside = j != i && holds(frames.at(j), frames.at(i))
                     && (frames.at(j) != frames.at(i) || j < i);
        }
        if (!inside)
            outer.append(frames.at(i));
    }
    return outer;
}

QList<Region> regionsOf(const ReportPage &page)
{
    const QList<QRectF> boxes = outerBoxes(page);
    QList<QList<Cell>> boxed(boxes.size());
    QList<Cell> free;
    for (const Cell &cell : cellsOf(page)) {
        qsizetype box = -1;
        for (qsizetype i = 0; i < boxes.size() && box < 0; ++i) {
            if (boxes.at(i).contains(cell.rect.center()))
                box = i;
        }
        if (box < 0)
            free.append(cell);
        else
            boxed[box].append(cell);
    }
    QList<Region> regions;
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        if (!boxed.at(i).isEmpty())
            regions.append({boxes.at(i), rowsOf(boxed.at(i))});
    }
    for (const QList<Cell> &row : rowsOf(free)) {
        QRectF rect;
        for (const Cell &cell : row)
            rect = rect.united(cell.rect);
        regions.append({rect, {row}});
    }
    return regions;
}

// Reading order of a page laid out in columns: from the top down, and where boxes stand side
// by side, the whole left column before the column to its right. Boxes belong to one run of
// columns while they overlap it in height; a box or line across the run's columns ends it.
QList<Region> readingOrder(QList<Region> regions)
{
    std::stable_sort(regions.begin(), regions.end(), [](const Region &a, const Region &b) {
        return a.rect.top() != b.rect.top() ? a.rect.top() < b.rect.top()
                                            : a.rect.left() < b.rect.left();
    });
    QList<Region> ordered;
    qsizetype i = 0;
    while (i < regions.size()) {
        QRectF run = regions.at(i).rect;
        qsizetype end = i + 1;
        while (end < regions.size()) {
            const QRectF next = regions.at(end).rect;
            // Side by side with the run: it starts above the run's bottom and does not lie
            // across the run's columns.
            const bool besides =
                next.top() < run.bottom() - 3
                && (next.left() >= run.left() + 3 || next.right() <= run.right() - 3);
            const bool across = next.left() <= run.left() + 3 && next.right() >= run.right() - 3
                                && next.width() > run.width() * 1.2;
            if (!besides || across)
                break;
            run = run.united(next);
            ++end;
        }
        QList<Region> columns = regions.mid(i, end - i);
        std::stable_sort(columns.begin(), columns.end(), [](const Region &a, const Region &b) {
            const bool sameColumn = a.rect.left() < b.rect.right() - 3
                                    && b.rect.left() < a.rect.right() - 3;
            if (sameColumn)
                return a.rect.top() < b.rect.top();
            return a.rect.left() < b.rect.left();
        });
        ordered += columns;
        i = end;
    }
    return ordered;
}

// The whole text of a cell: its elements' texts, each with its line breaks, joined by a space.
QString cellText(const ReportPage &page, const SheetCell &cell)
{
    QStringList parts;
    for (const QString &name : cell) {
        const Element *e = page.find(name);
        if (!e || !e->visible || (e->kind != ElementKind::Text && e->kind != ElementKind::Memo))
            continue;
        for (const QString &line : splitLines(e->text)) {
            const QString part = line.trimmed();
            if (!part.isEmpty())
                parts.append(part);
        }
    }
    return parts.join(QLatin1Char(' '));
}

QString tablesToCsv(const ReportPage &page)
{
    QStringList tables;
    for (const SheetTable &table : page.sheet()) {
        QList<QStringList> rows;
        qsizetype width = 0;
        for (const SheetRow &row : table) {
            QStringList fields;
            bool any = false;
            for (const SheetCell &cell : row) {
                fields.append(cellText(page, cell));
                any = any || !fields.last().isEmpty();
            }
            if (!any)
                continue;
            width = std::max(width, fields.size());
            rows.append(fields);
        }
        if (rows.isEmpty())
            continue;
        QString out;
        for (QStringList &fields : rows) {
            while (fields.size() < width)
                fields.append(QString());
            for (QString &field : fields)
                field = csvField(field);
            out += fields.join(QLatin1Char(',')) + QLatin1String("\r\n");
        }
        tables.append(out);
    }
    return tables.join(QLatin1String("\r\n"));
}

QString layoutToCsv(const ReportPage &page)
{
    QString out;
    for (const Region &region : readingOrder(regionsOf(page))) {
        for (const QList<Cell> &row : region.rows) {
            QStringList fields;
            for (const Cell &cell : row)
                fields.append(csvField(cell.text));
            out += fields.join(QLatin1Char(',')) + QLatin1String("\r\n");
        }
    }
    return out;
}

} // namespace

QByteArray pagesToCsv(const QList<const ReportPage *> &pages)
{
    QString out;
    bool firstPage = true;
    for (const ReportPage *page : pages) {
        if (!page)
            continue;
        if (!firstPage)
            out += QLatin1String("\r\n");
        firstPage = false;
        out += page->sheet().isEmpty() ? layoutToCsv(*page) : tablesToCsv(*page);
    }
    return out.toUtf8();
}

bool hasTexts(const QList<const ReportPage *> &pages)
{
    for (const ReportPage *page : pages) {
        if (page && !cellsOf(*page).isEmpty())
            return true;
    }
    return false;
}

bool exportCsv(const QList<const ReportPage *> &pages, const QString &path)
{
    // The safe save fails on a failed sync, which a committed QSaveFile ignores.
    return core::writeFileSafely(path, QByteArray("\xEF\xBB\xBF") + pagesToCsv(pages));
}

} // namespace report
