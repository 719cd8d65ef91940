#include "FileUtils.h"
#include "Globals.h"
#include "IniFile.h"
#include "MessageService.h"
#include "ReportPreview.h"
#include "ReportRenderer.h"
#include "SheetView.h"
#include "ScreenGrab.h"
#include "SystemIni.h"
#include "TFrmAgreement.h"
#include "TFrmAgreement_Japen.h"
#include "TFrmPrintAgree.h"
#include "TestRegistry.h"
#include "UserInput.h"
#include "forms/FormTexts.h"
#include "skin/TSkinButton.h"
#include "CommonGui.h"
#include "TBaseClass.h"
#include "TXMLLan.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// The terms screens and their print, on a temporary program folder (no start-up: the terms run
// before it).
class TstTermsForms : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void printsEveryRow_data();
    void printsEveryRow();
    void japaneseDefault();
    void japaneseTermsFromAnotherLanguage();
    void missingPictureKeepsCaptions();
    void termsShownInThePreview_data();
    void termsShownInThePreview();
    void f1ShowsHelp_data();
    void f1ShowsHelp();

private:
    void setSystem(const QString &key, const QString &value);

    std::unique_ptr<ScopedMessageRecorder> m_messages;
    QString m_dir;
};

namespace {

// A picture of text lines: dark bands of 14 rows with 4 white rows between them, and a mark
// in the first column of every row so that a lost row would show.
QImage linedPicture(int height)
{
    QImage image(500, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    for (int top = 10; top + 14 < height; top += 18)
        p.fillRect(QRect(20, top, 400, 14), Qt::darkGray);
    p.end();
    return image;
}

int darkRows(const QImage &image, int x0, int x1)
{
    int rows = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = x0; x < x1; ++x) {
            if (qGray(image.pixel(x, y)) < 200) {
                ++rows;
                break;
            }
        }
    }
    return rows;
}

// With KOVA_SCREENSHOT_DIR set, the printed pages as the preview shows them and as a PDF file.
void saveReport(TFrmPrintAgree &report, const QString &name)
{
    report.Prepare();
    const QString dir = qEnvironmentVariable("KOVA_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    for (int i = 0; i < report.pageCount(); ++i)
        report::renderPage(report.pageAt(i))
            .save(QDir(dir).filePath(name + QStringLiteral("_%1.png").arg(i + 1)));
    QVERIFY(report.ExportPdf(QDir(dir).filePath(name + QStringLiteral(".pdf"))).ok);
}

} // namespace

void TstTermsForms::init()
{
    m_messages = std::make_unique<ScopedMessageRecorder>();
    m_dir = kovatest::buildProgramDir();
    QVERIFY(!m_dir.isEmpty());
    core::setProgramPath(m_dir);
}

void TstTermsForms::cleanup()
{
    terms::setTermsPreview({});
    m_messages.reset();
}

void TstTermsForms::setSystem(const QString &key, const QString &value)
{
    core::IniFile ini(core::systemIniPath());
    QVERIFY(ini.writeString(QStringLiteral("System"), key, value));
}

void TstTermsForms::printsEveryRow_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("pages");
    QTest::newRow("one page") << 900 << 1;
    QTest::newRow("two pages") << 1500 << 2;
    QTest::newRow("longer than two pages") << 3100 << 4;
}

void TstTermsForms::printsEveryRow()
{
    QFETCH(int, height);
    QFETCH(int, pages);
    const QImage picture = linedPicture(height);
    QTemporaryDir out;
    int printedDark = 0;
    int shownPages = 0;
    terms::setTermsPreview([&](TFrmPrintAgree &report) {
        shownPages = report.pageCount();
        report.Prepare();
        for (int i = 0; i < report.pageCount(); ++i) {
            const QImage page = report::renderPage(report.pageAt(i));
            // The picture sits 75 px into the band inside the 10 mm margin.
            printedDark += darkRows(page, 113, 113 + 500);
        }
        QVERIFY(report.ExportPdf(out.filePath(QStringLiteral("terms.pdf"))).ok);
    });
    TFrmAgreement form;
    form.imgAgree->setPixmap(QPixmap::fromImage(picture));
    form.PrintClick();
    QCOMPARE(shownPages, pages);
    QCOMPARE(printedDark, darkRows(picture, 0, 500)); // no row lost, none twice
    QVERIFY(QFile(out.filePath(QStringLiteral("terms.pdf"))).size() > 0);
    // Bands start at row 10 every 18 rows: rows 1014 to 1017 are the white gap above 1025.
    QCOMPARE(form.SplitRow, pages == 1 ? height : 1017);
}

