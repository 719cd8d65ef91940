// The result page after a search: the condition summary, the chart and its illustration, and
// the model check of the Calculate button with changed values.
#include "ActuatorFormFixture.h"
#include "MessageService.h"
#include "../ui/ScreenGrab.h"
#include "../ui/UserInput.h"
#include "TestRegistry.h"

#include "CandidatePage.h"
#include "ConditionPage.h"
#include "ConditionSummaryPanel.h"
#include "LoadRateTableWidget.h"
#include "ResultInputsPanel.h"
#include "ResultPage.h"
#include "widgets/OnDemandPicture.h"
#include "ResultPartsPanel.h"
#include "widgets/SpeedChartView.h"
#include "TFrmActuator.h"

#include "Globals.h"
#include "TBaseClass.h"
#include "TDM.h"
#include "TUnitManage.h"
#include "TXMLLan.h"
#include "skin/TSkinButton.h"
#include "units/TSpeedButtonEx.h"
#include "widgets/CaptionPanel.h"
#include "widgets/PictureBox.h"
#include "widgets/StringGrid.h"

#include <QBitmap>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QRadioButton>
#include <QScrollArea>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTest>

using actuator::forms::ConditionInput;

class TstResultPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void summaryOfTheConditions_data();
    void summaryOfTheConditions();
    void summaryUnitsFollowTheirButtons();
    void illustrationAndChart_data();
    void illustrationAndChart();
    void accelerationChangedOnThePage();
    void motionChangeTakesTheVerdict();
    void refusedValueOnCalculate_data();
    void refusedValueOnCalculate();
    void refusedValueLeftForCalculate();
    void pushingSwitchedToPositioning();
    void startPointOfTheStroke();
    void transferUseStaysTransfer();
    void noticeNamesTheRegenerationOption();
    void beltSliderRatesItsBufferedAllowables();
    void secondCheckSharesNoAllowables();
    void everyTypeRatesItsPickAgainstItsOwnLimits_data();
    void everyTypeRatesItsPickAgainstItsOwnLimits();
    void sameCheckAgainDrawsNothing_data();
    void sameCheckAgainDrawsNothing();
    void checkOverAnotherResultShowsAFreshCheck();
    void stoppedCheckShowsItsMessageOverAnEmptiedPage();
    void calculateRatesAgainstTheCatalogueAsItIsNow();

private:
    // Type 1 with the 24 V supply, the use and guide of the condition page chosen, searched
    // and the first candidate taken to the result page (calculation: the named model).
    std::unique_ptr<TFrmActuator> resultOf(quint8 toolType, bool pushing, bool withoutGuide,
                                           const QString &stroke = {});
    std::unique_ptr<ActuatorFormFixture> m_fixture;
};

namespace {

QStringList panelNames(const QList<actuator::SummaryPanel> &panels)
{
    QStringList names;
    for (actuator::SummaryPanel p : panels)
        names << actuator::summaryPanelName(p);
    return names;
}

// The glyph as the skin button draws it: magenta is transparent.
QImage glyph(const QPixmap &picture)
{
    QPixmap masked = picture;
    masked.setMask(masked.createMaskFromColor(QColor(255, 0, 255), Qt::MaskInColor));
    return masked.toImage().convertToFormat(QImage::Format_ARGB32);
}

QImage shownGlyph(const TSkinButton *button)
{
    return button->Picture().toImage().convertToFormat(QImage::Format_ARGB32);
}

// Everything the model check fills on the page: the load-rate table, the verdict, the
// times and the chart.
QStringList shownResult(TFrmActuator &form)
{
    actuator::forms::ResultPage &page = *form.resultPage;
    QStringList shown;
    for (int n = 1; n <= actuator::kLoadRateRows; ++n) {
        const LoadRateTableWidget::Row &row = page.loadRates->row(n);
        shown << row.RetValue->text() << row.RetMax->text() << row.RetRate->text();
    }
    shown << QString::number(page.loadRates->PnlOk->isVisible())
          << QString::number(page.loadRates->PnlNG->isVisible());
    const ResultInputsPanel &motion = *page.inputs;
    for (const QLineEdit *time : {motion.RetT1, motion.RetT2, motion.RetT3, motion.RetT5,
                                  motion.RetT4})
        shown << time->text();
    shown << QString::number(page.ChartTime->Series1->count())
          << QString::number(page.ChartTime->Series5->count());
    return shown;
}

// What a check leaves on the page beyond its texts: the marks, the colours of each row, where
// its fields show their text from, the time units and the curves.
QStringList drawnResult(TFrmActuator &form)
{
    actuator::forms::ResultPage &page = *form.resultPage;
    QStringList drawn = shownResult(form);
    for (int n = 1; n <= actuator::kLoadRateRows; ++n) {
        const LoadRateTableWidget::Row &row = page.loadRates->row(n);
        drawn << row.SBShuoming->text() << QString::number(row.SBShuoming->isEnabled())
              << QString::number(row.SBShuoming->isHidden())
              << QString::number(row.SBUnit->isEnabled()) << QString::number(row.PnlRow->isHidden());
        for (const QWidget *w : {static_cast<const QWidget *>(row.LblName),
                                 static_cast<const QWidget *>(row.RetValue),
                                 static_cast<const QWidget *>(row.RetRate)})
            drawn << w->palette().color(QPalette::Text).name()
                  << w->palette().color(QPalette::WindowText).name();
        for (const QLineEdit *field : {row.RetValue, row.RetMax, row.RetRate})
            drawn << QString::number(field->cursorPosition())
                  << QString::number(field->hasSelectedText());
    }
    const ResultInputsPanel &motion = *page.inputs;
    for (const TSpeedButtonEx *unit : {motion.SBT1, motion.SBT2, motion.SBT3, motion.SBT5,
                                       motion.SBT4})
        drawn << QString::number(unit->isEnabled());
    for (const QLineSeries *series : {page.ChartTime->Series1, page.ChartTime->Series5})
        for (const QPointF &p : series->points())
            drawn << QStringLiteral("%1;%2").arg(p.x()).arg(p.y());
    drawn << page.loadRates->LblNotice->text() << page.LblInstruction3->text();
    return drawn;
}

// Counts the paint events of every widget under the watched ones.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(const QList<QWidget *> &roots)
    {
        for (QWidget *root : roots) {
            root->installEventFilter(this);
            for (QWidget *w : root->findChildren<QWidget *>())
                w->installEventFilter(this);
        }
    }
    // The widgets drawn, by name, with how often.
    QStringList painted() const
    {
        QStringList names;
        for (auto it = m_counts.cbegin(); it != m_counts.cend(); ++it)
            names << QStringLiteral("%1 x%2").arg(it.key()->objectName()).arg(it.value());
        names.sort();
        return names;
    }
    int count(QObject *widget) const { return m_counts.value(widget); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++m_counts[watched];
        return false;
    }

private:
    QHash<QObject *, int> m_counts;
};

