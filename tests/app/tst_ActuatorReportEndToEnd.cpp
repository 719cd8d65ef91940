// The actuator report of a real model check: the rows the tool writes, the copy made at each
// output, the print dialog from the result page, and the PDF laid out as the preview shows it.
#include "Globals.h"
#include "MessageService.h"
#include "RunningProgram.h"
#include "ScreenGrab.h"
#include "TBaseClass.h"
#include "TXMLLan.h"
#include "ReportPreview.h"
#include "DrawingRaster.h"
#include "ReportSheetWriter.h"
#include "SheetView.h"
#include "TestRegistry.h"
#include "UserInput.h"
#include "mainwindow/TFrmMainShell.h"

#include "CandidatePage.h"
#include "ConditionPage.h"
#include "ConditionSummaryPanel.h"
#include "LoadRateTableWidget.h"
#include "ResultInputsPanel.h"
#include "ResultPage.h"
#include "ResultPartsPanel.h"
#include "TFrmActuator.h"
#include "TFrmActuatorReport.h"
#include "TFrmElectricActuator.h"
#include "TFrmPrint.h"
#include "TypeSelectionPages.h"
#include "widgets/PictureButton.h"
#include "skin/TSkinButton.h"
#include "units/TSpeedButtonEx.h"
#include "widgets/CaptionPanel.h"
#include "widgets/StringGrid.h"

#include <QComboBox>
#include <QDir>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QToolButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using actuator::forms::ConditionInput;

// Runs a model check in the started program and compares the report it fills with the controls of
// the result page. Each test begins with checkModel, which leaves the tool on its result page and
// the global FrmActuatorReport filled with input rows. Some tests then read or refill those rows,
// while others add the print dialog's texts and follow the report into the preview, a PDF or a
// sheet. Since a new check replaces the report object, a reference to it is good just until the
// next check. The image helpers compare pages by where their dark pixels lie.
class TstActuatorReportEndToEnd : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void inputRowsOfTheCheck();
    void inputRowsKeepAPanelThePageLeavesOut();
    void everySummaryPanelFillsItsRows();
    void printDialogFillsTheReport();
    void pdfShowsThePreviewPage();
    void eachCheckReplacesTheReport();
    void inputRowsReadAtEachCheck();
    void sheetHoldsTheReportRows();

private:
    // Returns the tool on its result page, or null when the tool did not open or the check was
    // refused, so callers verify the pointer before using it.
    TFrmActuator *checkModel();

    RunningProgram m_program;
    TFrmMainShell *m_shell = nullptr;
};

