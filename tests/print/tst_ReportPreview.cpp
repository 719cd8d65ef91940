#include "ReportPreview.h"

#include "MessageService.h"
#include "PrintTestEnvironment.h"
#include "ReportForm.h"
#include "ReportRenderer.h"
#include "ScreenGrab.h"
#include "SheetView.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPointer>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// A page with each kind of element: texts, a memo, a frame, rules and a picture.
report::ReportPage samplePage(const QString &title)
{
    report::ReportPage page;
    QImage logo(60, 24, QImage::Format_RGB32);
    logo.fill(QColor(30, 90, 160));
    page.addImage(QStringLiteral("QRImage5"), QRectF(38, 38, 60, 24), logo);
    page.addText(QStringLiteral("QRLabTitle"), QRectF(120, 40, 500, 24), title,
                 {report::kLatinFamily, 14.0, true});
    page.addFrame(QStringLiteral("QRShape1"), QRectF(38, 90, 718, 300));
    page.addHRule(38, 756, 140);
    page.addText(QStringLiteral("QRCaption"), QRectF(50, 100, 300, 16),
                 QStringLiteral("Stroke 500 mm, 0.25 s"));
    page.addMemo(QStringLiteral("QRMemo1"), QRectF(50, 160, 400, 60),
                 QStringLiteral("Checked for the new line.\nSpare: none."));
    page.layout();
    return page;
}

// A report of two sheets, like the printed terms of use.
class TwoSheetReport : public ReportForm
{
public:
    TwoSheetReport() : ReportForm(QStringLiteral("TwoSheetReport"), nullptr)
    {
        page() = samplePage(QStringLiteral("First sheet"));
        addPage() = samplePage(QStringLiteral("Second sheet"));
    }
};

struct ShownPreview
{
    explicit ShownPreview(const QList<const report::ReportPage *> &pages,
                          report::PrintFunction print = {})
        : preview(pages, std::move(print), nullptr)
    {
        preview.resize(900, 700);
        preview.show();
    }
    report::ReportPreview preview;
};

int pdfPageCount(const QString &file)
{
    QFile pdf(file);
    if (!pdf.open(QIODevice::ReadOnly))
        return -1;
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    return int(QString::fromLatin1(pdf.readAll()).count(page));
}

} // namespace

class TstReportPreview : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void sheetsDrawnAsRendered_data();
    void sheetsDrawnAsRendered();
    void zoomSteps_data();
    void zoomSteps();
    void zoomTyped_data();
    void zoomTyped();
    void goesWhileAZoomIsTyped();
    void fitWidthFillsTheView();
    void pagesTurn();
    void print_data();
    void print();

private:
    PrintTestEnvironment m_env;
};

void TstReportPreview::initTestCase()
{
    QVERIFY(m_env.setUp());
}

void TstReportPreview::cleanupTestCase()
{
    m_env.tearDown();
}

void TstReportPreview::sheetsDrawnAsRendered_data()
{
    QTest::addColumn<qreal>("zoom");
    QTest::newRow("100 %") << 1.0;
    QTest::newRow("50 %") << 0.5;
    QTest::newRow("200 %") << 2.0;
}

// The sheet on screen is the page the printer gets: the same pixels as the page rendered at
// the view's scale (at 100 % on a 96-dpi screen, its design size).
void TstReportPreview::sheetsDrawnAsRendered()
{
    QFETCH(qreal, zoom);
    const report::ReportPage page = samplePage(QStringLiteral("Actuator selection"));
    ShownPreview shown({&page});
    QVERIFY(QTest::qWaitForWindowExposed(&shown.preview));
    report::SheetView &view = *shown.preview.sheets();
    view.setZoom(zoom);
    view.horizontalScrollBar()->setValue(0);
    view.verticalScrollBar()->setValue(0);
    const qreal scale = zoom * view.logicalDpiY() / 96.0;
    const QImage expected = report::renderPage(page, scale);
    QRect sheet = view.sheetRect(0);
    QCOMPARE(sheet.size(), expected.size());
    // Only what the view shows of the sheet can be compared.
    sheet = sheet.intersected(view.viewport()->rect());
    QVERIFY(sheet.height() > 200);
    const QImage drawn =
        view.viewport()->grab(sheet).toImage().convertToFormat(QImage::Format_RGB32);
    const QRect sameArea(sheet.topLeft() - view.sheetRect(0).topLeft(), sheet.size());
    QCOMPARE(drawn, expected.copy(sameArea));
}

