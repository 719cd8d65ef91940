/*
 * Exports small report pages to HTML in temporary folders and checks the markup, the picture files
 * and what is left on disk. samplePage() has text that needs escaping and an image without a
 * picture, while otherPage() gives page versions that differ in colour and caption.
 * htmlExportPaths() turns a base path and two names into the folder and page file that
 * exportHtml() writes. The later tests export over an existing folder, check that foreign files
 * survive, and kill the export part-way to see that the folder holds either the old set or the new
 * one.
 */
#include "ReportHtmlWriter.h"
#include "SaveKiller.h"
#include "TestRegistry.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QPicture>
#include <QTemporaryDir>
#include <QTest>

// The private slots are the tests QtTest runs; a slot ending in _data supplies the rows for the
// test it is named after.
class TstReportHtmlWriter : public QObject
{
    Q_OBJECT

private slots:
    void paths_data();
    void paths();
    void userTextIsEscaped();
    void exportWritesPageAndPictures();
    void drawingExportedAsItsPictureAt4x();
    void exportIntoMissingParentFails();
    void exportKeepsOtherFiles();
    void exportIsWholeWhenKilled();
};

namespace {

report::ReportPage samplePage()
{
    // The caption holds the characters HTML treats specially and the memo a script tag and a CR LF
    // pair, which userTextIsEscaped() looks for. layout() comes after the last element is added.
    report::ReportPage page;
    QImage logo(130, 42, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    page.addImage(QStringLiteral("QRImage5"), QRectF(38, 38, 130, 42), logo);
    page.addText(QStringLiteral("QRCaption"), QRectF(113, 91, 200, 16),
                 QStringLiteral("<b>Line & \"A\"</b>"));
    page.addMemo(QStringLiteral("QRMemo1"), QRectF(115, 880, 631, 193),
                 QStringLiteral("first <script>\r\nsecond"));
    page.addImage(QStringLiteral("QRImg"), QRectF(47, 289, 359, 188)); // no picture
    page.addFrame(QString(), QRectF(38, 140, 379, 463), 2.0);
    page.addHRule(38, 756, 83);
    page.layout();
    return page;
}

// A page of the same elements with other pictures and texts.
report::ReportPage otherPage(const QColor &colour, const QString &caption)
{
    // Both images have a picture here, so an export writes three files. Colour and caption are
    // chosen together, which lets an old set be told from a new one.
    report::ReportPage page;
    QImage logo(130, 42, QImage::Format_RGB32);
    logo.fill(colour);
    QImage chart(359, 188, QImage::Format_RGB32);
    chart.fill(colour.darker());
    page.addImage(QStringLiteral("QRImage5"), QRectF(38, 38, 130, 42), logo);
    page.addText(QStringLiteral("QRCaption"), QRectF(113, 91, 200, 16), caption);
    page.addImage(QStringLiteral("QRImg"), QRectF(47, 289, 359, 188), chart);
    page.layout();
    return page;
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    // Opening for writing empties an existing file. A short write counts as failure just like a
    // failed open.
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QStringList saveCopiesBelow(const QString &folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // The whole path is matched, not just the file name, so files inside a staging folder are
        // listed too. Hidden entries are included for the same reason: nothing may be left
        // unnoticed.
        if (path.contains(QLatin1String(".kovasave-")))
            found << path;
    }
    return found;
}

} // namespace

void TstReportHtmlWriter::paths_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("page");
    // The first two rows must give the same result: a slash is added only where the base path has
    // none.
    QTest::newRow("plain") << "/out" << "/out/rep/" << "/out/rep/a.html";
    QTest::newRow("trailing slash") << "/out/" << "/out/rep/" << "/out/rep/a.html";
    QTest::newRow("stored backslashes") << "C:\\out" << "C:/out/rep/" << "C:/out/rep/a.html";
}

void TstReportHtmlWriter::paths()
{
    QFETCH(QString, path);
    QFETCH(QString, folder);
    QFETCH(QString, page);
    const report::HtmlExportPaths p =
        report::htmlExportPaths(path, QStringLiteral("rep"), QStringLiteral("a"));
    QCOMPARE(p.folder, folder);
    QCOMPARE(p.pageFile, page);
}