// Counts the repaint requests a window gets: any widget in it marked for drawing posts one.
class UpdateRequestCounter : public QObject
{
public:
    explicit UpdateRequestCounter(QWidget *window) { window->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::UpdateRequest)
            ++count;
        return false;
    }
};

void settle()
{
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::processEvents();
}

// Answers every message with OK and notes what the page showed at that moment.
class PageAtMessage : public MessageService
{
public:
    explicit PageAtMessage(std::function<QStringList()> page)
        : m_page(std::move(page))
    {
    }
    int show(const MessageRequest &request) override
    {
        keys << request.msg;
        pages << m_page();
        return ModalResult::OK;
    }
    void showPlain(const QString &text) override { keys << text; }

    QStringList keys;
    QList<QStringList> pages;

private:
    std::function<QStringList()> m_page;
};

QString item(const QString &name)
{
    return BaseClass->Lan->GetItemValue(QStringLiteral("FrmActuator"), name);
}

} // namespace

void TstResultPage::init()
{
    m_fixture = std::make_unique<ActuatorFormFixture>();
    QVERIFY(m_fixture->ok());
}

void TstResultPage::cleanup()
{
    m_fixture.reset();
}

std::unique_ptr<TFrmActuator> TstResultPage::resultOf(quint8 toolType, bool pushing,
                                                      bool withoutGuide, const QString &stroke)
{
    auto form = m_fixture->openForm(toolType);
    m_fixture->walkToType(*form, 1);
    actuator::forms::ConditionPage &input = *form->inputPage;
    input.CBVoltage->setCurrentIndex(input.CBVoltage->findText(QStringLiteral("DC24V")));
    (pushing ? input.RdoUse2 : input.RdoUse1)->click();
    (withoutGuide ? input.RdoNo : input.RdoIn)->click();
    if (!stroke.isEmpty())
        kovatest::typeInto(input.combo(ConditionInput::Stroke), stroke);
    if (toolType == 3) {
        input.REModel_No->setText(QStringLiteral("RUX32R-L16-M0-200"));
        form->search().ResultModelID = 9;
    }
    form->BtnInputValue_NextClick();
    if (toolType == 0 && form->currentPage() == TFrmActuator::SelActuator) {
        form->candidatePage->SGSeries->setCurrentCell(1, 0);
        form->BtnSelActuator_NextClick();
    }
    return form;
}

void TstResultPage::summaryOfTheConditions_data()
{
    QTest::addColumn<int>("toolType");
    QTest::addColumn<bool>("pushing");
    QTest::addColumn<bool>("withoutGuide");
    QTest::addColumn<QStringList>("panels");

    const QStringList head{"PlUse_in", "PlGuide_in", "PlMounting_in", "PlStroke_in"};
    const QStringList tail{"Pla1_a2_in", "PlVoltage_in", "PnlOtherCondition4"};
    QTest::newRow("selection, positioning with guide")
        << 0 << false << false << head + QStringList{"Plm_in", "PlV_in"} + tail;
    QTest::newRow("selection, positioning without guide: the distance L")
        << 0 << false << true << head + QStringList{"Plm_in", "PlL_in", "PlV_in"} + tail;
    QTest::newRow("calculation, pushing without guide")
        << 3 << true << true
        << head + QStringList{"PlF_in", "Plyadangsudu_in", "Pl_jig_in", "Plratio_in", "PlL_in",
                              "PlV_in"} + tail;
}