void TstTermsForms::japaneseDefault()
{
    setSystem(QStringLiteral("DefaultLanguage"), QStringLiteral("Japanese"));
    TFrmAgreement form;
    QCOMPARE(form.TermsLanguage, QStringLiteral("Japanese"));
    QVERIFY(form.skbJapen->isHidden());
    QCOMPARE(form.labTitle->text(), QStringLiteral("使用許諾条件"));
    QCOMPARE(form.skbAgree->Caption(), QStringLiteral("同意する"));
    QCOMPARE(form.CloseCaption, QStringLiteral("閉じる"));
    QCOMPARE(form.labTitle->font().family(), QStringLiteral("IPAGothic"));
    QCOMPARE(form.skbPrint->font().family(), QStringLiteral("IPAGothic"));
    QVERIFY(!form.imgAgree->pixmap().isNull());
    QVERIFY(form.LanEnabled[4]);  // Japanese
    QVERIFY(form.LanEnabled[9]);  // Russian, by its terms key Russia
    kovatest::grabForm(&form, QStringLiteral("FrmAgreement_ja"));

    // The shipped Japanese terms take two printed pages.
    int pages = 0;
    terms::setTermsPreview([&pages](TFrmPrintAgree &report) {
        pages = report.pageCount();
        saveReport(report, QStringLiteral("FrmPrintAgree_ja"));
    });
    form.PrintClick();
    QCOMPARE(pages, 2);
}

void TstTermsForms::japaneseTermsFromAnotherLanguage()
{
    TFrmAgreement form;
    QVERIFY(!form.skbJapen->isHidden());
    QCOMPARE(form.CloseCaption, QStringLiteral("Close"));
    kovatest::grabForm(&form, QStringLiteral("FrmAgreement"));
    int pages = 0;
    terms::setTermsPreview([&pages](TFrmPrintAgree &report) {
        pages = report.pageCount();
        saveReport(report, QStringLiteral("FrmPrintAgree"));
    });
    form.PrintClick();
    QCOMPARE(pages, 2);
    bool seen = false;
    QTimer::singleShot(0, this, [&seen] {
        auto *japanese = qobject_cast<TFrmAgreement_Japen *>(QApplication::activeModalWidget());
        if (!japanese)
            japanese = FrmAgreement_Japen.data();
        QVERIFY(japanese);
        seen = true;
        // The Japanese terms under their Japanese title, the buttons in English.
        QCOMPARE(japanese->labTitle1->text(), QStringLiteral("使用許諾条件"));
        QCOMPARE(japanese->windowTitle(), QStringLiteral("使用許諾条件"));
        QCOMPARE(japanese->skbPrint1->Caption(), QStringLiteral("Print"));
        QCOMPARE(japanese->skbClose->Caption(), QStringLiteral("Close"));
        QCOMPARE(japanese->imgAgree->pixmap().size(), QSize(500, 1389));
        kovatest::grabForm(japanese, QStringLiteral("FrmAgreement_Japen"));
        japanese->skbCloseClick();
    });
    form.skbJapenClick();
    QVERIFY(seen);
    QVERIFY(!FrmAgreement_Japen);
}

void TstTermsForms::missingPictureKeepsCaptions()
{
    QVERIFY(QFile::remove(core::findProgramFile(QStringLiteral("Language/English.bmp"))));
    core::IniFile ini(core::systemIniPath());
    QVERIFY(ini.writeString(QStringLiteral("English"), QStringLiteral("skbAgree"),
                            QStringLiteral("I agree")));
    TFrmAgreement form;
    QCOMPARE(form.skbAgree->Caption(), QStringLiteral("I agree"));
    QVERIFY(!form.imgAgree->text().isEmpty()); // the program's own text of the terms
    // Print puts on paper what the screen shows, not an empty page.
    int printedDark = 0;
    terms::setTermsPreview([&printedDark](TFrmPrintAgree &report) {
        saveReport(report, QStringLiteral("FrmPrintAgree_text"));
        for (int i = 0; i < report.pageCount(); ++i)
            printedDark += darkRows(report::renderPage(report.pageAt(i)), 113, 113 + 500);
    });
    form.PrintClick();
    QVERIFY(printedDark > 100);
}

void TstTermsForms::termsShownInThePreview_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("print");
    QTest::addColumn<QString>("title");
    QTest::newRow("English") << "English" << "Print" << "Print preview";
    QTest::newRow("Japanese") << "Japanese" << "印刷" << "印刷プレビュー";
}