void TstReportHtmlWriter::userTextIsEscaped()
{
    const QString html = report::pageToHtml(samplePage(), QStringLiteral("T<1>"));
    QVERIFY(html.contains(QLatin1String("<meta charset=\"utf-8\">")));
    QVERIFY(html.contains(QLatin1String("<title>T&lt;1&gt;</title>")));
    QVERIFY(html.contains(QLatin1String("&lt;b&gt;Line &amp; &quot;A&quot;&lt;/b&gt;")));
    QVERIFY(!html.contains(QLatin1String("<script>")));
    // The CR LF pair becomes a single line break, not two.
    QVERIFY(html.contains(QLatin1String("first &lt;script&gt;<br>second")));
    QVERIFY(html.contains(QLatin1String("<img src=\"QRImage5.bmp\"")));
    QVERIFY(!html.contains(QLatin1String("QRImg.bmp"))); // element without a picture
    // Position and size are those of the frame in samplePage(), written with one decimal.
    QVERIFY(html.contains(QLatin1String("left:38.0px;top:140.0px;width:379.0px;height:463.0px;")));
}

void TstReportHtmlWriter::exportWritesPageAndPictures()
{
    QTemporaryDir dir;
    const report::HtmlExportPaths paths =
        report::htmlExportPaths(dir.path(), QStringLiteral("rep"), QStringLiteral("a"));
    // Left-overs of an earlier export under the same names.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("rep")));
    // Both names belong to image elements of the page but end in jpg, whereas the export writes
    // bmp. They have to go, even QRImg.jpg, whose element has no picture to replace it.
    for (const char *stale : {"QRImage5.jpg", "QRImg.jpg"}) {
        QFile f(paths.folder + QLatin1String(stale));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }

    const report::HtmlExportResult result = report::exportHtml(samplePage(), paths);
    QVERIFY(result.ok);
    // The comparison depends on order: pictures are written first and the page that refers to them
    // last.
    QCOMPARE(result.writtenFiles,
             QStringList({paths.folder + QLatin1String("QRImage5.bmp"), paths.pageFile}));
    QStringList left = QDir(paths.folder).entryList(QDir::Files, QDir::Name);
    QCOMPARE(left, QStringList({QStringLiteral("QRImage5.bmp"), QStringLiteral("a.html")}));
    QImageReader reader(paths.folder + QLatin1String("QRImage5.bmp"));
    QCOMPARE(reader.format(), QByteArray("bmp"));
    QCOMPARE(reader.size(), QSize(130, 42));

    // A second export reuses the folder and overwrites.
    QVERIFY(report::exportHtml(samplePage(), paths).ok);
}

// A chart held as a drawing is written as the picture file the chart always was: its box at
// four times the design size, drawn where the drawing draws.
void TstReportHtmlWriter::drawingExportedAsItsPictureAt4x()
{
    QPicture drawing;
    QPainter painter(&drawing);
    painter.fillRect(QRect(0, 0, 359, 188), Qt::white);
    painter.fillRect(QRect(0, 0, 100, 50), Qt::red);
    painter.end();
    drawing.setBoundingRect(QRect(0, 0, 359, 188));
    report::ReportPage page = samplePage();
    // Gives the drawing to the image element that samplePage() leaves without a picture. Without
    // it no QRImg.bmp would be mentioned in the page.
    QVERIFY(page.setDrawing(QStringLiteral("QRImg"), drawing));
    QTemporaryDir dir;
    const report::HtmlExportPaths paths =
        report::htmlExportPaths(dir.path(), QStringLiteral("rep"), QStringLiteral("a"));
    QVERIFY(report::exportHtml(page, paths).ok);
    QVERIFY(report::pageToHtml(page, {}).contains(QLatin1String("<img src=\"QRImg.bmp\"")));
    const QImage written(paths.folder + QLatin1String("QRImg.bmp"));
    // Four times the box of 359 by 188.
    QCOMPARE(written.size(), QSize(1436, 752));
    // The file stores whole dots per metre, so the value is converted to dots per inch and
    // rounded: 4 * 96 = 384.
    QCOMPARE(qRound(written.dotsPerMeterX() * 0.0254), 384);
    // The red area of 100 by 50 ends at 400, 200 in the enlarged picture. The two points lie 10
    // pixels inside and outside that corner, so a wrong scale or offset shows up.
    QCOMPARE(written.pixelColor(390, 190), QColor(Qt::red));
    QCOMPARE(written.pixelColor(410, 210), QColor(Qt::white));
}

void TstReportHtmlWriter::exportIntoMissingParentFails()
{
    QTemporaryDir dir;
    // The export creates the folder "rep" itself, but not a missing folder above it.
    const report::HtmlExportPaths paths = report::htmlExportPaths(
        dir.path() + QLatin1String("/missing"), QStringLiteral("rep"), QStringLiteral("a"));
    const report::HtmlExportResult result = report::exportHtml(samplePage(), paths);
    QVERIFY(!result.ok);
    QCOMPARE(result.messageKey, QStringLiteral("SAVEFILEFAIL"));
    QVERIFY(!QFile::exists(paths.pageFile));
}

