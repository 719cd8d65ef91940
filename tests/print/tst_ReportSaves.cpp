#include "FileUtils.h"
#include "ReportHtmlWriter.h"
#include "ReportOutput.h"
#include "ReportSheetWriter.h"
#include "TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

// The report's files (PDF, sheet, the pictures of the HTML page) are saved like every other
// file of the program: a failed sync fails the save and leaves the old file and no copy.
class TstReportSaves : public QObject
{
    Q_OBJECT

private slots:
    void failedSyncKeepsTheOldFile_data();
    void failedSyncKeepsTheOldFile();
};

namespace {

report::ReportPage savedPage()
{
    report::ReportPage page;
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    page.addImage(QStringLiteral("QRImage5"), QRectF(38, 38, 40, 20), logo);
    page.addText(QStringLiteral("QRCaption"), QRectF(113, 91, 200, 16), QStringLiteral("500 mm"));
    page.layout();
    return page;
}

// Saves page into folder as kind and returns whether the save says it succeeded; file is
// the file it replaces.
bool save(const QString &kind, const report::ReportPage &page, const QString &folder,
          QString *file)
{
    if (kind == QLatin1String("pdf")) {
        *file = folder + QStringLiteral("/result.pdf");
        return report::exportPdf({&page}, *file).ok;
    }
    if (kind == QLatin1String("sheet")) {
        *file = folder + QStringLiteral("/result.csv");
        return report::exportCsv({&page}, *file);
    }
    *file = folder + QLatin1Char('/') + report::pictureFileName(QStringLiteral("QRImage5"));
    return report::exportHtml(page, {folder + QLatin1Char('/'),
                                     folder + QStringLiteral("/result.html")})
        .ok;
}

} // namespace

void TstReportSaves::failedSyncKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("kind");
    // Issue 16: these went through a save that ignores a failed sync and reports success.
    QTest::newRow("PDF") << "pdf";
    QTest::newRow("sheet") << "sheet";
    QTest::newRow("picture of the HTML page") << "html";
}

void TstReportSaves::failedSyncKeepsTheOldFile()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const report::ReportPage page = savedPage();
    QString file;
    QVERIFY(save(kind, page, dir.path(), &file));
    QFile old(file);
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
    old.close();
    const QStringList before = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);

    const core::SyncFunction previous = core::setSyncFunction([](int) {
        errno = EIO;
        return false;
    });
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^cannot write")));
    const bool saved = save(kind, page, dir.path(), &file);
    core::setSyncFunction(previous);

    QVERIFY(!saved);
    QFile kept(file);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("old"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), before);
}

KOVA_REGISTER_TEST(TstReportSaves);
#include "tst_ReportSaves.moc"
