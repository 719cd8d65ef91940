/*
 * Tests the printed report of the rotary tool against a live form. The form is driven through its
 * own click handlers to a result, then handed to the report, which copies the texts of named
 * controls into its own elements. The filled report is checked as texts, image, PDF and CSV. The
 * order matters: the result must exist and the source form must be set before FillReport runs.
 */
#include "TFrmRotary.h"
#include "TFrmRotaryReport.h"

#include "ReportSheetWriter.h"
#include "RotaryFormFixture.h"
#include "TestRegistry.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class TstRotaryReport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void copyTable();
    void fillsFromTheResultPage();
    void missingControlsPrintEmpty();
    void headingAndMarksFollowTheMode_data();
    void headingAndMarksFollowTheMode();
};

// Checks the table that pairs each report element with the form control it is filled from; names
// often differ between the two, as with Lblpinfan2_2 and Edtpinfan2.
void TstRotaryReport::copyTable()
{
    const QList<TFrmRotaryReport::Copy> table = TFrmRotaryReport::CopyTable();
    QHash<QString, QString> byTarget;
    for (const TFrmRotaryReport::Copy &c : table) {
        // Inserting into the hash would silently replace an earlier pair, so a target listed twice
        // has to be caught before the insert.
        QVERIFY2(!byTarget.contains(c.target), qPrintable(c.target));
        byTarget.insert(c.target, c.source);
    }
    QCOMPARE(byTarget.value("QRLabResult"), QStringLiteral("PnlResultTitle"));
    QCOMPARE(byTarget.value("Lblpinfan2_2"), QStringLiteral("Edtpinfan2"));
    QCOMPARE(byTarget.value("Lbldanwei9"), QStringLiteral("Btndanwei9"));
    QCOMPARE(byTarget.value("BtnShuoming"), QStringLiteral("Lblpanding"));
    QCOMPARE(byTarget.value("LbLI_in"), QStringLiteral("LbLI_in"));
    QCOMPARE(byTarget.value("EdtT5"), QStringLiteral("EdtT5"));
    QVERIFY(!byTarget.contains("Lblshiyang4_3"));
    QVERIFY(!byTarget.contains("Lblshiyang9_3"));
    QVERIFY(byTarget.contains("Lblshiyang13_3"));
}

// Runs a calculation for one model through to the exported PDF.
void TstRotaryReport::fillsFromTheResultPage()
{
    RotaryFormFixture fixture;
    QVERIFY(fixture.ok());
    std::unique_ptr<TFrmRotary> form = fixture.openForm(4);
    form->ImageType1Click(1);
    form->BtnSelType1_NextClick();
    // findText returns -1 for a name not in the list, which would clear the selection, so this
    // relies on the catalogue holding RTA30.
    form->Cbpinfan->setCurrentIndex(form->Cbpinfan->findText(QStringLiteral("RTA30")));
    // An acceleration beyond the model's 10000 deg/s2: row 3 is NG.
    form->wa.combo->setEditText(QStringLiteral("15000"));
    // A result that is NG still counts as a result, so the step must succeed.
    QVERIFY(form->BtnNextClick());

    TFrmRotaryReport report;
    report.setSourceForm(form.get());
    report.FillReport(nullptr);
    QCOMPARE(report.text("Lblpinfan2_2"), QStringLiteral("RTA30-A"));
    // The unit as the language names it, as on the conditions (the catalogue's symbol was shown).
    QCOMPARE(report.text("Lbldanwei1"), QStringLiteral("kg·m²"));
    QCOMPARE(report.text("Lbldanwei3"), QStringLiteral("deg/s²"));
    // 15000 / 10000 is 150.0%, above the limit, hence NG in the same row.
    QCOMPARE(report.text("Lblbilv3"), QStringLiteral("150.0%"));
    QCOMPARE(report.text("BtnShuoming3"), QStringLiteral("NG"));
    QCOMPARE(report.text("EdtLC_in"), QStringLiteral("-"));
    // The array counts from 0 and the element names from 1, so index 4 belongs to EdtT5.
    QCOMPARE(report.text("EdtT5"), form->EdtT[4]->text());
    QVERIFY(!report.text("Lblshiyang1_1").isEmpty());
    // Texts are applied at creation: an export that never previewed still has its captions.
    QVERIFY(!report.text("QRLabel6").isEmpty());
    const QImage page = report.RenderImage(1.0);
    QVERIFY(!page.isNull());
    // The page image is saved only when this variable names a folder; the test's outcome does not
    // depend on it.
    const QString shots = qEnvironmentVariable("KOVA_SCREENSHOT_DIR");
    if (!shots.isEmpty()) {
        QDir().mkpath(shots);
        page.save(QDir(shots).filePath(QStringLiteral("FrmRotaryReport.png")));
    }
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("rotary.pdf"));
    QVERIFY(report.ExportPdf(pdf).ok);
    QVERIFY(QFileInfo(pdf).size() > 1000);
    // The export must not leave its temporary bitmap beside the PDF.
    QVERIFY(!QFileInfo::exists(QDir(dir.path()).filePath("Tmp.bmp")));
}

