/*
 * Checks how an actuator report takes its texts from a form of named controls, and how it leaves
 * as chart picture, HTML, PDF and CSV. The filling tests build a FakeToolForm, hand the form or
 * one of its panels to a TFrmActuatorReport, and read the page back by element name through
 * text(). The export tests need no form: they put what they want on the report directly and look
 * at the files or lines that result. Only m_env is shared between tests; forms, reports and chart
 * views are local. Where laid-out pages are examined, Prepare() comes after the last text is set.
 */
#include "ChartPicture.h"
#include "PrintTestEnvironment.h"
#include "TFrmActuatorReport.h"
#include "TFrmRotaryReport.h"
#include "TFrmPrint.h"
#include "widgets/CaptionPanel.h"
#include "widgets/SpeedChartView.h"

#include <QDir>
#include <QFrame>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QValueAxis>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include "ReportSheetWriter.h"
#include <QToolButton>

#include <algorithm>

// A stand-in for the actuator form: named controls in its component list, made on demand.
class FakeToolForm : public QWidget, public ComponentOwner
{
public:
    // The object name and formName() give the same name, so the form answers alike whichever of
    // the two is asked.
    FakeToolForm() { setObjectName(QStringLiteral("FrmActuator")); }
    ComponentList &components() override { return m_components; }
    QString formName() const override { return QStringLiteral("FrmActuator"); }

    // Makes a control, names it, and enters it in the component list. Without a parent argument
    // the form itself becomes the parent, so Qt deletes the control with the form and callers must
    // not delete it. The list entry is separate from the parent: a control inside a panel is still
    // listed by the form.
    template<class T = QLabel>
    T *add(const QString &name, const QString &text = {}, QWidget *parent = nullptr)
    {
        auto *w = new T(parent ? parent : this);
        w->setObjectName(name);
        // The test is made at compile time because QFrame, which is also created here, has no
        // setText(). For a type not named here the text argument is dropped silently, so a new
        // text control has to be added to this condition.
        if constexpr (std::is_same_v<T, QLabel> || std::is_same_v<T, QLineEdit>
                      || std::is_same_v<T, QToolButton>)
            w->setText(text);
        m_components.add(w);
        return w;
    }

private:
    // As a member, the list is destroyed before the QWidget base deletes the child controls.
    ComponentList m_components;
};

class TstTFrmActuatorReport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void addInputRow_data();
    void addInputRow();
    void rowsPastTheLastAreDropped();
    void resultRowsCloseUp_data();
    void resultRowsCloseUp();
    void timeRows_data();
    void timeRows();
    void fillLeavesInputRowsAndTakesTexts();
    void chartDrawnForItsBox();
    void longAxisTitleSetSmallerNotCut();
    void htmlExportNamesItsPictures();
    void pdfThatCannotBeWrittenSaysSo();
    void csvHasOneLinePerRowInReadingOrder();

private:
    // Set up once in initTestCase() and kept until cleanupTestCase(), so the tests run in the same
    // environment.
    PrintTestEnvironment m_env;
};

void TstTFrmActuatorReport::initTestCase()
{
    // When this check fails Qt Test runs none of the test functions, so they can take the
    // environment for granted.
    QVERIFY(m_env.setUp());
}

void TstTFrmActuatorReport::cleanupTestCase()
{
    m_env.tearDown();
}

