/*
 * Turns a report page into one HTML text and saves it with its pictures as a single set.
 * exportHtml first encodes each picture in memory, then appends the text from pageToHtml and hands
 * the whole set to core::writeFileSetSafely. pageToHtml makes sure it works on a laid-out page and
 * joins what elementHtml returns for each visible element. The page and the files agree because
 * both take picture names from pictureFileName.
 */
#include "ReportHtmlWriter.h"

#include "FileSetSave.h"
#include "DrawingRaster.h"
#include "FileUtils.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace report {

namespace {

const QString kFailKey = QStringLiteral("SAVEFILEFAIL");

// QString::number ignores the locale, so the decimal separator is the point CSS needs. One decimal
// is kept: 12.34 becomes "12.3px".
QString px(qreal v)
{
    return QString::number(v, 'f', 1) + QLatin1String("px");
}

QString boxStyle(const QRectF &r)
{
    return QStringLiteral("left:%1;top:%2;width:%3;height:%4;")
        .arg(px(r.left()), px(r.top()), px(r.width()), px(r.height()));
}

// The families stand in single quotes because the style attribute itself is in double quotes. For
// kLatinFamily the list becomes 'Liberation Sans','IPAGothic',Arial,sans-serif.
QString fontStyle(const ReportFont &f)
{
    // A browser without the shipped font takes the face it is metric-compatible with.
    QStringList families;
    for (const QString &family : reportFamilies(f.family))
        families << QLatin1Char('\'') + family.toHtmlEscaped() + QLatin1Char('\'');
    families << QStringLiteral("Arial") << QStringLiteral("sans-serif");
    QString style = QStringLiteral("font-family:%1;font-size:%2pt;")
                        .arg(families.join(QLatin1Char(',')), QString::number(f.pointSize));
    if (f.bold)
        style += QLatin1String("font-weight:bold;");
    if (f.italic)
        style += QLatin1String("font-style:italic;");
    return style;
}

// Only the horizontal part is handled here. Vertical alignment is already in the line positions
// that textHtml takes its top from.
QString alignStyle(Qt::Alignment a)
{
    if (a & Qt::AlignRight)
        return QStringLiteral("text-align:right;");
    if (a & Qt::AlignHCenter)
        return QStringLiteral("text-align:center;");
    return QStringLiteral("text-align:left;");
}

// Draws the lines the layout chose rather than e.text, joined by <br>; white-space:pre keeps the
// browser from wrapping them again. Three lines of 15 px whose first starts at 100 give a box with
// top 100 and height 45.
QString textHtml(const Element &e)
{
    QStringList lines;
    for (const QString &line : e.laidLines)
        lines.append(line.toHtmlEscaped());
    const qreal lineHeight = e.laidLineRects.isEmpty() ? 0.0 : e.laidLineRects.first().height();
    const qreal top = e.laidLineRects.isEmpty() ? e.laidRect.top() : e.laidLineRects.first().top();
    QRectF box = e.laidRect;
    // The top goes first: setTop keeps the bottom edge and so changes the height, which setHeight
    // then fixes from the new top. In the other order the height would come out wrong.
    box.setTop(top);
    box.setHeight(std::max<qreal>(lineHeight * lines.size(), 1.0));
    // A copy, so that fontStyle writes the size the layout settled on, which is smaller than the
    // element's own when the text was fitted to its width.
    ReportFont font = e.font;
    if (e.laidPointSize > 0.0)
        font.pointSize = e.laidPointSize;
    // Overrides the overflow:visible that the page's style sheet gives to every element.
    const QString clip = e.laidClipped ? QStringLiteral("overflow:hidden;") : QString();
    // All values go into one arg() call, which replaces the markers in a single pass. With chained
    // calls, a "%1" typed by the user would be taken for a marker.
    return QStringLiteral("<div style=\"%1%2%3line-height:%4;white-space:pre;%5\">%6</div>\n")
        .arg(boxStyle(box), fontStyle(font), alignStyle(e.alignment), px(lineHeight), clip,
             lines.join(QLatin1String("<br>")));
}

QString elementHtml(const Element &e)
{
    switch (e.kind) {
    case ElementKind::Text:
    case ElementKind::Memo:
        return textHtml(e);
    case ElementKind::Image:
        // An unnamed picture has no file to link to; exportHtml skips it in the same way.
        if (!e.hasPicture() || e.name.isEmpty())
            return {};
        return QStringLiteral("<img src=\"%1\" alt=\"\" style=\"%2object-fit:%3;\">\n")
            .arg(pictureFileName(e.name).toHtmlEscaped(), boxStyle(e.rect),
                 e.fit == ImageFit::Stretch ? QStringLiteral("fill") : QStringLiteral("scale-down"));
    case ElementKind::Frame:
        // With border-box the border lies inside the rect, so a frame 100 px wide with a 2 px pen
        // stays 100 px wide. A hairline of width 0 is raised to 1 px, as a border of 0 would not
        // show.
        return QStringLiteral("<div style=\"%1box-sizing:border-box;border:%2 solid #000;%3\">"
                              "</div>\n")
            .arg(boxStyle(e.rect), px(std::max<qreal>(e.penWidth, 1.0)),
                 e.filled ? QStringLiteral("background:%1;").arg(e.fillColor.name())
                          : QString());
    case ElementKind::Line: {
        const qreal w = std::max<qreal>(e.penWidth, 1.0);
        const bool horizontal = qFuzzyCompare(e.line.y1(), e.line.y2());
        // The bar is centred on the rule: a horizontal rule at y 100 with a pen of 2 becomes a box
        // with top 99 and height 2.
        const QRectF r = horizontal
                             ? QRectF(e.laidRect.left(), e.laidRect.top() - w / 2, e.laidRect.width(), w)
                             : QRectF(e.laidRect.left() - w / 2, e.laidRect.top(), w, e.laidRect.height());
        return QStringLiteral("<div style=\"%1background:#000;\"></div>\n").arg(boxStyle(r));
    }
    }
    return {};
}

// The picture of an image element encoded in memory; the set of files is saved together
// afterwards. A drawing is written at four times its design size, as the charts always were.
bool encodePicture(const Element &e, QByteArray *bytes)
{
    QBuffer buffer(bytes);
    // A drawing takes precedence over the image, as it does in Element.
    const bool encoded = buffer.open(QIODevice::WriteOnly)
                         && (e.drawing.isNull() ? e.image.save(&buffer, "BMP")
                                                : writeDrawingBmp(buffer, e.drawing, 4.0));
    if (!encoded)
        qWarning("cannot encode the picture %s", qPrintable(pictureFileName(e.name)));
    return encoded;
}

} // namespace

