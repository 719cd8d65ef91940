/*
 * Tests the input panel of the result page: how it fills its fields from a setup, checks them and
 * works out the cycle time. PrepareResultInputs sets values and ranges, the cases then type into
 * the combo boxes, CheckInputs tests the ranges, and ShowCycleTime calculates and fills the time
 * fields or refuses. Messages are caught by a recorder and compared instead of being answered by
 * hand. The ranges belong to unit parameters shared through the environment, so they are reset
 * before each case.
 */
#include "ResultInputsPanel.h"

#include "../ui/ScreenGrab.h"
#include "MessageService.h"
#include "ResultTestEnvironment.h"
#include "skin/TSkinButton.h"
#include "units/TSpeedButtonEx.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// A stroke of 200 with the factors of the settings file's defaults.
ResultInputsSetup stroke200(bool pushing)
{
    ResultInputsSetup s;
    s.a1_in = 1000;
    s.a2_in = 1000;
    s.Stroke_in = 200;
    s.V_in = 100;
    s.pushingSpeed = 10;
    // The model's stroke is larger than the chosen distance of 200, which leaves room to tell the
    // two limits apart: the distance may go up to 300, the start point only to just below 200.
    s.modelStroke = 300;
    s.pushingChosen = pushing;
    s.startPointModulus = 0.8;
    s.startSelectModulus = 0.6;
    return s;
}

// Limits of the default unit of a button's parameter (mm for the distances).
QPair<double, double> limits(const UnitBinding &binding, const TSpeedButtonEx *button)
{
    // The result is used without a null check, so the button must have been bound through
    // bindUnits before. The pair is read in the default unit, whatever unit the button shows.
    const TSinglePara *para = binding.ParaOf(button);
    const TSinglePop &pop = para->Pops.at(button->DefaultItemIndex);
    return {pop.InputMin, pop.InputMax};
}

} // namespace

class TstResultInputsPanel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void prepareInputs_data();
    void prepareInputs();
    void refusedInputShowsRange_data();
    void refusedInputShowsRange();
    void startPointTooClose();
    void cycleTimeShown_data();
    void cycleTimeShown();
    void changesMakeResultOutdated();
    void transferOffersPositioningOnly();

private:
    // Types a value into an input as the engineer does and leaves it.
    void type(QComboBox *combo, const QString &text);

    // Outlives the panels of the single cases, and with it the parameter ranges they have changed.
    ResultTestEnvironment m_env;
    std::unique_ptr<ResultHostForm> m_host;
    ResultInputsPanel *m_panel = nullptr;
};

void TstResultInputsPanel::initTestCase()
{
    QVERIFY(m_env.setUp());
}

void TstResultInputsPanel::cleanupTestCase()
{
    m_env.tearDown();
}

void TstResultInputsPanel::init()
{
    // Each case starts from the catalogue's ranges.
    QVERIFY(m_env.units->ResetSeries(1));
    m_host = std::make_unique<ResultHostForm>();
    m_panel = new ResultInputsPanel(m_host.get());
    m_host->place(m_panel);
    m_panel->registerComponents(m_host->components());
    m_panel->bindUnits(m_env.binding(), m_host->components());
    ui::applyFormTexts(m_host.get(), {});
}

void TstResultInputsPanel::cleanup()
{
    m_host.reset();
    m_panel = nullptr;
}

void TstResultInputsPanel::type(QComboBox *combo, const QString &text)
{
    // Replaces the whole text in one step, so the panel sees a single change. Sending keys one by
    // one would report each digit, and the exact signal counts in changesMakeResultOutdated would
    // no longer hold.
    combo->setEditText(text);
}

void TstResultInputsPanel::prepareInputs_data()
{
    QTest::addColumn<bool>("pushing");
    QTest::addColumn<double>("distanceMin");
    QTest::newRow("positioning") << false << 0.1;
    QTest::newRow("pushing") << true << 0.5;
}

void TstResultInputsPanel::prepareInputs()
{
    QFETCH(bool, pushing);
    QFETCH(double, distanceMin);

    m_panel->PrepareResultInputs(stroke200(pushing));
    const UnitBinding binding = m_env.binding();
    QCOMPARE(m_panel->SBStroke_ResultIn->CurNum, 200.0);
    QCOMPARE(m_panel->SBa1_ResultIn->CurNum, 1000.0);
    QCOMPARE(m_panel->SBPressing_speed_ResultIn->CurNum, 10.0);
    // Start point: 0.8 x 200, shown without decimals; its one list entry 0.6 x 200.
    QCOMPARE(m_panel->SBStartPoint_ResultIn->CurNum, 160.0);
    QCOMPARE(m_panel->CBStartPoint_ResultIn->currentText(), QStringLiteral("160"));
    QCOMPARE(m_panel->CBStartPoint_ResultIn->count(), 1);
    QCOMPARE(m_panel->CBStartPoint_ResultIn->itemText(0), QStringLiteral("120"));
    // The start point has to stay 0.5 below the distance: 200 - 0.5 = 199.5. This holds for
    // positioning as well, although the lower end of the distance itself depends on the use.
    QCOMPARE(limits(binding, m_panel->SBStartPoint_ResultIn), qMakePair(0.0, 199.5));
    QCOMPARE(limits(binding, m_panel->SBStroke_ResultIn), qMakePair(distanceMin, 300.0));
}

