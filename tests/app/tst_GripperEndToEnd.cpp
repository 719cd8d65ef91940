// The gripper tool from the main window, through the real start-up: a selection, a controller
// change, the save, the file opened again with the history button, and the report.
#include "Globals.h"
#include "HistoryFiles.h"
#include "MessageService.h"
#include "RunningProgram.h"
#include "TestRegistry.h"
#include "UserInput.h"
#include "history/ScriptedFileDialogs.h"
#include "mainwindow/TFrmMainShell.h"

#include "TFrmGurippaSelect.h"
#include "TFrmPrint.h"
#include "TFrmpringdetael.h"
#include "forms/TFrmGurippaChange.h"
#include "skin/TSkinButton.h"
#include "units/TSpeedButtonEx.h"
#include "units/UnitBinding.h"
#include "widgets/StringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// Drives the gripper tool with simulated clicks and typing, and checks page numbers, field texts
// and message counts. Each test function, and each data row, gets its own program run: init starts
// it and lends its main window through m_shell, and cleanup stops it. The tests then enter the
// tool the same way, by tool button 2 and New, and read the form from the global FrmGurippaSelect
// only after that. One test follows a selection through saving, reopening and printing; the
// data-driven ones cover leaving a field that holds a refused value.
class TstGripperEndToEnd : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void selectChangeSaveReopenPrint();
    void closeWithFocusInInput_data();
    void closeWithFocusInInput();
    void refusedValueOnAClick_data();
    void refusedValueOnAClick();

private:
    RunningProgram m_program;
    // Borrowed from m_program, which starts and stops the window; valid only between init and
    // cleanup.
    TFrmMainShell *m_shell = nullptr;
};

namespace {

using kovatest::click;
using kovatest::typeInto;

} // namespace

void TstGripperEndToEnd::init()
{
    // When this check fails, Qt Test skips the test function, so no test runs with a null m_shell.
    QVERIFY(m_program.start());
    m_shell = m_program.shell;
}

void TstGripperEndToEnd::cleanup()
{
    m_program.stop();
    m_shell = nullptr;
}

void TstGripperEndToEnd::selectChangeSaveReopenPrint()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("fingers.SEG"));
    // Answers the file dialogs from a list, so a path has to be queued before each click that
    // opens one: once for the save and once for the history button.
    ui::ScopedFileDialogs dialogs;

    click(m_shell->toolButton(2));
    click(m_shell->skbNew);
    TFrmGurippaSelect *form = FrmGurippaSelect.data();
    QVERIFY(form);
    auto &c = *form->cond;
    typeInto(c.CBStroke, QStringLiteral("10"));
    typeInto(c.CBMass, QStringLiteral("0.2"));
    typeInto(c.CBFriction, QStringLiteral("0.1"));
    typeInto(c.CBGraspPoint, QStringLiteral("10"));
    typeInto(c.CBOverhang, QStringLiteral("5"));
    click(c.SkbNext);
    QCOMPARE(form->currentPage(), int(TFrmGurippaSelect::PgExtCondition));
    // Nothing is entered on the loads page, so the model expected below follows from the five
    // typed conditions alone.
    click(form->loads->SkbNext2);
    QCOMPARE(form->currentPage(), int(TFrmGurippaSelect::PgSelecteResult));
    auto &r = *form->result;
    QCOMPARE(r.Edtpinfan2->text(), QStringLiteral("RUVM16-10L"));

    QVERIFY(FrmGurippaChange);
    // Queued before the click, because it has to run while that click is still being handled and
    // the change dialog is up. The 3 chosen here is what SGModelRow must give after the file is
    // reopened.
    QTimer::singleShot(0, FrmGurippaChange.data(), [] {
        FrmGurippaChange->SGModel->setCurrentCell(3, 0);
        FrmGurippaChange->BtnOk->click();
    });
    click(r.Btnbiangeng);
    QCOMPARE(r.Edtpinfan3->text(), QStringLiteral("RUBKDG-GRUVM"));
    // Kept as shown before the save, to compare with the reopened result.
    const QString rate = r.rows[0].rate->text();

    dialogs->answers << path;
    click(r.SkbSave);
    QVERIFY(QFile::exists(path));
    click(r.SkbCancel);

    dialogs->answers << path;
    click(m_shell->skbHistory);
    QVERIFY(!QFile::exists(core::history::historyIniPath()));
    // Read from the global again: Cancel closed the tool, so the earlier pointer may no longer be
    // valid.
    form = FrmGurippaSelect.data();
    QVERIFY(form && form->isVisible());
    QCOMPARE(form->currentPage(), int(TFrmGurippaSelect::PgSelecteResult));
    QCOMPARE(form->result->Edtpinfan2->text(), QStringLiteral("RUVM16-10L"));
    QCOMPARE(form->result->Edtpinfan3->text(), QStringLiteral("RUBKDG-GRUVM"));
    QCOMPARE(form->result->rows[0].rate->text(), rate);
    QCOMPARE(form->SGModelRow, 3);

    // The print dialog's report names the gripper and its controller.
    QString printedModel;
    QString printedController;
    // The lambda writes to locals by reference, which works because it runs before the click below
    // returns. If it never ran, both strings would stay empty and the comparisons would fail.
    QTimer::singleShot(0, form, [&] {
        QVERIFY(FrmPrint && Frmpringdetael);
        Frmpringdetael->FillForPrint(*FrmPrint);
        printedModel = Frmpringdetael->text(QStringLiteral("QRModel_No"));
        printedController = Frmpringdetael->text(QStringLiteral("QRController"));
        FrmPrint->reject();
    });
    click(form->result->SkbPrint);
    QCOMPARE(printedModel, QStringLiteral("RUVM16-10L"));
    QCOMPARE(printedController, QStringLiteral("RUBKDG-GRUVM"));
}

