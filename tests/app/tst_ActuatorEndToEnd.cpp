// The actuator tool as an engineer uses it: started from the main window through the real
// start-up, driven by clicks and typed conditions, to the result page.
#include "Globals.h"
#include "MessageService.h"
#include "ScreenGrab.h"
#include "Startup.h"
#include "SystemIni.h"
#include "TBaseClass.h"
#include "TXMLLan.h"
#include "RunningProgram.h"
#include "TestRegistry.h"
#include "UserInput.h"
#include "mainwindow/MainShellServices.h"
#include "mainwindow/TFrmMainShell.h"

#include "CandidatePage.h"
#include "ConditionPage.h"
#include "ConditionSummaryPanel.h"
#include "LoadRateTableWidget.h"
#include "ResultInputsPanel.h"
#include "ResultPage.h"
#include "ResultPartsPanel.h"
#include "widgets/SpeedChartView.h"
#include "TFrmActuator.h"
#include "TFrmElectricActuator.h"
#include "TypeSelectionPages.h"

#include "widgets/PictureButton.h"
#include "skin/TSkinButton.h"
#include "units/TSpeedButtonEx.h"
#include "widgets/StringGrid.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QFocusEvent>
#include <QLineEdit>
#include <QLineSeries>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

using actuator::forms::ConditionInput;

class TstActuatorEndToEnd : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void selectionFromTheMainWindow();
    void calculation_data();
    void calculation();
    void closeWithFocusInInput_data();
    void closeWithFocusInInput();
    void refusedValueOnAClick_data();
    void refusedValueOnAClick();

private:
    QString message(const QString &key) const { return BaseClass->Lan->GetMessage(key); }

    RunningProgram m_program;
    TFrmMainShell *m_shell = nullptr;
};

namespace {

using kovatest::click;
using kovatest::typeCondition;
using kovatest::settle;

// Types a condition as the engineer does: the old text selected and overwritten, then the
// field left with the tab key.
// Lets the pending layout requests run, as the event loop does before the window is painted.
// The main window as it shows the result, and the whole result page, also below its edge.
void grabResult(QWidget *shell, TFrmActuator *form, const QString &name)
{
    settle();
    kovatest::grabForm(shell, name);
    if (auto *scroll = form->findChild<QScrollArea *>(QStringLiteral("ScrResult")))
        kovatest::grabForm(scroll->widget(), name + QStringLiteral("_whole"));
}

// Every shown row of the table passes.
bool allRowsOk(const actuator::LoadRateTable &table, QString *failing)
{
    for (int n = 1; n <= actuator::kLoadRateRows; ++n) {
        if (table.row(n).visible && table.row(n).ng) {
            *failing = QStringLiteral("row %1: %2 of %3").arg(n).arg(table.row(n).valueText,
                                                                   table.row(n).maxText);
            return false;
        }
    }
    return true;
}

} // namespace

void TstActuatorEndToEnd::init()
{
    QVERIFY(m_program.start());
    m_shell = m_program.shell;
}

void TstActuatorEndToEnd::cleanup()
{
    m_program.stop();
    m_shell = nullptr;
}