void TstResultInputsPanel::refusedInputShowsRange_data()
{
    QTest::addColumn<bool>("pushing");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("rangeEnd");

    QTest::newRow("speed 0") << false << "CBV_ResultIn" << "0" << "Speed" << "2000";
    QTest::newRow("acceleration 0") << false << "CBa1_ResultIn" << "0" << "Acceleration"
                                    << "50000";
    QTest::newRow("distance beyond the model's stroke")
        << false << "CBStroke_ResultIn" << "350" << "Movement distance" << "300";
    QTest::newRow("pushing speed 0") << true << "CBPressing_speed_ResultIn" << "0"
                                     << "Pushing speed" << "200";
    // The start point of 160 no longer fits a distance of 100: its range follows the distance.
    QTest::newRow("distance shortened below the start point")
        << true << "CBStroke_ResultIn" << "100" << "Pushing start point" << "99.5";
}

void TstResultInputsPanel::refusedInputShowsRange()
{
    QFETCH(bool, pushing);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, caption);
    QFETCH(QString, rangeEnd);

    // The use is chosen before the panel is prepared, matching the flag in the setup, so that the
    // pushing fields take part in the check.
    if (pushing)
        m_panel->RdoUse2_Result->setChecked(true);
    m_panel->PrepareResultInputs(stroke200(pushing));
    // In the last case the typed field is not the one refused. The distance of 100 is fine in
    // itself, but it lowers the start point's upper end to 99.5, and the 160 left from the setup
    // then fails.
    type(m_host->findChild<QComboBox *>(field), text);
    ScopedMessageRecorder recorder;
    QVERIFY(!m_panel->CheckInputs());
    // Exactly one message, even though several fields are checked: the first refusal is the one
    // reported.
    QCOMPARE(recorder->requests.size(), 1);
    QCOMPARE(recorder->requests.first().caption, caption);
    QVERIFY2(recorder->requests.first().msg.contains(rangeEnd),
             qPrintable(recorder->requests.first().msg));

    // The calculation itself refuses the value too, with the same message, and shows no time.
    recorder->requests.clear();
    const actuator::CycleTimeResult r = m_panel->ShowCycleTime(pushing ? 1 : 0, 0.1);
    if (r.status == actuator::CycleStatus::InputRefused) {
        QCOMPARE(recorder->requests.size(), 1);
        QCOMPARE(recorder->requests.first().caption, caption);
        QVERIFY(recorder->requests.first().msg.contains(rangeEnd));
        QVERIFY(m_panel->RetT4->text().isEmpty());
        QVERIFY(!m_panel->SBT4->isEnabled());
    } else {
        // A distance beyond the stroke still moves: only the range check refuses it.
        QCOMPARE(field, QStringLiteral("CBStroke_ResultIn"));
        QCOMPARE(r.status, actuator::CycleStatus::Computed);
    }
}

void TstResultInputsPanel::startPointTooClose()
{
    m_panel->RdoUse2_Result->setChecked(true);
    m_panel->PrepareResultInputs(stroke200(true));
    // vp = 10 at a1 = 1000 needs 0.05 mm to reach the pushing speed.
    type(m_panel->CBStartPoint_ResultIn, QStringLiteral("0.04"));
    ScopedMessageRecorder recorder;
    // The range check passes because 0.04 lies between 0 and 199.5. The shortfall depends on speed
    // and acceleration together, and only the calculation finds it.
    QVERIFY(m_panel->CheckInputs());
    const actuator::CycleTimeResult r = m_panel->ShowCycleTime(1, 0.1);
    QCOMPARE(r.status, actuator::CycleStatus::StartPointTooClose);
    QCOMPARE(recorder->requests.size(), 1);
    QCOMPARE(recorder->requests.first().msg, m_env.message(QStringLiteral("MSGPRESSSPEED")));
    QCOMPARE(recorder->requests.first().caption, m_env.message(QStringLiteral("MSG001")));
    // The start point is refused as it stands: a warning, as for a value out of range.
    QCOMPARE(recorder->requests.first().dlgType, int(MsgDlgType::Warning));
    QVERIFY(m_panel->RetT1->text().isEmpty());
    QVERIFY(m_panel->RetT4->text().isEmpty());
}

