/*
 * Drives the main window of a started program through its buttons, events and dialogs: opening and
 * closing tools, loading stored selections, help, hints, resizing, settings and updates. A fresh
 * RunningProgram is started for each data row and stopped after it, so globals such as ToolType
 * and FrmRotary are checked from a known start. Message boxes are answered and recorded by
 * m_program.messages, so an answer must be set before the click that asks for it. Where a form is
 * freed by a deferred delete, the test runs flushDeletes before it expects guarded pointers to be
 * null.
 */
#include "FileUtils.h"
#include "Globals.h"
#include "HistoryFiles.h"
#include "HistoryScrambler.h"
#include "HistoryWriter.h"
#include "IniFile.h"
#include "MessageService.h"
#include "ScreenGrab.h"
#include "Startup.h"
#include "SystemIni.h"
#include "TBaseClass.h"
#include "TFrmGurippaSelect.h"
#include "RotaryHistory.h"
#include "TFrmRotary.h"
#include "TFrmUpdate.h"
#include "TUnitManage.h"
#include "TXMLLan.h"
#include "RunningProgram.h"
#include "TestRegistry.h"
#include "forms/TFrmStyleImg.h"
#include "history/FormHistoryWriter.h"
#include "history/ScriptedFileDialogs.h"
#include "language/HintHook.h"
#include "skin/TSkinButton.h"
#include "mainwindow/MainShellFrame.h"
#include "mainwindow/MainShellServices.h"
#include "mainwindow/TFrmMainShell.h"
#include "mainwindow/ToolFormRegistry.h"
#include "mainwindow/ToolStandInForm.h"
#include "widgets/CaptionPanel.h"
#include "widgets/PictureBox.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

class TstTFrmMainShell : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void toolButtons_data();
    void toolButtons();
    void newReplacesTheOpenTool();
    void historyOpen_data();
    void historyOpen();
    void closeQuestion_data();
    void closeQuestion();
    void closeToolFormsWhileShown();
    void closeToolFromItsOwnHandler();
    void closeModalToolDialog();
    void startPictureHeldWhileShown();
    void resizeConstraints_data();
    void resizeConstraints();
    void doubleClickTitle();
    void otherEventsPassTheFrame();
    void titleHints();
    void hintLine();
    void frameKeepsTheHintLine();
    void settingsFollowUp_data();
    void settingsFollowUp();
    void updateFinishesAfterClose_data();
    void updateFinishesAfterClose();
    void downloadedProgramTakesItsPlaceAtExit();
    void startLook();
    void help_data();
    void help();

private:
    QString message(const QString &key) const { return BaseClass->Lan->GetMessage(key); }
    void openTool(int toolType);

    RunningProgram m_program;
    // Borrowed from m_program and valid only until it stops. Two tests stop the program themselves
    // and must not use this pointer afterwards.
    TFrmMainShell *m_shell = nullptr;
    // Ends with a separator, so file names are appended to it directly.
    QString m_dir;
};

