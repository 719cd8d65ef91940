/*
 * Drives the print dialog through its buttons and handlers and checks what reaches the report, the
 * disk and the user. ToolType selects the report behind the dialog: 0 the actuator's, 1 the rotary
 * one's, 2 the gripper's. The three reports live for the whole class and are reached through
 * global pointers, while init() makes a new dialog and sets ToolType to 0 before each test. Modal
 * dialogs block their caller, so a test first registers its answer with onNextModal() and only
 * then presses the button. Messages to the user are collected by a ScopedMessageRecorder, which
 * also lets tests state that there were none.
 */
#include "MessageService.h"
#include "PrintTestEnvironment.h"
#include "ReportPreview.h"
#include "ScreenGrab.h"
#include "SheetView.h"
#include "SystemIni.h"
#include "TFrmActuatorReport.h"
#include "TFrmPrint.h"
#include "TFrmRotaryReport.h"
#include "TFrmpringdetael.h"
#include "forms/TfrmSetSavePath.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QFileInfo>
#include <QScrollBar>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

// Answers the next save-location dialog with page "a" in folder "rep" under the given folder.
void exportToRepA(const QString &folder)
{
    // The answer runs later, when this function has already returned, so the folder is captured by
    // value.
    onNextModal<TfrmSetSavePath>([folder](TfrmSetSavePath *save) {
        save->selectFolder(folder);
        save->ediDir->setText(QStringLiteral("rep"));
        save->ediFileName->setText(QStringLiteral("a"));
        save->btnOk->click();
    });
}

} // namespace

class TstTFrmPrint : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void layoutAndTexts();
    void everyShowStartsEmpty();
    void readInputs();
    void remarksStopAt300Characters();
    void otherToolTypesDoNothing_data();
    void otherToolTypesDoNothing();
    void previewMaximisedAtFullSize();
    void printWithoutPrinterSaysSo();
    void setUpPrintsNothing();
    void printGoesWhereTheReportsPrinterPoints();
    void closeCleansUp();
    void previewLeavesNoPictureBehind();
    void helpOpensTheTopic_data();
    void helpOpensTheTopic();
    void htmlExportWritesAndCloses();
    void htmlExportCancelledWritesNothing();
    void htmlExportThatFailsSaysSo();

private:
    // The reports are released by hand in cleanupTestCase(), before the environment is taken down,
    // and are not left to the destructor of the class.
    PrintTestEnvironment m_env;
    std::unique_ptr<TFrmActuatorReport> m_actuator;
    std::unique_ptr<TFrmRotaryReport> m_rotary;
    std::unique_ptr<TFrmpringdetael> m_gripper;
    // The value ToolType had before the tests, put back at the end because it is a global.
    quint8 m_toolType = 0;
};

void TstTFrmPrint::initTestCase()
{
    QVERIFY(m_env.setUp());
    // The reports are made after the environment is ready. The global pointers only refer to them;
    // ownership stays with the unique_ptr members, so nobody may delete a report through its
    // global.
    m_actuator = std::make_unique<TFrmActuatorReport>();
    FrmActuatorReport = m_actuator.get();
    m_rotary = std::make_unique<TFrmRotaryReport>();
    FrmRotaryReport = m_rotary.get();
    m_gripper = std::make_unique<TFrmpringdetael>();
    Frmpringdetael = m_gripper.get();
    m_toolType = ToolType;
}

void TstTFrmPrint::cleanupTestCase()
{
    m_actuator.reset();
    m_rotary.reset();
    m_gripper.reset();
    ToolType = m_toolType;
    m_env.tearDown();
}

void TstTFrmPrint::init()
{
    // A new dialog for each test, so no typed text or print data carries over. The reports are not
    // renewed: what a test changes on them, such as the printer's target, it has to undo itself.
    FrmPrint = new TFrmPrint;
    ToolType = 0;
}

void TstTFrmPrint::cleanup()
{
    // Qt Test calls this after a failed test too, so the dialog is freed when a check leaves the
    // test early.
    delete FrmPrint.data();
}

