// The rotary table tool from the main window, through the real start-up: a selection, saved
// and opened again with the history button, comes back on the same result with its list.
#include "HistoryFiles.h"
#include "MessageService.h"
#include "RunningProgram.h"
#include "TestRegistry.h"
#include "UserInput.h"
#include "history/ScriptedFileDialogs.h"
#include "mainwindow/TFrmMainShell.h"

#include "TFrmMoment.h"
#include "TFrmRotary.h"

#include "skin/TSkinButton.h"
#include "units/TSpeedButtonEx.h"
#include "widgets/PictureButton.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

class TstRotaryEndToEnd : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void savedSelectionOpensOnItsResult();
    void closeWithFocusInInput_data();
    void closeWithFocusInInput();
    void refusedValueOnAClick_data();
    void refusedValueOnAClick();

private:
    RunningProgram m_program;
    TFrmMainShell *m_shell = nullptr;
};

using kovatest::click;

void TstRotaryEndToEnd::init()
{
    QVERIFY(m_program.start());
    m_shell = m_program.shell;
}

void TstRotaryEndToEnd::cleanup()
{
    delete FrmMoment.data();
    m_program.stop();
    m_shell = nullptr;
}

void TstRotaryEndToEnd::savedSelectionOpensOnItsResult()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("indexer.SER"));
    ui::ScopedFileDialogs dialogs;

    click(m_shell->toolButton(1));
    click(m_shell->skbNew);
    TFrmRotary *form = FrmRotary.data();
    QVERIFY(form);
    click(form->ImageType1);
    click(form->BtnSelType1_Next);
    QCOMPARE(form->currentPage(), int(TFrmRotary::PgCondition));

    // Two shapes in the calculator; their totals become the inertia and the mass.
    QTimer::singleShot(0, [] {
        TFrmMoment &calc = *FrmMoment;
        for (const char *mass : {"0.2", "0.1"}) {
            calc.BtnNewClick();
            calc.input(1, QStringLiteral("m1")).combo->setEditText(QLatin1String(mass));
            calc.BtnCaclClick();
            calc.BtndengluClick();
        }
        calc.BtnOkClick();
    });
    click(form->Btncalc_I);
    QVERIFY(FrmMoment);
    QCOMPARE(FrmMoment->list().count(), 2);
    QVERIFY(form->I.button->CurNum > 0);
    QVERIFY(qAbs(form->M.button->CurNum - 0.3) < 1e-12);

    click(form->BtnNext);
    QCOMPARE(form->currentPage(), int(TFrmRotary::PgResult));
    const QString model = form->Edtpinfan[1]->text();
    const QString inertia = form->rows[0].value->text();
    const QString cycle = form->EdtT[4]->text();
    QVERIFY(!cycle.isEmpty());

    dialogs->answers << path;
    click(form->BtnSave);
    QVERIFY(QFile::exists(path));
    click(form->BtnCancel2);
    delete FrmMoment.data();

    dialogs->answers << path;
    click(m_shell->skbHistory);
    QVERIFY(!QFile::exists(core::history::historyIniPath()));
    form = FrmRotary.data();
    QVERIFY(form);
    QCOMPARE(form->currentPage(), int(TFrmRotary::PgResult));
    QCOMPARE(form->Edtpinfan[1]->text(), model);
    QCOMPARE(form->rows[0].value->text(), inertia);
    QCOMPARE(form->EdtT[4]->text(), cycle);
    QVERIFY(FrmMoment);
    QCOMPARE(FrmMoment->list().count(), 2);
    // The success message of the save, nothing else.
    QCOMPARE(m_program.messages->recorder().requests.size(), 1);
}

void TstRotaryEndToEnd::closeWithFocusInInput_data()
{
    QTest::addColumn<bool>("fromMainWindow");
    QTest::newRow("closed from the main window") << true;
    QTest::newRow("destroyed with the focus inside") << false;
}

// Closing the tool while an input holds the focus, with a value out of its range, checks
// nothing: no range message over the closing form, no check of a field being destroyed
// (issue 28; the sanitizer run reports the latter).
void TstRotaryEndToEnd::closeWithFocusInInput()
{
    QFETCH(bool, fromMainWindow);
    click(m_shell->toolButton(1));
    click(m_shell->skbNew);
    TFrmRotary *form = FrmRotary.data();
    QVERIFY(form);
    click(form->ImageType1);
    click(form->BtnSelType1_Next);
    QCOMPARE(form->currentPage(), int(TFrmRotary::PgCondition));
    QCOMPARE(m_program.closeToolWithFocusIn(form, form->ANG.combo, fromMainWindow), 0);
}

void TstRotaryEndToEnd::refusedValueOnAClick_data()
{
    QTest::addColumn<bool>("resultPage"); // else the condition page
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("page"); // where the tool stands afterwards; -1 closed
    QTest::newRow("conditions, Back") << false << "BtnReturn1" << int(TFrmRotary::PgSelType);
    QTest::newRow("conditions, Cancel") << false << "BtnCancel1" << -1;
    QTest::newRow("conditions, Next") << false << "BtnNext" << int(TFrmRotary::PgCondition);
    QTest::newRow("result, Back") << true << "BtnReturn" << int(TFrmRotary::PgCondition);
    QTest::newRow("result, Cancel") << true << "BtnCancel2" << -1;
    QTest::newRow("result, Recalculate") << true << "Btnjisuan" << int(TFrmRotary::PgResult);
}

// A value out of range, then a click on a button with the mouse: on a screen the press moves
// the focus before the button sees it. Back and Cancel leave the page without a message and
// without the value; any other button is held by the field's one message.
void TstRotaryEndToEnd::refusedValueOnAClick()
{
    QFETCH(bool, resultPage);
    QFETCH(QString, button);
    QFETCH(int, page);
    click(m_shell->toolButton(1));
    click(m_shell->skbNew);
    QPointer<TFrmRotary> form = FrmRotary.data();
    QVERIFY(form);
    click(form->ImageType1);
    click(form->BtnSelType1_Next);
    RotaryInput input = form->ANG;
    if (resultPage) {
        click(form->BtnNext);
        QCOMPARE(form->currentPage(), int(TFrmRotary::PgResult));
        input = form->AA;
    }
    const QString before = input.combo->currentText();
    const double value = input.button->CurNum;
    const bool held = page == form->currentPage();

    QWidget *target = form->findChild<QWidget *>(button);
    QCOMPARE(m_program.typeThenClick(input.combo, QStringLiteral("99999999"), target),
             held ? 1 : 0);
    if (page < 0) {
        QVERIFY(!form || !form->isVisible());
        return;
    }
    QVERIFY(form);
    QCOMPARE(form->currentPage(), page);
    QCOMPARE(input.combo->hasFocus(), held);
    QCOMPARE(input.combo->currentText(), held ? QStringLiteral("99999999") : before);
    if (!held)
        QCOMPARE(input.button->CurNum, value);
}

KOVA_REGISTER_TEST(TstRotaryEndToEnd);
#include "tst_RotaryEndToEnd.moc"
