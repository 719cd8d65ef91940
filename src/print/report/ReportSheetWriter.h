#pragma once

#include "ReportPage.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace report {

// The spreadsheet export of a report: its visible texts as a table in CSV, so the values of a
// selection can be taken into a calculation or a purchase list. Each drawn line of a text
// becomes one cell; lines that stand at one height within one box of the page (a frame no
// other frame holds), or at one height outside every box, form one row, read from left to
// right. The page is read as a person reads it: from the top down, and where boxes stand side
// by side in columns, the whole left column before the next, so the rows of two columns never
// share a line. An empty row separates pages. Pictures, frames and rules carry no text and are
// left out.
QByteArray pagesToCsv(const QList<const ReportPage *> &pages);

// True when some page has a visible text to export: a report of pictures only (the printed
// terms of use) has nothing a spreadsheet could use.
bool hasTexts(const QList<const ReportPage *> &pages);

// Writes pagesToCsv(pages) as UTF-8 with a byte-order mark (spreadsheet programs read
// non-Latin texts right only with it) through a temporary file. False, with the old file in
// place, when it cannot be written.
bool exportCsv(const QList<const ReportPage *> &pages, const QString &path);

} // namespace report