void TstTFrmPrint::layoutAndTexts()
{
    TFrmPrint &d = *FrmPrint;
    d.show();
    QCOMPARE(d.panClient->size(), QSize(440, 382));
    QCOMPARE(d.EdtCaption->geometry(), QRect(95, 28, 310, 21));
    QCOMPARE(d.MemBeizhu->geometry(), QRect(95, 106, 310, 142));
    QCOMPARE(d.btnexprot->geometry(), QRect(16, 258, 119, 30));
    QCOMPARE(d.btnclose->geometry(), QRect(283, 287, 119, 30));
    QCOMPARE(d.lblCaption->text(), QStringLiteral("Title"));
    QCOMPARE(d.btnprintSet->text(), QStringLiteral("Printer set-up"));
    // An input field repeats the hint of its label, so the same help appears over both.
    QCOMPARE(d.EdtCaption->toolTip(), d.lblCaption->toolTip());
    QCOMPARE(d.MemBeizhu->toolTip(), d.lblbeizhu->toolTip());
    QVERIFY(!d.CloseButton->toolTip().isEmpty());
    QCOMPARE(d.CloseButton->toolTip(), d.sbClose->toolTip());
    QVERIFY(d.sbClose->isHidden());
    // The handler is called directly because no real mouse is moved. It must copy the close hint
    // to LabHint; the hint belongs to sbClose, which stays hidden and serves here as the holder of
    // the text.
    d.CloseButtonMouseMove(d.CloseButton, {}, 0, 0);
    QCOMPARE(d.LabHint->text(), d.sbClose->toolTip());
    kovatest::grabForm(&d, QStringLiteral("FrmPrint"));
}

void TstTFrmPrint::everyShowStartsEmpty()
{
    TFrmPrint &d = *FrmPrint;
    // The second round is the real test: the fields were filled at the end of the first, and
    // showing the same dialog again has to empty them. The date typed lies in the past so that a
    // date left unchanged would be noticed.
    for (int round = 0; round < 2; ++round) {
        d.show();
        QVERIFY(d.EdtCaption->text().isEmpty());
        QVERIFY(d.EdtUser->text().isEmpty());
        QVERIFY(d.MemBeizhu->toPlainText().isEmpty());
        QCOMPARE(d.DTDate->date(), QDate::currentDate());
        d.EdtCaption->setText(QStringLiteral("typed"));
        d.EdtUser->setText(QStringLiteral("me"));
        d.MemBeizhu->setPlainText(QStringLiteral("note"));
        d.DTDate->setDate(QDate(2001, 2, 3));
        d.close();
    }
}

void TstTFrmPrint::readInputs()
{
    TFrmPrint &d = *FrmPrint;
    d.show();
    d.EdtCaption->setText(QStringLiteral("  Line 3  "));
    d.EdtUser->setText(QStringLiteral(" A. User"));
    d.DTDate->setDate(QDate(2026, 3, 4));
    // Covers the rules for remarks in one text. The blank first line is dropped, the spaces at the
    // end go, and the 60 letters are broken after 50, leaving 10 on the next line. Lines are
    // joined with CR LF although the field uses a plain line feed.
    d.MemBeizhu->setPlainText(QStringLiteral("   \nfirst\n") + QString(60, QLatin1Char('x')) + "  ");
    d.ReadInputs();
    QCOMPARE(d.PrintPara.Caption, QStringLiteral("Line 3"));
    QCOMPARE(d.PrintPara.User, QStringLiteral("A. User"));
    QCOMPARE(d.PrintPara.DateText, QStringLiteral("2026-03-04"));
    QCOMPARE(d.PrintPara.Remarks, QStringLiteral("first\r\n") + QString(50, QLatin1Char('x'))
                                      + QStringLiteral("\r\n") + QString(10, QLatin1Char('x')));
    QCOMPARE(d.PrintPara.CaptionLabel, d.lblCaption->text());
    QCOMPARE(d.PrintPara.UserLabel, QStringLiteral("User"));
    QCOMPARE(d.PrintPara.DateLabel, QStringLiteral("Date"));
    QCOMPARE(d.PrintPara.RemarksLabel, QStringLiteral("Remarks"));
    // Remarks of spaces alone count as no remarks.
    d.MemBeizhu->setPlainText(QStringLiteral("    "));
    d.ReadInputs();
    QVERIFY(d.PrintPara.Remarks.isEmpty());
}

void TstTFrmPrint::remarksStopAt300Characters()
{
    TFrmPrint &d = *FrmPrint;
    d.show();
    d.MemBeizhu->setPlainText(QString(320, QLatin1Char('r')));
    QCOMPARE(d.MemBeizhu->toPlainText().size(), 300);
    // This character takes two UTF-16 units, so the text is 301 units long. Cutting at 300 would
    // keep half of the pair; the field drops the whole character and ends at 299. The limit is
    // thus counted in units, as size() does.
    d.MemBeizhu->setPlainText(QString(299, QLatin1Char('r')) + QString::fromUcs4(U"\U00020BB7"));
    QCOMPARE(d.MemBeizhu->toPlainText().size(), 299); // a character is never cut in half
}