// The summary shows the panels of the type and use that the condition page asked for, in the
// order of the type, with the searched values.
void TstResultPage::summaryOfTheConditions()
{
    QFETCH(int, toolType);
    QFETCH(bool, pushing);
    QFETCH(bool, withoutGuide);
    QFETCH(QStringList, panels);

    auto form = resultOf(quint8(toolType), pushing, withoutGuide);
    QVERIFY2(m_fixture->messages().requests.isEmpty(),
             qPrintable(m_fixture->messages().requests.value(0).msg));
    QCOMPARE(form->currentPage(), int(TFrmActuator::SelResult));
    ConditionSummaryPanel &summary = *form->resultPage->summary;
    QCOMPARE(panelNames(summary.shownPanels()), panels);
    for (int p = 0; p < actuator::summaryPanelCount; ++p) {
        const auto panel = actuator::SummaryPanel(p);
        QCOMPARE(summary.panel(panel)->isVisible(), panels.contains(actuator::summaryPanelName(panel)));
    }
    // Shown panels stand one under the other below the heading, without gaps for hidden ones.
    int bottom = summary.PnlInputValue->geometry().bottom();
    for (actuator::SummaryPanel p : summary.shownPanels()) {
        QVERIFY(summary.panel(p)->y() > bottom);
        QVERIFY(summary.panel(p)->y() - bottom <= 4);
        bottom = summary.panel(p)->geometry().bottom();
    }

    const TInputValue &in = form->InputValue();
    const actuator::forms::ConditionPage &input = *form->inputPage;
    QCOMPARE(summary.Application_in.field->text(), (pushing ? input.RdoUse2 : input.RdoUse1)->text());
    QCOMPARE(summary.Guide_in.field->text(), (withoutGuide ? input.RdoNo : input.RdoIn)->text());
    QCOMPARE(summary.Mounting_in.field->text(), form->candidatePage->LblSelMS->text());
    QVERIFY(!summary.Mounting_in.field->text().isEmpty());
    QCOMPARE(summary.Temperature_in.unit->CurNum, in.Temperature_in);
    QCOMPARE(summary.a1_in.unit->CurNum, in.a1_in);
    QCOMPARE(summary.V_in.unit->CurNum, in.V_in);
    QCOMPARE(summary.Voltage_in.field->text(), QStringLiteral("DC24V"));
    // The duty ratio is the number entered, without a unit's decimals.
    QCOMPARE(summary.ratio_in.field->text(), QStringLiteral("60"));
    // The motor type: of the named model in calculation mode, of the chosen row in selection.
    const QString motor = toolType == 3 ? MotorTypeNames[0]
                                        : form->candidatePage->SGSeries->cell(2, 1);
    QVERIFY(!motor.isEmpty());
    QCOMPARE(summary.Motor_type_in.field->text(), motor);
    // Every motor-type name reads whole in its field, the long ones of the servo motors too.
    const QLineEdit *motorField = summary.Motor_type_in.field;
    for (const QString &name : MotorTypeNames) {
        QVERIFY2(motorField->fontMetrics().horizontalAdvance(name)
                     < motorField->contentsRect().width() - 8,
                 qPrintable(name));
    }
    const QString shot = QStringLiteral("actuator_result_summary_%1%2")
                             .arg(toolType == 3 ? "calculation" : "selection",
                                  pushing ? "_pushing" : (withoutGuide ? "_noguide" : ""));
    kovatest::grabForm(form.get(), shot);
    // The whole page, also what lies below the window's edge.
    if (auto *scroll = form->findChild<QScrollArea *>(QStringLiteral("ScrResult")))
        kovatest::grabForm(scroll->widget(), shot + QStringLiteral("_whole"));
}

// A summary value is shown in the unit of its button and follows it when the button is
// clicked; the value itself does not change.
void TstResultPage::summaryUnitsFollowTheirButtons()
{
    auto form = resultOf(0, false, false);
    ConditionSummaryPanel &summary = *form->resultPage->summary;
    TSpeedButtonEx *unit = summary.Stroke_in.unit;
    const double stroke = form->inputPage->unitButton(ConditionInput::Stroke)->CurNum;
    QCOMPARE(unit->CurNum, stroke);
    QCOMPARE(summary.Stroke_in.field->text().toDouble(), stroke);
    const QString unitText = unit->text();
    unit->click();
    QVERIFY(unit->text() != unitText);
    QCOMPARE(unit->CurNum, stroke);
    // 1 cm is 10 mm: the second unit of lengths.
    QCOMPARE(summary.Stroke_in.field->text().toDouble(), stroke / 10.0);
}

void TstResultPage::illustrationAndChart_data()
{
    QTest::addColumn<bool>("pushing");
    QTest::addColumn<int>("picturePage");
    QTest::newRow("positioning shows its motion") << false << 1;
    QTest::newRow("pushing shows its motion") << true << 2;
}

// SBillustrate pressed twice shows the picture of the use and then the chart again, with the
// matching caption, hint and glyph each time.
void TstResultPage::illustrationAndChart()
{
    QFETCH(bool, pushing);
    QFETCH(int, picturePage);

    auto form = resultOf(0, pushing, false);
    actuator::forms::ResultPage &page = *form->resultPage;
    QCOMPARE(page.NBChart_illustrate->currentIndex(), 0);
    // The pictures of the uses are decoded when they show (or are asked for).
    QVERIFY(!OnDemandPicture::pictureOf(page.ImgPosition).isNull());
    QVERIFY(!OnDemandPicture::pictureOf(page.ImgPress).isNull());
    QCOMPARE(page.SBillustrate->Caption(), page.Lblillustrate->text());
    // The note under the chart describes the motion of the checked use.
    QCOMPARE(page.LblInstruction3->text(),
             (pushing ? page.LblInstruction2 : page.LblInstruction1)->text());
    QVERIFY(!page.LblInstruction3->text().isEmpty());

    page.SBillustrate->clicked();
    QCOMPARE(page.NBChart_illustrate->currentIndex(), picturePage);
    QCOMPARE(page.SBillustrate->Caption(), page.LblReturn->text());
    QCOMPARE(page.SBillustrate->toolTip(), item(QStringLiteral("SBillustrate_2.Hint")));
    QCOMPARE(shownGlyph(page.SBillustrate), glyph(page.ImgHide->pixmap()));
    // The notebook with its button: the page shows them below the window's edge.
    kovatest::grabForm(page.NBChart_illustrate->parentWidget(),
                       QStringLiteral("actuator_result_illustration_%1")
                                       .arg(pushing ? "pushing" : "positioning"));

    page.SBillustrate->clicked();
    QCOMPARE(page.NBChart_illustrate->currentIndex(), 0);
    QCOMPARE(page.SBillustrate->Caption(), page.Lblillustrate->text());
    QCOMPARE(page.SBillustrate->toolTip(), item(QStringLiteral("SBillustrate_1.Hint")));
    QCOMPARE(shownGlyph(page.SBillustrate), glyph(page.ImgShow->pixmap()));
    QVERIFY(glyph(page.ImgShow->pixmap()) != glyph(page.ImgHide->pixmap()));
}

