/*
 * Fills the gripper report form from a hand-made print record and compares the elements on its
 * page with fixed positions, sizes and texts. The tests start from the record sample() builds,
 * change the part they are about, call FillReport and look the elements up by name. The print
 * environment is set up once before the tests and torn down after them. Some tests fill one form
 * twice, because leftovers of one fill could show in the next. The load table test shares one form
 * across its data rows, so those rows depend on their order.
 */
#include "PrintTestEnvironment.h"
#include "ScreenGrab.h"
#include "TFrmpringdetael.h"

#include "TestRegistry.h"

#include <QLabel>
#include <QPainter>
#include <QPicture>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The fourth field stays empty. A sub text is printed as a label of its own, apart from the name.
TInPutNameValue row(const QString &name, const QString &sub, const QString &value)
{
    return {name, sub, value, {}};
}

// A pushing calculation as the gripper tool fills it.
TPrintPara sample(int loadRows)
{
    TPrintPara p;
    p.ReportTitle = QStringLiteral("KOVA Drive Selection-Calculation-Grippers");
    p.ResultHeading = QStringLiteral("Calculation result");
    p.InputHeading = QStringLiteral("Conditions");
    p.PropertyHeading = QStringLiteral("Characteristics");
    p.LoadHeading = QStringLiteral("Load factors");
    p.SpecHeading = QStringLiteral("Specifications");
    // Entries 0 to 5 are headings and 6 to 9 values: QRModel_No shows entry 6 and QRController
    // entry 7. Only the position tells them apart, so an entry added in the middle shifts the
    // values.
    p.Device = {"Device", "Part number", "Model No.", "Controller", "Software", "Teaching box",
                "RUVM16-10", "RUBK6-GRUVM", "", ""};
    p.Inputs = {row("Model number", "", "RUVM16-10"), row("Stroke", "", "10.0mm"),
                row("Workpiece mass", "", "0.200kg")};
    // Only the sixth entry has a sub text. characteristicsAndDevice() checks both its labels, then
    // cuts the list to four entries to see them emptied.
    p.Properties = {row("Speed", "", "100"), row("Acceleration", "", "2000"),
                    row("Deceleration", "", "2000"), row("Motion distance", "", "10"),
                    row("Pushing speed", "", "10"), row("Pushing start", "position", "9.5")};
    for (int i = 0; i < 5; ++i)
        p.CycleTimes << TResultValue{QStringLiteral("T%1").arg(i + 1), "0.1", {}, {}, "s", {}};
    p.Specs = {row("Stroke", "", "10mm"), row("Backlash", "(one side)", "0.05mm")};
    p.LoadColumns = {"Item", "Value", "Allowable", "Load factor", "Unit"};
    // With loadRows 0 the record has column headings but no rows. "OK" is the sixth field, so it
    // ends up in the last cell of the last row, where loadTable() looks for it.
    for (int i = 0; i < loadRows; ++i)
        p.LoadRows << TResultValue{QStringLiteral("Row %1").arg(i), "1.0", "2.0", "50.0%", "N",
                                   "OK"};
    p.LoadNote = QStringLiteral("note");
    return p;
}

// Returns -1 for a missing element, so a wrong name fails the comparison instead of dereferencing
// null.
qreal topOf(TFrmpringdetael &r, const QString &name)
{
    const report::Element *e = r.page().find(name);
    return e ? e->rect.top() : -1;
}

} // namespace

// Q_OBJECT in a source file needs the moc include at the end of that file.
class TstTFrmpringdetael : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // QtTest runs this once before the tests and skips them all if the check fails.
    void initTestCase() { QVERIFY(m_env.setUp()); }
    void cleanupTestCase() { m_env.tearDown(); }
    void rowPitch();
    void longValueBox_data();
    void longValueBox();
    void loadTable_data();
    void loadTable();
    void characteristicsAndDevice();
    void chartFromTheRecord_data();
    void chartFromTheRecord();

private:
    PrintTestEnvironment m_env;
};