namespace {

using kovatest::click;
using kovatest::onNextModal;
using kovatest::typeCondition;

// The dark pixels per row (vertical) or per column of a page image.
QList<double> inkProfile(const QImage &page, Qt::Orientation along)
{
    // One byte per pixel, so a scan line can be read directly as brightness values.
    const QImage gray = page.convertToFormat(QImage::Format_Grayscale8);
    // Vertical gives one entry per pixel row, horizontal one per pixel column.
    const int n = along == Qt::Vertical ? gray.height() : gray.width();
    QList<double> profile(n, 0.0);
    for (int y = 0; y < gray.height(); ++y) {
        const uchar *line = gray.constScanLine(y);
        for (int x = 0; x < gray.width(); ++x) {
            // Darker than mid-grey counts as ink: 127 does, 128 does not. Faint antialiased edges
            // therefore add nothing.
            if (line[x] < 128)
                profile[along == Qt::Vertical ? y : x] += 1.0;
        }
    }
    return profile;
}

// A running mean over 7 pixels: two renderers may place a rule one pixel apart.
QList<double> smoothed(const QList<double> &profile)
{
    QList<double> out(profile.size(), 0.0);
    for (qsizetype i = 0; i < profile.size(); ++i) {
        // The window reaches three pixels to each side and is cut at the ends, while the divisor
        // stays 7. For a constant profile of 7 the middle gives 7 and the first entry, with four
        // values in its window, gives 4. Both pages are treated alike, so the comparison is not
        // disturbed.
        for (qsizetype j = std::max<qsizetype>(0, i - 3);
             j <= std::min<qsizetype>(profile.size() - 1, i + 3); ++j)
            out[i] += profile[j] / 7.0;
    }
    return out;
}

// Pearson's correlation of the two smoothed profiles: 1 for the same shape, around 0 for unrelated
// ones. It ignores overall darkness, so a renderer drawing heavier strokes throughout still
// matches. A blank page has no variance and gives 0/0, a NaN, which fails the callers' comparison
// with 0.9.
double correlation(const QList<double> &rawA, const QList<double> &rawB)
{
    const QList<double> a = smoothed(rawA);
    const QList<double> b = smoothed(rawB);
    // The two pages may differ by a pixel in size, so just the common length is compared.
    const int n = int(std::min(a.size(), b.size()));
    double ma = 0, mb = 0;
    for (int i = 0; i < n; ++i) {
        ma += a[i];
        mb += b[i];
    }
    ma /= n;
    mb /= n;
    // With smoothed profiles 1, 2, 3 and 2, 4, 6 the means are 2 and 4, sab is 4, saa 2 and sbb 8,
    // so the result is 4 / sqrt(16) = 1.
    double sab = 0, saa = 0, sbb = 0;
    for (int i = 0; i < n; ++i) {
        sab += (a[i] - ma) * (b[i] - mb);
        saa += (a[i] - ma) * (a[i] - ma);
        sbb += (b[i] - mb) * (b[i] - mb);
    }
    return sab / std::sqrt(saa * sbb);
}

// Stops at the first dark pixel. A null image has no rows and so counts as having no ink.
bool hasInk(const QImage &image)
{
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    for (int y = 0; y < gray.height(); ++y) {
        const uchar *line = gray.constScanLine(y);
        for (int x = 0; x < gray.width(); ++x) {
            if (line[x] < 128)
                return true;
        }
    }
    return false;
}

} // namespace

void TstActuatorReportEndToEnd::init()
{
    QVERIFY(m_program.start());
    m_shell = m_program.shell;
}

void TstActuatorReportEndToEnd::cleanup()
{
    m_program.stop();
    m_shell = nullptr;
}

// Calculation mode, type 1, a model that passes every check.
TFrmActuator *TstActuatorReportEndToEnd::checkModel()
{
    TFrmActuator *form = m_program.openActuatorTypeOne(3);
    if (!form)
        return nullptr;
    actuator::forms::ConditionPage &input = *form->inputPage;
    typeCondition(input.combo(ConditionInput::Stroke), QStringLiteral("100"));
    typeCondition(input.combo(ConditionInput::Temperature), QStringLiteral("25"));
    // Chosen after the conditions are typed, because the model list follows them.
    RunningProgram::chooseModel(form, QStringLiteral("RUX32R-L16-M0-100"));
    // Messages from the preparation are dropped, so a later test for an empty list speaks of the
    // check and what follows it.
    m_program.messages->recorder().requests.clear();
    click(input.BtnInputValue_Next);
    // A refused check stays on the condition page; null then stops the test at its first QVERIFY.
    if (form->currentPage() != int(TFrmActuator::SelResult))
        return nullptr;
    return form;
}

