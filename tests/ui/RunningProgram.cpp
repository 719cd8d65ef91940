/*
 * Runs the whole program inside a test and operates it through its own buttons and fields. start()
 * prepares the folder and the recorder, runs the start-up and shows the main window; the other
 * methods need that window or a form opened from it. Those that return a count read it from the
 * shared message recorder, after deferred deletions and pending events have been handled. stop()
 * takes everything down and is also run by the destructor.
 */
#include "RunningProgram.h"

#include "ConditionPage.h"
#include "GripperConditionPage.h"
#include "Globals.h"
#include "Startup.h"
#include "SystemIni.h"
#include "TFrmActuator.h"
#include "TFrmAllSetting.h"
#include "TFrmElectricActuator.h"
#include "TFrmGurippaSelect.h"
#include "TestEnvironment.h"
#include "TestRegistry.h"
#include "TypeSelectionPages.h"
#include "UserInput.h"
#include "mainwindow/MainShellServices.h"
#include "mainwindow/TFrmMainShell.h"
#include "skin/TSkinButton.h"
#include "widgets/PictureButton.h"
#include "widgets/StringGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <QToolButton>

// The main window is laid out for a desk's screen; the default offscreen screen is smaller.
KOVA_TEST_DESK_SCREEN();

RunningProgram::RunningProgram() = default;

RunningProgram::~RunningProgram()
{
    stop();
}

bool RunningProgram::start()
{
    // The recorder comes first, so that messages raised during start-up are already caught.
    messages = std::make_unique<ScopedMessageRecorder>();
    dir = kovatest::buildProgramDir();
    if (dir.isEmpty()) {
        qWarning("RunningProgram: no program folder");
        return false;
    }
    if (!catalogue.isEmpty()) {
        const QString database = dir + QStringLiteral("data/VLKData.db");
        // The old database is removed first because QFile::copy() does not overwrite. This has to
        // happen before the start-up below.
        if (!QFile::remove(database) || !QFile::copy(catalogue, database)) {
            qWarning("RunningProgram: cannot use the catalogue %s", qPrintable(catalogue));
            return false;
        }
        // A copy takes over the permissions of its source, so a read-only catalogue would
        // otherwise leave a database that cannot be written.
        QFile::setPermissions(database, QFile::ReadOwner | QFile::WriteOwner);
    }
    core::startCommonUnit(dir);
    ToolType = 0;
    m_startup = std::make_unique<app::Startup>(app::Startup::Options{[] { return true; }});
    // A returned value is the exit code of a failed start-up; an empty optional means success.
    if (const auto failure = m_startup->start()) {
        qWarning("RunningProgram: start-up ended with exit code %d", *failure);
        return false;
    }
    shell = m_startup->mainWindow();
    shell->show();
    return QTest::qWaitForWindowExposed(shell);
}

// The start-up object is released first, then the deletions it left waiting are carried out while
// the recorder still exists, and only then is the recorder dropped.
void RunningProgram::stop()
{
    m_startup.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ui::setMainShellDialogs({});
    messages.reset();
    shell = nullptr;
    ToolType = 0;
}

TFrmActuator *RunningProgram::openActuatorTypeOne(int toolType)
{
    using kovatest::click;
    click(shell->toolButton(toolType));
    click(shell->skbNew);
    TFrmActuator *form = FrmActuator.data();
    if (!form)
        return nullptr;
    click(form->groupPage->groupPictures.at(0));
    click(form->groupPage->BtnSelType1_Next);
    click(form->typePage->picture(1, 1));
    click(form->typePage->BtnSelType2_Next);
    QComboBox *voltage = form->inputPage->CBVoltage;
    // The supply is found by its text, so its place in the list does not matter. If it is absent,
    // findText() gives -1 and the list is left with nothing selected.
    voltage->setCurrentIndex(voltage->findText(QStringLiteral("DC24V")));
    return form;
}