QString pictureFileName(const QString &elementName)
{
    return elementName + QLatin1String(".bmp");
}

QString pageToHtml(const ReportPage &page, const QString &title)
{
    // The page is const, so a page not yet laid out is copied and the copy laid out. The call then
    // repeats once, since layout() sets the flag tested here.
    if (!page.isLaidOut()) {
        ReportPage laidOut = page;
        laidOut.layout();
        return pageToHtml(laidOut, title);
    }
    QString html = QStringLiteral(
                       "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n"
                       "<title>%1</title>\n<style>\nbody{margin:0;background:#fff;}\n"
                       ".page{position:relative;margin:0 auto;overflow:hidden;}\n"
                       ".page>*{position:absolute;margin:0;padding:0;overflow:visible;}\n"
                       "</style>\n</head>\n<body>\n<div class=\"page\" style=\"width:%2;"
                       "height:%3;\">\n")
                       .arg(title.toHtmlEscaped(), px(page.size().width()),
                            px(page.size().height()));
    // List order is drawing order: positioned elements without a z-index stack in document order,
    // so later ones cover earlier ones.
    for (const Element &e : page.elements()) {
        if (e.visible)
            html += elementHtml(e);
    }
    html += QLatin1String("</div>\n</body>\n</html>\n");
    return html;
}

HtmlExportPaths htmlExportPaths(const QString &path, const QString &subFolder,
                                const QString &fileName)
{
    QString base = core::normalizePath(path);
    // Trailing slashes go first because one is added below: a base of "/tmp/out/" with "html" and
    // "report" gives "/tmp/out/html/" and "/tmp/out/html/report.html".
    while (base.endsWith(QLatin1Char('/')) && base.size() > 1)
        base.chop(1);
    HtmlExportPaths paths;
    paths.folder = base + QLatin1Char('/') + subFolder + QLatin1Char('/');
    paths.pageFile = paths.folder + fileName + QLatin1String(".html");
    return paths;
}

HtmlExportResult exportHtml(const ReportPage &page, const HtmlExportPaths &paths,
                            const QString &title)
{
    HtmlExportResult result;
    // Set before any work, so every early return already carries the failure message; only the end
    // of the function clears it.
    result.messageKey = kFailKey;
    // The pictures and the page are saved as one set, the page last: a crash leaves the old
    // export or the new one, never a page beside pictures of another.
    core::FileSet files;
    QStringList removed;
    for (const Element &e : page.elements()) {
        if (e.kind != ElementKind::Image || e.name.isEmpty())
            continue;
        // Noted before the check for a picture, so an old file also goes when the element is now
        // empty.
        removed.append(e.name + QLatin1String(".jpg"));
        if (!e.hasPicture())
            continue;
        QByteArray bytes;
        // So far everything is in memory only, so a picture that cannot be encoded ends the export
        // before the folder is touched.
        if (!encodePicture(e, &bytes))
            return result;
        files.append({pictureFileName(e.name), bytes});
    }
    // Names in the set are relative to paths.folder, so pageFile must lie directly in it, as
    // htmlExportPaths arranges.
    const QString pageName = QFileInfo(paths.pageFile).fileName();
    // UTF-8 is what the page's meta tag declares.
    files.append({pageName, pageToHtml(page, title).toUtf8()});
    if (!core::writeFileSetSafely(paths.folder, files, removed))
        return result;
    for (const auto &file : std::as_const(files))
        result.writtenFiles.append(paths.folder + file.first);
    result.ok = true;
    result.messageKey.clear();
    return result;
}

} // namespace report
