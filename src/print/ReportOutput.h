#pragma once

#include "ReportPage.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class QPrinter;
class QWidget;

// The outputs of a report that need the printing system or a dialog. Each takes the laid-out
// pages and, where it prints, the report's own QPrinter, whose settings (printer, copies,
// paper) stay with the report between calls. None throws; each answers ok or the message key
// of its failure.
namespace report {

struct OutputResult
{
    bool ok = true;
    QString messageKey; // the language file's message when ok is false
};

// The keyed warning box of a failed output, titled like every message of the program.
void showOutputFailure(const QString &messageKey);

// A4 portrait, high resolution, the painter covering the whole sheet (design coordinates
// include the margins).
void setUpReportPrinter(QPrinter &printer);

// Chooses a printer with the printing system's dialog (over dialogParent) and prints there; a
// cancelled dialog answers not ok without a message key.
using PrintFunction = std::function<OutputResult(QWidget *dialogParent)>;

// The preview window (ReportPreview): maximised, at 100 %, the top of the first sheet in view,
// its own "save as PDF" and, when the pages hold texts, "save as spreadsheet" buttons beside
// the print button; returns when it is closed. It needs no printer: print is called only when
// the user presses Print, so a preview alone never loads the printing system.
OutputResult previewPages(const QList<const ReportPage *> &pages, const PrintFunction &print,
                          QWidget *parent);
// A fresh printer with printer's settings (printer, output file, copies, paper, pages). A
// printer whose printing could not start stays marked active and refuses every later print
// and set-up; the report replaces it with this copy.
std::unique_ptr<QPrinter> copyPrinter(const QPrinter &printer);

// Prints without a dialog on printer. Fails with "MSGPRINTFAIL" when printing cannot start
// (no printer installed or reachable).
OutputResult printPages(QPrinter &printer, const QList<const ReportPage *> &pages);
// The printing system's dialog on printer, then the pages printed there (printPages); not ok
// without a message key when the dialog was cancelled.
OutputResult printWithDialog(QPrinter &printer, const QList<const ReportPage *> &pages,
                             QWidget *parent);
// The printing system's dialog (printer, copies, orientation, page range). The choices stay in
// printer for the next print; nothing is printed. ok is false only when it was cancelled,
// without a message key.
OutputResult setUpPrinter(QPrinter &printer, QWidget *parent);
// A PDF file of the pages, written through a temporary file; "SAVEFILEFAIL" on failure.
OutputResult exportPdf(const QList<const ReportPage *> &pages, const QString &path);
// The pages' texts as a CSV spreadsheet (report::exportCsv); "SAVEFILEFAIL" on failure.
OutputResult exportSheet(const QList<const ReportPage *> &pages, const QString &path);

} // namespace report