void TstTFrmpringdetael::rowPitch()
{
    TFrmpringdetael r;
    TPrintPara p = sample(1);
    p.Inputs = {row("A", "", "1"), row("B", "second", "2"), row("C", "", "3")};
    r.FillReport(p);
    // Offsets from the input box top: 25; 42, 58, 55; 75.
    const qreal top = 140;
    // The list holds the names of all rows first, then their values. With three rows, 0 to 2 are
    // the names A, B and C, and 4 is the value of B, which stands at 55 between its name at 42 and
    // its sub text at 58. The colon goes to the last part of a name, so B itself has none.
    QCOMPARE(r.InputNameLabels.size(), 6);
    QCOMPARE(topOf(r, r.InputNameLabels[0]) - top, 25.0);
    QCOMPARE(topOf(r, r.InputNameLabels[1]) - top, 42.0);
    QCOMPARE(topOf(r, r.InputSubLabels[0]) - top, 58.0);
    QCOMPARE(topOf(r, r.InputNameLabels[4]) - top, 55.0);
    QCOMPARE(topOf(r, r.InputNameLabels[2]) - top, 75.0);
    QCOMPARE(r.page().text(r.InputNameLabels[0]), QStringLiteral("A:"));
    QCOMPARE(r.page().text(r.InputNameLabels[1]), QStringLiteral("B"));
    QCOMPARE(r.page().text(r.InputSubLabels[0]), QStringLiteral("second:"));
    // A second fill replaces the rows instead of adding to them.
    const int elements = int(r.page().elements().size());
    r.FillReport(p);
    QCOMPARE(int(r.page().elements().size()), elements);
}

void TstTFrmpringdetael::longValueBox_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("wide");
    QTest::newRow("30 units") << QString(30, QLatin1Char('x')) << false;
    QTest::newRow("31 units") << QString(31, QLatin1Char('x')) << true;
    // Each of these characters counts as two units: 16 of them make 32, past the limit of 30,
    // although the string is shorter than the 30 narrow letters that still fit.
    QTest::newRow("16 double-width characters") << QString(16, QChar(0x5F62)) << true;
}

void TstTFrmpringdetael::longValueBox()
{
    QFETCH(QString, value);
    QFETCH(bool, wide);
    TFrmpringdetael r;
    TPrintPara p = sample(1);
    p.Inputs = {row("A", "", value)};
    r.FillReport(p);
    // With a single row, index 0 is the name and index 1 the value.
    const report::Element *e = r.page().find(r.InputNameLabels[1]);
    QVERIFY(e);
    QCOMPARE(e->font.pointSize, wide ? 8.0 : 10.0);
    if (wide) {
        // Wrapped inside the conditions box (it ran 75 px past the box's right edge).
        QVERIFY(e->wordWrap);
        // The right edge may reach 416 + 340 - 4 = 752 at most. The minimum width below keeps a
        // box squeezed to almost nothing from passing.
        QVERIFY(e->rect.right() <= 416 + 340 - 4);
        QVERIFY(e->rect.width() >= 120);
    } else {
        QCOMPARE(e->rect.width(), 150.0);
    }
}

void TstTFrmpringdetael::loadTable_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<qreal>("height");
    QTest::addColumn<int>("shapes");
    // The heights are 26 for the heading plus 26 per row: 2 * 26 = 52 and 7 * 26 = 182. There is
    // one shape fewer than rows. The last case expects the height the six rows left, so it must
    // run straight after them on the same form.
    QTest::newRow("one row") << 1 << 52.0 << 0;
    QTest::newRow("six rows") << 6 << 182.0 << 5;
    QTest::newRow("no rows keeps the last size") << 0 << 182.0 << 0;
}

void TstTFrmpringdetael::loadTable()
{
    QFETCH(int, rows);
    QFETCH(qreal, height);
    QFETCH(int, shapes);
    // QtTest calls this function once per data row, so only a static outlives the call. keep owns
    // the form and report just points to it.
    static TFrmpringdetael *report = nullptr; // one report across the rows: sizes carry over
    static std::unique_ptr<TFrmpringdetael> keep;
    if (!report) {
        keep = std::make_unique<TFrmpringdetael>();
        report = keep.get();
    }
    report->FillReport(sample(rows));
    QCOMPARE(report->page().find(QStringLiteral("QRSpTable"))->rect.height(), height);
    QCOMPARE(report->LoadRowShapes.size(), shapes);
    QCOMPARE(report->LoadCellLabels.size(), rows * 6);
    // The note follows the table, 5 below its bottom edge: for one row 644 + 52 + 5 = 701, for six
    // rows 831.
    QCOMPARE(topOf(*report, QStringLiteral("QRLabel5")), 644 + height + 5);
    QCOMPARE(report->text(QStringLiteral("QRLabel5")), QStringLiteral("note"));
    // last() must not be called on an empty list, which is what zero rows give.
    if (rows > 0)
        QCOMPARE(report->page().text(report->LoadCellLabels.last()), QStringLiteral("OK"));
    if (rows == 0)
        keep.reset();
}