// A new acceleration on the page clears the result until Calculate checks the model with it:
// the table, the part numbers and the chart are rebuilt and the conditions hold the new value.
void TstResultPage::accelerationChangedOnThePage()
{
    auto form = resultOf(0, false, false);
    actuator::forms::ResultPage &page = *form->resultPage;
    ResultInputsPanel &motion = *page.inputs;
    const double before = form->InputValue().a1_in;
    const double after = before / 2.0;
    QVERIFY(!motion.SBCalculate->isEnabled());

    kovatest::typeInto(motion.CBa1_ResultIn, QString::number(after));
    QCOMPARE(motion.SBa1_ResultIn->CurNum, after);
    QVERIFY(motion.SBCalculate->isEnabled());
    QVERIFY(page.loadRates->row(1).RetValue->text().isEmpty());
    QVERIFY(motion.RetT4->text().isEmpty());
    QCOMPARE(page.ChartTime->Series1->count(), 0);
    QCOMPARE(form->InputValue().a1_in, before);

    motion.SBCalculate->clicked();
    QVERIFY2(m_fixture->messages().requests.isEmpty(),
             qPrintable(m_fixture->messages().requests.value(0).msg));
    QCOMPARE(form->InputValue().a1_in, after);
    QVERIFY(!motion.SBCalculate->isEnabled());
    QCOMPARE(page.loadRates->table().row(1).valueText.toDouble(), after);
    QVERIFY(!page.parts->Edtpinfan2->text().isEmpty());
    QVERIFY(page.ChartTime->Series1->count() >= 4);
    // The slower start makes the cycle longer: T1 = V / a1 doubles.
    QVERIFY(!motion.RetT1->text().isEmpty());
    QCOMPARE(motion.SBT1->CurNum, form->InputValue().V_in / after);
}

// In calculation mode a changed motion value empties the table and the chart, and the overall
// verdict goes with them: an "OK" over an empty table would pass a check not yet made.
void TstResultPage::motionChangeTakesTheVerdict()
{
    auto form = resultOf(3, false, false);
    actuator::forms::ResultPage &page = *form->resultPage;
    ResultInputsPanel &motion = *page.inputs;
    QVERIFY(!page.loadRates->PnlOk->isHidden());

    kovatest::typeInto(motion.CBV_ResultIn, QString::number(form->InputValue().V_in / 2.0));
    QVERIFY(motion.SBCalculate->isEnabled());
    QVERIFY(page.loadRates->row(1).RetValue->text().isEmpty());
    QCOMPARE(page.ChartTime->Series1->count(), 0);
    QVERIFY(page.loadRates->PnlOk->isHidden());
    QVERIFY(page.loadRates->PnlNG->isHidden());
    kovatest::grabForm(form.get(), QStringLiteral("ActuatorResult_MotionChanged_calculation"));

    motion.SBCalculate->clicked();
    QVERIFY(m_fixture->messages().requests.isEmpty());
    QVERIFY(!page.loadRates->PnlOk->isHidden());
}

void TstResultPage::refusedValueOnCalculate_data()
{
    QTest::addColumn<bool>("pushing");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("label"); // empty: the conversion message, not a range message

    // The named model has a stroke of 200 mm; the page allows accelerations up to 50000.
    QTest::newRow("distance above the model's stroke")
        << false << "CBStroke_ResultIn" << "250" << "LblStroke_ResultIn";
    QTest::newRow("acceleration above its range")
        << false << "CBa1_ResultIn" << "60000" << "Lbla1_ResultIn";
    QTest::newRow("zero deceleration") << false << "CBa2_ResultIn" << "0" << "Lbla2_ResultIn";
    QTest::newRow("negative speed") << false << "CBV_ResultIn" << "-100" << "LblV_ResultIn";
    QTest::newRow("empty distance") << false << "CBStroke_ResultIn" << "" << "LblStroke_ResultIn";
    // Rounded to the unit's decimals a tiny speed is 0.
    QTest::newRow("tiny speed") << false << "CBV_ResultIn" << "1e-300" << "LblV_ResultIn";
    QTest::newRow("acceleration not a number") << false << "CBa1_ResultIn" << "fast" << "";
    // The distance is 50: the start point may lie at most 0.5 before its end.
    QTest::newRow("start point beyond the distance")
        << true << "CBStartPoint_ResultIn" << "60" << "LblStartPoint1";
    QTest::newRow("zero pushing speed")
        << true << "CBPressing_speed_ResultIn" << "0" << "LblPressing_speed";
}