void TstTFrmPrint::otherToolTypesDoNothing_data()
{
    QTest::addColumn<int>("toolType");
    QTest::newRow("rotary without its report") << 1;
    QTest::newRow("unknown tool type") << 6;
}

void TstTFrmPrint::otherToolTypesDoNothing()
{
    QFETCH(int, toolType);
    ScopedMessageRecorder messages;
    TFrmPrint &d = *FrmPrint;
    d.show();
    // The report itself lives on in m_rotary when the global pointer is cleared for type 1. The
    // pointer stays null afterwards; the later tests here use types 0 and 2, so a rotary test
    // added after this one must set it again.
    ToolType = quint8(toolType);
    // The rotary report has its layout now: without the report object the dialog does nothing.
    if (toolType == 1)
        FrmRotaryReport = nullptr;
    d.tbnSaveClick();
    d.btnprintClick();
    d.btnprintSetClick();
    d.btnexprotClick();
    // The active modal widget may be the print dialog itself, but nothing opened on top of it. All
    // four handlers have to return without a message, a save dialog or closing the dialog.
    QVERIFY(!QApplication::activeModalWidget() || QApplication::activeModalWidget() == &d);
    QVERIFY(messages->requests.isEmpty());
    QVERIFY(d.isVisible());
    QVERIFY(!frmSetSavePath);
}

void TstTFrmPrint::previewMaximisedAtFullSize()
{
    TFrmPrint &d = *FrmPrint;
    d.show();
    // A failed check inside the lambda only leaves the lambda. The flag, set before the checks,
    // tells the test that the preview did open.
    bool seen = false;
    onNextModal<report::ReportPreview>([&seen](report::ReportPreview *preview) {
        seen = true;
        QCOMPARE(preview->objectName(), QStringLiteral("ReportPreview"));
        QVERIFY(preview->windowState() & Qt::WindowMaximized);
        report::SheetView *view = preview->sheets();
        // The zoom of the view and the text of the box are checked separately, since one could
        // change without the other.
        QCOMPARE(view->zoom(), 1.0);
        auto *zoomBox = preview->findChild<QComboBox *>(QStringLiteral("ZoomBox"));
        QVERIFY(zoomBox);
        QCOMPARE(zoomBox->currentText(), QStringLiteral("100%"));
        QCOMPARE(view->pageCount(), 1);
        // One page: nothing to turn.
        QVERIFY(!preview->findChild<QAction *>(QStringLiteral("ActNextPage")));
        // The page opens at its top, where the title and the header are, not half way down.
        QScrollBar *down = view->verticalScrollBar();
        QVERIFY(down->maximum() > down->minimum()); // at 100 % the page is taller than the window
        QCOMPARE(down->value(), down->minimum());
        QVERIFY(view->sheetRect(0).top() >= 0);
        // Showing the page needs no printer: the printing system stays unloaded.
        QVERIFY(!FrmActuatorReport->hasPrinter());
        // The preview saves the same page as PDF, and its texts as a spreadsheet.
        auto *pdf = preview->findChild<QAction *>(QStringLiteral("ActPdf"));
        QVERIFY(pdf);
        QCOMPARE(pdf->text(), QStringLiteral("Save as PDF"));
        auto *sheet = preview->findChild<QAction *>(QStringLiteral("ActSheet"));
        QVERIFY(sheet);
        QCOMPARE(sheet->text(), QStringLiteral("Save as spreadsheet (CSV)"));
        kovatest::grabForm(preview, QStringLiteral("ReportPreview"));
    });
    // Blocks until the preview is gone, so the lambda above has run when the next line is reached.
    d.tbnSaveClick();
    QVERIFY(seen);
    QVERIFY(d.isVisible()); // the print dialog stays open behind the preview
}