void RunningProgram::chooseModel(TFrmActuator *form, const QString &modelNo)
{
    // The dialog is modal: the choice is made from its own event loop.
    QTimer::singleShot(0, form, [modelNo] {
        if (!FrmElectricActuator)
            return;
        StringGrid *grid = FrmElectricActuator->SGSeries;
        // Row 0 is passed over as the heading. Note the argument order: cell() takes the column
        // first, setCurrentCell() the row. If no row matches, the current row stays and OK is
        // still clicked.
        for (int r = 1; r < grid->rowCount(); ++r) {
            if (grid->cell(0, r) == modelNo)
                grid->setCurrentCell(r, 0);
        }
        FrmElectricActuator->BtnOk->click();
    });
    kovatest::click(form->inputPage->SBModel_No);
}

bool RunningProgram::gripperToResult(TFrmGurippaSelect *form)
{
    auto &c = *form->cond;
    kovatest::typeInto(c.CBStroke, QStringLiteral("10"));
    kovatest::typeInto(c.CBMass, QStringLiteral("0.2"));
    kovatest::typeInto(c.CBFriction, QStringLiteral("0.1"));
    kovatest::typeInto(c.CBGraspPoint, QStringLiteral("10"));
    kovatest::typeInto(c.CBOverhang, QStringLiteral("5"));
    kovatest::click(c.SkbNext);
    // The external loads page comes up only in some cases, so the second Next depends on the page
    // now showing.
    if (form->currentPage() == int(TFrmGurippaSelect::PgExtCondition))
        kovatest::click(form->loads->SkbNext2);
    return form->currentPage() == int(TFrmGurippaSelect::PgSelecteResult);
}

int RunningProgram::closeToolWithFocusIn(QWidget *form, QComboBox *input, bool fromMainWindow)
{
    // Becomes null once the form is destroyed, which is how the end of this method knows that the
    // form is really gone.
    const QPointer<QWidget> guard(form);
    input->setEditText(QStringLiteral("99999999"));
    QApplication::setActiveWindow(input->window());
    input->setFocus(Qt::OtherFocusReason);
    if (!QTest::qWaitFor([input] { return input->hasFocus(); }, 2000))
        return -1;
    // Cleared only after the focus has arrived, so that messages caused by setting the text or
    // moving the focus are not counted.
    messages->recorder().requests.clear();
    if (fromMainWindow)
        shell->CloseToolForms();
    else
        delete form;
    // A form handed to deleteLater() is destroyed only when these events are delivered, so this
    // must come before guard is read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    kovatest::settle();
    const int shown = int(messages->recorder().requests.size());
    return guard ? -1 : shown;
}

int RunningProgram::typeThenClick(QComboBox *input, const QString &text, QWidget *button)
{
    QApplication::setActiveWindow(input->window());
    input->setFocus(Qt::MouseFocusReason);
    if (!QTest::qWaitFor([input] { return input->hasFocus(); }, 2000))
        return -1;
    // Selecting the old text makes the first key replace it. The combo box must be editable, as
    // otherwise it has no line edit.
    input->lineEdit()->selectAll();
    QTest::keyClicks(input->lineEdit(), text);
    messages->recorder().requests.clear();
    kovatest::clickOnScreen(button);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    kovatest::settle();
    const int shown = int(messages->recorder().requests.size());
    messages->recorder().requests.clear();
    return shown;
}

int RunningProgram::runSettings(const std::function<void(TFrmAllSetting &)> &steps)
{
    // Replaces the dialog the main window would open with one that runs the steps and closes
    // itself. The Yes is queued before the closing call, which asks the save question, and the
    // changes are read while the dialog still exists.
    ui::setMainShellDialogs({[&](QWidget *owner) -> ui::SettingsChanges {
                                 TFrmAllSetting dialog(owner);
                                 steps(dialog);
                                 messages->recorder().answers = {int(ModalResult::Yes)};
                                 dialog.BitBtnCloseClick();
                                 return {dialog.LanguageChanged, dialog.UnitSchemeChanged,
                                         dialog.UnitListChanged()};
                             },
                             {}, [] { return false; }, {}});
    kovatest::click(shell->skbOtherSet);
    kovatest::settle();
    const int shown = int(messages->recorder().requests.size());
    messages->recorder().requests.clear();
    return shown;
}