namespace {

using kovatest::writeAll;

// deleteLater frees an object only once control is back in an event loop, which a test function
// does not reach by itself. Sending the posted DeferredDelete events frees such objects now, and
// QPointers to them become null.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

void TstTFrmMainShell::init()
{
    // A failed start ends the row here, before a test function could use a null m_shell.
    QVERIFY(m_program.start());
    m_shell = m_program.shell;
    m_dir = m_program.dir;
}

void TstTFrmMainShell::cleanup()
{
    // Also runs after the tests that have already stopped the program, so stop has to bear a
    // second call.
    m_program.stop();
    m_shell = nullptr;
}

// Takes the user's two steps: choosing a tool only sets its type, and the New button then builds
// the form. The handlers are called directly instead of through the button signals.
void TstTFrmMainShell::openTool(int toolType)
{
    m_shell->toolButtonClick(toolType);
    m_shell->skbNewClick();
}

void TstTFrmMainShell::toolButtons_data()
{
    QTest::addColumn<int>("toolType");
    QTest::addColumn<QString>("newHint");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("formTitle");

    // Types 0 to 2 select and 3 to 5 calculate, with the same tool three apart: 1 and 4 both open
    // FrmRotary. The last column is compared only when a ToolStandInForm opens.
    QTest::newRow("actuator select") << 0 << "Start a new electric actuator selection"
                                     << "KOVA Drive Selection-Selection-Electric actuators"
                                     << "FrmActuator" << "";
    QTest::newRow("rotary select") << 1 << "Start a new rotary table selection"
                                   << "KOVA Drive Selection-Selection-Rotary tables" << "FrmRotary"
                                   << "Rotary table selection";
    QTest::newRow("gripper select") << 2 << "Start a new gripper selection"
                                    << "KOVA Drive Selection-Selection-Grippers"
                                    << "FrmGurippaSelect" << "Gripper selection";
    QTest::newRow("actuator calculate") << 3 << "Start a new electric actuator calculation"
                                        << "KOVA Drive Selection-Calculation-Electric actuators"
                                        << "FrmActuator" << "";
    QTest::newRow("rotary calculate") << 4 << "Start a new rotary table calculation"
                                      << "KOVA Drive Selection-Calculation-Rotary tables"
                                      << "FrmRotary" << "Rotary table calculation";
    QTest::newRow("gripper calculate") << 5 << "Start a new gripper calculation"
                                       << "KOVA Drive Selection-Calculation-Grippers"
                                       << "FrmGurippaSelect" << "Gripper calculation";
}

void TstTFrmMainShell::toolButtons()
{
    QFETCH(int, toolType);
    QFETCH(QString, newHint);
    QFETCH(QString, title);
    QFETCH(QString, form);
    QFETCH(QString, formTitle);

    // The actuator selection is the pressed button at start, which is why the row for type 0 finds
    // it down before its own click.
    QVERIFY(m_shell->skbActuatorSelect->DownIn());
    Q_EMIT m_shell->toolButton(toolType)->clicked();
    QCOMPARE(int(ToolType), toolType);
    // The six buttons work as one group: the chosen one is down and the other five are up.
    for (int t = 0; t < 6; ++t)
        QCOMPARE(m_shell->toolButton(t)->DownIn(), t == toolType);
    QCOMPARE(m_shell->skbNew->toolTip(), newHint);
    // Choosing a tool opens nothing.
    QVERIFY(!m_shell->CurrentTool);
    QCOMPARE(m_shell->nbMainShell->currentIndex(), 0);

    Q_EMIT m_shell->skbNew->clicked();
    QWidget *tool = m_shell->CurrentTool.data();
    QVERIFY(tool);
    QCOMPARE(tool->objectName(), form);
    // The tool is a child of the work page and not a window of its own, and it must fill that page
    // exactly.
    QCOMPARE(tool->parentWidget(), m_shell->panWorkPage);
    QVERIFY(tool->isVisible());
    QCOMPARE(tool->geometry(), m_shell->panWorkPage->rect());
    // The tools not built yet open a stand-in that names them.
    if (auto *standIn = qobject_cast<ToolStandInForm *>(tool))
        QCOMPARE(standIn->titleLabel->text(), formTitle);
    QCOMPARE(m_shell->nbMainShell->currentIndex(), 1);
    QCOMPARE(m_shell->nbMainShell->currentWidget()->objectName(), QStringLiteral("WorkPage"));
    QCOMPARE(m_shell->labMainTitle->text(), title);
    QVERIFY(!QGuiApplication::overrideCursor()); // the busy cursor is reset
    kovatest::grabForm(m_shell, QStringLiteral("FrmMainShell-tool-%1").arg(toolType));
}

void TstTFrmMainShell::newReplacesTheOpenTool()
{
    openTool(1);
    // Watches the object itself, while the global FrmRotary tells only whether the program still
    // refers to one. The two can differ as long as a delete is deferred.
    QPointer<TFrmRotary> rotary = FrmRotary;
    QVERIFY(rotary);
    openTool(2);
    QVERIFY(!FrmRotary);
    // Freed before the new tool is built: nothing of it adds to the new tool's memory.
    QVERIFY(!rotary);
    QVERIFY(FrmGurippaSelect);
    QCOMPARE(m_shell->CurrentTool.data(), static_cast<QWidget *>(FrmGurippaSelect.data()));
    // A second gripper form left behind under the work page would show up in this count.
    QCOMPARE(m_shell->panWorkPage->findChildren<TFrmGurippaSelect *>().size(), 1);
}

void TstTFrmMainShell::historyOpen_data()
{
    QTest::addColumn<QString>("chosen");  // "<cancel>", "<missing>", "<file>" or a name
    QTest::addColumn<QByteArray>("content"); // the text of the stored file
    QTest::addColumn<bool>("scramble");      // stored as the program stores it
    QTest::addColumn<bool>("copyBlocked"); // a folder named History.ini where copies went
    QTest::addColumn<QString>("messageKey"); // first key of the message, empty for none
    QTest::addColumn<bool>("opens");

    // A static load of zeros: the restored tool finds its model without a message of its own.
    const QByteArray rotaryFile("[FrmRotary]\r\nCbpinfan.ItemIndex=1\r\nRbjingfuhe.Checked=True\r\n"
                                "DecimalSeparator=.\r\n");
    QTest::newRow("cancelled") << "<cancel>" << rotaryFile << true << false << "" << false;
    // Two blanks count as an empty name, so the message is another one than for a file that is
    // missing.
    QTest::newRow("empty name") << "  " << rotaryFile << true << false << "MSG0031" << false;
    QTest::newRow("missing file") << "<missing>" << rotaryFile << true << false << "MSG0032"
                                  << false;
    // Opening writes nothing: a History.ini that cannot be written (a folder of that name, or
    // another program's) is no obstacle.
    QTest::newRow("History.ini blocked") << "<file>" << QByteArray("<whole>") << true << true << ""
                                         << true;
    // Issue 10: another tool's file was called damaged; it is named as another tool's.
    QTest::newRow("file of another tool") << "<file>" << QByteArray("[FrmActuator]\r\nX=1\r\n")
                                          << true << false << "MSG0040+MSG0042" << false;
    QTest::newRow("no history file at all") << "<file>" << QByteArray("\x01\x02garbage\xff")
                                            << false << false << "MSG0040" << false;
    QTest::newRow("plain text, not stored by the program") << "<file>" << rotaryFile << false
                                                           << false << "MSG0040" << false;
    // Issue 16: 65 bytes asked for 10^8 cells and froze the program.
    QTest::newRow("grid larger than a grid holds")
        << "<file>"
        << QByteArray("[FrmRotary]\r\nSGSeries.RowCount=10000\r\nSGSeries.ColCount=10000\r\n")
        << true << false << "MSG0040" << false;
    // Issue 16: a NUL byte cut the SQL text a value went into.
    QTest::newRow("NUL byte in a value")
        << "<file>" << QByteArray("[FrmRotary]\r\nCbpinfan.Text=RB\0' OR 1=1\r\n", 40) << true
        << false << "MSG0040" << false;
    // A file holds every key the tool's save writes: one with a few of them is refused.
    QTest::newRow("file without most keys") << "<file>" << rotaryFile << true << false << "MSG0040"
                                            << false;
    // The mark <whole> is replaced in the test by the keys of a newly built rotary form, so this
    // row keeps up when the form gains a key.
    QTest::newRow("good file") << "<file>" << QByteArray("<whole>") << true << false << "" << true;
}

void TstTFrmMainShell::historyOpen()
{
    QFETCH(QString, chosen);
    QFETCH(QByteArray, content);
    QFETCH(bool, scramble);
    QFETCH(bool, copyBlocked);
    QFETCH(QString, messageKey);
    QFETCH(bool, opens);

    // A gripper selection is open; the rotary tool is chosen to load its file.
    openTool(2);
    QPointer<TFrmGurippaSelect> gripper = FrmGurippaSelect;
    // Only the tool type changes here. The gripper form stays open until a file is accepted, which
    // gives the refused rows something that must survive.
    m_shell->toolButtonClick(1);
    const QString titleBefore = m_shell->labMainTitle->text();

    if (content == "<whole>") {
        // What the rotary tool's save writes for a new form.
        const ui::ToolFormSlot *slot = ui::toolFormSlot(ui::ToolKind::Rotary);
        // Built without a parent, so the unique_ptr is its only owner and frees it at the end of
        // this block, before the program opens its own rotary form.
        const std::unique_ptr<QWidget> fresh(slot->build(nullptr));
        // static_cast does not check the type at run time; this relies on the Rotary slot building
        // a TFrmRotary.
        auto &rotary = static_cast<TFrmRotary &>(*fresh);
        core::history::HistoryWriter writer;
        // One writer gathers both parts of the file: what writeFormHistory takes from the form,
        // then the keys the tool adds itself. With either part left out the text would no longer
        // match what the tool saves.
        ui::writeFormHistory(rotary, writer);
        writer.addValues(rotary::forms::toolKeys(rotary));
        content = writer.toBytes();
    }
    // The message check below spells out the same file name, so a change has to be made in both
    // places.
    const QString stored = QDir(m_dir).filePath(QStringLiteral("saved selection.SER"));
    QVERIFY(writeAll(stored, scramble ? core::history::scrambled(content) : content));
    const QString historyCopy = core::history::historyIniPath();
    // Makes sure that the folder created next lies exactly where the program would look for its
    // copy.
    QCOMPARE(historyCopy, m_dir + QStringLiteral("History.ini"));
    if (copyBlocked)
        QVERIFY(QDir(m_dir).mkdir(QStringLiteral("History.ini")));
    // The folder is known only at run time, so the table holds marks that become paths here. Any
    // other name, such as the two blanks, goes to the dialog unchanged.
    if (chosen == QLatin1String("<file>"))
        chosen = stored;
    else if (chosen == QLatin1String("<missing>"))
        chosen = QDir(m_dir).filePath(QStringLiteral("moved away.SER"));

    // Takes the place of the real file dialog. The answer has to be queued before the click,
    // because the dialog is asked while the signal is handled; nullopt stands for a cancelled
    // dialog.
    ui::ScopedFileDialogs dialogs;
    if (chosen == QLatin1String("<cancel>"))
        dialogs->answers = {std::nullopt};
    else
        dialogs->answers = {chosen};

    Q_EMIT m_shell->skbHistory->clicked();

    // Holds for every row: whatever becomes of the file, the user is asked for it once, with the
    // same filter and starting on the desktop.
    QCOMPARE(dialogs->requests.size(), 1);
    QCOMPARE(dialogs->requests.first().Filters, QStringList{QStringLiteral("SER(*.SER *.ser)")});
    QCOMPARE(dialogs->requests.first().InitialDir, DesktopPath);
    if (messageKey.isEmpty()) {
        QVERIFY(m_program.messages->recorder().requests.isEmpty());
    } else {
        QCOMPARE(m_program.messages->recorder().requests.size(), 1);
        // MSG0040+MSG0042 gives the text of MSG0040, the file name and then MSG0042. A key of
        // MSG0040 alone takes MSG0041 as its ending.
        const QStringList keys = messageKey.split(QLatin1Char('+'));
        QString text = message(keys.first());
        if (keys.first() == QLatin1String("MSG0040"))
            text += QStringLiteral("saved selection.SER")
                    + message(keys.value(1, QStringLiteral("MSG0041")));
        QCOMPARE(m_program.messages->recorder().requests.first().msg, text);
        QCOMPARE(m_program.messages->recorder().requests.first().caption,
                 message(QStringLiteral("MSG001")));
    }
    // In the blocked row the path exists as the folder made above, so only the other rows can show
    // that no copy was written.
    if (!copyBlocked)
        QVERIFY(!QFileInfo::exists(historyCopy));
    if (opens) {
        QVERIFY(FrmRotary);
        QVERIFY(FrmRotary->historyFound()); // shown on the file's text
        QVERIFY(!FrmGurippaSelect);
        QCOMPARE(m_shell->labMainTitle->text(),
                 QStringLiteral("KOVA Drive Selection-Selection-Rotary tables"));
    } else {
        // Nothing else changes: the open tool, the page, the title and the tool type stay.
        QVERIFY(gripper && gripper->isVisible());
        QCOMPARE(FrmGurippaSelect.data(), gripper.data());
        QVERIFY(!FrmRotary);
        QCOMPARE(m_shell->nbMainShell->currentIndex(), 1);
        QCOMPARE(m_shell->labMainTitle->text(), titleBefore);
        // The type is still the rotary one chosen before the click, although the form in view is
        // the gripper.
        QCOMPARE(int(ToolType), 1);
    }
    // The user's file stays in place, whether it was opened or refused.
    QVERIFY(QFileInfo::exists(stored));
}

void TstTFrmMainShell::help_data()
{
    QTest::addColumn<QString>("how"); // "button", "f1" or "title"
    QTest::addColumn<QString>("trouble"); // "", "no viewer" or "no page"
    QTest::addColumn<QString>("page");

    QTest::newRow("help button opens the contents") << "button" << "" << "0.htm";
    QTest::newRow("F1 on the start page") << "f1" << "" << "3.htm";
    QTest::newRow("title-bar help button") << "title" << "" << "3.htm";
    // Issue 10: help that could not be shown gave no sign of life.
    QTest::newRow("nothing can show pages") << "button" << "no viewer" << "0.htm";
    // With the folder gone the viewer is not called at all, hence the empty page; the message has
    // to come all the same.
    QTest::newRow("F1 with the help folder gone") << "f1" << "no page" << "";
    // F1 opened the start page's topic over the rotary tool.
    QTest::newRow("F1 in the rotary tool") << "f1 rotary" << "" << "20.htm";
}

void TstTFrmMainShell::help()
{
    QFETCH(QString, how);
    QFETCH(QString, trouble);
    QFETCH(QString, page);
    QStringList shown;
    // Notes each file it is asked to show and returns false when it is to play a viewer that
    // cannot show pages. It refers to local variables, so it must not be called after this
    // function has returned.
    BaseClass->setHelpViewer([&](const QString &file) {
        shown << QFileInfo(file).fileName();
        return trouble != QLatin1String("no viewer");
    });
    if (trouble == QLatin1String("no page"))
        QVERIFY(QDir(m_dir + QStringLiteral("HELP")).removeRecursively());
    // The tool has to be open before the help call, since the page expected in this row belongs to
    // the tool and not to the start page.
    if (how == QLatin1String("f1 rotary")) {
        openTool(1);
        QVERIFY(FrmRotary && FrmRotary->isVisible());
    }
    // The help button asks for the contents, 0.htm. The title button and HelpAct give 3.htm on the
    // start page, and HelpAct gives 20.htm once the rotary tool is open.
    if (how == QLatin1String("button"))
        Q_EMIT m_shell->sbkHelp->clicked();
    else if (how == QLatin1String("title"))
        m_shell->TitleButtonClick(m_shell->HelpButton);
    else
        m_shell->HelpAct->trigger();
    // The whole list is compared, so a page shown twice fails as well as a wrong one.
    QCOMPARE(shown, page.isEmpty() ? QStringList() : QStringList{page});
    if (trouble.isEmpty()) {
        QVERIFY(m_program.messages->recorder().requests.isEmpty());
    } else {
        QCOMPARE(m_program.messages->recorder().requests.size(), 1);
        QCOMPARE(m_program.messages->recorder().requests.first().msg,
                 message(QStringLiteral("MSG_HelpNotShown")));
    }
}

void TstTFrmMainShell::closeQuestion_data()
{
    // The window's own close, the Exit button or the button in the title bar: each way has to lead
    // to the same single question.
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");

    QTest::newRow("window closed, No") << "close" << int(ModalResult::No) << false;
    QTest::newRow("window closed, Yes") << "close" << int(ModalResult::Yes) << true;
    QTest::newRow("Exit button, Yes") << "exit" << int(ModalResult::Yes) << true;
    QTest::newRow("title close button, No") << "title" << int(ModalResult::No) << false;
    QTest::newRow("title close button, Yes") << "title" << int(ModalResult::Yes) << true;
}

void TstTFrmMainShell::closeQuestion()
{
    QFETCH(QString, how);
    QFETCH(int, answer);
    QFETCH(bool, closes);

    // An open tool lets the test see that No keeps the work in view and Yes takes it away.
    openTool(1);
    QPointer<QWidget> tool = m_shell->CurrentTool;
    // Set before the close, because the question is asked and answered while the close is being
    // handled.
    m_program.messages->recorder().answers = {answer};
    if (how == QLatin1String("close"))
        m_shell->close();
    else if (how == QLatin1String("exit"))
        Q_EMIT m_shell->sbExit->clicked();
    else
        m_shell->TitleButtonClick(m_shell->CloseButton);

    // Asked exactly once, also when the confirmed close goes through the close query.
    QCOMPARE(m_program.messages->recorder().requests.size(), 1);
    const MessageRequest &asked = m_program.messages->recorder().requests.first();
    QCOMPARE(asked.msg, message(QStringLiteral("MSG0034")));
    QCOMPARE(asked.buttons, MsgButtons::Yes | MsgButtons::No);
    QCOMPARE(asked.dlgType, int(MsgDlgType::Confirmation)); // a question's icon
    QCOMPARE(!m_shell->isVisible(), closes);
    QCOMPARE(m_shell->CloseConfirmed, closes);
    // After a confirmed close the tool may be freed or just hidden, so the pointer is tested
    // before its visibility and both count as gone.
    QCOMPARE(tool && tool->isVisible(), !closes);
    if (closes) {
        m_shell->close(); // a second close does not ask again
        QCOMPARE(m_program.messages->recorder().requests.size(), 1);
    }
}

// CloseToolForms clears the globals and hides the forms at once, but the forms themselves live on
// until the deferred deletes run. The local pointers follow the three stages: shown, hidden but
// alive, freed. Code of a form that is still running when the close comes can therefore finish.
void TstTFrmMainShell::closeToolFormsWhileShown()
{
    openTool(4);
    QPointer<TFrmRotary> rotary = FrmRotary;
    // Gives CloseToolForms a second window to close beside the tool. The shell is its parent, and
    // the global refers to it just as FrmRotary refers to the tool.
    FrmStyleImg = new TFrmStyleImg(m_shell);
    QPointer<TFrmStyleImg> picture = FrmStyleImg;
    picture->show();
    QVERIFY(rotary->isVisible() && picture->isVisible());

    m_shell->CloseToolForms();
    QVERIFY(!FrmRotary && !FrmStyleImg && !m_shell->CurrentTool);
    QVERIFY(rotary && !rotary->isVisible());
    QVERIFY(picture && !picture->isVisible());
    m_shell->CloseToolForms(); // nothing left to free
    flushDeletes();
    QVERIFY(!rotary && !picture);
}

// The exit button is part of the form it closes, so its clicked signal is still being sent when
// the form is given up. Freeing the form right there would destroy the sender in the middle of its
// own signal, which is why the delete has to wait for flushDeletes.
void TstTFrmMainShell::closeToolFromItsOwnHandler()
{
    openTool(5);
    QPointer<TFrmGurippaSelect> gripper = FrmGurippaSelect;
    Q_EMIT gripper->cond->SkbExit->clicked();
    QVERIFY(!FrmGurippaSelect);
    QCOMPARE(m_shell->nbMainShell->currentIndex(), 0);
    // The title must lose the tool's name and go back to the plain text kept in LblExtMainTitle.
    QCOMPARE(m_shell->labMainTitle->text(), m_shell->LblExtMainTitle->text());
    flushDeletes();
    QVERIFY(!gripper);
    // The main window carries on: the next tool opens normally.
    openTool(0);
    QVERIFY(m_shell->CurrentTool && m_shell->CurrentTool->isVisible());
}

void TstTFrmMainShell::closeModalToolDialog()
{
    openTool(2);
    FrmStyleImg = new TFrmStyleImg(m_shell);
    QPointer<TFrmStyleImg> picture = FrmStyleImg;
    // exec does not return while the dialog is open, so the close is queued first and runs from
    // inside the dialog's own event loop. If it failed to end that loop, the test would hang in
    // the next statement.
    QTimer::singleShot(0, m_shell, [this] { m_shell->CloseToolForms(); });
    picture->exec(); // freeing the dialog ends its modal loop
    QVERIFY(!FrmStyleImg);
    flushDeletes();
    QVERIFY(!picture);
}

void TstTFrmMainShell::resizeConstraints_data()
{
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QSize>("notebook");

    // The notebook is 12 less wide and 69 less high than the window: 1024 - 12 = 1012 and 738 - 69
    // = 669.
    QTest::newRow("design size") << QSize(1024, 738) << QSize(1024, 738) << QSize(1012, 669);
    // Both sides are raised to the minimum of 738, while the notebook stays at its design size and
    // does not follow the window down.
    QTest::newRow("narrower than allowed") << QSize(600, 500) << QSize(738, 738)
                                           << QSize(1012, 669);
    // 900 lies between the minimum width of 738 and the design width of 1024: the window takes it,
    // the notebook does not.
    QTest::newRow("narrower keeps the notebook") << QSize(900, 738) << QSize(900, 738)
                                                 << QSize(1012, 669);
    QTest::newRow("larger fills the scroll box") << QSize(1200, 900) << QSize(1200, 900)
                                                 << QSize(1188, 831);
    // The work area caps the window at 1280 x 1024, and the same margins then give 1268 x 955.
    QTest::newRow("beyond the work area") << QSize(3000, 3000) << QSize(1280, 1024)
                                          << QSize(1268, 955);
}

void TstTFrmMainShell::resizeConstraints()
{
    QFETCH(QSize, requested);
    QFETCH(QSize, window);
    QFETCH(QSize, notebook);

    // The last row depends on the size of the work area, so on any other screen the test is
    // skipped and not failed.
    if (m_shell->screen()->availableGeometry().size() != QSize(1280, 1024))
        QSKIP("needs the 1280 x 1024 offscreen screen of the test's configuration");
    openTool(1);
    m_shell->resize(requested);
    QCOMPARE(m_shell->size(), window);
    QCOMPARE(m_shell->minimumSize(), QSize(738, 738));
    QCOMPARE(m_shell->nbMainShell->size(), notebook);
    // Below the design size the scroll box scrolls; the tool form fills the work page.
    QCOMPARE(m_shell->scbMain->horizontalScrollBar()->maximum() > 0, window.width() < 1024);
    QCOMPARE(FrmRotary->size(), m_shell->panWorkPage->size());
    // The title buttons keep their distance from the right edge: at a width of 900, CloseButton is
    // at 876 and HelpButton at 825.
    QCOMPARE(m_shell->CloseButton->x(), window.width() - 24);
    QCOMPARE(m_shell->HelpButton->pos(), QPoint(window.width() - 75, 9));
}

void TstTFrmMainShell::doubleClickTitle()
{
    // The hints are named after the state of the window, the style after what a click does. A
    // normal window has the style sbsMax with NormalHint, which reads Maximize; a maximized one
    // has sbsNormal with MaxHint, which reads Restore down.
    QCOMPARE(m_shell->MaxButton->SkinButtonStyle(), sbsMax);
    QCOMPARE(m_shell->MaxButton->toolTip(), m_shell->NormalHint);
    QTest::mouseDClick(m_shell->imaTopC, Qt::LeftButton, {}, QPoint(200, 20));
    QVERIFY(m_shell->isMaximized());
    QCOMPARE(m_shell->MaxButton->SkinButtonStyle(), sbsNormal);
    QCOMPARE(m_shell->MaxButton->toolTip(), m_shell->MaxHint);
    // The way back uses another frame picture, so the double click is shown to work over the left
    // part of the title bar too.
    QTest::mouseDClick(m_shell->imaTopL, Qt::LeftButton, {}, QPoint(60, 20));
    QVERIFY(!m_shell->isMaximized());
    QCOMPARE(m_shell->MaxButton->SkinButtonStyle(), sbsMax);
    QCOMPARE(m_shell->MaxButton->toolTip(), m_shell->NormalHint);
}

// Issue 16: every event of a frame picture was cast to a mouse event (found by the
// undefined-behaviour sanitizer, whose build fails this test without the type check).
void TstTFrmMainShell::otherEventsPassTheFrame()
{
    const bool maximized = m_shell->isMaximized();
    for (QLabel *image : {m_shell->imaTopC, m_shell->imaDownL}) {
        for (const QEvent::Type type : {QEvent::Leave, QEvent::Hide}) {
            // A plain QEvent carries neither a button nor a position, so reading it as a mouse
            // event would reach past the end of the object.
            QEvent event(type);
            QCoreApplication::sendEvent(image, &event);
        }
    }
    // A double click on the frame switches this state; other events must not.
    QCOMPARE(m_shell->isMaximized(), maximized);
}

void TstTFrmMainShell::titleHints()
{
    // The expected texts are the English ones, so the test relies on the program starting in
    // English.
    QCOMPARE(m_shell->CloseButton->toolTip(), QStringLiteral("Close KOVA"));
    QCOMPARE(m_shell->MinButton->toolTip(), QStringLiteral("Minimize"));
    QCOMPARE(m_shell->NormalHint, QStringLiteral("Maximize"));
    QCOMPARE(m_shell->MaxHint, QStringLiteral("Restore down"));
    // The maximise key's hint follows the glyph it shows after the click.
    m_shell->TitleButtonClick(m_shell->MaxButton);
    QVERIFY(m_shell->isMaximized());
    QCOMPARE(m_shell->MaxButton->toolTip(), m_shell->MaxHint);
}

void TstTFrmMainShell::hintLine()
{
    m_shell->HintMouseMove(m_shell->skbRotarySelect);
    QCOMPARE(m_shell->labHint->text(),
             QStringLiteral("Select a rotary table from the load and the motion"));
    // A carriage return in a tool tip serves as a line break, and the label shows a line feed in
    // its place. The mouse move that follows goes through the event path, unlike the direct
    // HintMouseMove call above.
    m_shell->skbGurippaSelect->setToolTip(QStringLiteral("first line\rsecond line"));
    QTest::mouseMove(m_shell->skbGurippaSelect, QPoint(20, 10));
    QCOMPARE(m_shell->labHint->text(), QStringLiteral("first line\nsecond line"));

    // A change of language shows the hint in view in the new language.
    m_shell->HintMouseMove(m_shell->skbRotarySelect);
    // Kept to prove that the text changes. Comparing the label with the button's tool tip alone
    // would also pass if neither of them had been translated.
    const QString english = m_shell->labHint->text();
    // The new file has to be set before applyLanguage, which puts the texts of the current
    // language on the window.
    BaseClass->Lan->SetFileName(core::findProgramFile(QStringLiteral("Language/Japanese.xml")));
    m_shell->applyLanguage();
    QVERIFY(m_shell->labHint->text() != english);
    QVERIFY(!m_shell->labHint->text().isEmpty());
    QCOMPARE(m_shell->labHint->text(), m_shell->skbRotarySelect->toolTip());
}

// The frame pictures are pictures to the language file, so the mouse over the frame leaves
// the hint line alone; the window's panels are panels and take the hint handler.
void TstTFrmMainShell::frameKeepsTheHintLine()
{
    for (QLabel *image : {m_shell->imaTopL, m_shell->imaTopC, m_shell->imaTopR, m_shell->imaDownL,
                          m_shell->imaDownC, m_shell->imaDownR, m_shell->imaLeft,
                          m_shell->imaRight}) {
        QVERIFY2(qobject_cast<PictureBox *>(image), qPrintable(image->objectName()));
        QVERIFY2(!ui::hasHintHandler(image), qPrintable(image->objectName()));
        // A frame part that has lost its picture would still pass the two checks above.
        QVERIFY2(!image->pixmap().isNull(), qPrintable(image->objectName()));
    }
    // The counterpart to the loop above: if hasHintHandler answered false for everything, the
    // pictures would pass and these panels would fail.
    for (QFrame *panel :
         {m_shell->panTop, m_shell->panDown, m_shell->panClient, m_shell->panWorkPage}) {
        QVERIFY2(qobject_cast<CaptionPanel *>(panel), qPrintable(panel->objectName()));
        QVERIFY2(ui::hasHintHandler(panel), qPrintable(panel->objectName()));
    }

    const QString hint = QStringLiteral("Select a rotary table from the load and the motion");
    // Puts a known hint on the line first, so that the moves over the frame have something they
    // could spoil.
    QTest::mouseMove(m_shell->skbRotarySelect, QPoint(20, 10));
    QCOMPARE(m_shell->labHint->text(), hint);
    QTest::mouseMove(m_shell->imaTopC, QPoint(80, 20));
    QTest::mouseMove(m_shell->imaTopL, QPoint(40, 20));
    QTest::mouseMove(m_shell->imaDownC, QPoint(80, 10));
    QTest::mouseMove(m_shell->imaLeft, QPoint(3, 100));
    QCOMPARE(m_shell->labHint->text(), hint);
}

void TstTFrmMainShell::settingsFollowUp_data()
{
    QTest::addColumn<bool>("language");
    QTest::addColumn<bool>("scheme");
    QTest::addColumn<bool>("throws");

    QTest::newRow("nothing saved") << false << false << false;
    QTest::newRow("everything saved") << true << true << false;
    QTest::newRow("dialog fails") << false << false << true;
}

void TstTFrmMainShell::settingsFollowUp()
{
    QFETCH(bool, language);
    QFETCH(bool, scheme);
    QFETCH(bool, throws);

    const QString ini = core::systemIniPath();
    // IniFileTime is text that goes down to the minute, so the file's time is compared by the
    // minute at the end as well.
    const QDateTime startTime =
        QDateTime::fromString(IniFileTime, QStringLiteral("yyyy-MM-dd hh:mm"));
    openTool(1);
    // A topic other than the expected one is set on purpose, so the check for 3.htm below can tell
    // that the click put it back.
    BaseClass->HelpTopic = QStringLiteral("3-1-2.htm");
    // Stands in for the settings dialog: it changes values in memory, writes AreaProduct to the
    // file and reports what was saved. Called with an owner other than the main window, it would
    // change nothing and the AreaProduct check would fail. The other three callbacks stay empty,
    // as this test does not use them.
    ui::setMainShellDialogs({[&](QWidget *owner) -> ui::SettingsChanges {
                                 if (owner != m_shell)
                                     return {};
                                 if (throws)
                                     throw std::runtime_error("the dialog failed");
                                 // Both values change in memory in each row that does not throw,
                                 // but only the row that reports a changed scheme may have them in
                                 // the file afterwards.
                                 BaseClass->DefaultSchemeID = 2;
                                 BaseClass->UnitFreedom = false;
                                 core::IniFile(ini).writeInteger(QStringLiteral("System"),
                                                                 QStringLiteral("AreaProduct"), 3);
                                 return {language, scheme, scheme};
                             },
                             nullptr, nullptr, nullptr});
    Q_EMIT m_shell->skbOtherSet->clicked();

    const core::IniFile file(ini);
    QCOMPARE(file.readString(QStringLiteral("System"), QStringLiteral("DefaultSchemeID"), {}),
             scheme ? QStringLiteral("2") : QStringLiteral("0"));
    QCOMPARE(file.readString(QStringLiteral("System"), QStringLiteral("UnitFreedom"), {}),
             scheme ? QStringLiteral("0") : QStringLiteral("1"));
    if (scheme)
        QCOMPARE(BaseClass->UnitManage->DefaultSchemeID, 2);
    // The tool is closed only when the language is applied again.
    QCOMPARE(FrmRotary.isNull(), language);
    // Holds in all three rows, also when the dialog throws.
    QCOMPARE(BaseClass->HelpTopic, QStringLiteral("3.htm"));
    // The settings file keeps the time it had at start, and its keys are read again.
    QCOMPARE(QFileInfo(ini).lastModified().toString(QStringLiteral("yyyy-MM-dd hh:mm")),
             startTime.toString(QStringLiteral("yyyy-MM-dd hh:mm")));
    // The failing dialog throws before it writes AreaProduct, so the value stays 0; the other rows
    // must read back the 3 from the file.
    QCOMPARE(AreaProduct, throws ? 0 : 3);
    // The exception must not escape from the click: it ends as one plain message to the user.
    QCOMPARE(m_program.messages->recorder().plainMessages.size(), throws ? 1 : 0);
}

void TstTFrmMainShell::updateFinishesAfterClose_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("restart now") << int(ModalResult::Yes);
    QTest::newRow("restart later") << int(ModalResult::No);
}