// Without a hook the printed terms open in the report preview: two sheets to turn, and no
// spreadsheet to save from pages that hold only pictures. The program has read no language
// yet: the preview speaks the language of the terms.
void TstTermsForms::termsShownInThePreview()
{
    QFETCH(QString, language);
    QFETCH(QString, print);
    QFETCH(QString, title);
    setSystem(QStringLiteral("DefaultLanguage"), language);
    // A source installed before any language was read stands aside only while the preview
    // shows.
    ui::TextSource waiting;
    waiting.message = [](const QString &key) { return QStringLiteral("waiting ") + key; };
    ui::setTextSource(waiting);
    TFrmAgreement form;
    bool seen = false;
    kovatest::onNextModal<report::ReportPreview>([&](report::ReportPreview *preview) {
        seen = true;
        QCOMPARE(preview->sheets()->pageCount(), 2);
        QVERIFY(preview->findChild<QAction *>(QStringLiteral("ActNextPage")));
        QVERIFY(preview->findChild<QAction *>(QStringLiteral("ActPdf")));
        QVERIFY(!preview->findChild<QAction *>(QStringLiteral("ActSheet")));
        auto *printAction = preview->findChild<QAction *>(QStringLiteral("ActPrint"));
        QVERIFY(printAction);
        QCOMPARE(printAction->text(), print);
        QCOMPARE(preview->windowTitle(), title);
        kovatest::grabForm(preview, QStringLiteral("FrmPrintAgree_preview_") + language);
    });
    form.PrintClick();
    QVERIFY(seen);
    QVERIFY(m_messages->recorder().requests.isEmpty());
    // Once the preview is closed the program is again without a language of its own.
    QVERIFY(ui::itemText(QStringLiteral("FrmPrint"), QStringLiteral("ActPrint.Caption")).isEmpty());
    QCOMPARE(ui::messageText(QStringLiteral("MSG001")), QStringLiteral("waiting MSG001"));
    ui::setTextSource({});
}

void TstTermsForms::f1ShowsHelp_data()
{
    QTest::addColumn<bool>("japaneseTerms");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("pagePresent");
    for (const bool japaneseTerms : {false, true}) {
        const char *form = japaneseTerms ? "Japanese terms" : "terms";
        QTest::addRow("%s, English help", form) << japaneseTerms << "English" << true;
        QTest::addRow("%s, Japanese help", form) << japaneseTerms << "Japanese" << true;
        QTest::addRow("%s, no help pages", form) << japaneseTerms << "Japanese" << false;
    }
}

// F1 on the terms, shown before start-up made the application object: the help's first page
// of the default language, or the message of that language when it cannot be shown.
void TstTermsForms::f1ShowsHelp()
{
    QFETCH(bool, japaneseTerms);
    QFETCH(QString, language);
    QFETCH(bool, pagePresent);
    const QScopedValueRollback<TBaseClass *> noApplication(BaseClass, nullptr);
    const QScopedValueRollback<QString> defaultLanguage(DefaultLanguage, language);
    if (!pagePresent)
        QVERIFY(QDir(m_dir + QStringLiteral("/HELP")).removeRecursively());
    QStringList viewed;
    const auto previous = ui::setHelpViewerBeforeStart([&viewed](const QString &page) {
        viewed << QDir(ProgramPath).relativeFilePath(page);
        return true;
    });
    const auto restore = qScopeGuard([&previous] { ui::setHelpViewerBeforeStart(previous); });
    std::unique_ptr<QWidget> form;
    if (japaneseTerms)
        form = std::make_unique<TFrmAgreement_Japen>();
    else
        form = std::make_unique<TFrmAgreement>();
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(form.get(), Qt::Key_F1);
    if (pagePresent) {
        QCOMPARE(viewed, QStringList{QStringLiteral("HELP/%1/0.htm").arg(language)});
        QVERIFY((*m_messages)->requests.isEmpty());
    } else {
        QVERIFY(viewed.isEmpty());
        QCOMPARE((*m_messages)->requests.size(), 1);
        const TXMLLan texts(m_dir + QStringLiteral("/Language/%1.xml").arg(language));
        QCOMPARE((*m_messages)->requests.first().msg,
                 texts.GetMessage(QStringLiteral("MSG_HelpNotShown")));
        QVERIFY(!(*m_messages)->requests.first().msg.isEmpty());
    }
}

KOVA_REGISTER_TEST(TstTermsForms);
#include "tst_TermsForms.moc"