void TstActuatorEndToEnd::selectionFromTheMainWindow()
{
    TFrmActuator *form = m_program.openActuatorTypeOne(0);
    QVERIFY(form);
    QCOMPARE(form->currentPage(), int(TFrmActuator::InputValuePage));
    QCOMPARE(int(form->InputValue().TypeID), 1);
    actuator::forms::ConditionPage &input = *form->inputPage;
    typeCondition(input.combo(ConditionInput::Stroke), QStringLiteral("100"));
    typeCondition(input.combo(ConditionInput::M), QStringLiteral("2"));
    typeCondition(input.combo(ConditionInput::V), QStringLiteral("200"));
    QVERIFY2(m_program.messages->recorder().requests.isEmpty(),
             qPrintable(m_program.messages->recorder().requests.value(0).msg));

    click(input.BtnInputValue_Next);
    QVERIFY2(m_program.messages->recorder().requests.isEmpty(),
             qPrintable(m_program.messages->recorder().requests.value(0).msg));
    QCOMPARE(form->currentPage(), int(TFrmActuator::SelActuator));
    StringGrid *grid = form->candidatePage->SGSeries;
    QVERIFY(grid->rowCount() >= 3);
    kovatest::grabForm(m_shell, QStringLiteral("e2e_actuator_candidates"));
    // At the design size the button bar once covered the lower border of the grid and of the
    // model data box.
    QCOMPARE(m_shell->size(), QSize(1024, 738));
    for (QWidget *box : {static_cast<QWidget *>(grid),
                         static_cast<QWidget *>(form->candidatePage->MoSpec)}) {
        const QWidget *content = box->parentWidget();
        QVERIFY2(content->rect().contains(box->geometry()), qPrintable(box->objectName()));
    }

    const int chosen = grid->rowCount() - 1;
    grid->setCurrentCell(chosen, 0);
    const QString model = grid->cell(3, chosen);
    const QString motorType = grid->cell(2, chosen);
    click(form->candidatePage->BtnSelActuator_Next);
    QCOMPARE(form->currentPage(), int(TFrmActuator::SelResult));
    QCOMPARE(form->search().ResultModelNo, model);

    actuator::forms::ResultPage &result = *form->resultPage;
    // Part numbers of the model.
    QVERIFY(result.parts->Edtpinfan2->text().startsWith(model.left(6)));
    QVERIFY(!result.parts->Edtpinfan1->text().isEmpty());
    // The rows of type 1 in positioning, every one within its allowable range.
    const actuator::LoadRateTable &table = result.loadRates->table();
    for (int n : {1, 2, 3, 4})
        QVERIFY2(table.row(n).visible && table.row(n).evaluated, qPrintable(QString::number(n)));
    QString failing;
    QVERIFY2(allRowsOk(table, &failing), qPrintable(failing));
    QCOMPARE(result.loadRates->row(4).RetValue->text().toDouble(), 2.0);
    // Speed and position over the cycle, and its time.
    QCOMPARE(result.ChartTime->Series1->count(), 5);
    QVERIFY(result.ChartTime->Series5->count() >= 202);
    QVERIFY(result.inputs->RetT4->text().toDouble() > 0.0);
    QCOMPARE(result.NBChart_illustrate->currentIndex(), 0);
    // The summary repeats the typed conditions and names the motor type of the row.
    QCOMPARE(result.summary->Stroke_in.field->text().toDouble(), 100.0);
    QCOMPARE(result.summary->m_in.field->text().toDouble(), 2.0);
    QCOMPARE(result.summary->V_in.field->text().toDouble(), 200.0);
    QCOMPARE(result.summary->Motor_type_in.field->text(), motorType);
    QVERIFY(m_program.messages->recorder().requests.isEmpty());
    grabResult(m_shell, form, QStringLiteral("e2e_actuator_result_selection"));
}

void TstActuatorEndToEnd::calculation_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("temperature");
    QTest::addColumn<QString>("key"); // empty: the check passes

    QTest::newRow("model within every limit") << "RUX32R-L16-M0-100" << "25" << QString();
    QTest::newRow("model outside its temperature range")
        << "RUX32R-L16-M0-100" << "55" << "MSGCALJUDGE1";
}

void TstActuatorEndToEnd::calculation()
{
    QFETCH(QString, model);
    QFETCH(QString, temperature);
    QFETCH(QString, key);

    TFrmActuator *form = m_program.openActuatorTypeOne(3);
    QVERIFY(form);
    actuator::forms::ConditionPage &input = *form->inputPage;
    QVERIFY(input.REModel_No->isVisible());
    typeCondition(input.combo(ConditionInput::Stroke), QStringLiteral("100"));
    typeCondition(input.combo(ConditionInput::Temperature), temperature);
    // The model is picked from the list of the current conditions.
    bool picked = false;
    QTimer::singleShot(0, form, [&] {
        QVERIFY(FrmElectricActuator);
        StringGrid *grid = FrmElectricActuator->SGSeries;
        for (int r = 1; r < grid->rowCount(); ++r) {
            if (grid->cell(0, r) == model) {
                grid->setCurrentCell(r, 0);
                picked = true;
            }
        }
        FrmElectricActuator->BtnOk->click();
    });
    click(input.SBModel_No);
    QVERIFY(picked);
    QCOMPARE(input.REModel_No->text(), model);
    m_program.messages->recorder().requests.clear();

    click(input.BtnInputValue_Next);
    if (!key.isEmpty()) {
        QCOMPARE(m_program.messages->recorder().requests.size(), 1);
        QVERIFY(m_program.messages->recorder().requests.first().msg.contains(message(key)));
        QCOMPARE(form->currentPage(), int(TFrmActuator::InputValuePage));
        return;
    }
    QVERIFY2(m_program.messages->recorder().requests.isEmpty(),
             qPrintable(m_program.messages->recorder().requests.value(0).msg));
    QCOMPARE(form->currentPage(), int(TFrmActuator::SelResult));
    actuator::forms::ResultPage &result = *form->resultPage;
    QCOMPARE(result.parts->Edtpinfan2->text(), model);
    QString failing;
    QVERIFY2(allRowsOk(result.loadRates->table(), &failing), qPrintable(failing));
    // Calculation mode explains the marks and gives the verdict.
    QVERIFY(result.loadRates->row(1).SBShuoming->isVisible());
    QVERIFY(result.loadRates->PnlOk->isVisible());
    QVERIFY(!result.loadRates->PnlNG->isVisible());
    QCOMPARE(result.summary->Motor_type_in.field->text(), MotorTypeNames[0]);
    QCOMPARE(result.summary->Temperature_in.field->text().toDouble(), temperature.toDouble());
    grabResult(m_shell, form, QStringLiteral("e2e_actuator_result_calculation"));
}