// Calculate checks the page's values first: a refused one shows its range message titled by
// its label and puts the focus on it, while the conditions keep the last check's values and
// the page keeps what it shows, without a new table, verdict, times or chart.
void TstResultPage::refusedValueOnCalculate()
{
    QFETCH(bool, pushing);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, label);

    auto form = resultOf(3, pushing, false);
    QVERIFY2(m_fixture->messages().requests.isEmpty(),
             qPrintable(m_fixture->messages().requests.value(0).msg));
    ResultInputsPanel &motion = *form->resultPage->inputs;
    QVERIFY(form->resultPage->loadRates->PnlOk->isVisible());
    const TInputValue before = form->InputValue();
    auto *combo = form->findChild<QComboBox *>(field);
    QVERIFY(combo);
    kovatest::typeInto(combo, text, false);
    QVERIFY(motion.SBCalculate->isEnabled());
    const QStringList shown = shownResult(*form);
    // A text that is no number is reported already while it is typed.
    m_fixture->messages().requests.clear();

    motion.SBCalculate->clicked();
    const QList<MessageRequest> &requests = m_fixture->messages().requests;
    QCOMPARE(requests.size(), 1);
    if (label.isEmpty()) {
        QVERIFY(requests.first().msg.endsWith(ActuatorFormFixture::text("MSGConvertError")));
        QCOMPARE(requests.first().caption, ActuatorFormFixture::text("MSG001"));
    } else {
        QVERIFY2(requests.first().msg.startsWith(ActuatorFormFixture::text("MSG0017")),
                 qPrintable(requests.first().msg));
        const QString caption = form->findChild<QLabel *>(label)->text();
        QVERIFY(!caption.isEmpty());
        QVERIFY2(requests.first().caption.startsWith(caption),
                 qPrintable(requests.first().caption));
    }
    QCOMPARE(form->focusWidget(), combo);
    QCOMPARE(shownResult(*form), shown);
    QVERIFY(motion.SBCalculate->isEnabled());
    const TInputValue &after = form->InputValue();
    QCOMPARE(after.Stroke_in, before.Stroke_in);
    QCOMPARE(after.a1_in, before.a1_in);
    QCOMPARE(after.a2_in, before.a2_in);
    QCOMPARE(after.V_in, before.V_in);
    QCOMPARE(after.Use_in, before.Use_in);
}

// Clicking Calculate straight from a refused value: leaving the field reports it, the field
// keeps the focus and so the click is dropped; the value is not reported a second time.
void TstResultPage::refusedValueLeftForCalculate()
{
    auto form = resultOf(0, false, false);
    ResultInputsPanel &motion = *form->resultPage->inputs;
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    const double before = form->InputValue().a1_in;
    motion.CBa1_ResultIn->setFocus();
    QVERIFY(motion.CBa1_ResultIn->hasFocus());
    kovatest::typeInto(motion.CBa1_ResultIn, QStringLiteral("0"), false);

    QTest::mouseClick(motion.SBCalculate, Qt::LeftButton);
    QCOMPARE(m_fixture->messages().requests.size(), 1);
    QCOMPARE(m_fixture->messages().requests.first().caption, motion.Lbla1_ResultIn->text());
    QVERIFY(motion.CBa1_ResultIn->hasFocus());
    QCOMPARE(form->InputValue().a1_in, before);
    QVERIFY(motion.RetT4->text().isEmpty());
}

// Switching the page from pushing to positioning hides the pushing inputs and time, clears
// the result and asks for a new check, which then runs as positioning.
void TstResultPage::pushingSwitchedToPositioning()
{
    auto form = resultOf(0, true, false);
    actuator::forms::ResultPage &page = *form->resultPage;
    ResultInputsPanel &motion = *page.inputs;
    QCOMPARE(form->InputValue().Use_in, 1);
    QVERIFY(motion.PnlPressing->isVisible());
    QVERIFY(motion.PnlT5->isVisible());
    QVERIFY(!motion.SBCalculate->isEnabled());
    QVERIFY(!motion.RetT5->text().isEmpty());

    motion.RdoUse1_Result->click();
    QVERIFY(!motion.PnlPressing->isVisible());
    QVERIFY(!motion.PnlT5->isVisible());
    QVERIFY(motion.SBCalculate->isEnabled());
    QVERIFY(motion.RetT4->text().isEmpty());
    QVERIFY(page.loadRates->row(1).RetValue->text().isEmpty());

    motion.SBCalculate->clicked();
    QCOMPARE(form->InputValue().Use_in, 0);
    QVERIFY(!motion.SBCalculate->isEnabled());
    QVERIFY(!motion.RetT4->text().isEmpty());
    QVERIFY(motion.RetT5->text().isEmpty());
    // Positioning rows: the pushing force row gives way to the transfer mass.
    QVERIFY(page.loadRates->table().row(4).visible);
    QVERIFY(!page.loadRates->table().row(6).visible);
    QCOMPARE(page.LblInstruction3->text(), page.LblInstruction1->text());
}

