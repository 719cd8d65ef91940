#pragma once

#include "ReportPage.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace report {

// The spreadsheet export of a report: its visible texts as a table in CSV (RFC 4180), so the
// values of a selection can be taken into a calculation or a purchase list.
//
// A page that states its tables (ReportPage::sheet) is written from them: one line per report
// row, one field per cell, whatever the layout makes of it. A cell holds its element's whole
// text, the lines a box wraps it into and the line breaks it has joined by a space; an empty or
// hidden element gives an empty field, so every field stays under its heading. Within a table
// every line has as many fields as its widest row; a row with no text at all (a row the result
// did not use) is left out; an empty line separates two tables.
//
// A page without tables is read as a person reads it: each drawn line of a text becomes one
// cell; lines at one height within one box (a frame no other frame holds), or at one height
// outside every box, form one row, read from left to right; from the top down, and where boxes
// stand side by side in columns, the whole left column before the next.
//
// An empty line separates pages. Pictures, frames and rules carry no text and are left out.
QByteArray pagesToCsv(const QList<const ReportPage *> &pages);

// True when some page has a visible text to export: a report of pictures only (the printed
// terms of use) has nothing a spreadsheet could use.
bool hasTexts(const QList<const ReportPage *> &pages);

// Writes pagesToCsv(pages) as UTF-8 with a byte-order mark (spreadsheet programs read
// non-Latin texts right only with it) through a temporary file. False, with the old file in
// place, when it cannot be written.
bool exportCsv(const QList<const ReportPage *> &pages, const QString &path);

} // namespace report