namespace {

// A summary panel with Lbl/Ret/SB controls for each key, texts "<key> name", "<key> value"
// and "<key> unit".
QFrame *summaryPanel(FakeToolForm &form, const QString &panelName, const QStringList &keys)
{
    auto *panel = form.add<QFrame>(panelName);
    for (const QString &key : keys) {
        // One key has its unit button under a prefix with a small b: "yadangsudu_in" gives
        // "Sbyadangsudu_in", while "V_in" gives "SBV_in". Names differ by case, so a lookup with
        // the usual prefix would not match this button.
        const QString unitPrefix = key == QLatin1String("yadangsudu_in") ? QStringLiteral("Sb")
                                                                          : QStringLiteral("SB");
        form.add(QStringLiteral("Lbl") + key, key + QStringLiteral(" name"), panel);
        form.add<QLineEdit>(QStringLiteral("Ret") + key, key + QStringLiteral(" value"), panel);
        form.add<QToolButton>(unitPrefix + key, key + QStringLiteral(" unit"), panel);
    }
    return panel;
}

// Reads the three cells of input row n as name, value and unit: n = 2 gives QRLabel2_1, QRLabel2_2
// and QRLabel2_3. The order matches the lists the tests compare with.
QStringList row(const TFrmActuatorReport &report, int n)
{
    return {report.text(QStringLiteral("QRLabel%1_1").arg(n)),
            report.text(QStringLiteral("QRLabel%1_2").arg(n)),
            report.text(QStringLiteral("QRLabel%1_3").arg(n))};
}

} // namespace

// The unit button is created for each key whatever withUnit says. A false therefore means that the
// report must leave the unit cell empty although the form has a text for it. In the last case the
// panel is unknown to the report, so no row is expected and withUnit is not looked at.
void TstTFrmActuatorReport::addInputRow_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<bool>("withUnit");

    QTest::newRow("use: one row, no unit") << "PlUse_in" << QStringList{"Application_in"} << false;
    QTest::newRow("motor type: no unit") << "PnlOtherCondition4" << QStringList{"Motor_type_in"}
                                         << false;
    QTest::newRow("stroke, then temperature")
        << "PlStroke_in" << QStringList{"Stroke_in", "Temperature_in"} << true;
    QTest::newRow("overhangs Lx, Ly, Lz")
        << "PlLxlylz_in" << QStringList{"Lx_in", "Ly_in", "Lz_in"} << true;
    QTest::newRow("acceleration, deceleration")
        << "Pla1_a2_in" << QStringList{"a1_in", "a2_in"} << true;
    QTest::newRow("pushing speed's own unit name")
        << "Plyadangsudu_in" << QStringList{"yadangsudu_in"} << true;
    QTest::newRow("panel of no other name") << "PnlSomethingElse" << QStringList{"Ms_in"} << false;
}

// Puts a known speed panel in row 1 first, so the panel under test has to continue after existing
// rows. With the three overhang keys RowIndex goes from 1 to 2 and then to 5: rows 2 to 4 are
// filled and row 5 is the next free one.
void TstTFrmActuatorReport::addInputRow()
{
    QFETCH(QString, panel);
    QFETCH(QStringList, keys);
    QFETCH(bool, withUnit);
    FakeToolForm form;
    TFrmActuatorReport report;
    report.ClearInputRows();
    report.AddInputRow(summaryPanel(form, QStringLiteral("PlV_in"), {QStringLiteral("V_in")}));
    QCOMPARE(report.RowIndex, 2);
    report.AddInputRow(summaryPanel(form, panel, keys));
    // The report's own table of panels decides which outcome is expected: a panel it lists adds
    // one row for each key, any other leaves RowIndex at 2 and the loop below runs zero times.
    const bool known = !TFrmActuatorReport::InputRowsOf(panel).isEmpty();
    QCOMPARE(report.RowIndex, known ? 2 + int(keys.size()) : 2);
    for (int i = 0; i < (known ? keys.size() : 0); ++i) {
        const QString &key = keys.at(i);
        QCOMPARE(row(report, 2 + i),
                 QStringList({key + " name", key + " value", withUnit ? key + " unit" : QString()}));
    }
    // The second panel must not have touched the row written before it.
    QCOMPARE(row(report, 1), QStringList({"V_in name", "V_in value", "V_in unit"}));
    // RowIndex names the next free row, so the row it points at has to be blank; text there would
    // mean that more was written than counted.
    QCOMPARE(row(report, report.RowIndex), QStringList({QString(), QString(), QString()}));
}