void TstReportPreview::zoomSteps_data()
{
    QTest::addColumn<qreal>("from");
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("100 %") << 1.0 << "125%" << "75%";
    QTest::newRow("between two steps") << 1.1 << "125%" << "100%";
    QTest::newRow("smallest step") << 0.25 << "50%" << "25%";
    QTest::newRow("largest step") << 4.0 << "400%" << "300%";
    QTest::newRow("below every step") << 0.1 << "25%" << "25%";
}

void TstReportPreview::zoomSteps()
{
    QFETCH(qreal, from);
    QFETCH(QString, in);
    QFETCH(QString, out);
    const report::ReportPage page = samplePage(QStringLiteral("Zoom"));
    ShownPreview shown({&page});
    auto *box = shown.preview.findChild<QComboBox *>(QStringLiteral("ZoomBox"));
    QVERIFY(box);
    report::SheetView &view = *shown.preview.sheets();
    view.setZoom(from);
    shown.preview.zoomIn();
    QCOMPARE(box->currentText(), in);
    QCOMPARE(report::ReportPreview::zoomText(view.zoom()), in);
    view.setZoom(from);
    shown.preview.zoomOut();
    QCOMPARE(box->currentText(), out);
    // Zooming keeps the sheet's size in step with the zoom.
    QCOMPARE(view.sheetRect(0).width(), int(std::lround(794 * view.zoom() * view.logicalDpiY()
                                                        / 96.0)));
}

void TstReportPreview::zoomTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("listed step") << "150%" << "150%";
    QTest::newRow("without the sign") << "80" << "80%";
    QTest::newRow("below the smallest zoom") << "5%" << "10%";
    QTest::newRow("above the largest zoom") << "900" << "400%";
}

void TstReportPreview::zoomTyped()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    const report::ReportPage page = samplePage(QStringLiteral("Zoom"));
    ShownPreview preview({&page});
    auto *box = preview.preview.findChild<QComboBox *>(QStringLiteral("ZoomBox"));
    QVERIFY(box);
    box->setFocus();
    box->lineEdit()->selectAll();
    QTest::keyClicks(box->lineEdit(), typed);
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    QCOMPARE(box->currentText(), shown);
    QCOMPARE(report::ReportPreview::zoomText(preview.preview.sheets()->zoom()), shown);
}

// A zoom half typed when the window goes: the box's editor loses the focus while the window's
// children are destroyed, when the window has stopped being a preview; nothing may act then.
void TstReportPreview::goesWhileAZoomIsTyped()
{
    const report::ReportPage page = samplePage(QStringLiteral("Zoom"));
    auto shown = std::make_unique<ShownPreview>(QList<const report::ReportPage *>{&page});
    QApplication::setActiveWindow(&shown->preview);
    auto *box = shown->preview.findChild<QComboBox *>(QStringLiteral("ZoomBox"));
    QVERIFY(box);
    box->lineEdit()->setFocus();
    QTRY_VERIFY(box->lineEdit()->hasFocus());
    QTest::keyClicks(box->lineEdit(), QStringLiteral("80"));
    const QPointer<QLineEdit> editor = box->lineEdit();
    shown.reset();
    QVERIFY(!editor);
}

void TstReportPreview::fitWidthFillsTheView()
{
    const report::ReportPage page = samplePage(QStringLiteral("Fit"));
    ShownPreview shown({&page});
    shown.preview.resize(640, 600);
    QVERIFY(QTest::qWaitForWindowExposed(&shown.preview));
    report::SheetView &view = *shown.preview.sheets();
    shown.preview.fitWidth();
    QVERIFY(view.zoom() < 1.0); // a 640 px window is narrower than the sheet at 100 %
    const QRect sheet = view.sheetRect(0);
    const int room = view.viewport()->width();
    // The sheet spans the view but for the backdrop's margins, and nothing scrolls sideways.
    QVERIFY2(sheet.left() > 0 && sheet.left() <= 30, qPrintable(QString::number(sheet.left())));
    QVERIFY(room - sheet.right() <= 32);
    QCOMPARE(view.horizontalScrollBar()->maximum(), 0);
}