// A stroke of 200 with the moduli 0.8 and 0.6: start point 160, the one list entry 120, the
// start point within 0 to 199.5 and the movement distance within 0.1 (0.5 when pushing) to the
// stroke of the model.
void TstResultPage::startPointOfTheStroke()
{
    QCOMPARE(StartPointModulus, 0.8);
    QCOMPARE(StartSelectModulus, 0.6);
    for (bool pushing : {false, true}) {
        auto form = resultOf(3, pushing, false, QStringLiteral("200"));
        QVERIFY2(m_fixture->messages().requests.isEmpty(),
                 qPrintable(m_fixture->messages().requests.value(0).msg));
        ResultInputsPanel &motion = *form->resultPage->inputs;
        QCOMPARE(motion.SBStartPoint_ResultIn->CurNum, 160.0);
        QCOMPARE(motion.CBStartPoint_ResultIn->currentText(), QStringLiteral("160"));
        QCOMPARE(motion.CBStartPoint_ResultIn->count(), 1);
        QCOMPARE(motion.CBStartPoint_ResultIn->itemText(0), QStringLiteral("120"));
        const TSinglePara *start = form->units().ParaOf(motion.SBStartPoint_ResultIn);
        QVERIFY(start);
        QCOMPARE(start->Pops.at(0).InputMin, 0.0);
        QCOMPARE(start->Pops.at(0).InputMax, 199.5);
        const TSinglePara *distance = form->units().ParaOf(motion.SBStroke_ResultIn);
        QVERIFY(distance);
        QCOMPARE(distance->Pops.at(0).InputMin, pushing ? 0.5 : 0.1);
        QCOMPARE(distance->Pops.at(0).InputMax, 200.0);
        QCOMPARE(motion.SBStroke_ResultIn->CurNum, 200.0);
    }
}

// Transfer use offers only positioning on the page, and a new check keeps the transfer use;
// the summary lists the transfer conditions.
void TstResultPage::transferUseStaysTransfer()
{
    auto form = m_fixture->openForm(0);
    m_fixture->walkToType(*form, 11);
    actuator::forms::ConditionPage &input = *form->inputPage;
    QVERIFY(input.RdoUse3->isVisible());
    input.RdoUse3->click();
    form->BtnInputValue_NextClick();
    QVERIFY2(m_fixture->messages().requests.isEmpty(),
             qPrintable(m_fixture->messages().requests.value(0).msg));
    QCOMPARE(form->currentPage(), int(TFrmActuator::SelActuator));
    form->candidatePage->SGSeries->setCurrentCell(1, 0);
    form->BtnSelActuator_NextClick();
    QCOMPARE(form->currentPage(), int(TFrmActuator::SelResult));
    ResultInputsPanel &motion = *form->resultPage->inputs;
    QVERIFY(motion.RdoUse1_Result->isChecked());
    QVERIFY(!motion.RdoUse2_Result->isEnabled());
    QCOMPARE(form->InputValue().Use_in, 2);

    ConditionSummaryPanel &summary = *form->resultPage->summary;
    const QStringList shown = panelNames(summary.shownPanels());
    for (const char *panel : {"Pl_jig_in", "PlV_in", "Plpianxinjuli_in", "PlL1_in",
                              "Plbansongwuzhiliang_in", "Plbansongsudu_in"})
        QVERIFY2(shown.contains(QLatin1String(panel)), panel);
    QVERIFY(!shown.contains(QStringLiteral("Plm_in")));
    QCOMPARE(summary.Application_in.field->text(), input.RdoUse3->text());

    kovatest::typeInto(motion.CBV_ResultIn, QStringLiteral("50"));
    motion.SBCalculate->clicked();
    QCOMPARE(form->InputValue().Use_in, 2);
    QCOMPARE(form->InputValue().V_in, 50.0);
    QVERIFY(form->resultPage->loadRates->table().row(11).visible);
    QCOMPARE(panelNames(summary.shownPanels()), shown);
}

// Types 7, 23 and 25 close with a notice that names the checked model's regeneration
// option in place of the word "regeneration_option".
void TstResultPage::noticeNamesTheRegenerationOption()
{
    auto form = m_fixture->openForm(0);
    m_fixture->walkToType(*form, 7);
    actuator::forms::ConditionPage &input = *form->inputPage;
    input.CBVoltage->setCurrentIndex(input.CBVoltage->findText(QStringLiteral("AC100V")));
    form->BtnInputValue_NextClick();
    QCOMPARE(form->currentPage(), TFrmActuator::SelActuator);
    form->candidatePage->SGSeries->setCurrentCell(1, 0);
    form->BtnSelActuator_NextClick();
    QVERIFY2(m_fixture->messages().requests.isEmpty(),
             qPrintable(m_fixture->messages().requests.value(0).msg));
    QString expected = item(QStringLiteral("LblNotice_3.Caption"));
    QVERIFY(expected.contains(QLatin1String("regeneration_option")));
    expected.replace(QStringLiteral("regeneration_option"), QStringLiteral("RUREG-1"));
    QCOMPARE(form->resultPage->loadRates->LblNotice->text(), expected);
}

