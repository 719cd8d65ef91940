#pragma once

#include "ReportPage.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace report {

// The spreadsheet export of a report: its visible texts as a table in CSV, so the values of a
// selection can be taken into a calculation or a purchase list. Each drawn line of a text
// becomes one cell; lines that stand at one height on the page form one row, read from left to
// right; rows go from the top of the page to the bottom, and an empty row separates pages.
// Pictures, frames and rules carry no text and are left out.
QByteArray pagesToCsv(const QList<const ReportPage *> &pages);

// Writes pagesToCsv(pages) as UTF-8 with a byte-order mark (spreadsheet programs read
// non-Latin texts right only with it) through a temporary file. False, with the old file in
// place, when it cannot be written.
bool exportCsv(const QList<const ReportPage *> &pages, const QString &path);

} // namespace report