void TstTFrmPrint::printWithoutPrinterSaysSo()
{
    // With a printer present the press below would send a page to it, so the test is skipped
    // there.
    if (!QPrinterInfo::availablePrinters().isEmpty())
        QSKIP("a printer is installed: this test would print");
    ScopedMessageRecorder messages;
    TFrmPrint &d = *FrmPrint;
    d.show();
    d.btnprintClick();
    // Exactly one message: the failure must be reported, and not a second time by another step of
    // the same print.
    QCOMPARE(messages->requests.size(), 1);
    QCOMPARE(messages->requests.first().msg, m_env.message(QStringLiteral("MSGPRINTFAIL")));
    QVERIFY(d.isVisible());
    // The failed start leaves the report a printer it can still set up and print on.
    QVERIFY(FrmActuatorReport->printer().printerState() != QPrinter::Active);
}

void TstTFrmPrint::setUpPrintsNothing()
{
    ScopedMessageRecorder messages;
    TFrmPrint &d = *FrmPrint;
    d.show();
    bool seen = false;
    // The dialog is only noticed and not accepted. Set-up must show it and end there, without
    // starting a print or reporting an error.
    onNextModal<QPrintDialog>([&seen](QPrintDialog *) { seen = true; });
    d.btnprintSetClick();
    QVERIFY(seen);
    QVERIFY(messages->requests.isEmpty());
    QVERIFY(d.isVisible());
}

// The report keeps its printer between presses: a PDF file chosen as its printer receives the
// page of the next print, without any dialog.
void TstTFrmPrint::printGoesWhereTheReportsPrinterPoints()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("printed.pdf"));
    QPrinter &printer = FrmActuatorReport->printer();
    // The same object has to come back on each call; settings made on a fresh printer would be
    // lost before the next print.
    QCOMPARE(&printer, &FrmActuatorReport->printer());
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    ScopedMessageRecorder messages;
    TFrmPrint &d = *FrmPrint;
    d.show();
    d.btnprintClick();
    QVERIFY(messages->requests.isEmpty());
    // More than 1000 bytes, so the file holds a page and not merely the start of a document.
    QVERIFY(QFileInfo(file).size() > 1000);
    QFile pdf(file);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.read(5) == "%PDF-");
    // The report and its printer outlive this test. Without going back, a later print would still
    // be aimed at a file in the temporary folder, which is deleted when this test ends.
    printer.setOutputFormat(QPrinter::NativeFormat);
    printer.setOutputFileName(QString());
}

void TstTFrmPrint::closeCleansUp()
{
    QTemporaryDir dir;
    const QString chart = dir.filePath(QStringLiteral("ChartTime.bmp"));
    // An empty file is enough, as the dialog deletes the chart by its name and does not read it.
    QFile file(chart);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    TFrmPrint &d = *FrmPrint;
    d.show();
    d.PrintPara.ChartFile = chart;
    d.PrintPara.Caption = QStringLiteral("x");
    d.PrintPara.Inputs.append(TInPutNameValue{});
    // Closing must delete the chart file and empty PrintPara, or the next print would start with
    // the data of this one.
    d.btnclose->click();
    QVERIFY(!d.isVisible());
    QVERIFY(!QFile::exists(chart));
    QVERIFY(d.PrintPara.ChartFile.isEmpty());
    QVERIFY(d.PrintPara.Caption.isEmpty());
    QVERIFY(d.PrintPara.Inputs.isEmpty());
    d.show();
    d.close(); // a second close finds nothing to delete
}

