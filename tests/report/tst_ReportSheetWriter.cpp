#include "ReportSheetWriter.h"
#include "TestRegistry.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using report::ReportFont;
using report::ReportPage;

class TstReportSheetWriter : public QObject
{
    Q_OBJECT

private slots:
    void rows_data();
    void rows();
    void pagesAreSeparated();
    void fileIsUtf8WithMark();
    void unwritableFileFails();
    void picturesOnlyHaveNoTexts();
    void boxesSideBySideReadColumnByColumn();
    void tablesOfThePageAreWrittenWhole();
};

namespace {

// A caption and its value on one line in different fonts, a right-aligned unit placed before
// the caption in drawing order, a two-line memo, a hidden label, a picture and a rule.
ReportPage spreadsheetPage()
{
    ReportPage page;
    ReportFont big;
    big.pointSize = 14.0;
    page.addRightAlignedText(QStringLiteral("Unit"), 400, 100, QStringLiteral("mm/s"));
    page.addText(QStringLiteral("Caption"), QRectF(40, 100, 150, 16), QStringLiteral("Speed"));
    page.addText(QStringLiteral("Value"), QRectF(200, 97, 120, 22), QStringLiteral("500"), big);
    page.addMemo(QStringLiteral("Remarks"), QRectF(40, 200, 600, 60),
                 QStringLiteral("first, with a comma\r\nsays \"quoted\""));
    page.addText(QStringLiteral("Hidden"), QRectF(40, 300, 150, 16), QStringLiteral("secret"))
        .visible = false;
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(Qt::red);
    page.addImage(QStringLiteral("Picture"), QRectF(40, 320, 10, 10), picture);
    page.addHRule(38, 756, 340);
    page.addText(QStringLiteral("Padded"), QRectF(40, 400, 150, 16), QStringLiteral("x"));
    page.layout();
    return page;
}

QStringList csvLines(const QByteArray &csv)
{
    QStringList lines = QString::fromUtf8(csv).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

void TstReportSheetWriter::rows_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("line");
    // Read left to right whatever the drawing order; one row for texts at one height.
    QTest::newRow("caption, value and unit") << 0 << "Speed,500,mm/s";
    // A memo gives a row per drawn line; separators and quotes are quoted as CSV wants.
    QTest::newRow("comma quoted") << 1 << "\"first, with a comma\"";
    QTest::newRow("quotes doubled") << 2 << "\"says \"\"quoted\"\"\"";
    // Hidden labels, pictures and rules hold no text of the page.
    QTest::newRow("nothing hidden") << 3 << "x";
}

void TstReportSheetWriter::rows()
{
    QFETCH(int, row);
    QFETCH(QString, line);
    const ReportPage page = spreadsheetPage();
    const QStringList lines = csvLines(report::pagesToCsv({&page}));
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines.at(row), line);
}

void TstReportSheetWriter::pagesAreSeparated()
{
    ReportPage first;
    first.addText(QStringLiteral("A"), QRectF(40, 40, 100, 16), QStringLiteral("page one"));
    first.layout();
    ReportPage second;
    second.addText(QStringLiteral("A"), QRectF(40, 40, 100, 16), QStringLiteral("page two"));
    second.layout();
    QCOMPARE(csvLines(report::pagesToCsv({&first, nullptr, &second})),
             QStringList({QStringLiteral("page one"), QString(), QStringLiteral("page two")}));
}

void TstReportSheetWriter::fileIsUtf8WithMark()
{
    ReportPage page;
    page.addText(QStringLiteral("Title"), QRectF(40, 40, 300, 16),
                 QStringLiteral("選定結果 500 mm/s"));
    page.layout();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("result.csv"));
    QVERIFY(report::exportCsv({&page}, path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("\xEF\xBB\xBF") + QStringLiteral("選定結果 500 mm/s\r\n").toUtf8());
}

void TstReportSheetWriter::unwritableFileFails()
{
    ReportPage page;
    page.layout();
    QTemporaryDir dir;
    QVERIFY(!report::exportCsv({&page}, dir.filePath(QStringLiteral("missing/result.csv"))));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("missing/result.csv"))));
}

// Issue 24: the printed terms of use (pictures only) offered a spreadsheet and wrote an
// empty file; the preview offers one only for pages with texts.
void TstReportSheetWriter::picturesOnlyHaveNoTexts()
{
    ReportPage pictures;
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(Qt::red);
    pictures.addImage(QStringLiteral("Page"), QRectF(40, 40, 500, 700), picture);
    pictures.addText(QStringLiteral("Blank"), QRectF(40, 760, 100, 16), QStringLiteral("  "));
    pictures.layout();
    QVERIFY(!report::hasTexts({&pictures}));
    const ReportPage texts = spreadsheetPage();
    QVERIFY(report::hasTexts({&pictures, &texts}));
}

