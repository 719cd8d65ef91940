#include "ReportOutput.h"

#include "CoveredWindowBuffers.h"
#include "FileUtils.h"
#include "ReportRenderer.h"
#include "ReportSheetWriter.h"
#include "SystemIni.h"
#include "MessageService.h"
#include "forms/FormTexts.h"
#include "forms/PictureDecode.h"

#include <QAction>
#include <QBuffer>
#include <QComboBox>
#include <QFileDialog>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QToolBar>

#include <functional>

namespace report {

namespace {

const QString kPrintFail = QStringLiteral("MSGPRINTFAIL");
const QString kSaveFail = QStringLiteral("SAVEFILEFAIL");

// The preview's own save buttons: the same pages as a PDF file, and their texts as a
// spreadsheet (CSV) for whoever takes the values further.
void addSaveButton(QPrintPreviewDialog &dialog, const QList<const ReportPage *> &pages,
                   const QString &name, const QString &fallbackCaption, const QString &filter,
                   const QString &suffix,
                   std::function<OutputResult(const QList<const ReportPage *> &, const QString &)>
                       save)
{
    auto *toolBar = dialog.findChild<QToolBar *>();
    if (!toolBar)
        return;
    QString caption = ui::itemText(QStringLiteral("FrmPrint"), name + QLatin1String(".Caption"));
    if (caption.isEmpty())
        caption = fallbackCaption;
    QAction *action = toolBar->addAction(caption);
    action->setObjectName(name);
    QObject::connect(action, &QAction::triggered, &dialog, [&dialog, pages, filter, suffix, save] {
        const QString path =
            QFileDialog::getSaveFileName(&dialog, QString(), core::lastUsedFolder(), filter);
        if (path.isEmpty())
            return;
        core::rememberUsedFolder(path);
        QString file = path;
        if (!file.endsWith(suffix, Qt::CaseInsensitive))
            file += suffix;
        const OutputResult result = save(pages, file);
        if (!result.ok)
            showOutputFailure(result.messageKey);
    });
}

// The printer keeps the pages of its last preview, pictures included (the gripper chart is
// some 4 MiB), until it is previewed again. A preview of one blank sheet takes their place.
void releasePreviewPages(QPrinter &printer)
{
    QPrintPreviewWidget blank(&printer);
    QObject::connect(&blank, &QPrintPreviewWidget::paintRequested, &blank, [](QPrinter *target) {
        QPainter painter;
        painter.begin(target);
    });
    blank.updatePreview();
}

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

OutputResult previewPages(QPrinter &printer, const QList<const ReportPage *> &pages,
                          QWidget *parent)
{
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("ReportPreview"));
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&pages](QPrinter *target) {
                         target->setFullPage(true);
                         QPainter painter;
                         if (!painter.begin(target))
                             return;
                         paintPages(painter, *target, pages);
                     });
    addSaveButton(dialog, pages, QStringLiteral("ActPdf"), QStringLiteral("PDF"),
                  QStringLiteral("PDF (*.pdf)"), QStringLiteral(".pdf"), exportPdf);
    // Pictures only (the printed terms of use) would give an empty spreadsheet.
    if (hasTexts(pages))
        addSaveButton(dialog, pages, QStringLiteral("ActSheet"), QStringLiteral("CSV"),
                      QStringLiteral("CSV (*.csv)"), QStringLiteral(".csv"), exportSheet);
    // Each sheet the preview lays out would keep a copy of itself as a screen-sized picture
    // (some 3.5 MiB a sheet at 100 %) besides its recorded drawing, and the view one of its
    // plain backdrop: the sheets are drawn from the recording and the backdrop painted, which
    // shows the same page.
    if (auto *view = dialog.findChild<QPrintPreviewWidget *>()) {
        QObject::connect(view, &QPrintPreviewWidget::previewChanged, view, [view] {
            if (auto *pageView = view->findChild<QGraphicsView *>()) {
                pageView->setCacheMode(QGraphicsView::CacheNone);
                if (QGraphicsScene *scene = pageView->scene()) {
                    for (QGraphicsItem *item : scene->items())
                        item->setCacheMode(QGraphicsItem::NoCache);
                }
            }
        });
    }
    dialog.setWindowState(dialog.windowState() | Qt::WindowMaximized);
    // The preview starts in fit-to-width; 100 % once it has laid out its pages.
    // Through the dialog's own zoom box when it lists 100 %, so the box shows the zoom too.
    QTimer::singleShot(0, &dialog, [&dialog] {
        if (auto *zoom = dialog.findChild<QComboBox *>()) {
            const int full = zoom->findText(QStringLiteral("100%"));
            if (full >= 0)
                zoom->setCurrentIndex(full);
        }
        if (auto *view = dialog.findChild<QPrintPreviewWidget *>()) {
            view->setZoomFactor(1.0);
            // Zooming keeps the view's centre, half way down the sheet: start at its top,
            // where the title and the header are.
            if (auto *pageView = view->findChild<QGraphicsView *>()) {
                QScrollBar *down = pageView->verticalScrollBar();
                down->setValue(down->minimum());
            }
        }
    });
    {
        // The maximised preview stands over the program's other windows until it closes, and no
        // form turns a page meanwhile: their window buffers and the forms' last pictures go.
        const QScreen *screen = parent ? parent->screen() : dialog.screen();
        ui::releaseKeptPictures();
        const CoveredWindowBuffers covered(&dialog,
                                           screen ? screen->availableGeometry() : QRect());
        dialog.exec();
    }
    releasePreviewPages(printer);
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
    copy->setFullPage(true);
    return copy;
}

OutputResult printPages(QPrinter &printer, const QList<const ReportPage *> &pages)
{
    printer.setFullPage(true);
    if (!paintPages(printer, pages)) {
        qWarning("printing could not start on \"%s\"", qPrintable(printer.printerName()));
        return {false, kPrintFail};
    }
    return {};
}

OutputResult setUpPrinter(QPrinter &printer, QWidget *parent)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("ReportPrinterSetup"));
    const bool accepted = dialog.exec() == QDialog::Accepted;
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

OutputResult exportSheet(const QList<const ReportPage *> &pages, const QString &path)
{
    if (!exportCsv(pages, path))
        return {false, kSaveFail};
    return {};
}

} // namespace report