void TstActuatorEndToEnd::closeWithFocusInInput_data()
{
    QTest::addColumn<bool>("fromMainWindow");
    QTest::newRow("closed from the main window") << true;
    QTest::newRow("destroyed with the focus inside") << false;
}

// Closing the tool while an input holds the focus, with a value out of its range, checks
// nothing: no range message over the closing form, no check of a field being destroyed
// (issue 28; the sanitizer run reports the latter).
void TstActuatorEndToEnd::closeWithFocusInInput()
{
    QFETCH(bool, fromMainWindow);
    TFrmActuator *form = m_program.openActuatorTypeOne(0);
    QVERIFY(form);
    QComboBox *stroke = form->inputPage->combo(actuator::forms::ConditionInput::Stroke);
    QCOMPARE(m_program.closeToolWithFocusIn(form, stroke, fromMainWindow), 0);
}

void TstActuatorEndToEnd::refusedValueOnAClick_data()
{
    QTest::addColumn<bool>("resultPage"); // else the condition page
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("page"); // where the tool stands afterwards; -1 closed
    const int conditions = TFrmActuator::InputValuePage;
    const int result = TFrmActuator::SelResult;
    QTest::newRow("conditions, Back") << false << "BtnInputValue_Return"
                                      << int(TFrmActuator::SelType2);
    QTest::newRow("conditions, Cancel") << false << "BtnInputValue_Cancel" << -1;
    QTest::newRow("conditions, Next") << false << "BtnInputValue_Next" << conditions;
    QTest::newRow("result, Back") << true << "SkbReturn" << int(TFrmActuator::SelActuator);
    QTest::newRow("result, Cancel") << true << "SkbCancel" << -1;
    QTest::newRow("result, Calculate") << true << "SBCalculate" << result;
}

// A value out of range, then a click on a button with the mouse: on a screen the press moves
// the focus before the button sees it. Back and Cancel leave the page without a message and
// without the value; any other button is held by the field's one message.
void TstActuatorEndToEnd::refusedValueOnAClick()
{
    QFETCH(bool, resultPage);
    QFETCH(QString, button);
    QFETCH(int, page);
    QPointer<TFrmActuator> form = m_program.openActuatorTypeOne(0);
    QVERIFY(form);
    QComboBox *input = form->inputPage->combo(ConditionInput::Stroke);
    TSpeedButtonEx *unit = form->inputPage->unitButton(ConditionInput::Stroke);
    if (resultPage) {
        actuator::forms::ConditionPage &conditions = *form->inputPage;
        typeCondition(conditions.combo(ConditionInput::Stroke), QStringLiteral("100"));
        typeCondition(conditions.combo(ConditionInput::M), QStringLiteral("2"));
        click(conditions.BtnInputValue_Next);
        click(form->candidatePage->BtnSelActuator_Next);
        QCOMPARE(form->currentPage(), int(TFrmActuator::SelResult));
        input = form->resultPage->inputs->CBV_ResultIn;
        unit = form->resultPage->inputs->SBV_ResultIn;
    }
    const QString before = input->currentText();
    const double value = unit->CurNum;
    const bool held = page == form->currentPage();

    QWidget *target = form->findChild<QWidget *>(button);
    QCOMPARE(m_program.typeThenClick(input, QStringLiteral("99999999"), target), held ? 1 : 0);
    if (page < 0) {
        QVERIFY(!form || !form->isVisible());
        return;
    }
    QVERIFY(form);
    QCOMPARE(form->currentPage(), page);
    QCOMPARE(input->hasFocus(), held);
    QCOMPARE(input->currentText(), held ? QStringLiteral("99999999") : before);
    if (!held)
        QCOMPARE(unit->CurNum, value);
}

KOVA_REGISTER_TEST(TstActuatorEndToEnd);
#include "tst_ActuatorEndToEnd.moc"