void TstActuatorReportEndToEnd::inputRowsOfTheCheck()
{
    TFrmActuator *form = checkModel();
    QVERIFY(form);
    // The report exists as soon as the check is done, before anyone asks for a print.
    QVERIFY(FrmActuatorReport);
    TFrmActuatorReport &report = *FrmActuatorReport;
    QCOMPARE(report.sourceForm(), form);
    const ConditionSummaryPanel &summary = *form->resultPage->summary;
    // Use first, then the stroke panel's two rows, and the motor type last.
    QCOMPARE(report.text(QStringLiteral("QRLabel1_1")), summary.Application_in.caption->text());
    QCOMPARE(report.text(QStringLiteral("QRLabel1_2")), summary.Application_in.field->text());
    // The use is plain text, so its unit cell stays empty.
    QVERIFY(report.text(QStringLiteral("QRLabel1_3")).isEmpty());
    // Report rows count from 1 and RowIndex is the next free one, so 0 can stand for not found.
    int stroke = 0;
    for (int n = 1; n < report.RowIndex; ++n) {
        if (report.text(QStringLiteral("QRLabel%1_1").arg(n)) == summary.Stroke_in.caption->text())
            stroke = n;
    }
    QVERIFY(stroke > 0);
    QCOMPARE(report.text(QStringLiteral("QRLabel%1_2").arg(stroke)).toDouble(), 100.0);
    QCOMPARE(report.text(QStringLiteral("QRLabel%1_3").arg(stroke)),
             summary.Stroke_in.unit->text());
    // The stroke panel holds two values, so the temperature takes the row right after the stroke.
    QCOMPARE(report.text(QStringLiteral("QRLabel%1_1").arg(stroke + 1)),
             summary.Temperature_in.caption->text());
    const int last = report.RowIndex - 1;
    QCOMPARE(report.text(QStringLiteral("QRLabel%1_2").arg(last)), MotorTypeNames[0]);
    // The row at RowIndex has not been written; a text there would be a leftover or a miscounted
    // row.
    QVERIFY(report.text(QStringLiteral("QRLabel%1_1").arg(report.RowIndex)).isEmpty());
    QVERIFY(form->resultPage->SkbPrint->isEnabled());
}

// The report repeats the conditions of the type and use, not what the result page shows: a
// value the condition page does not ask for leaves the page's summary but stays in the report.
void TstActuatorReportEndToEnd::inputRowsKeepAPanelThePageLeavesOut()
{
    TFrmActuator *form = checkModel();
    QVERIFY(form);
    QFrame *massRow = form->inputPage->rowPanel(actuator::InputRow::M);
    // The row must be shown at first, otherwise hiding it would prove nothing.
    QVERIFY(massRow && !massRow->isHidden());
    massRow->hide();
    // Repeats the check with the row hidden, which rebuilds both the page's summary and the
    // report.
    form->SBCalculateClick();
    const ConditionSummaryPanel &summary = *form->resultPage->summary;
    QVERIFY(summary.panel(actuator::SummaryPanel::M)->isHidden());
    // Fetched after the repeated check, because that check puts a new report in the global.
    TFrmActuatorReport &report = *FrmActuatorReport;
    QStringList captions;
    for (int n = 1; n < report.RowIndex; ++n)
        captions << report.text(QStringLiteral("QRLabel%1_1").arg(n));
    QVERIFY2(captions.contains(summary.m_in.caption->text()), qPrintable(captions.join(u'|')));
    // The list counts from 0, so report row n is entry n - 1. The neighbours are checked too: the
    // mass has to stand in its usual place between temperature and speed, not at the end. value()
    // gives an empty text outside the list, which fails the comparison instead of crashing.
    const qsizetype mass = captions.indexOf(summary.m_in.caption->text());
    QCOMPARE(captions.value(mass - 1), summary.Temperature_in.caption->text());
    QCOMPARE(captions.value(mass + 1), summary.V_in.caption->text());
}

