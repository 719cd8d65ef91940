// A selection saved from the actuator tool's result page and opened again with the main
// window's history button, through the real start-up.
#include "FormState.h"
#include "Globals.h"
#include "HistoryFiles.h"
#include "MessageService.h"
#include "Startup.h"
#include "SystemIni.h"
#include "RunningProgram.h"
#include "TestRegistry.h"
#include "UserInput.h"
#include "history/ScriptedFileDialogs.h"
#include "mainwindow/MainShellServices.h"
#include "mainwindow/TFrmMainShell.h"

#include "CandidatePage.h"
#include "ConditionPage.h"
#include "ConditionInputs.h"
#include "TFrmElectricActuator.h"
#include "ResultInputsPanel.h"
#include "ResultPage.h"
#include "ResultPartsPanel.h"
#include "TFrmActuator.h"
#include "TypeSelectionPages.h"

#include "widgets/PictureButton.h"
#include "skin/TSkinButton.h"
#include "widgets/StringGrid.h"

#include "units/TSpeedButtonEx.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QStackedWidget>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// Drives the running program by clicks to write history files and read them back, then compares
// what the tool form shows. The helpers walk the tool's pages, save its result page to a given
// path and leave with Cancel, and openFile brings such a file back through the main window. File
// dialogs are answered from a queue of paths, so a path has to be queued before the click that
// asks for it. One test checks a single round trip; the other compares a form reused after another
// selection with a newly built one.
class TstActuatorHistoryEndToEnd : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void savedSelectionOpensOnItsResult();
    void reopenedFormKeepsNothingOfThePrevious_data();
    void reopenedFormKeepsNothingOfThePrevious();

private:
    // Selection mode, the type of group and tag with its default conditions (pushing use when
    // asked), the last candidate; its result page saved to path and the tool closed with
    // Cancel. False when a page did not open.
    bool saveSelection(int group, int tag, bool pushing, const QString &path);
    // The same in calculation mode: type 1, stroke 100, the model RUX32R-L16-M0-100 checked.
    bool saveCheck(bool pushing, const QString &path);
    // The result page form shows saved to path, then the tool closed with Cancel.
    static bool saveResultAndClose(TFrmActuator *form, const QString &path);
    // The file opened from the main window; the tool shown on its result page, or null.
    TFrmActuator *openFile(const QString &path);

    RunningProgram m_program;
    // Borrowed from m_program, which starts and stops the window; null outside a started test.
    TFrmMainShell *m_shell = nullptr;
};

using kovatest::click;

void TstActuatorHistoryEndToEnd::init()
{
    // A failed start returns here, before the pointer is copied, so m_shell stays null.
    QVERIFY(m_program.start());
    m_shell = m_program.shell;
}

void TstActuatorHistoryEndToEnd::cleanup()
{
    m_program.stop();
    m_shell = nullptr;
}