// Type 27: the result page of the first candidate rates every row against the allowables
// its search buffered; a faster speed calculated on the page keeps the buffered acceleration,
// and every row keeps a limit of this check.
void TstResultPage::beltSliderRatesItsBufferedAllowables()
{
    auto form = m_fixture->openForm(0);
    m_fixture->walkToType(*form, 27);
    form->BtnInputValue_NextClick();
    QCOMPARE(form->currentPage(), TFrmActuator::SelActuator);
    form->candidatePage->SGSeries->setCurrentCell(1, 0);
    form->BtnSelActuator_NextClick();
    QVERIFY2(m_fixture->messages().requests.isEmpty(),
             qPrintable(m_fixture->messages().requests.value(0).msg));
    actuator::forms::ResultPage &page = *form->resultPage;
    kovatest::grabForm(form.get(), QStringLiteral("result_type27"));
    const actuator::LoadRateTable &table = page.loadRates->table();
    for (int n : {1, 2, 3, 4, 8}) {
        QVERIFY2(table.row(n).visible && !table.row(n).rangeDash && !table.row(n).ng,
                 qPrintable(QString::number(n)));
        QVERIFY(!page.loadRates->row(n).RetRate->text().isEmpty());
    }
    QVERIFY(!table.AnyRowNG());
    const double accel = form->search().AllowAccelMax;
    QVERIFY(accel > 0.0);

    ResultInputsPanel &motion = *page.inputs;
    kovatest::typeInto(motion.CBV_ResultIn, QStringLiteral("350"));
    motion.SBCalculate->clicked();
    QVERIFY2(m_fixture->messages().requests.isEmpty(),
             qPrintable(m_fixture->messages().requests.value(0).msg));
    QCOMPARE(form->search().AllowAccelMax, accel);
    QCOMPARE(form->search().AllowDecelMax, accel);
    QVERIFY(!page.loadRates->table().row(8).rangeDash);
}

// Issue 10: two model checks in one form; the second, of a type without pushing, keeps none
// of the first one's limits.
void TstResultPage::secondCheckSharesNoAllowables()
{
    auto form = resultOf(0, true, false);
    QCOMPARE(form->currentPage(), int(TFrmActuator::SelResult));
    QVERIFY(form->search().AllowPushForceMax > 0.0);
    QVERIFY(form->search().AllowPushSpeedMax > 0.0);

    form->setPage(TFrmActuator::SelType1);
    m_fixture->walkToType(*form, 27);
    form->BtnInputValue_NextClick();
    QCOMPARE(form->currentPage(), int(TFrmActuator::SelActuator));
    form->candidatePage->SGSeries->setCurrentCell(1, 0);
    form->BtnSelActuator_NextClick();
    QCOMPARE(form->currentPage(), int(TFrmActuator::SelResult));
    QVERIFY2(m_fixture->messages().requests.isEmpty(),
             qPrintable(m_fixture->messages().requests.value(0).msg));
    QCOMPARE(form->search().AllowPushForceMax, -1.0);
    QCOMPARE(form->search().AllowPushSpeedMax, -1.0);
    QCOMPARE(form->search().AllowThrustMax, -1.0);
    const actuator::LoadRateTable &table = form->resultPage->loadRates->table();
    QVERIFY(!table.AnyRowNG());
    for (int n = 1; n <= actuator::kLoadRateRows; ++n)
        QVERIFY2(!table.row(n).visible || !table.row(n).rangeDash, qPrintable(QString::number(n)));
}

void TstResultPage::everyTypeRatesItsPickAgainstItsOwnLimits_data()
{
    QTest::addColumn<int>("type");
    for (int type = 1; type <= 29; ++type)
        QTest::addRow("type %d", type) << type;
}

// Issue 10, as the engineer meets it: every type searched with the condition page as it
// opens, the first candidate picked, and its result page rates every shown row against a
// limit a judge of this check set: each has a range and a rate (a type without its judges
// showed "-" or "0 ~ 0"), and none is NG, as the search accepted the model.
void TstResultPage::everyTypeRatesItsPickAgainstItsOwnLimits()
{
    QFETCH(int, type);
    auto form = m_fixture->openForm(0);
    m_fixture->walkToType(*form, type);
    QCOMPARE(form->currentPage(), int(TFrmActuator::InputValuePage));
    form->BtnInputValue_NextClick();
    QVERIFY2(m_fixture->messages().requests.isEmpty(),
             qPrintable(m_fixture->messages().requests.value(0).msg));
    QCOMPARE(form->currentPage(), int(TFrmActuator::SelActuator));
    form->candidatePage->SGSeries->setCurrentCell(1, 0);
    form->BtnSelActuator_NextClick();
    QVERIFY2(m_fixture->messages().requests.isEmpty(),
             qPrintable(m_fixture->messages().requests.value(0).msg));
    QCOMPARE(form->currentPage(), int(TFrmActuator::SelResult));
    const LoadRateTableWidget &widget = *form->resultPage->loadRates;
    const actuator::LoadRateTable &table = widget.table();
    int shown = 0;
    for (int n = 1; n <= actuator::kLoadRateRows; ++n) {
        if (!table.row(n).visible)
            continue;
        ++shown;
        const QString where = QStringLiteral("row %1: %2 %3 %4")
                                  .arg(n)
                                  .arg(widget.row(n).RetValue->text(), widget.row(n).RetMax->text(),
                                       widget.row(n).RetRate->text());
        QVERIFY2(!table.row(n).ng, qPrintable(where));
        QVERIFY2(table.row(n).evaluated && !table.row(n).rangeDash
                     && widget.row(n).RetRate->text() != QLatin1String("-"),
                 qPrintable(where));
    }
    QVERIFY(shown >= 3);
    QVERIFY(!table.AnyRowNG());
}

void TstResultPage::sameCheckAgainDrawsNothing_data()
{
    QTest::addColumn<int>("toolType");
    QTest::addColumn<bool>("pushing");
    QTest::newRow("calculation, positioning") << 3 << false;
    QTest::newRow("calculation, pushing") << 3 << true;
    QTest::newRow("selection, positioning") << 0 << false;
}