void TstGripperEndToEnd::closeWithFocusInInput_data()
{
    QTest::addColumn<bool>("fromMainWindow");
    QTest::newRow("closed from the main window") << true;
    QTest::newRow("destroyed with the focus inside") << false;
}

// Closing the tool while an input holds the focus, with a value out of its range, checks
// nothing: no range message over the closing form, no check of a field being destroyed
// (issue 28; the sanitizer run reports the latter).
void TstGripperEndToEnd::closeWithFocusInInput()
{
    QFETCH(bool, fromMainWindow);
    click(m_shell->toolButton(2));
    click(m_shell->skbNew);
    TFrmGurippaSelect *form = FrmGurippaSelect.data();
    QVERIFY(form);
    QCOMPARE(m_program.closeToolWithFocusIn(form, form->cond->CBStroke, fromMainWindow), 0);
}

// A row whose page equals onPage expects the message and no move; the test derives this instead of
// listing it. A button that stays on its page without a message would not fit this table.
void TstGripperEndToEnd::refusedValueOnAClick_data()
{
    using Form = TFrmGurippaSelect;
    QTest::addColumn<int>("onPage"); // the page the value is typed on
    // The widget's object name, used to look it up in the form, not its caption.
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("page"); // where the tool stands afterwards; -1 closed
    QTest::newRow("conditions, Cancel") << int(Form::PgCondition) << "SkbExit" << -1;
    QTest::newRow("conditions, Next") << int(Form::PgCondition) << "SkbNext"
                                      << int(Form::PgCondition);
    QTest::newRow("loads, Back") << int(Form::PgExtCondition) << "SkbBack2"
                                 << int(Form::PgCondition);
    QTest::newRow("loads, Cancel") << int(Form::PgExtCondition) << "SkbReturn" << -1;
    QTest::newRow("loads, Next") << int(Form::PgExtCondition) << "SkbNext2"
                                 << int(Form::PgExtCondition);
    QTest::newRow("result, Back") << int(Form::PgSelecteResult) << "SkbReturn3"
                                  << int(Form::PgExtCondition);
    QTest::newRow("result, Cancel") << int(Form::PgSelecteResult) << "SkbCancel" << -1;
    QTest::newRow("result, Calculate") << int(Form::PgSelecteResult) << "SBCalculate"
                                       << int(Form::PgSelecteResult);
}

// A value out of range, then a click on a button with the mouse: on a screen the press moves
// the focus before the button sees it. Back and Cancel leave the page without a message and
// without the value; any other button is held by the field's one message.
void TstGripperEndToEnd::refusedValueOnAClick()
{
    QFETCH(int, onPage);
    QFETCH(QString, button);
    QFETCH(int, page);
    click(m_shell->toolButton(2));
    click(m_shell->skbNew);
    // A QPointer turns null if Cancel destroys the form, so the check after the click can tell
    // that from a hidden one.
    QPointer<TFrmGurippaSelect> form = FrmGurippaSelect.data();
    QVERIFY(form);
    auto &c = *form->cond;
    QComboBox *input = c.CBStroke;
    // Relies on the page constants rising in tool order: the result page also has to pass through
    // the conditions first.
    if (onPage >= TFrmGurippaSelect::PgExtCondition) {
        typeInto(c.CBStroke, QStringLiteral("10"));
        typeInto(c.CBMass, QStringLiteral("0.2"));
        typeInto(c.CBFriction, QStringLiteral("0.1"));
        typeInto(c.CBGraspPoint, QStringLiteral("10"));
        typeInto(c.CBOverhang, QStringLiteral("5"));
        click(c.SkbNext);
        QCOMPARE(form->currentPage(), int(TFrmGurippaSelect::PgExtCondition));
    }
    if (onPage == TFrmGurippaSelect::PgExtCondition) {
        form->loads->KBVertical_Load->click();
        input = form->loads->RetFv;
    } else if (onPage == TFrmGurippaSelect::PgSelecteResult) {
        click(form->loads->SkbNext2);
        QCOMPARE(form->currentPage(), int(TFrmGurippaSelect::PgSelecteResult));
        input = form->result->CBSP;
    }
    // A disabled input could not take the focus or the typed text, and the row would then prove
    // nothing.
    QVERIFY(input->isEnabled());
    TSpeedButtonEx *unit = UnitBinding::ButtonOf(input, form->components());
    QVERIFY(unit);
    const QString before = input->currentText();
    const double value = unit->CurNum;
    // Has to be worked out before the click changes the page. "loads, Next" expects the page it is
    // on, so held is true and one message is due; "loads, Back" expects PgCondition, so none is.
    // The -1 of Cancel matches no page.
    const bool held = page == form->currentPage();

    QWidget *target = form->findChild<QWidget *>(button);
    QCOMPARE(m_program.typeThenClick(input, QStringLiteral("99999999"), target), held ? 1 : 0);
    // Returns here because the form may be gone and the checks below dereference it.
    if (page < 0) {
        QVERIFY(!form || !form->isVisible());
        return;
    }
    QVERIFY(form);
    QCOMPARE(form->currentPage(), page);
    QCOMPARE(input->hasFocus(), held);
    // A held field keeps the refused text for correction; a page left by Back shows the text from
    // before the typing.
    QCOMPARE(input->currentText(), held ? QStringLiteral("99999999") : before);
    if (!held)
        QCOMPARE(unit->CurNum, value);
}

// The class is declared in a source file, so its moc output has to be included here as well, or
// the Q_OBJECT members would have no definitions.
KOVA_REGISTER_TEST(TstGripperEndToEnd);
#include "tst_GripperEndToEnd.moc"