void TstResultInputsPanel::cycleTimeShown_data()
{
    QTest::addColumn<int>("use");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("pushingTime");
    // 200 mm at 100 mm/s, 1000 mm/s2: 0.1 + 1.9 + 0.1 + 0.1 settling.
    QTest::newRow("positioning") << 0 << "2.200" << "";
    QTest::newRow("transfer as positioning") << 2 << "2.200" << "";
    // 0.1 + 1.5005 + 0.09 to the start point at 160, then 4 s to 200 at 10 mm/s; no settling.
    QTest::newRow("pushing") << 1 << "5.691" << "4.000";
}

void TstResultInputsPanel::cycleTimeShown()
{
    QFETCH(int, use);
    QFETCH(QString, total);
    QFETCH(QString, pushingTime);

    // Transfer, use 2, leaves the pushing choice off and is prepared like positioning, so it has
    // to give the same times.
    m_panel->RdoUse2_Result->setChecked(use == 1);
    m_panel->PrepareResultInputs(stroke200(use == 1));
    ScopedMessageRecorder recorder;
    QVERIFY(m_panel->CheckInputs());
    const actuator::CycleTimeResult r = m_panel->ShowCycleTime(use, 0.1);
    QCOMPARE(r.status, actuator::CycleStatus::Computed);
    QVERIFY(recorder->requests.isEmpty());
    QCOMPARE(m_panel->RetT4->text(), total);
    QCOMPARE(m_panel->RetT5->text(), pushingTime);
    QCOMPARE(m_panel->PnlT5->isHidden(), use != 1);
    QVERIFY(m_panel->SBT1->isEnabled());
    QVERIFY(m_panel->SBT4->isEnabled());
    if (use == 1) {
        m_host->resize(420, 480);
        m_host->show();
        kovatest::grabForm(m_host.get(), QStringLiteral("ActuatorResult_Inputs_pushing"));
    }
}

void TstResultInputsPanel::changesMakeResultOutdated()
{
    m_panel->PrepareResultInputs(stroke200(false));
    // The spies are set up after the panel is prepared, so signals raised while it fills its own
    // fields are not counted.
    QSignalSpy outdated(m_panel, &ResultInputsPanel::resultOutdated);
    QSignalSpy calculate(m_panel, &ResultInputsPanel::calculateClicked);
    type(m_panel->CBa1_ResultIn, QStringLiteral("2500"));
    QCOMPARE(outdated.size(), 1);
    QCOMPARE(m_panel->SBa1_ResultIn->CurNum, 2500.0);
    // An emptied field keeps its value but the result is out of date all the same.
    type(m_panel->CBa1_ResultIn, QString());
    QCOMPARE(outdated.size(), 2);
    QCOMPARE(m_panel->SBa1_ResultIn->CurNum, 2500.0);

    // Switching the use toggles two radio buttons, yet the count may rise by one only. The counts
    // here run on from the lines above.
    m_panel->RdoUse2_Result->setChecked(true);
    QCOMPARE(outdated.size(), 3);
    QVERIFY(!m_panel->PnlPressing->isHidden());
    m_panel->RdoUse1_Result->setChecked(true);
    QCOMPARE(outdated.size(), 4);
    QVERIFY(m_panel->PnlPressing->isHidden());
    QVERIFY(m_panel->PnlT5->isHidden());

    QTest::mouseClick(m_panel->SBCalculate, Qt::LeftButton);
    QCOMPARE(calculate.size(), 1);
}

void TstResultInputsPanel::transferOffersPositioningOnly()
{
    // Pushing is chosen first, so the switch to transfer has a choice to undo and not just a
    // button to disable.
    m_panel->RdoUse2_Result->setChecked(true);
    QSignalSpy outdated(m_panel, &ResultInputsPanel::resultOutdated);
    m_panel->setTransferUse(true);
    QVERIFY(m_panel->RdoUse1_Result->isChecked());
    QVERIFY(!m_panel->RdoUse2_Result->isEnabled());
    QVERIFY(m_panel->PnlPressing->isHidden());
    QCOMPARE(m_panel->pageUse(), 0);
    // Here the number of signals is left open, unlike in changesMakeResultOutdated: what matters
    // is that the old result does not stay valid.
    QVERIFY(outdated.size() >= 1);
    // Leaving transfer makes pushing available again.
    m_panel->setTransferUse(false);
    QVERIFY(m_panel->RdoUse2_Result->isEnabled());
}

KOVA_REGISTER_TEST(TstResultInputsPanel);
#include "tst_ResultInputsPanel.moc"
