#include "ReportSheetWriter.h"

#include "FileUtils.h"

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
        for (const QList<Cell> &row : rowsOf(cellsOf(*page))) {
            QStringList fields;
            for (const Cell &cell : row)
                fields.append(csvField(cell.text));
            out += fields.join(QLatin1Char(',')) + QLatin1String("\r\n");
        }
    }
    return out.toUtf8();
}

bool exportCsv(const QList<const ReportPage *> &pages, const QString &path)
{
    // The safe save fails on a failed sync, which a committed QSaveFile ignores.
    return core::writeFileSafely(path, QByteArray("\xEF\xBB\xBF") + pagesToCsv(pages));
}

} // namespace report