// A source without any of the named controls must give empty texts, and the page must still
// render.
void TstRotaryReport::missingControlsPrintEmpty()
{
    QWidget empty;
    TFrmRotaryReport report;
    report.setSourceForm(&empty);
    report.FillReport(nullptr);
    QCOMPARE(report.text("Lblrulizhi1"), QString());
    QVERIFY(!report.RenderImage(0.5).isNull());
}

void TstRotaryReport::headingAndMarksFollowTheMode_data()
{
    QTest::addColumn<int>("toolType");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<bool>("marks");
    // The report printed "Selection result" over a calculation, and a selection's table had an
    // empty sixth column.
    QTest::newRow("selection") << 1 << "Selection result" << false;
    QTest::newRow("calculation") << 4 << "Calculation result" << true;
}

void TstRotaryReport::headingAndMarksFollowTheMode()
{
    QFETCH(int, toolType);
    QFETCH(QString, heading);
    QFETCH(bool, marks);
    RotaryFormFixture fixture;
    QVERIFY(fixture.ok());
    std::unique_ptr<TFrmRotary> form = fixture.openForm(toolType);
    form->ImageType1Click(1);
    form->BtnSelType1_NextClick();
    // Only a calculation starts from a chosen model; a selection goes on without one.
    if (toolType == 4)
        form->Cbpinfan->setCurrentIndex(form->Cbpinfan->findText(QStringLiteral("RTA30")));
    QVERIFY(form->BtnNextClick());

    TFrmRotaryReport report;
    report.setSourceForm(form.get());
    report.FillReport(nullptr);
    // Visibility and positions are read from the page after Prepare, as the mode changes the
    // layout as well as the texts.
    report.Prepare();
    QCOMPARE(report.text("QRLabResult"), heading);
    const report::ReportPage &page = report.page();
    QCOMPARE(page.find(QStringLiteral("BtnShuoming"))->visible, marks);
    QCOMPARE(page.find(QStringLiteral("BtnShuoming1"))->visible, marks);
    // The table keeps its width: the last shown column ends at the table's right rule.
    const report::Element *last = page.find(marks ? QStringLiteral("BtnShuoming1")
                                                  : QStringLiteral("Lblbilv1"));
    // Without the marks the ratio column is the last one and has to reach the same right edge,
    // between 410 and 416, that the mark column reaches otherwise.
    QVERIFY(last->rect.right() > 410 && last->rect.right() <= 416);
    const QString csv = QString::fromUtf8(report::pagesToCsv(report.pages()));
    // The line break right after the heading shows that no other cell follows it on its CSV line.
    QVERIFY(csv.contains(heading + QStringLiteral("\r\n")));
}

KOVA_REGISTER_TEST(TstRotaryReport);
#include "tst_RotaryReport.moc"