void TstReportPreview::pagesTurn()
{
    TwoSheetReport form;
    const QList<const report::ReportPage *> pages = form.pages();
    ShownPreview shown(pages);
    QVERIFY(QTest::qWaitForWindowExposed(&shown.preview));
    report::SheetView &view = *shown.preview.sheets();
    auto *next = shown.preview.findChild<QAction *>(QStringLiteral("ActNextPage"));
    auto *previous = shown.preview.findChild<QAction *>(QStringLiteral("ActPreviousPage"));
    auto *number = shown.preview.findChild<QLabel *>(QStringLiteral("PageNumber"));
    QVERIFY(next && previous && number);
    QCOMPARE(view.pageCount(), 2);
    QCOMPARE(number->text(), QStringLiteral("1 / 2"));
    QVERIFY(!previous->isEnabled());
    QVERIFY(next->isEnabled());

    next->trigger();
    QCOMPARE(view.currentPage(), 1);
    QCOMPARE(number->text(), QStringLiteral("2 / 2"));
    // The second sheet's top, with its title, is at the top of the view.
    QVERIFY(view.sheetRect(1).top() >= 0);
    QVERIFY(view.sheetRect(1).top() < 30);
    QVERIFY(!next->isEnabled());
    QVERIFY(previous->isEnabled());
    kovatest::grabForm(&shown.preview, QStringLiteral("ReportPreview_second_sheet"));

    previous->trigger();
    QCOMPARE(view.currentPage(), 0);
    QCOMPARE(view.verticalScrollBar()->value(), 0);
    // Scrolling by hand turns the page too, once the second sheet fills most of the view.
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
    QCOMPARE(view.currentPage(), 1);
    QCOMPARE(number->text(), QStringLiteral("2 / 2"));
}

void TstReportPreview::print_data()
{
    QTest::addColumn<bool>("toPdf");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("message");
    QTest::newRow("to a PDF printer") << true << true << QString();
    QTest::newRow("print dialog cancelled") << false << false << QString();
    QTest::newRow("no printer installed") << false << true << "MSGPRINTFAIL";
}

// Print asks the printing system's dialog about the report's own printer, then prints every
// sheet there; the printer is made only then.
void TstReportPreview::print()
{
    QFETCH(bool, toPdf);
    QFETCH(bool, accept);
    QFETCH(QString, message);
    if (!message.isEmpty() && !QPrinterInfo::availablePrinters().isEmpty())
        QSKIP("a printer is installed: this test would print");
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("printed.pdf"));
    TwoSheetReport form;
    if (toPdf) {
        form.printer().setOutputFormat(QPrinter::PdfFormat);
        form.printer().setOutputFileName(file);
    }
    ScopedMessageRecorder messages;
    bool asked = false;
    bool printerBeforePrint = true;
    onNextModal<report::ReportPreview>([&](report::ReportPreview *preview) {
        printerBeforePrint = form.hasPrinter();
        onNextModal<QPrintDialog>([&](QPrintDialog *dialog) {
            asked = dialog->printer() == &form.printer();
            // As the user leaves the choices: the report's printer as it stands.
            dialog->done(accept ? QDialog::Accepted : QDialog::Rejected);
        });
        auto *print = preview->findChild<QAction *>(QStringLiteral("ActPrint"));
        QVERIFY(print);
        QCOMPARE(print->text(), QStringLiteral("Print"));
        print->trigger();
        QVERIFY(preview->isVisible()); // the preview stays open after printing
    });
    form.Preview();
    QVERIFY(asked);
    QCOMPARE(printerBeforePrint, toPdf);
    QCOMPARE(pdfPageCount(file), toPdf ? 2 : -1);
    if (message.isEmpty()) {
        QVERIFY(messages->requests.isEmpty());
    } else {
        QCOMPARE(messages->requests.size(), 1);
        QCOMPARE(messages->requests.first().msg, m_env.message(message));
        // The failed start leaves the report a printer it can still print on.
        QVERIFY(form.printer().printerState() != QPrinter::Active);
    }
}

KOVA_REGISTER_TEST(TstReportPreview);
#include "tst_ReportPreview.moc"