// Two boxes side by side above one across the page: the left box's rows, then the right
// box's, then the wide one's; a row never mixes the two columns.
void TstReportSheetWriter::boxesSideBySideReadColumnByColumn()
{
    ReportPage page;
    page.addText(QStringLiteral("Title"), QRectF(40, 50, 300, 16), QStringLiteral("Title"));
    page.addFrame(QStringLiteral("Left"), QRectF(38, 100, 379, 200), 2);
    page.addFrame(QStringLiteral("Right"), QRectF(416, 100, 340, 120), 2);
    page.addFrame(QStringLiteral("RightLow"), QRectF(416, 219, 340, 81), 2);
    page.addFrame(QStringLiteral("Wide"), QRectF(38, 299, 718, 100), 2);
    page.addText(QStringLiteral("L1"), QRectF(40, 110, 100, 16), QStringLiteral("left 1"));
    page.addText(QStringLiteral("L1v"), QRectF(200, 110, 100, 16), QStringLiteral("1"));
    page.addText(QStringLiteral("L2"), QRectF(40, 230, 100, 16), QStringLiteral("left 2"));
    page.addText(QStringLiteral("R1"), QRectF(420, 110, 100, 16), QStringLiteral("right 1"));
    page.addText(QStringLiteral("R2"), QRectF(420, 230, 100, 16), QStringLiteral("right 2"));
    page.addText(QStringLiteral("W"), QRectF(40, 310, 100, 16), QStringLiteral("wide"));
    page.layout();
    QCOMPARE(csvLines(report::pagesToCsv({&page})),
             QStringList({"Title", "left 1,1", "left 2", "right 1", "right 2", "wide"}));
}

// A page that states its tables is written from them, not from its drawn lines: a wrapped
// cell and a memo's lines stay one field, an empty cell stays an empty field, a table's lines
// all have its widest row's fields, a row with no text is left out and tables are separated.
void TstReportSheetWriter::tablesOfThePageAreWrittenWhole()
{
    ReportPage page;
    const auto text = [&page](const char *name, qreal x, qreal y, const QString &t,
                              qreal width = 120) -> report::Element & {
        return page.addText(QLatin1String(name), QRectF(x, y, width, 16), t);
    };
    text("LblUser", 40, 40, QStringLiteral("User"));
    text("User", 200, 40, QString());
    text("LblDate", 400, 40, QStringLiteral("Date"));
    text("Date", 500, 40, QStringLiteral("2026/12/14"));
    text("Set", 40, 100, QStringLiteral("Set (actuator with controller)"), 60).wordWrap = true;
    text("SetValue", 200, 100, QStringLiteral("RUT32A-100-RUBK6"));
    text("Name", 40, 140, QStringLiteral("Speed"));
    text("Unit", 150, 140, QStringLiteral("mm/s"));
    text("Allowable", 250, 140, QStringLiteral("2.0 ~ 800.0"), 30).wordWrap = true;
    text("Mark", 350, 140, QString());
    text("Name2", 40, 160, QStringLiteral("Gripping force"));
    text("Name2Sub", 40, 170, QStringLiteral("(per finger):"));
    text("Unit2", 150, 160, QStringLiteral("N, \"net\""));
    text("Hidden", 250, 160, QStringLiteral("secret")).visible = false;
    text("Empty1", 40, 180, QString());
    text("Empty2", 150, 180, QStringLiteral("  "));
    page.addMemo(QStringLiteral("Remarks"), QRectF(40, 300, 600, 60),
                 QStringLiteral("first line\nsecond line"));
    page.addSheetTable({{{"LblUser"}, {"User"}, {"LblDate"}, {"Date"}}});
    page.addSheetTable({{{"Set"}, {"SetValue"}},
                        {{"Name"}, {"Unit"}, {"Allowable"}, {"Mark"}},
                        {{"Empty1"}, {"Empty2"}},
                        {{"Name2", "Name2Sub"}, {"Unit2"}, {"Hidden"}, {"Missing"}}});
    page.addSheetTable({{{"Empty1"}}});
    page.addSheetTable({{{"Remarks"}}});
    page.layout();
    QVERIFY(page.find(QStringLiteral("Set"))->laidLines.size() > 1);
    QCOMPARE(csvLines(report::pagesToCsv({&page})),
             QStringList({"User,,Date,2026/12/14", "",
                          "Set (actuator with controller),RUT32A-100-RUBK6,,",
                          "Speed,mm/s,2.0 ~ 800.0,",
                          "Gripping force (per finger):,\"N, \"\"net\"\"\",,", "",
                          "first line second line"}));
}

KOVA_REGISTER_TEST(TstReportSheetWriter);
#include "tst_ReportSheetWriter.moc"