// The export replaces its own files; whatever else the folder holds stays as it was.
void TstReportHtmlWriter::exportKeepsOtherFiles()
{
    QTemporaryDir dir;
    const report::HtmlExportPaths paths =
        report::htmlExportPaths(dir.path(), QStringLiteral("rep"), QStringLiteral("a"));
    QVERIFY(report::exportHtml(otherPage(Qt::blue, QStringLiteral("old")), paths).ok);
    QVERIFY(writeFile(paths.folder + QStringLiteral("notes.txt"), "the user's"));
    // This name belongs to one of the page's images, so it counts as the export's own file and is
    // missing from the list expected below, unlike notes.txt.
    QVERIFY(writeFile(paths.folder + QStringLiteral("QRImage5.jpg"), "an older export's"));
    // Limits the file to its owner, so that a copy made with default permissions in its place
    // would be noticed by the check of the group and other bits.
    QVERIFY(QFile::setPermissions(paths.folder + QStringLiteral("notes.txt"),
                                  QFile::ReadOwner | QFile::WriteOwner));

    QVERIFY(report::exportHtml(otherPage(Qt::red, QStringLiteral("new")), paths).ok);
    QCOMPARE(QDir(paths.folder).entryList(QDir::Files | QDir::Hidden, QDir::Name),
             QStringList({"QRImage5.bmp", "QRImg.bmp", "a.html", "notes.txt"}));
    QFile notes(paths.folder + QStringLiteral("notes.txt"));
    QVERIFY(notes.open(QIODevice::ReadOnly));
    QCOMPARE(notes.readAll(), QByteArray("the user's"));
    QCOMPARE(notes.permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    QFile page(paths.pageFile);
    QVERIFY(page.open(QIODevice::ReadOnly));
    QVERIFY(page.readAll().contains("new"));

    // A folder holding a subfolder is saved file by file, with the same result.
    QVERIFY(QDir(paths.folder).mkdir(QStringLiteral("sub")));
    QVERIFY(report::exportHtml(otherPage(Qt::green, QStringLiteral("third")), paths).ok);
    QCOMPARE(QDir(paths.folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                          QDir::Name),
             QStringList({"QRImage5.bmp", "QRImg.bmp", "a.html", "notes.txt", "sub"}));
    // The search starts above the export folder, so it also finds copies left beside it.
    QVERIFY(saveCopiesBelow(dir.path()).isEmpty());
}

// Issue 29: killed between its files, the export left new pictures beside the old page.
void TstReportHtmlWriter::exportIsWholeWhenKilled()
{
    QTemporaryDir dir;
    const report::HtmlExportPaths paths =
        report::htmlExportPaths(dir.path(), QStringLiteral("rep"), QStringLiteral("a"));
    const report::ReportPage oldPage = otherPage(Qt::blue, QStringLiteral("old"));
    const report::ReportPage newPage = otherPage(Qt::red, QStringLiteral("new"));
    // Puts back the complete old state before a save: the folder is deleted, the old page exported
    // and an old jpg added, whose removal is then part of the change to the new set. A folder that
    // does not exist yet counts as removed. Each step runs only if the one before succeeded.
    const auto restore = [&] {
        return QDir(paths.folder).removeRecursively() && report::exportHtml(oldPage, paths).ok
               && writeFile(paths.folder + QStringLiteral("QRImage5.jpg"), "older");
    };
    const auto save = [&] { return report::exportHtml(newPage, paths).ok; };
    const kovatest::KillRun run = kovatest::killSaves(dir.path(), 100, restore, save);
    QVERIFY(run.setUp);
    // Both outcomes must have occurred. If every kill fell before the switch, or every one after
    // it, finding no mixed set would prove little.
    QVERIFY(run.oldSets > 0 && run.newSets > 0);
    QVERIFY2(run.mixed == 0, qPrintable(run.firstMix));

    // Staging folders and copies the kills left go with the next export into the folder.
    QVERIFY(report::exportHtml(newPage, paths).ok);
    // Comparing with an empty list prints the difference when the check fails, which isEmpty()
    // would not.
    QCOMPARE(saveCopiesBelow(dir.path()), QStringList());
}

KOVA_REGISTER_TEST(TstReportHtmlWriter);
#include "tst_ReportHtmlWriter.moc"
