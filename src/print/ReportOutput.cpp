/*
 * Carries laid-out report pages to their destinations: a modal preview window, a printer, a PDF
 * file or a CSV file. The pages arrive as pointers and are passed on as they are, so their owner
 * must keep them alive until the call returns. Painted output goes through paintPages, on a
 * QPrinter or on a QPdfWriter. A failure comes back as a message key for showOutputFailure, while
 * a cancelled dialog comes back as not ok with an empty key, so callers must test both fields.
 */
#include "ReportOutput.h"

#include "CoveredWindowBuffers.h"
#include "FileUtils.h"
#include "MessageService.h"
#include "ReportPreview.h"
#include "ReportRenderer.h"
#include "ReportSheetWriter.h"
#include "data/TDM.h"
#include "forms/FormTexts.h"
#include "forms/PictureDecode.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>

namespace report {

namespace {

// Keys that showOutputFailure looks up, not texts to show as they stand.
const QString kPrintFail = QStringLiteral("MSGPRINTFAIL");
const QString kSaveFail = QStringLiteral("SAVEFILEFAIL");

} // namespace

void showOutputFailure(const QString &messageKey)
{
    ShowMessageBox(ui::messageText(messageKey), ui::messageText(QStringLiteral("MSG001")),
                   MsgDlgType::Warning, MsgButtons::OK, ui::msgButtonCaptions(), 1, true);
}

void setUpReportPrinter(QPrinter &printer)
{
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setFullPage(true);
}

// The answer is ok whatever the user did in the window, because a failed print or save is reported
// there.
OutputResult previewPages(const QList<const ReportPage *> &pages,
                          const PrintFunction &print, QWidget *parent)
{
    ReportPreview preview(pages, print, parent);
    const QScreen *screen = parent ? parent->screen() : preview.screen();
    // Maximised; a display without a window manager does not maximise, so the window takes the
    // screen's whole free area itself.
    if (screen)
        preview.setGeometry(screen->availableGeometry());
    preview.setWindowState(preview.windowState() | Qt::WindowMaximized);
    {
        // The maximised preview stands over the program's other windows until it closes, and no
        // form turns a page meanwhile: their window buffers, the forms' last pictures and the
        // catalogue's prepared statements go.
        ui::releaseKeptPictures();
        if (DM)
            DM->ReleaseStatements();
        // Declared after preview, so it goes first, while the window it was given still exists.
        const CoveredWindowBuffers covered(&preview,
                                           screen ? screen->availableGeometry() : QRect());
        preview.exec();
    }
    return {};
}

std::unique_ptr<QPrinter> copyPrinter(const QPrinter &printer)
{
    auto copy = std::make_unique<QPrinter>(QPrinter::HighResolution);
    copy->setOutputFormat(printer.outputFormat());
    if (printer.outputFormat() == QPrinter::NativeFormat)
        copy->setPrinterName(printer.printerName());
    copy->setOutputFileName(printer.outputFileName());
    copy->setPageLayout(printer.pageLayout());
    copy->setCopyCount(printer.copyCount());
    copy->setCollateCopies(printer.collateCopies());
    copy->setDuplex(printer.duplex());
    copy->setColorMode(printer.colorMode());
    copy->setPageOrder(printer.pageOrder());
    copy->setPrintRange(printer.printRange());
    copy->setFromTo(printer.fromPage(), printer.toPage());
    // Comes after the page layout, which carries a full-page mode of its own and would replace
    // this one.
    copy->setFullPage(true);
    return copy;
}

OutputResult printPages(QPrinter &printer, const QList<const ReportPage *> &pages)
{
    // The dialogs work on this same printer and may have changed the mode, so it is set again
    // before painting.
    printer.setFullPage(true);
    if (!paintPages(printer, pages)) {
        qWarning("printing could not start on \"%s\"", qPrintable(printer.printerName()));
        return {false, kPrintFail};
    }
    return {};
}

OutputResult printWithDialog(QPrinter &printer, const QList<const ReportPage *> &pages,
                             QWidget *parent)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("ReportPrintDialog"));
    if (dialog.exec() != QDialog::Accepted)
        return {false, {}};
    return printPages(printer, pages);
}

OutputResult setUpPrinter(QPrinter &printer, QWidget *parent)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("ReportPrinterSetup"));
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // Restored after a cancelled dialog too, so the next print starts from the sheet's corner.
    printer.setFullPage(true);
    return {accepted, {}};
}

OutputResult exportPdf(const QList<const ReportPage *> &pages, const QString &path)
{
    // Made in memory, then written by the one safe save, which fails on a failed sync.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // Lives in its own block so that it is finished before bytes goes to disk; a failed paint
        // returns from here with the file at path untouched.
        QPdfWriter writer(&buffer);
        writer.setResolution(1200);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageOrientation(QPageLayout::Portrait);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        if (!paintPages(writer, pages))
            return {false, kSaveFail};
    }
    if (!core::writeFileSafely(path, bytes))
        return {false, kSaveFail};
    return {};
}

// Same signature as exportPdf, so the preview's save buttons can take either one.
OutputResult exportSheet(const QList<const ReportPage *> &pages, const QString &path)
{
    if (!exportCsv(pages, path))
        return {false, kSaveFail};
    return {};
}

} // namespace report