// Each of the 19 summary panels of the real result page, by its own name and controls: the
// rows it adds, with caption, value and unit as the page shows them; all of them once fill the
// 23 rows exactly.
void TstActuatorReportEndToEnd::everySummaryPanelFillsItsRows()
{
    TFrmActuator *form = checkModel();
    QVERIFY(form);
    using P = actuator::SummaryPanel;
    using Value = ConditionSummaryPanel::Value;
    ConditionSummaryPanel &s = *form->resultPage->summary;
    // The values of a panel are listed in the order of their report rows, as the loop below
    // matches them by position.
    const QList<std::pair<P, QList<const Value *>>> panels{
        {P::Use, {&s.Application_in}},
        {P::Guide, {&s.Guide_in}},
        {P::Mounting, {&s.Mounting_in}},
        {P::Stroke, {&s.Stroke_in, &s.Temperature_in}},
        {P::M, {&s.m_in}},
        {P::V, {&s.V_in}},
        {P::A1A2, {&s.a1_in, &s.a2_in}},
        {P::F, {&s.F_in}},
        {P::PushSpeed, {&s.yadangsudu_in}},
        {P::Jig, {&s.m_jig_in}},
        {P::Ratio, {&s.ratio_in}},
        {P::L, {&s.L_in}},
        {P::Lxyz, {&s.Lx_in, &s.Ly_in, &s.Lz_in}},
        {P::Eccentric, {&s.pianxinjuli_in}},
        {P::L1, {&s.L1_in}},
        {P::ObjectMass, {&s.bansongwuzhiliang_in}},
        {P::TransferSpeed, {&s.bansongsudu_in}},
        {P::Voltage, {&s.Voltage_in}},
        {P::Motor, {&s.Motor_type_in}},
    };
    // A summary panel added to the enumeration without an entry here fails at this count.
    QCOMPARE(int(panels.size()), actuator::summaryPanelCount);
    // Texts without a unit; the voltage reads as one text ("DC24V").
    const QList<P> textOnly{P::Use, P::Guide, P::Mounting, P::Voltage, P::Motor};
    TFrmActuatorReport &report = *FrmActuatorReport;
    // Drops the rows of the check, so that the panels are added from row 1 and fit exactly.
    report.ClearInputRows();
    for (const auto &[p, values] : panels) {
        // The stroke panel is the fourth and starts at row 4; its two values take rows 4 and 5 and
        // move RowIndex to 6.
        const int first = report.RowIndex;
        report.AddInputRow(s.panel(p));
        QCOMPARE(report.RowIndex, first + int(values.size()));
        for (int i = 0; i < values.size(); ++i) {
            const Value &v = *values.at(i);
            const QString n = QString::number(first + i);
            // Two empty captions would compare as equal, so the page's caption must have a text
            // first.
            QVERIFY2(!v.caption->text().isEmpty(), qPrintable(actuator::summaryPanelName(p)));
            QCOMPARE(report.text(QStringLiteral("QRLabel%1_1").arg(n)), v.caption->text());
            QCOMPARE(report.text(QStringLiteral("QRLabel%1_2").arg(n)), v.field->text());
            const bool withUnit = !textOnly.contains(p);
            // The unit control is read just for panels that have a unit; for the text panels the
            // report cell is expected to be empty.
            const QString unit = withUnit ? v.unit->text() : QString();
            QVERIFY2(!withUnit || !unit.isEmpty(), qPrintable(v.caption->text()));
            QCOMPARE(report.text(QStringLiteral("QRLabel%1_3").arg(n)), unit);
        }
    }
    // RowIndex points behind the last row: 1 + 23 = 24 when every row is used.
    QCOMPARE(report.RowIndex, TFrmActuatorReport::kInputRows + 1);
}