// Eight overhang panels would give 24 rows: the 24th has no place and is dropped, not written
// past the page.
void TstTFrmActuatorReport::rowsPastTheLastAreDropped()
{
    FakeToolForm form;
    QFrame *panel = summaryPanel(form, QStringLiteral("PlLxlylz_in"),
                                 {QStringLiteral("Lx_in"), QStringLiteral("Ly_in"),
                                  QStringLiteral("Lz_in")});
    TFrmActuatorReport report;
    // The same panel is added again and again: the report does not look for duplicates, it simply
    // takes the next rows. Seven rounds fill rows 1 to 21; the eighth writes Lx to row 22 and Ly
    // to row 23, and its Lz finds no row.
    for (int i = 0; i < 8; ++i)
        report.AddInputRow(panel);
    // RowIndex stops one past the last row, 24, and a dropped row does not move it further.
    QCOMPARE(report.RowIndex, 24);
    QCOMPARE(row(report, 23).value(0), QStringLiteral("Ly_in name"));
    QVERIFY(!report.page().contains(QStringLiteral("QRLabel24_1")));
    // Clearing has to do two things: set the index back to 1 and blank the old texts. With the
    // index alone, a shorter list added later would be followed by rows of the previous one.
    report.ClearInputRows();
    QCOMPARE(report.RowIndex, 1);
    QVERIFY(row(report, 23).value(0).isEmpty());
}

// Report rows are taken by the shown form rows in order, without gaps. In the first case form row
// 4 is hidden, so report row 4 shows form row 5 and report row 7 shows form row 10. In the last
// case nine rows are shown and the report has seven, so form rows 8 and 9 are left out.
void TstTFrmActuatorReport::resultRowsCloseUp_data()
{
    QTest::addColumn<QList<int>>("shown");
    QTest::addColumn<QList<int>>("expected"); // form row of each report row
    QTest::newRow("seven rows with gaps") << QList<int>{1, 2, 3, 5, 6, 7, 10}
                                          << QList<int>{1, 2, 3, 5, 6, 7, 10};
    QTest::newRow("two rows") << QList<int>{4, 12} << QList<int>{4, 12};
    QTest::newRow("more rows than the report has") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}
                                                   << QList<int>{1, 2, 3, 4, 5, 6, 7};
}

void TstTFrmActuatorReport::resultRowsCloseUp()
{
    QFETCH(QList<int>, shown);
    QFETCH(QList<int>, expected);
    FakeToolForm form;
    // Each text ends in its form row number, so a value taken from the wrong row shows up in the
    // comparison. Form row 12, for example, carries "name 12" and the mark button SBShuoming11.
    for (int n = 1; n <= 12; ++n) {
        auto *panel = form.add<QFrame>(QStringLiteral("PnlRow%1").arg(n));
        const QString k = QString::number(n);
        form.add(QStringLiteral("LblName") + k, QStringLiteral("name ") + k, panel);
        form.add<QToolButton>(QStringLiteral("SBUnit") + k, QStringLiteral("unit ") + k, panel);
        form.add<QLineEdit>(QStringLiteral("RetValue") + k, QStringLiteral("value ") + k, panel);
        form.add<QLineEdit>(QStringLiteral("RetMax") + k, QStringLiteral("max ") + k, panel);
        form.add<QLineEdit>(QStringLiteral("RetRate") + k, QStringLiteral("rate ") + k, panel);
        // The marks are numbered from 0.
        form.add<QToolButton>(QStringLiteral("SBShuoming%1").arg(n - 1),
                              QStringLiteral("mark ") + k, panel);
        // The flag is set in both directions because Qt counts a new widget as hidden until it is
        // told to show. Clearing it on a child of a form that is not shown changes the flag
        // without putting anything on the screen.
        panel->setHidden(!shown.contains(n));
    }
    TFrmActuatorReport report;
    report.setSourceForm(&form);
    // The form is not on screen: a row's own flag decides, not whether it is visible.
    QVERIFY(!form.isVisible());
    report.FillReport();
    for (int k = 1; k <= TFrmActuatorReport::kResultRows; ++k) {
        const QString r = QString::number(k);
        // Report rows after the last shown form row must stay blank. For the case {4, 12} this
        // covers rows 3 to 7; rows 1 and 2 go on to the comparisons below.
        if (k > expected.size()) {
            QVERIFY(report.text(QStringLiteral("Lblmingcheng") + r).isEmpty());
            QVERIFY(report.text(QStringLiteral("BtnShuoming") + r).isEmpty());
            continue;
        }
        const QString n = QString::number(expected.at(k - 1));
        QCOMPARE(report.text(QStringLiteral("Lblmingcheng") + r), QStringLiteral("name ") + n);
        QCOMPARE(report.text(QStringLiteral("Lbldanwei") + r), QStringLiteral("unit ") + n);
        QCOMPARE(report.text(QStringLiteral("Lblrulizhi") + r), QStringLiteral("value ") + n);
        QCOMPARE(report.text(QStringLiteral("Lblrongxuzhi") + r), QStringLiteral("max ") + n);
        QCOMPARE(report.text(QStringLiteral("Lblbilv") + r), QStringLiteral("rate ") + n);
        QCOMPARE(report.text(QStringLiteral("BtnShuoming") + r), QStringLiteral("mark ") + n);
    }
}