void TstActuatorHistoryEndToEnd::savedSelectionOpensOnItsResult()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("lift.SEA"));
    ui::ScopedFileDialogs dialogs;

    TFrmActuator *form = m_program.openActuatorTypeOne(0);
    QVERIFY(form);
    click(form->inputPage->BtnInputValue_Next);
    QCOMPARE(form->currentPage(), int(TFrmActuator::SelActuator));
    StringGrid *grid = form->candidatePage->SGSeries;
    const int chosen = grid->rowCount() - 1;
    // The last row must lie beyond row 1, so that a reopened file falling back to the first
    // candidate would show another model than the chosen one.
    QVERIFY(chosen >= 2);
    grid->setCurrentCell(chosen, 0);
    const QString model = grid->cell(3, chosen);
    click(form->candidatePage->BtnSelActuator_Next);
    QCOMPARE(form->currentPage(), int(TFrmActuator::SelResult));
    // Both texts are copied before Cancel, because the form may be a different object, or
    // refilled, by the time they are compared.
    const QString partNumber = form->resultPage->parts->Edtpinfan2->text();
    const QString cycleTime = form->resultPage->inputs->RetT4->text();

    dialogs->answers << path;
    click(form->resultPage->SkbSave);
    QVERIFY(QFile::exists(path));
    click(form->resultPage->SkbCancel);

    dialogs->answers << path;
    click(m_shell->skbHistory);
    // Opening the file must leave no history ini file behind at its working path.
    QVERIFY(!QFile::exists(core::history::historyIniPath()));
    // The global is read again, since opening the file may have built a new form and the old
    // pointer cannot be relied on.
    form = FrmActuator.data();
    QVERIFY(form);
    QVERIFY(form->isVisible());
    QCOMPARE(form->currentPage(), int(TFrmActuator::SelResult));
    // The condition page has to be filled as well, although the tool opens directly on its result.
    QCOMPARE(form->inputPage->CBVoltage->currentText(), QStringLiteral("DC24V"));
    QCOMPARE(form->search().ResultModelNo, model);
    QCOMPARE(form->resultPage->parts->Edtpinfan2->text(), partNumber);
    QCOMPARE(form->resultPage->inputs->RetT4->text(), cycleTime);
    // The success message of the save, nothing else.
    QCOMPARE(m_program.messages->recorder().requests.size(), 1);
}

bool TstActuatorHistoryEndToEnd::saveResultAndClose(TFrmActuator *form, const QString &path)
{
    // Checked before anything is queued or clicked, so a selection that stopped on an earlier page
    // is reported as a failure instead of saving the wrong page.
    if (form->currentPage() != int(TFrmActuator::SelResult))
        return false;
    ui::ScopedFileDialogs dialogs;
    dialogs->answers << path;
    click(form->resultPage->SkbSave);
    click(form->resultPage->SkbCancel);
    // The callers pass paths in a new temporary directory, a different one for each save, so an
    // existing file means that this save wrote it.
    return QFile::exists(path);
}

bool TstActuatorHistoryEndToEnd::saveSelection(int group, int tag, bool pushing,
                                               const QString &path)
{
    click(m_shell->toolButton(0));
    click(m_shell->skbNew);
    TFrmActuator *form = FrmActuator.data();
    if (!form)
        return false;
    // Groups count from 1 and the picture list from 0: group 7 is picture 6.
    click(form->groupPage->groupPictures.at(group - 1));
    click(form->groupPage->BtnSelType1_Next);
    click(form->typePage->picture(group, tag));
    click(form->typePage->BtnSelType2_Next);
    // The use is switched before Next, so the candidates and the result are those of the pushing
    // use; otherwise the page keeps its default.
    if (pushing)
        click(form->inputPage->RdoUse2);
    click(form->inputPage->BtnInputValue_Next);
    if (form->currentPage() != int(TFrmActuator::SelActuator))
        return false;
    StringGrid *grid = form->candidatePage->SGSeries;
    // Taking the last row works for a candidate list of whatever length the type yields.
    grid->setCurrentCell(grid->rowCount() - 1, 0);
    click(form->candidatePage->BtnSelActuator_Next);
    return saveResultAndClose(form, path);
}

bool TstActuatorHistoryEndToEnd::saveCheck(bool pushing, const QString &path)
{
    TFrmActuator *form = m_program.openActuatorTypeOne(3);
    if (!form)
        return false;
    actuator::forms::ConditionPage &input = *form->inputPage;
    kovatest::typeCondition(input.combo(actuator::forms::ConditionInput::Stroke),
                            QStringLiteral("100"));
    if (pushing)
        click(input.RdoUse2);
    // The model is chosen after the stroke and the use, as its list depends on the conditions
    // entered so far.
    RunningProgram::chooseModel(form, QStringLiteral("RUX32R-L16-M0-100"));
    click(input.BtnInputValue_Next);
    return saveResultAndClose(form, path);
}