void TstActuatorReportEndToEnd::printDialogFillsTheReport()
{
    TFrmActuator *form = checkModel();
    QVERIFY(form);
    bool previewed = false;
    // The handler is set up before the click below, because the modal dialog holds that click
    // until it is closed.
    onNextModal<TFrmPrint>([&](TFrmPrint *dialog) {
        // Spaces at the ends and angle brackets show whether the caption is trimmed or taken as
        // markup on its way to the report.
        dialog->EdtCaption->setText(QStringLiteral(" Line 3 <feeder> "));
        dialog->EdtUser->setText(QStringLiteral("A. Engineer"));
        dialog->MemBeizhu->setPlainText(QStringLiteral("Checked for the new line.\nSpare: none."));
        // Registered inside the first handler and before the save click, so that the next modal
        // window it catches is the preview.
        onNextModal<report::ReportPreview>([&](report::ReportPreview *preview) {
            previewed = true;
            QCOMPARE(preview->sheets()->zoom(), 1.0);
            QCOMPARE(preview->sheets()->pageCount(), 1);
            // The preview gets its final size through the event loop, so the width is polled
            // rather than read once.
            QTRY_VERIFY(preview->width() > 1000);
            kovatest::grabForm(preview, QStringLiteral("e2e_actuator_report_preview"));
        });
        dialog->tbnSaveClick();
        // Closing the preview must return to the print dialog, not close both.
        QVERIFY(dialog->isVisible());
        // Ends the modal loop; without it the click on SkbPrint would not return.
        dialog->btnclose->click();
    });
    click(form->resultPage->SkbPrint);
    // A handler that never ran would have checked nothing, and a QVERIFY failing inside it leaves
    // just the handler, so the flag is tested out here.
    QVERIFY(previewed);
    QVERIFY(!FrmPrint); // the actuator tool deletes the dialog after use

    TFrmActuatorReport &report = *FrmActuatorReport;
    actuator::forms::ResultPage &result = *form->resultPage;
    // Header as typed, the result heading and part numbers as the page shows them.
    QCOMPARE(report.text(QStringLiteral("QRCaption")), QStringLiteral(" Line 3 <feeder> "));
    QCOMPARE(report.text(QStringLiteral("QRLblCaption")), QStringLiteral("Title"));
    QCOMPARE(report.text(QStringLiteral("QRDate")),
             QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    QCOMPARE(report.text(QStringLiteral("QRLabResult")), result.panChrst->caption());
    QCOMPARE(report.text(QStringLiteral("Lblpinfan2_2")), result.parts->Edtpinfan2->text());
    QCOMPARE(report.text(QStringLiteral("QRLabel2")), result.parts->RetPower_rated->text());
    QCOMPARE(report.text(QStringLiteral("QRLabel20")), result.parts->RetFeed_screw_lead->text());
    QCOMPARE(report.text(QStringLiteral("QRLabel21")), QStringLiteral("mm"));
    QCOMPARE(report.text(QStringLiteral("QRLabel16")), QStringLiteral("Remarks: "));
    QCOMPARE(report.text(QStringLiteral("QRMemo1")),
             QStringLiteral("Checked for the new line.\nSpare: none."));
    QCOMPARE(report.text(QStringLiteral("QRVersion")),
             QStringLiteral("Version: ") + BaseClass->Version);
    QCOMPARE(report.text(QStringLiteral("QRLabel6")), QStringLiteral("KOVA"));
    // Times: the positioning check shows no pushing row, so report row 5 stays empty.
    QCOMPARE(report.text(QStringLiteral("EdtT4")), result.inputs->RetT4->text());
    QVERIFY(report.text(QStringLiteral("LblT5")).isEmpty());
    // Load-rate rows in their number order, the judgement marks with them.
    const LoadRateTableWidget &rates = *result.loadRates;
    QCOMPARE(report.text(QStringLiteral("Lblmingcheng1")), rates.row(1).LblName->text());
    QCOMPARE(report.text(QStringLiteral("Lblrulizhi4")), rates.row(4).RetValue->text());
    QCOMPARE(report.text(QStringLiteral("BtnShuoming1")), rates.row(1).SBShuoming->text());
    // The chart is drawn for its box at print resolution, never through a file.
    const report::Element *chart = report.page().find(QStringLiteral("QRImg"));
    QVERIFY(chart);
    // The drawing has to be as large as its box, or the chart would be scaled or cut on the page.
    QCOMPARE(chart->drawing.boundingRect().size(), TFrmActuatorReport::kChartSize.toSize());
    QVERIFY(chart->image.isNull());
    // An empty drawing could still have the right size, so it is rasterised and searched for dark
    // pixels.
    QVERIFY(hasInk(report::rasteriseDrawing(chart->drawing, 4.0)));
    QVERIFY(!QFile::exists(ProgramPath + QStringLiteral("Tmp.bmp")));
    QVERIFY(m_program.messages->recorder().requests.isEmpty());
}

void TstActuatorReportEndToEnd::pdfShowsThePreviewPage()
{
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    // The comparison needs an outside converter; where it is missing the test is skipped, not
    // failed.
    if (pdftoppm.isEmpty())
        QSKIP("pdftoppm (poppler-utils) is not installed: run tools/install-deps");
    TFrmActuator *form = checkModel();
    QVERIFY(form);
    // The test owns the dialog and also sets it in the global, as the tool would have it while
    // printing. It is shown without a modal loop, so the test goes straight on.
    auto dialog = std::make_unique<TFrmPrint>();
    FrmPrint = dialog.get();
    dialog->show();
    dialog->EdtCaption->setText(QStringLiteral("Line 3 feeder"));
    dialog->EdtUser->setText(QStringLiteral("A. Engineer"));
    dialog->MemBeizhu->setPlainText(QStringLiteral("Checked for the new line."));
    TFrmActuatorReport &report = *FrmActuatorReport;
    // Fills the report from the dialog's fields by direct calls; Prepare comes last, and export
    // and rendering follow it.
    report.ApplyTexts();
    report.FillForPrint(*dialog);
    report.Prepare();

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    const report::OutputResult written = report.ExportPdf(pdf);
    QVERIFY(written.ok);
    QProcess convert;
    // At 96 dots per inch an A4 page is 210 / 25.4 * 96 = 794 by 297 / 25.4 * 96 = 1123 pixels.
    // The option -singlefile keeps the page number out of the name, so the result is page.png.
    convert.start(pdftoppm, {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"),
                             QStringLiteral("-singlefile"), pdf, dir.filePath(QStringLiteral("page"))});
    // Also false when the converter could not be started, so the exit code below belongs to a
    // finished run.
    QVERIFY(convert.waitForFinished(60000));
    QCOMPARE(convert.exitCode(), 0);
    const QImage fromPdf(dir.filePath(QStringLiteral("page.png")));
    QVERIFY(!fromPdf.isNull());
    // One pixel is allowed for rounding, as the exact A4 sizes are 793.7 and 1122.5.
    QVERIFY(qAbs(fromPdf.width() - 794) <= 1);
    QVERIFY(qAbs(fromPdf.height() - 1123) <= 1);
    // Scale 1.0 has to give the same pixel grid as the converted PDF, since the profiles are
    // compared index by index.
    const QImage preview = report.RenderImage(1.0);
    const QString shots = qEnvironmentVariable("KOVA_SCREENSHOT_DIR");
    // Pictures are kept just when a directory is named in the environment; the HTML export is then
    // tried as well and must succeed.
    if (!shots.isEmpty()) {
        QDir().mkpath(shots);
        fromPdf.save(shots + QStringLiteral("/e2e_actuator_report_pdf.png"));
        preview.save(shots + QStringLiteral("/e2e_actuator_report_page.png"));
        report.RenderImage(2.0).save(shots + QStringLiteral("/e2e_actuator_report_page_2x.png"));
        QVERIFY(report.ExportHtml(report::htmlExportPaths(shots, QStringLiteral("e2e_actuator_report_html"),
                                                          QStringLiteral("report")))
                    .ok);
    }
    // Same boxes, rules and text lines in the same places: the ink per row and per column of
    // the two pages follows the same curve (antialiasing of two renderers differs slightly).
    const double rows = correlation(inkProfile(preview, Qt::Vertical),
                                    inkProfile(fromPdf, Qt::Vertical));
    const double columns = correlation(inkProfile(preview, Qt::Horizontal),
                                       inkProfile(fromPdf, Qt::Horizontal));
    // Rows and columns are judged apart: a shift down the page spoils the first value, a shift to
    // the side the second.
    QVERIFY2(rows > 0.9, qPrintable(QString::number(rows)));
    QVERIFY2(columns > 0.9, qPrintable(QString::number(columns)));
    // Cleared while the dialog still exists, before its owner destroys it at the end of the test.
    FrmPrint = nullptr;
}

void TstActuatorReportEndToEnd::eachCheckReplacesTheReport()
{
    TFrmActuator *form = checkModel();
    QVERIFY(form);
    // A QPointer turns null when its object is deleted, which is how the test sees that the old
    // report is gone.
    QPointer<TFrmActuatorReport> before = FrmActuatorReport;
    // Copied now, because the old report cannot be asked once it has been replaced.
    const QString firstRow = before->text(QStringLiteral("QRLabel1_2"));
    const int rows = before->RowIndex;
    form->FillReportInputRows();
    QVERIFY(!before); // the replaced report is gone, not kept until the end
    QVERIFY(FrmActuatorReport);
    QCOMPARE(FrmActuatorReport->RowIndex, rows);
    QCOMPARE(FrmActuatorReport->text(QStringLiteral("QRLabel1_2")), firstRow);
}

// The report's input rows are read from the summary's controls at every check: a text changed
// since the last check, or another control put in the place of one under its name, is what
// the next check's report shows.
void TstActuatorReportEndToEnd::inputRowsReadAtEachCheck()
{
    TFrmActuator *form = checkModel();
    QVERIFY(form);
    ConditionSummaryPanel &summary = *form->resultPage->summary;
    const QString caption = summary.Stroke_in.caption->text();
    // Looks the report up through the global at each call, since every check in this test replaces
    // it.
    const auto strokeValue = [&caption] {
        const TFrmActuatorReport &report = *FrmActuatorReport;
        for (int n = 1; n < report.RowIndex; ++n) {
            if (report.text(QStringLiteral("QRLabel%1_1").arg(n)) == caption)
                return report.text(QStringLiteral("QRLabel%1_2").arg(n));
        }
        // This text appears in the failure message; as a number it reads 0, so the comparison with
        // 100 fails too.
        return QStringLiteral("no stroke row");
    };
    QCOMPARE(strokeValue().toDouble(), 100.0);

    // The condition page still holds 100, so a report showing 123 must have read the summary's
    // control.
    summary.Stroke_in.field->setText(QStringLiteral("123"));
    form->SBCalculateClick();
    QCOMPARE(strokeValue(), QStringLiteral("123"));

    QLineEdit *replaced = summary.Stroke_in.field;
    auto *replacement = new QLineEdit(replaced->parentWidget());
    // The new field takes over parent and object name, so a lookup by either way finds it.
    replacement->setObjectName(replaced->objectName());
    replacement->setText(QStringLiteral("456"));
    // The summary is pointed to the new field before the old one is deleted, so it holds no
    // dangling pointer during the next check.
    summary.Stroke_in.field = replacement;
    delete replaced;
    form->SBCalculateClick();
    QCOMPARE(strokeValue(), QStringLiteral("456"));
}

// The spreadsheet save of the preview keeps an input row of the report together: caption,
// value and unit in adjacent cells, as printed.
void TstActuatorReportEndToEnd::sheetHoldsTheReportRows()
{
    TFrmActuator *form = checkModel();
    QVERIFY(form);
    // The dialog is not shown and its fields stay as they are, because the input rows do not
    // depend on them.
    auto dialog = std::make_unique<TFrmPrint>();
    FrmPrint = dialog.get();
    TFrmActuatorReport &report = *FrmActuatorReport;
    report.ApplyTexts();
    report.FillForPrint(*dialog);
    report.Prepare();
    // The sheet ends its lines with CR LF; each entry of the list is one sheet row.
    const QStringList rows =
        QString::fromUtf8(report::pagesToCsv(report.pages())).split(QStringLiteral("\r\n"));
    const ConditionSummaryPanel &summary = *form->resultPage->summary;
    int stroke = 0;
    for (int n = 1; n < report.RowIndex; ++n) {
        if (report.text(QStringLiteral("QRLabel%1_1").arg(n)) == summary.Stroke_in.caption->text())
            stroke = n;
    }
    QVERIFY(stroke > 0);
    // The three cells joined as the sheet writes them, for example a caption, 100 and mm. This
    // holds as long as none of the texts needs quoting.
    const QString strokeRow = QStringList({report.text(QStringLiteral("QRLabel%1_1").arg(stroke)),
                                           report.text(QStringLiteral("QRLabel%1_2").arg(stroke)),
                                           report.text(QStringLiteral("QRLabel%1_3").arg(stroke))})
                                  .join(QLatin1Char(','));
    // The page has two columns; a row of the sheet holds what stands side by side on paper.
    const bool found = std::any_of(rows.begin(), rows.end(), [&strokeRow](const QString &row) {
        // Commas around both sides make just whole cells match: ",100,mm," is found in
        // ",100,mm,5," but not in ",100,mm2,". They also let the three cells stand at the start,
        // in the middle or at the end of a row.
        return (QLatin1Char(',') + row + QLatin1Char(','))
            .contains(QLatin1Char(',') + strokeRow + QLatin1Char(','));
    });
    // On failure the whole sheet is printed, its rows parted by bars, to show where the cells
    // went.
    QVERIFY2(found, qPrintable(rows.join(QLatin1Char('|'))));
    FrmPrint = nullptr;
}

KOVA_REGISTER_TEST(TstActuatorReportEndToEnd);
#include "tst_ActuatorReportEndToEnd.moc"