// The list is read by report row: its fourth number names the form time row whose texts stand in
// report row 4. With T5 shown the last two change places, and with T5 hidden nothing fills row 5.
void TstTFrmActuatorReport::timeRows_data()
{
    QTest::addColumn<bool>("t5Shown");
    QTest::addColumn<QList<int>>("sources"); // form time row of report rows 1..5, 0 = empty
    QTest::newRow("positioning: row 5 empty") << false << QList<int>{1, 2, 3, 4, 0};
    QTest::newRow("pushing: T5 above T4") << true << QList<int>{1, 2, 3, 5, 4};
}

void TstTFrmActuatorReport::timeRows()
{
    QFETCH(bool, t5Shown);
    QFETCH(QList<int>, sources);
    FakeToolForm form;
    // The hidden flag of this panel alone tells the two cases apart. The T5 controls below exist
    // in both, with texts, and are children of the form and not of the panel, so an empty row 5
    // must come from the flag.
    form.add<QFrame>(QStringLiteral("PnlT5"))->setHidden(!t5Shown);
    for (int n = 1; n <= 5; ++n) {
        const QString k = QString::number(n);
        form.add(QStringLiteral("LblT") + k, QStringLiteral("time ") + k);
        form.add<QLineEdit>(QStringLiteral("RetT") + k, k + QStringLiteral(".5"));
        form.add<QToolButton>(QStringLiteral("SBT") + k, QStringLiteral("s"));
    }
    TFrmActuatorReport report;
    report.setSourceForm(&form);
    report.FillReport();
    for (int row = 1; row <= 5; ++row) {
        // Checks the mapping by itself before the texts that depend on it. For row 4 with T5 shown
        // the source is 5, so the cells must read "time 5", "5.5" and "s"; a source of 0 stands
        // for three empty cells.
        QCOMPARE(TFrmActuatorReport::TimeRowSource(row, t5Shown), sources.at(row - 1));
        const QString r = QString::number(row);
        const int from = sources.at(row - 1);
        QCOMPARE(report.text(QStringLiteral("LblT") + r),
                 from ? QStringLiteral("time %1").arg(from) : QString());
        QCOMPARE(report.text(QStringLiteral("EdtT") + r),
                 from ? QStringLiteral("%1.5").arg(from) : QString());
        QCOMPARE(report.text(QStringLiteral("BtnT") + r), from ? QStringLiteral("s") : QString());
    }
}