TFrmActuator *TstActuatorHistoryEndToEnd::openFile(const QString &path)
{
    ui::ScopedFileDialogs dialogs;
    dialogs->answers << path;
    click(m_shell->skbHistory);
    // Pending layout work is finished first, so that a state read from the returned form is the
    // settled one.
    kovatest::settle();
    TFrmActuator *form = FrmActuator.data();
    // Three conditions make a success: the form exists, it is shown, and it stands on the result
    // page. A form left hidden by an earlier Cancel therefore counts as not opened.
    return form && form->isVisible() && form->currentPage() == int(TFrmActuator::SelResult)
               ? form
               : nullptr;
}

void TstActuatorHistoryEndToEnd::reopenedFormKeepsNothingOfThePrevious_data()
{
    // The columns describe the previous selection, the one whose traces are looked for. The file
    // under test stays the same in its mode: type 1 of group 1 without pushing use.
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("tag");
    QTest::addColumn<bool>("pushing");
    QTest::addColumn<bool>("calculation");
    QTest::newRow("the same type, pushing use") << 1 << 1 << true << false;
    QTest::newRow("a type of another group") << 2 << 1 << false << false;
    QTest::newRow("a type with guide choices") << 1 << 3 << false << false;
    QTest::newRow("a type of the third group") << 3 << 1 << false << false;
    QTest::newRow("a type of the last group") << 7 << 1 << false << false;
    // In calculation mode group and tag are not read, since saveCheck works on type 1; just the
    // pushing flag makes the two files differ here.
    QTest::newRow("calculation, pushing use") << 1 << 1 << true << true;
}

// A history file opened on the tool form a previous selection left shows exactly what it shows
// on a new form: nothing of the previous selection stays.
void TstActuatorHistoryEndToEnd::reopenedFormKeepsNothingOfThePrevious()
{
    QFETCH(int, group);
    QFETCH(int, tag);
    QFETCH(bool, pushing);
    QFETCH(bool, calculation);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The two modes save under different extensions, and both files of a run share one mode.
    const QString extension = calculation ? QStringLiteral(".CEA") : QStringLiteral(".SEA");
    const QString file = dir.filePath(QStringLiteral("lift") + extension);
    const QString previous = dir.filePath(QStringLiteral("other") + extension);
    if (calculation) {
        QVERIFY(saveCheck(false, file));
        QVERIFY(saveCheck(pushing, previous));
    } else {
        QVERIFY(saveSelection(1, 1, false, file));
        QVERIFY(saveSelection(group, tag, pushing, previous));
    }

    // The saves above have already used a tool form. It is closed and its deferred deletion
    // carried out at once, so that the next opening builds a new form; without this the reference
    // state could itself carry leftovers.
    m_shell->CloseToolForms();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_shell->nbMainShell->setCurrentIndex(0);
    TFrmActuator *form = openFile(file);
    QVERIFY(form);
    // The reference: the file as a new form shows it, taken before any other selection has touched
    // that form.
    const QStringList fresh = kovatest::formState(form);

    click(form->resultPage->SkbCancel);
    // The other selection fills the form and is left with Cancel, which sets up the leftovers the
    // next opening has to remove.
    QVERIFY(openFile(previous));
    click(FrmActuator->resultPage->SkbCancel);
    form = openFile(file);
    QVERIFY(form);
    const QStringList reopened = kovatest::formState(form);
    const QStringList differences = kovatest::stateDifferences(fresh, reopened);
    // The failure text lists one difference per line, which names the controls that kept an old
    // state.
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QLatin1Char('\n'))));
    // Two saves give two success messages and the three openings must add none. Index 2 is thus
    // the first unexpected message, and value() yields an empty one when there is none.
    QVERIFY2(m_program.messages->recorder().requests.size() == 2,
             qPrintable(m_program.messages->recorder().requests.value(2).msg));
}

KOVA_REGISTER_TEST(TstActuatorHistoryEndToEnd);
#include "tst_ActuatorHistoryEndToEnd.moc"