// A check of the conditions the page shows already writes the same result over itself: the
// page holds what it held, and nothing on it is drawn again. A changed value is drawn.
void TstResultPage::sameCheckAgainDrawsNothing()
{
    QFETCH(int, toolType);
    QFETCH(bool, pushing);

    auto form = resultOf(quint8(toolType), pushing, false);
    QVERIFY(m_fixture->messages().requests.isEmpty());
    form->resize(1280, 1000);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    settle();
    actuator::forms::ResultPage &page = *form->resultPage;
    const QStringList before = drawnResult(*form);
    QVERIFY(!page.loadRates->row(3).RetValue->text().isEmpty());
    QVERIFY(page.loadRates->row(3).RetValue->isVisible());

    {
        PaintCounter painted({page.loadRates, page.inputs->PnlTimeResult, page.ChartTime});
        const UpdateRequestCounter requests(form.get());
        form->SBCalculateClick();
        settle();
        QVERIFY(m_fixture->messages().requests.isEmpty());
        QCOMPARE(drawnResult(*form), before);
        QCOMPARE(painted.painted(), QStringList());
        // Not even a field drawn over with its own text: the window is asked for no repaint.
        QCOMPARE(requests.count, 0);
    }

    ResultInputsPanel &motion = *page.inputs;
    kovatest::typeInto(motion.CBV_ResultIn, QString::number(form->InputValue().V_in / 2.0));
    settle();
    PaintCounter painted({page.loadRates});
    form->SBCalculateClick();
    settle();
    QVERIFY(painted.count(page.loadRates->row(3).RetValue) > 0);
}

// A check made over the result of another (Back, other conditions, Next) shows exactly what
// the same check shows on a page that never held a result: no row, mark, colour, time or
// curve of the earlier one stays.
void TstResultPage::checkOverAnotherResultShowsAFreshCheck()
{
    QStringList over;
    {
        auto form = resultOf(0, true, false);
        QVERIFY(m_fixture->messages().requests.isEmpty());
        QVERIFY(!form->resultPage->inputs->RetT5->text().isEmpty());
        QVERIFY(form->resultPage->loadRates->table().row(6).visible);
        form->setPage(TFrmActuator::InputValuePage);
        form->inputPage->RdoUse1->click();
        form->BtnInputValue_NextClick();
        QCOMPARE(form->currentPage(), int(TFrmActuator::SelActuator));
        form->candidatePage->SGSeries->setCurrentCell(1, 0);
        form->BtnSelActuator_NextClick();
        QCOMPARE(form->currentPage(), int(TFrmActuator::SelResult));
        QVERIFY(m_fixture->messages().requests.isEmpty());
        over = drawnResult(*form);
    }
    auto fresh = resultOf(0, false, false);
    QVERIFY(m_fixture->messages().requests.isEmpty());
    QVERIFY(fresh->resultPage->inputs->RetT5->text().isEmpty());
    QCOMPARE(over, drawnResult(*fresh));
}

// A check that stops shows its message over an emptied page, as one that empties the page
// before it starts would, and leaves the page empty.
void TstResultPage::stoppedCheckShowsItsMessageOverAnEmptiedPage()
{
    auto form = resultOf(3, false, false);
    QVERIFY(m_fixture->messages().requests.isEmpty());
    QVERIFY(form->resultPage->loadRates->PnlOk->isVisible());
    const QStringList checked = drawnResult(*form);
    form->search().ResultModelNo = QStringLiteral("RUX-NOT-IN-THE-CATALOGUE");
    auto *service = new PageAtMessage([&form] { return drawnResult(*form); });
    std::unique_ptr<MessageService> previous =
        installMessageService(std::unique_ptr<MessageService>(service));
    form->SBCalculateClick();
    const QStringList keys = service->keys;
    const QList<QStringList> pages = service->pages;
    installMessageService(std::move(previous));

    QCOMPARE(keys, QStringList{ActuatorFormFixture::text("MSGEMPTYNO")});
    const QStringList after = drawnResult(*form);
    form->ResetResult();
    const QStringList emptied = drawnResult(*form);
    QVERIFY(emptied != checked);
    QCOMPARE(pages.value(0), emptied);
    QCOMPARE(after, emptied);
}

// Calculate on an unchanged catalogue takes the model's row it read before; a row changed by
// another copy of the program since is read again and rated against.
void TstResultPage::calculateRatesAgainstTheCatalogueAsItIsNow()
{
    auto form = resultOf(3, false, false);
    QVERIFY(m_fixture->messages().requests.isEmpty());
    const QStringList checked = shownResult(*form);
    const double massMax = form->search().AllowMassMax;
    QVERIFY(massMax > 0.0);
    form->SBCalculateClick();
    QCOMPARE(shownResult(*form), checked);

    const QString file = BaseClass->dataModule()->database().databaseName();
    const QString other = QStringLiteral("another copy of the program");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), other);
        db.setDatabaseName(file);
        QVERIFY(db.open());
        QSqlQuery write(db);
        QVERIFY(write.exec(QStringLiteral("UPDATE Actuator SET m_Max_horizontal_2000=%1,"
                                          " m_Max_horizontal_3000=%1, m_Max_vertical=%1"
                                          " WHERE ID=%2")
                               .arg(massMax / 2.0)
                               .arg(form->search().ResultModelID)));
        QCOMPARE(write.numRowsAffected(), 1);
    }
    QSqlDatabase::removeDatabase(other);
    form->SBCalculateClick();
    QVERIFY(m_fixture->messages().requests.isEmpty());
    QCOMPARE(form->search().AllowMassMax, massMax / 2.0);
    QVERIFY(shownResult(*form) != checked);
}

KOVA_REGISTER_TEST(TstResultPage);
#include "tst_ResultPage.moc"