void TstTFrmActuatorReport::fillLeavesInputRowsAndTakesTexts()
{
    FakeToolForm form;
    QFrame *use = summaryPanel(form, QStringLiteral("PlUse_in"), {QStringLiteral("Application_in")});
    // Made by hand because add() sets no text on a CaptionPanel: its text goes in through
    // setCaption(). It then has to be entered in the component list here, which add() does for the
    // other controls.
    auto *heading = new CaptionPanel(&form);
    heading->setObjectName(QStringLiteral("PnlInputValue"));
    heading->setCaption(QStringLiteral("Input conditions"));
    form.components().add(heading);
    // The form splits these captions over two labels and the report joins the halves with one
    // space. The second pair has an empty lower half, and the result must be "Stand-by power" with
    // no space left at its end.
    form.add(QStringLiteral("LblPower_instantaneous1"), QStringLiteral("Maximum instantaneous"));
    form.add(QStringLiteral("LblPower_instantaneous2"), QStringLiteral("power"));
    form.add(QStringLiteral("LblPower_stand_by1"), QStringLiteral("Stand-by power"));
    form.add(QStringLiteral("LblPower_stand_by2"), QString());
    TFrmPrint dialog;
    // The dialog empties its fields when it is shown, so the texts have to be typed after this
    // call or they would be lost.
    dialog.show();
    dialog.EdtCaption->setText(QStringLiteral("  as typed "));
    dialog.MemBeizhu->setPlainText(QStringLiteral("line one\nline two"));
    TFrmActuatorReport report;
    report.setSourceForm(&form);
    report.ClearInputRows();
    report.AddInputRow(use);
    // The input rows are added before the report is filled for printing, and filling must neither
    // clear nor repeat them. The second round stands for the user printing again: RowIndex is
    // still 2 and row 1 still holds its name.
    for (int round = 0; round < 2; ++round) {
        report.ApplyTexts();
        report.FillForPrint(dialog);
        QCOMPARE(row(report, 1).value(0), QStringLiteral("Application_in name"));
        QCOMPARE(report.RowIndex, 2);
    }
    // The title is taken over with its outer spaces; nothing trims it on this way into the report.
    QCOMPARE(report.text(QStringLiteral("QRCaption")), QStringLiteral("  as typed "));
    QCOMPARE(report.text(QStringLiteral("QRLblCaption")), QStringLiteral("Title"));
    QCOMPARE(report.text(QStringLiteral("QRLabel16")), QStringLiteral("Remarks: "));
    QCOMPARE(report.text(QStringLiteral("QRMemo1")), QStringLiteral("line one\nline two"));
    QCOMPARE(report.text(QStringLiteral("QRLabel8")), QStringLiteral("Input conditions"));
    QCOMPARE(report.text(QStringLiteral("QRLabel12")), QStringLiteral("Maximum instantaneous power"));
    QCOMPARE(report.text(QStringLiteral("QRLabel4")), QStringLiteral("Stand-by power"));
    // The report's own captions come from the language file.
    QCOMPARE(report.text(QStringLiteral("QRLabel6")), QStringLiteral("KOVA"));
    QCOMPARE(report.text(QStringLiteral("BtnShuoming")), QStringLiteral("Judgement"));
    QCOMPARE(report.text(QStringLiteral("QRVersion")), QStringLiteral("Version: 1.0.0"));
    // The lines of the memo are known only after the layout, so laidLines is read after Prepare().
    // A line break typed in the remarks must give a separate line on the page.
    report.Prepare();
    const report::Element *memo = report.page().find(QStringLiteral("QRMemo1"));
    QCOMPARE(memo->laidLines, QStringList({"line one", "line two"}));
}