void TstTFrmMainShell::updateFinishesAfterClose()
{
    QFETCH(int, answer);
    // Plays the downloaded update: the second callback sets it in place of the update dialog, and
    // the third reports it to the program. The fourth collects the restart answers, so the list
    // shows both how often the exit step ran and with which answer.
    bool pending = false;
    QList<bool> finished;
    ui::setMainShellDialogs({nullptr, [&pending] { pending = true; },
                             [&pending] { return pending; },
                             [&finished](bool restart) { finished << restart; }});
    m_program.messages->recorder().answers = {answer};
    QVERIFY(m_shell->skbUpdate->isEnabled());
    Q_EMIT m_shell->skbUpdate->clicked();
    // The restart question, and no second one whether to end the program: Yes closes it.
    QCOMPARE(m_program.messages->recorder().requests.size(), 1);
    QCOMPARE(m_program.messages->recorder().requests.first().msg,
             message(QStringLiteral("MSG0075")));
    QCOMPARE(m_program.messages->recorder().requests.first().dlgType,
             int(MsgDlgType::Confirmation));
    QCOMPARE(m_shell->isVisible(), answer != ModalResult::Yes);
    // No batch file on this system: the answer is kept for the exit step.
    QVERIFY(!QFileInfo::exists(m_dir + QStringLiteral("update.bat")));
    // The program file is replaced only once the main window is gone.
    QVERIFY(finished.isEmpty());
    // Stopping the program runs the exit step. It has to happen before this function returns,
    // because the callbacks refer to its local variables. One entry in the list means that the
    // step ran once, with the answer given earlier.
    m_program.stop();
    QCOMPARE(finished, QList<bool>{answer == ModalResult::Yes});
}