// The gripper chart is decoded at print resolution (some 4 MiB): once the preview and the
// dialog are closed, neither the report nor the printer's recording of the preview holds it.
void TstTFrmPrint::previewLeavesNoPictureBehind()
{
    QTemporaryDir dir;
    const QString chart = dir.filePath(QStringLiteral("ChartTime.bmp"));
    QImage picture(64, 32, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QVERIFY(picture.save(chart, "BMP"));
    ToolType = 2;
    TFrmPrint &d = *FrmPrint;
    d.show();
    d.PrintPara.ChartFile = chart;
    d.PrintPara.PropertyHeading = QStringLiteral("Characteristics");
    // Receives the picture while the preview is open. QImage copies share their pixels, so this
    // copy can later tell whether anyone else still holds them.
    QImage shown;
    onNextModal<report::ReportPreview>([this, &shown](report::ReportPreview *preview) {
        shown = m_gripper->page().find(QStringLiteral("QRImgPos"))->image;
        QCOMPARE(preview->sheets()->pageCount(), 1);
        preview->close();
    });
    d.tbnSaveClick();
    QCOMPARE(shown.size(), QSize(64, 32));
    d.btnclose->click();
    // The report has let its picture go, although the report object itself stays alive.
    QVERIFY(m_gripper->page().find(QStringLiteral("QRImgPos"))->image.isNull());
    // True only when no other QImage shares the pixels. After the dialog is closed this variable
    // must be the last holder, which rules out a copy kept in the recorded preview pages as well.
    QVERIFY(shown.isDetached());
}

void TstTFrmPrint::helpOpensTheTopic_data()
{
    QTest::addColumn<bool>("viewer"); // something can show the page
    QTest::newRow("shown") << true;
    QTest::newRow("nothing can show pages") << false;
}

// F1 opens the dialog's topic; help that cannot be shown says so, as the main window does.
void TstTFrmPrint::helpOpensTheTopic()
{
    QFETCH(bool, viewer);
    ScopedMessageRecorder messages;
    QString opened;
    // The viewer notes the page asked for and answers with the value of the test case: true means
    // shown, false makes the dialog report the failure.
    m_env.base.setHelpViewer([&opened, viewer](const QString &page) {
        opened = page;
        return viewer;
    });
    TFrmPrint &d = *FrmPrint;
    d.show();
    d.HelpAct->trigger();
    // The viewer refers to a local variable of this test, so it is taken out before the function
    // ends.
    m_env.base.setHelpViewer({});
    QVERIFY2(opened.endsWith(QLatin1String("HELP/English/6-2.htm")), qPrintable(opened));
    // The name must also lead to a real file; a well-formed path to a missing page would pass the
    // check above.
    QVERIFY(QFile::exists(opened));
    QCOMPARE(messages->requests.size(), viewer ? 0 : 1);
    if (!viewer)
        QCOMPARE(messages->requests.first().msg,
                 m_env.message(QStringLiteral("MSG_HelpNotShown")));
}

void TstTFrmPrint::htmlExportWritesAndCloses()
{
    QTemporaryDir dir;
    ScopedMessageRecorder messages;
    TFrmPrint &d = *FrmPrint;
    d.show();
    d.EdtCaption->setText(QStringLiteral("<Title & Co>"));
    // Has to come before the press: the export opens the save dialog and waits in it for an
    // answer.
    exportToRepA(dir.path());
    d.btnexprotClick();
    // A successful export closes the print dialog, leaves no save dialog behind and says nothing
    // to the user.
    QVERIFY(!d.isVisible());
    QVERIFY(!frmSetSavePath);
    QVERIFY(messages->requests.isEmpty());
    const QString folder = dir.filePath(QStringLiteral("rep"));
    QVERIFY(QFile::exists(folder + QLatin1String("/a.html")));
    for (const QString &name : QDir(folder).entryList(QDir::Files))
        QVERIFY2(!name.endsWith(QLatin1String(".jpg")), qPrintable(name));
}

void TstTFrmPrint::htmlExportCancelledWritesNothing()
{
    ScopedMessageRecorder messages;
    TFrmPrint &d = *FrmPrint;
    d.show();
    // Cancelling the save dialog closes the print dialog as well, and it is no error, so no
    // message is expected.
    onNextModal<TfrmSetSavePath>([](TfrmSetSavePath *save) { save->btnCancel->click(); });
    d.btnexprotClick();
    QVERIFY(!d.isVisible());
    QVERIFY(!frmSetSavePath);
    QVERIFY(messages->requests.isEmpty());
}

// A file where the export folder should be: the page cannot be written, and the user is told
// so once the dialog has closed, instead of the export ending without a word.
void TstTFrmPrint::htmlExportThatFailsSaysSo()
{
    QTemporaryDir dir;
    // A file named "rep" takes the name the export needs for its folder, so creating the folder
    // fails on any system without changing access rights.
    QFile blocker(dir.filePath(QStringLiteral("rep")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ScopedMessageRecorder messages;
    TFrmPrint &d = *FrmPrint;
    d.show();
    exportToRepA(dir.path());
    d.btnexprotClick();
    QVERIFY(!d.isVisible());
    QVERIFY(!frmSetSavePath);
    QCOMPARE(messages->requests.size(), 1);
    QCOMPARE(messages->requests.first().msg, m_env.message(QStringLiteral("SAVEFILEFAIL")));
    // The failed export must leave the user's file in place and not replace it with a folder.
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("rep"))).isFile());
}

KOVA_REGISTER_TEST(TstTFrmPrint);
#include "tst_TFrmPrint.moc"
