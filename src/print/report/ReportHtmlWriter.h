#pragma once

#include "ReportPage.h"

#include <QString>
#include <QStringList>

// The HTML page of a report: every visible element absolutely positioned at its laid-out rect
// (a CSS px is 1/96 inch, the design page's unit, so rects copy 1:1), fonts in points, frames
// and rules as borders, and each picture element as "<name>.bmp" beside the page. Every text
// is HTML-escaped: titles, user names and remarks are typed by the user.
namespace report {

// The page file's name for a picture element.
QString pictureFileName(const QString &elementName);

// The HTML text of a laid-out page; title goes into the head.
QString pageToHtml(const ReportPage &page, const QString &title = {});

// Where an export goes: folder = path + "/" + subFolder + "/", page = folder + name + ".html".
struct HtmlExportPaths
{
    QString folder;
    QString pageFile;
};
HtmlExportPaths htmlExportPaths(const QString &path, const QString &subFolder,
                                const QString &fileName);

struct HtmlExportResult
{
    bool ok = false;
    QString messageKey;        // the language file's message when ok is false
    QStringList writtenFiles;  // full paths, the page last
};

// Writes the laid-out page and its pictures (BMP) into paths.folder, creating that folder
// (one level) when missing. Each picture element without a picture writes no file; a
// "<name>.jpg" of a picture element left by an earlier export is deleted. The pictures and the
// page are saved as one set (core::writeFileSetSafely): a crash leaves the old export or the
// new one, and an existing file is never left half-written.
HtmlExportResult exportHtml(const ReportPage &page, const HtmlExportPaths &paths,
                            const QString &title = {});

} // namespace report