void TstTFrmMainShell::downloadedProgramTakesItsPlaceAtExit()
{
    // What a finished update leaves beside the program; no restart was asked for.
    const QString program = m_dir + QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    QVERIFY(writeAll(program, "old program"));
    // The .bak file holds the new program and not a backup of the old one; the exit step moves it
    // into the program's place.
    QVERIFY(writeAll(program + QStringLiteral(".bak"), "new program"));
    QVERIFY(writeAll(m_dir + QStringLiteral("TmpVersion.ini"), "[FileInfo]\r\n"));
    // This global tells the exit step that an update is waiting. It is set back after the stop, so
    // that the tests that follow do not begin with one.
    UpdatePending = true;
    m_program.stop();
    UpdatePending = false;
    // A file that cannot be opened gives an empty array, so a missing file fails the comparison
    // below.
    auto content = [](const QString &path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    QCOMPARE(content(program), QByteArray("new program"));
    // The replaced program is kept under the ending .old, while the download and the version file
    // are gone after the swap.
    QCOMPARE(content(program + QStringLiteral(".old")), QByteArray("old program"));
    QVERIFY(!QFileInfo::exists(program + QStringLiteral(".bak")));
    QVERIFY(!QFileInfo::exists(m_dir + QStringLiteral("update.bat")));
    QVERIFY(!QFileInfo::exists(m_dir + QStringLiteral("TmpVersion.ini")));
}
// The start page's picture, the largest of the program, is given back while a tool covers the
// page and shows again when the tool is closed.
void TstTFrmMainShell::startPictureHeldWhileShown()
{
    const QSize size = m_shell->imaMainShell->pixmap().size();
    // Without a picture at the start, the comparison at the end would hold between two empty sizes
    // and prove nothing.
    QVERIFY(!size.isEmpty());
    openTool(2);
    QVERIFY(m_shell->imaMainShell->pixmap().isNull());
    Q_EMIT FrmGurippaSelect->cond->SkbExit->clicked();
    QCOMPARE(m_shell->nbMainShell->currentIndex(), 0);
    // The picture may come back only after the event loop has run, so the check is repeated until
    // it holds or its time is up.
    QTRY_COMPARE(m_shell->imaMainShell->pixmap().size(), size);
}

// The main window as start-up leaves it on a desk's screen: at its design size with the whole
// start page in view, and the hint line telling what the button under the mouse does.
void TstTFrmMainShell::startLook()
{
    QCOMPARE(m_shell->size(), ui::kDesignSize);
    QVERIFY(m_shell->isVisible());
    // frameGeometry counts the window's frame as well, so no part of the window may lie outside
    // the work area.
    QVERIFY(m_shell->screen()->availableGeometry().contains(m_shell->frameGeometry()));
    QVERIFY(!m_shell->CurrentTool);
    QCOMPARE(m_shell->nbMainShell->currentIndex(), 0);
    QVERIFY(!m_shell->scbMain->horizontalScrollBar()->isVisible());
    QVERIFY(!m_shell->scbMain->verticalScrollBar()->isVisible());
    // The actuator selection is the tool chosen at start, so the hint of the New button speaks of
    // that tool although nothing has been clicked.
    m_shell->HintMouseMove(m_shell->skbNew);
    QCOMPARE(m_shell->labHint->text(), QStringLiteral("Start a new electric actuator selection"));
    kovatest::grabForm(m_shell, QStringLiteral("FrmMainShell"));
}

KOVA_REGISTER_TEST(TstTFrmMainShell);
#include "tst_TFrmMainShell.moc"