void TstTFrmActuatorReport::chartDrawnForItsBox()
{
    SpeedChartView view;
    // The view is made much wider than it is high so that a picture of the chart in its screen
    // shape would not match the report's box.
    view.resize(900, 300);
    view.show();
    core::SpeedChartData data;
    data.speed = {{0, 0}, {0.1, 100}, {0.9, 100}, {1.0, 0}};
    data.position = {{0, 0}, {1.0, 100}};
    data.speedAxis = {120, 40};
    data.positionAxis = {120, 30};
    data.timeAxis = core::ChartAxis{1.5, 0.5};
    view.showMotion(data);
    // Lets the pending resize and layout events run first; the size noted next is then the settled
    // one that has to come back after rendering.
    QCoreApplication::processEvents();
    const QSizeF onScreen = view.chart()->size();

    const QImage picture = report::renderChart(&view, TFrmActuatorReport::kChartSize, 4.0);
    QCOMPARE(picture.size(), (TFrmActuatorReport::kChartSize * 4.0).toSize());
    // A scale of 4 on a base of 96 dots per inch gives 384. QImage holds whole dots per metre,
    // here 15118, which is 383.997 per inch when turned back, hence the rounding.
    QCOMPARE(qRound(picture.dotsPerMeterX() * 0.0254), 384);
    QCOMPARE(view.chart()->size(), onScreen); // the screen keeps its chart
    // Drawn across the whole box: ink near both ends, not a clipped corner of a wide chart.
    int left = picture.width(), right = 0;
    for (int y = 0; y < picture.height(); y += 2) {
        for (int x = 0; x < picture.width(); x += 2) {
            if (qGray(picture.pixel(x, y)) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    // Dark pixels must reach into the outer eighth on both sides. A chart drawn at its screen size
    // and clipped, or squeezed into a part of the box, would miss one of them.
    QVERIFY2(left < picture.width() / 8, qPrintable(QString::number(left)));
    QVERIFY2(right > picture.width() * 7 / 8, qPrintable(QString::number(right)));
    // Without a view there is nothing to draw, and the caller gets a null image to test for.
    QVERIFY(report::renderChart(nullptr, TFrmActuatorReport::kChartSize).isNull());
}

// The rotary speed axis is titled "Angular speed deg/s": in the report's low box the chart cut
// it to "Angular speed d...", and then printed it in 5 pt. The unit goes to a second line; the
// words stay near the size of the other titles.
void TstTFrmActuatorReport::longAxisTitleSetSmallerNotCut()
{
    SpeedChartView view;
    view.resize(900, 300);
    view.show();
    core::SpeedChartData data;
    data.speed = {{0, 0}, {0.1, 100}, {1.7, 100}, {1.8, 0}};
    data.position = {{0, 0}, {1.8, 180}};
    data.speedAxis = {120, 30};
    data.positionAxis = {200, 50};
    data.timeAxis = core::ChartAxis{2.0, 0.5};
    view.showMotion(data);
    const QString title = QStringLiteral("Angular speed deg/s");
    view.LeftAxis->setTitleText(title);
    QCoreApplication::processEvents();
    const QFont screenFont = view.LeftAxis->titleFont();
    // Reads the title from the scene, since titleText() returns the full string even when the
    // chart draws a shortened one. A cut title still begins with "Angular" and is found too. The
    // line break is turned into a space so that a title on two lines equals the original; when no
    // title is drawn the result is empty.
    const auto shownTitle = [&view] {
        for (QGraphicsItem *item : view.scene()->items()) {
            auto *text = dynamic_cast<QGraphicsTextItem *>(item);
            if (text && text->isVisible() && text->toPlainText().startsWith(QLatin1String("Angular")))
                return text->toPlainText().replace(u'\n', u' ');
        }
        return QString();
    };
    QChart *chart = view.chart();
    const QSizeF onScreen = chart->size();
    chart->resize(TFrmRotaryReport::kChartSize);
    // Activating the layout makes the chart place its titles at once. Without it the scene would
    // still hold the texts of the earlier size.
    chart->layout()->activate();
    QVERIFY2(shownTitle() != title, qPrintable(shownTitle())); // cut in the box as it was
    // fitAxisTitles() changes the axes of the live chart and returns what is needed to undo that.
    // The result has to be kept until restoreAxisTitles() has been called with it.
    const auto saved = report::fitAxisTitles(chart);
    chart->layout()->activate();
    QVERIFY(std::any_of(saved.cbegin(), saved.cend(),
                        [&view](const auto &entry) { return entry.axis == view.LeftAxis; }));
    QCOMPARE(shownTitle(), title);
    // Readable: not smaller than the short titles by more than a tenth.
    QVERIFY2(view.LeftAxis->titleFont().pointSizeF() >= 0.9 * screenFont.pointSizeF(),
             qPrintable(QString::number(view.LeftAxis->titleFont().pointSizeF())));
    // Titles, size and layout are put back before renderChart() is tried, so the comparisons at
    // the end speak of renderChart() alone and not of the manual fitting above.
    report::restoreAxisTitles(saved);
    chart->resize(onScreen);
    chart->layout()->activate();
    // Drawing the report's picture leaves the screen's title as it was.
    QVERIFY(!report::renderChart(&view, TFrmRotaryReport::kChartSize).isNull());
    QCOMPARE(view.LeftAxis->titleFont(), screenFont);
    QCOMPARE(view.LeftAxis->titleText(), title);
    QCOMPARE(shownTitle(), title);
}

void TstTFrmActuatorReport::htmlExportNamesItsPictures()
{
    QImage chart(1436, 752, QImage::Format_RGB32);
    chart.fill(Qt::red);
    TFrmActuatorReport report;
    report.page().setImage(QStringLiteral("QRImg"), chart);
    // Characters with a meaning in HTML, so that the page shows whether texts are escaped.
    report.setText(QStringLiteral("QRCaption"), QStringLiteral("<x>"));
    QTemporaryDir dir;
    const report::HtmlExportResult result = report.ExportHtml(
        report::htmlExportPaths(dir.path(), QStringLiteral("rep"), QStringLiteral("a")));
    QVERIFY(result.ok);
    // The export creates the folder itself and puts page and pictures side by side. The test sets
    // only QRImg; QRImage5.bmp comes from a picture the report already has.
    QCOMPARE(QDir(dir.filePath(QStringLiteral("rep"))).entryList(QDir::Files, QDir::Name),
             QStringList({"QRImage5.bmp", "QRImg.bmp", "a.html"}));
    QFile page(dir.filePath(QStringLiteral("rep/a.html")));
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(page.readAll());
    // The picture is named without a folder, so the page still finds it when the whole folder is
    // moved.
    QVERIFY(html.contains(QLatin1String("src=\"QRImg.bmp\"")));
    QVERIFY(html.contains(QLatin1String("&lt;x&gt;")));
}

void TstTFrmActuatorReport::pdfThatCannotBeWrittenSaysSo()
{
    QTemporaryDir dir;
    TFrmActuatorReport report;
    // The parent folder does not exist and the export must not create it. The result carries the
    // key of a message, not its wording, and leaves the caller to show it.
    const QString missing = dir.filePath(QStringLiteral("no such folder/report.pdf"));
    const report::OutputResult failed = report.ExportPdf(missing);
    QVERIFY(!failed.ok);
    QCOMPARE(failed.messageKey, QStringLiteral("SAVEFILEFAIL"));
    QVERIFY(!QFile::exists(missing));
    // An existing file is replaced whole.
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old content");
    old.close();
    QVERIFY(report.ExportPdf(path).ok);
    QFile pdf(path);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    // A PDF begins with these five bytes, so the old content is no longer at the start. The
    // listing after it shows that no second file was left in the folder.
    QCOMPARE(pdf.read(5), QByteArray("%PDF-"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"report.pdf"});
}

// Issue 24: the spreadsheet had the two columns of the page on the same lines ("Load rates of
// the chosen model,Stand-by power,5.00,W"). Each report row is one line, the left column
// (model, chart, times, load rates) before the right one (conditions, specifications).
void TstTFrmActuatorReport::csvHasOneLinePerRowInReadingOrder()
{
    // Texts are set in an order of their own; the order of the lines has to come from the places
    // of the elements on the page. Only some cells of a row are given, to see that the missing
    // ones still count as fields.
    TFrmActuatorReport r;
    r.setText(QStringLiteral("QRLabTitle"), QStringLiteral("Actuator selection"));
    r.setText(QStringLiteral("Lblpinfan1_1"), QStringLiteral("Model"));
    r.setText(QStringLiteral("Lblpinfan1_2"), QStringLiteral("RUX32R-L16-M0-100"));
    r.setText(QStringLiteral("LblT1"), QStringLiteral("Acceleration time"));
    r.setText(QStringLiteral("EdtT1"), QStringLiteral("0.05"));
    r.setText(QStringLiteral("BtnT1"), QStringLiteral("s"));
    r.setText(QStringLiteral("Lblpandingjieguo"), QStringLiteral("Load rates of the chosen model"));
    r.setText(QStringLiteral("Lblmingcheng1"), QStringLiteral("Load mass"));
    r.setText(QStringLiteral("Lblrulizhi1"), QStringLiteral("2.00"));
    r.setText(QStringLiteral("BtnShuoming1"), QStringLiteral("OK"));
    r.setText(QStringLiteral("QRLabel8"), QStringLiteral("Conditions"));
    r.setText(QStringLiteral("QRLabel1_1"), QStringLiteral("Stroke"));
    r.setText(QStringLiteral("QRLabel1_2"), QStringLiteral("100"));
    r.setText(QStringLiteral("QRLabel1_3"), QStringLiteral("mm"));
    r.setText(QStringLiteral("QRLabel30"), QStringLiteral("Specifications"));
    r.setText(QStringLiteral("QRLabel4"), QStringLiteral("Stand-by power"));
    r.setText(QStringLiteral("QRLabel5"), QStringLiteral("5.00"));
    r.setText(QStringLiteral("QRLabel7"), QStringLiteral("W"));
    r.setText(QStringLiteral("QRMemo1"), QStringLiteral("Checked"));
    r.Prepare();
    // The lines end in CR LF, so the last piece after splitting is empty; it goes out together
    // with any blank lines.
    QStringList lines = QString::fromUtf8(report::pagesToCsv(r.pages())).split(QStringLiteral("\r\n"));
    lines.removeAll(QString());
    // Every line of a table has as many fields as its widest row, its heading too; empty cells
    // stay, so each value keeps its column.
    const QStringList expected{QStringLiteral("Actuator selection"),
                               QStringLiteral("Model,RUX32R-L16-M0-100"),
                               QStringLiteral("Acceleration time,0.05,s"),
                               QStringLiteral("Load rates of the chosen model,,,,,"),
                               QStringLiteral("Load mass,,2.00,,,OK"),
                               QStringLiteral("Conditions,,"),
                               QStringLiteral("Stroke,100,mm"),
                               QStringLiteral("Specifications,,"),
                               QStringLiteral("Stand-by power,5.00,W"),
                               QStringLiteral(",Checked")};
    // The captions the report has of its own (remarks label, footer) stand among them.
    QStringList ours;
    // Keeps only the expected lines, in the order found. Comparing the two lists then fails for a
    // line that is missing, stands twice or comes at the wrong place, while other captions may
    // stand between them.
    for (const QString &line : lines) {
        if (expected.contains(line))
            ours << line;
    }
    QVERIFY2(ours == expected, qPrintable(lines.join(u'|')));
}

// The class is declared in a .cpp file, so the code moc makes for Q_OBJECT has to be included
// here, after the class.
KOVA_REGISTER_TEST(TstTFrmActuatorReport);
#include "tst_TFrmActuatorReport.moc"