void TstTFrmpringdetael::characteristicsAndDevice()
{
    QTemporaryDir dir;
    TFrmpringdetael r;
    TPrintPara p = sample(6);
    r.FillReport(p);
    QCOMPARE(r.text(QStringLiteral("QRModel_No")), QStringLiteral("RUVM16-10"));
    QCOMPARE(r.text(QStringLiteral("QRController")), QStringLiteral("RUBK6-GRUVM"));
    // A characteristic with a sub text ends in two spaces, and the sub text goes to
    // QrLabSpecialityAdd.
    QCOMPARE(r.text(QStringLiteral("QrLabSpeciality3")), QStringLiteral("Pushing start  "));
    QCOMPARE(r.text(QStringLiteral("QrLabSpecialityAdd")), QStringLiteral("position"));
    QCOMPARE(r.text(QStringLiteral("QRLabResult")), QStringLiteral("Calculation result: "));
    QCOMPARE(r.text(QStringLiteral("QRVersion")), QStringLiteral("Version: 1.0.0"));
    const QImage page = r.RenderImage(1.0);
    QVERIFY(!page.isNull());
    if (!qEnvironmentVariableIsEmpty("KOVA_SCREENSHOT_DIR"))
        page.save(qEnvironmentVariable("KOVA_SCREENSHOT_DIR") + QStringLiteral("/GripperReport.png"));
    // Positioning: rows 5 and 6 of the characteristics are emptied, and fewer cycle rows than
    // five print empty instead of reading past the record.
    p.Properties = p.Properties.mid(0, 4);
    p.CycleTimes = p.CycleTimes.mid(0, 3);
    r.FillReport(p);
    // The same form is filled again on purpose: these labels held text after the first fill, so
    // they are empty only if the second fill clears them.
    QCOMPARE(r.text(QStringLiteral("QrLabSpeciality3")), QString());
    QCOMPARE(r.text(QStringLiteral("QrLabSpecialityAdd")), QString());
    QCOMPARE(r.text(QStringLiteral("Res5_1")), QString());
    QVERIFY(r.ExportPdf(dir.filePath(QStringLiteral("gripper.pdf"))).ok);
}

// The record hands the chart over as a drawing; a record with only a chart file (an older
// caller) shows the file's picture, and a record with neither prints no chart, never the one
// of the print before.
void TstTFrmpringdetael::chartFromTheRecord_data()
{
    QTest::addColumn<bool>("drawing");
    QTest::addColumn<bool>("file");
    QTest::addColumn<QString>("shown"); // "drawing", "file" or empty

    QTest::newRow("drawing") << true << false << "drawing";
    QTest::newRow("drawing and file: the drawing") << true << true << "drawing";
    QTest::newRow("file only") << false << true << "file";
    QTest::newRow("neither") << false << false << "";
}

void TstTFrmpringdetael::chartFromTheRecord()
{
    QFETCH(bool, drawing);
    QFETCH(bool, file);
    QFETCH(QString, shown);

    QPicture chart;
    QPainter painter(&chart);
    painter.fillRect(QRect(QPoint(0, 0), TFrmpringdetael::kChartSize.toSize()), Qt::darkCyan);
    // The picture's data is complete only once the painter has ended, so this must come before
    // chart.data() is read.
    painter.end();
    chart.setBoundingRect(QRect(QPoint(0, 0), TFrmpringdetael::kChartSize.toSize()));
    QTemporaryDir dir;
    const QString chartFile = dir.filePath(QStringLiteral("ChartTime.bmp"));
    QImage picture(64, 32, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QVERIFY(picture.save(chartFile, "BMP"));

    TFrmpringdetael r;
    TPrintPara p = sample(2);
    // An earlier print with both.
    p.ChartFile = chartFile;
    // The byte array copies the data, so the record does not depend on the picture staying alive.
    p.ChartDrawing = QByteArray(chart.data(), qsizetype(chart.size()));
    r.FillReport(p);
    // Without a file the path still names something, but nothing was ever saved there. That tests
    // a missing file rather than an empty path.
    p.ChartFile = file ? chartFile : dir.filePath(QStringLiteral("gone.bmp"));
    p.ChartDrawing = drawing ? QByteArray(chart.data(), qsizetype(chart.size())) : QByteArray();
    r.FillReport(p);

    const report::Element *e = r.page().find(QStringLiteral("QRImgPos"));
    QVERIFY(e);
    QCOMPARE(e->drawing.isNull(), shown != QLatin1String("drawing"));
    QCOMPARE(e->image.isNull(), shown != QLatin1String("file"));
    if (shown.isEmpty())
        return;
    // Printed in the chart's box, whichever it came from.
    const QImage page = r.RenderImage(1.0);
    const QRectF box = e->rect;
    // At scale 1.0 a page position is also a pixel position. Drawing and file use the same colour,
    // so one check at the centre of the box serves both.
    QCOMPARE(page.pixelColor(box.center().toPoint()), QColor(Qt::darkCyan));
}

KOVA_REGISTER_TEST(TstTFrmpringdetael);
#include "tst_TFrmpringdetael.moc"
