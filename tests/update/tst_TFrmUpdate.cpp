/*
 * Runs the update wizard against a local test server and checks the pages, the messages and the
 * program folder afterwards. init() gives each test and each data row a new server offering a
 * newer database, a newer System.ini and one picture, and configure() replaces the wizard's
 * questions to the machine with fixed answers. Next on step 4 returns only when the update has
 * ended, so tests act on a running update through the server's onRequest or through timers started
 * beforehand. A finished run ends on step 6, a cancelled or failed one on step 7.
 */
#include "TFrmUpdate.h"

#include "FormsEnvironment.h"
#include "LocalFiles.h"
#include "MessageService.h"
#include "TBaseClass.h"
#include "../ui/ScreenGrab.h"
#include "TFrmSetProxy.h"
#include "UpdateFixture.h"
#include "UpdateRun.h"
#include "widgets/StringGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

using kovatest::UpdateFixture;
using kovatest::UpdateTestServer;

namespace {

// What a reader of the page in view would see as wrong: a raw language key, a label cut off,
// an empty explanation.
QStringList pageFaults(QWidget *form)
{
    // Matches a key shown in place of its translation, such as "btnNext.Caption0": the name, a
    // dot, Caption, then the digit. Ordinary sentences fail on their spaces.
    static const QRegularExpression rawKey(
        QStringLiteral("^[A-Za-z_]+[0-9]*\\.(Caption|Hint|Text|Lines)[0-9]*$"));
    QStringList bad;
    for (QWidget *w : form->findChildren<QWidget *>()) {
        // Relative to the form, so widgets on the hidden pages of the stack are skipped and only
        // the page in view is judged.
        if (!w->isVisibleTo(form))
            continue;
        QString text;
        if (auto *label = qobject_cast<QLabel *>(w)) {
            text = label->text();
            // Only single-line labels have one width to compare. One pixel of rounding is allowed:
            // in a label 100 pixels wide, text of 101 passes and text of 102 is reported.
            if (!label->wordWrap() && !text.contains(QLatin1Char('\n'))
                && label->fontMetrics().horizontalAdvance(text) > label->contentsRect().width() + 1)
                bad << w->objectName() + QStringLiteral(": cut off ") + text;
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            text = button->text();
        } else if (auto *memo = qobject_cast<QPlainTextEdit *>(w)) {
            text = memo->toPlainText();
            // An editable memo may rightly be empty; a read-only one is there to explain
            // something.
            if (text.trimmed().isEmpty() && memo->isReadOnly())
                bad << w->objectName() + QStringLiteral(": empty");
        }
        // Text equal to the object name means no caption was ever set. Widgets of other kinds
        // leave text empty and pass both tests.
        if (rawKey.match(text.trimmed()).hasMatch()
            || (!text.isEmpty() && text == w->objectName()))
            bad << w->objectName() + QStringLiteral(": raw ") + text;
    }
    return bad;
}

// The language a test row runs in: its data tag when that names one.
QString rowLanguage()
{
    // Null when no data row is running, hence the check before the comparison. Renaming a
    // "Japanese" row would silently turn it into an English run.
    const char *tag = QTest::currentDataTag();
    return tag && QLatin1String(tag) == QLatin1String("Japanese") ? QStringLiteral("Japanese")
                                                                    : QStringLiteral("English");
}

} // namespace

class TstTFrmUpdate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    // Qt Test calls this before each test function and again before each of its data rows.
    void init();
    void cleanupTestCase() { m_env.tearDown(); }
    void walkThroughWizard_data();
    void walkThroughWizard();
    void selectPathChecks_data();
    void selectPathChecks();
    void cancelDuringDownload();
    void titleBarCloseDuringDownload();
    void versionFileFailureAsksForProxy_data();
    void versionFileFailureAsksForProxy();
    void downloadedProgramSetsUpdatePending_data();
    void downloadedProgramSetsUpdatePending();
    void nothingNeededEndsUpToDate_data();
    void nothingNeededEndsUpToDate();
    void statusAnimation();
    void changeFolder_data();
    void changeFolder();
    void helpThatCannotShowSaysSo();

private:
    void configure(TFrmUpdate &wizard);
    FormsEnvironment m_env;
    // Replaced in init(), so files, status codes, delays and the onRequest hook set by one test
    // are gone before the next.
    std::unique_ptr<UpdateTestServer> m_server;
    // The program folder without its trailing separator, the form in which the wizard shows it.
    QString m_install;
    QByteArray m_picture;
    // How often the wizard let go of the open database and took it up again; a complete update
    // does each once.
    int m_released = 0;
    int m_reopened = 0;
};

void TstTFrmUpdate::initTestCase()
{
    QVERIFY(m_env.setUp());
    m_install = ProgramPath.chopped(1);
}

void TstTFrmUpdate::init()
{
    // A fresh program folder and server for every test.
    QVERIFY(m_env.setUp(rowLanguage()));
    m_install = ProgramPath.chopped(1);
    m_server = std::make_unique<UpdateTestServer>();
    QVERIFY(m_server->start());
    // 6000 bytes are 5.86 KB, listed and shown as 6 KB. The size also takes the file past 4096
    // bytes, so it does not fit into one or two blocks of 2048.
    m_picture = UpdateTestServer::nonPeriodicBytes(6000, 21);
    // The picture's path is listed with a backslash but served under /upd/img/new.bin, so the
    // wizard has to convert the separator. FileCount counts only the picture; the database and
    // System.ini are fetched because of their version lines. The InfoString entries name the
    // settings that must survive the new System.ini.
    m_server->setFile("/upd/VLK_VERSION.ini",
                      "[FileVersion]\nDataBaseVersion=9.9\nIniFileVersion=2.0\n[FileInfo]\n"
                      "FileCount=1\nFileName[1]=img\\new.bin;2026-05-04 10:08;6 KB\n"
                      "[VersionInfo]\nInfoCount=2\nInfoString[1]=HTTPURL;Url\n"
                      "InfoString[2]=HTTPURL;FilePath\n");
    m_server->setFile("/upd/data/VLKData.db", UpdateFixture::databaseBytes("9.9"));
    // Copied before this server's address is written to the local file below, so the copy on offer
    // lacks it. When the walk later finds the address in the installed file, the wizard must have
    // carried it over.
    m_server->setFile("/upd/System.ini",
                      UpdateFixture::readAll(ProgramPath + "System.ini")
                          .replace("IniFileVersion=1.0", "IniFileVersion=2.0"));
    m_server->setFile("/upd/img/new.bin", m_picture);
    core::IniFile ini(ProgramPath + "System.ini");
    QVERIFY(ini.writeString("HTTPURL", "Url", m_server->baseUrl()));
    QVERIFY(ini.writeString("HTTPURL", "FilePath", "upd"));
    m_released = m_reopened = 0;
}

// To be called before the first step, since the wizard consults these hooks on its way through the
// pages.
void TstTFrmUpdate::configure(TFrmUpdate &wizard)
{
    wizard.IsFixedDrive = [](const QString &) { return true; };
    wizard.IsOffline = [] { return false; };
    wizard.ExecutableName = QStringLiteral("kova");
    wizard.ReleaseDatabase = [this] { ++m_released; };
    wizard.ReopenDatabase = [this] { ++m_reopened; };
    // Lies between the waits of the cancel tests: they stop the update after 300 or 400 ms, while
    // the server holds its answer for 10000 ms. Neither the answer nor this limit can end the run
    // first.
    wizard.StallMs = 5000;
}

void TstTFrmUpdate::walkThroughWizard_data()
{
    QTest::addColumn<QString>("suffix");
    // The tag chooses the language through rowLanguage(); the suffix only keeps the screenshots of
    // the two runs apart.
    QTest::newRow("English") << QString();
    QTest::newRow("Japanese") << QStringLiteral("-ja");
}

// Every page in each language: no raw key, nothing cut off, no empty explanation.
void TstTFrmUpdate::walkThroughWizard()
{
    QFETCH(QString, suffix);
    QStringList bad;
    ScopedMessageRecorder messages;
    TFrmUpdate wizard;
    configure(wizard);
    wizard.show();
    // Step and page index are different numbers: step 1 shows page 2, step 3 page 4, step 4 page
    // 5, step 6 page 8 and step 7 page 9. Next goes from step 1 straight to 3, and Back returns
    // the same way.
    QCOMPARE(wizard.Step, 1);
    QCOMPARE(wizard.nbMain->currentIndex(), 2);
    QVERIFY(!wizard.btnBack->isEnabled());
    QCOMPARE(wizard.btnNext->text(), m_env.item("FrmUpdate", "btnNext.Caption0"));
    QVERIFY(!wizard.mem2Welcome->toPlainText().isEmpty());
    kovatest::grabForm(&wizard, QStringLiteral("FrmUpdate-1-Welcome") + suffix);
    bad << pageFaults(&wizard);

    QTest::mouseClick(wizard.btnNext, Qt::LeftButton);
    QCOMPARE(wizard.Step, 3);
    QCOMPARE(wizard.nbMain->currentIndex(), 4);
    QCOMPARE(wizard.lbl4InstallFolder->text(), m_install);
    QVERIFY(wizard.btnBack->isEnabled());
    kovatest::grabForm(&wizard, QStringLiteral("FrmUpdate-3-SelectPath") + suffix);
    bad << pageFaults(&wizard);
    QTest::mouseClick(wizard.btnBack, Qt::LeftButton);
    QCOMPARE(wizard.Step, 1);
    QTest::mouseClick(wizard.btnNext, Qt::LeftButton);
    QCOMPARE(wizard.Step, 3);

    QTest::mouseClick(wizard.btnNext, Qt::LeftButton);
    QCOMPARE(wizard.Step, 4);
    QCOMPARE(wizard.nbMain->currentIndex(), 5);
    QCOMPARE(wizard.btnNext->text(), m_env.item("FrmUpdate", "btnNext.Caption1"));
    QCOMPARE(wizard.BaseUrl, m_server->baseUrl());
    kovatest::grabForm(&wizard, QStringLiteral("FrmUpdate-4-BeforeCopyFile") + suffix);
    bad << pageFaults(&wizard);

    // The copy page as it looks while the last file arrives, with its log open.
    bool copyPageSeen = false;
    m_server->onRequest = [&](const UpdateTestServer::Request &r) {
        // The HEAD request picks out one moment for this file, where its block requests would fire
        // the hook repeatedly. The result goes into a flag that is checked after the click, so the
        // test also fails if the request never comes.
        if (r.path == QLatin1String("/upd/img/new.bin") && r.method == "HEAD") {
            copyPageSeen = wizard.nbMain->currentIndex() == 7 && !wizard.btnNext->isEnabled()
                           && !wizard.btnBack->isEnabled() && wizard.btnCancel->isEnabled();
            wizard.btnDetailed1Click();
            kovatest::grabForm(&wizard, QStringLiteral("FrmUpdate-5-CopyFile") + suffix);
    bad << pageFaults(&wizard);
        }
    };
    QTest::mouseClick(wizard.btnNext, Qt::LeftButton);
    QVERIFY(copyPageSeen);
    QVERIFY(wizard.CopyLogShown);
    // The description can be evaluated even when the check passes, so it must not index an empty
    // list.
    QVERIFY2(messages->requests.isEmpty(),
             qPrintable(messages->requests.isEmpty() ? QString() : messages->requests[0].msg));
    QCOMPARE(wizard.Step, 6);
    QCOMPARE(wizard.nbMain->currentIndex(), 8);
    QVERIFY(!wizard.btnBack->isEnabled());
    QVERIFY(!wizard.btnCancel->isEnabled());
    QCOMPARE(wizard.btnNext->text(), m_env.item("FrmUpdate", "btnNext.Caption2"));
    // One heading row and three files: the database, System.ini and the picture.
    QCOMPARE(wizard.sgLog->rowCount(), 4);
    // The column comes first and the row second, so both cells belong to row 3, the last file
    // fetched.
    QCOMPARE(wizard.sgLog->cell(1, 3), QStringLiteral("new.bin"));
    QCOMPARE(wizard.sgLog->cell(2, 3), QStringLiteral("6 KB"));
    QCOMPARE(wizard.lblLog->text(), m_env.message("MSG0072") + QStringLiteral("    3"));
    QCOMPARE(wizard.sgCopyLog->rowCount(), 4);
    kovatest::grabForm(&wizard, QStringLiteral("FrmUpdate-6-Finish") + suffix);
    bad << pageFaults(&wizard);

    QCOMPARE(UpdateFixture::readAll(ProgramPath + "img/new.bin"), m_picture);
    QCOMPARE(update::databaseVersionOf(ProgramPath + "data/VLKData.db"), QStringLiteral("9.9"));
    const core::IniFile ini(ProgramPath + "System.ini");
    QCOMPARE(ini.readString("System", "IniFileVersion", "?"), QStringLiteral("2.0"));
    QCOMPARE(ini.readString("HTTPURL", "Url", "?"), m_server->baseUrl()); // kept
    QCOMPARE(m_released, 1);
    QCOMPARE(m_reopened, 1);
    QVERIFY(!UpdatePending); // no program file came

    // Faults are gathered from all the pages and reported together, so that one run names every
    // bad caption.
    QVERIFY2(bad.isEmpty(), qPrintable(bad.join(u"; ")));

    QTest::mouseClick(wizard.btnNext, Qt::LeftButton);
    QVERIFY(!wizard.isVisible());
}

void TstTFrmUpdate::selectPathChecks_data()
{
    QTest::addColumn<bool>("fixed");
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("offline");
    QTest::addColumn<QString>("key");
    // The checks run in a fixed order: disk, address, connection. This row fails all three and
    // must report the disk; the next fails the last two and must report the address, where blanks
    // count as no address.
    QTest::newRow("not a local disk, checked first") << false << "" << true << "MSG0064";
    QTest::newRow("no server address") << true << "  " << true << "MSG0063";
    QTest::newRow("offline") << true << "http://h/" << true << "MSG0065";
    QTest::newRow("all well") << true << "http://h/" << false << "";
}

void TstTFrmUpdate::selectPathChecks()
{
    QFETCH(bool, fixed);
    QFETCH(QString, url);
    QFETCH(bool, offline);
    QFETCH(QString, key);
    ScopedMessageRecorder messages;
    TFrmUpdate wizard;
    configure(wizard);
    wizard.IsFixedDrive = [fixed](const QString &) { return fixed; };
    wizard.IsOffline = [offline] { return offline; };
    wizard.UrlInfo.Url = url;
    // The first call goes from step 1 to 3; the second runs the checks and reaches step 4 only
    // when all pass.
    wizard.btnNextClick();
    wizard.btnNextClick();
    QCOMPARE(wizard.Step, key.isEmpty() ? 4 : 3);
    QCOMPARE(messages->requests.size(), key.isEmpty() ? 0 : 1);
    if (!key.isEmpty()) {
        QCOMPARE(messages->requests[0].msg, m_env.message(key));
        // Why the update cannot go on: a warning, not a notice.
        QCOMPARE(messages->requests[0].dlgType, int(MsgDlgType::Warning));
    }
}

void TstTFrmUpdate::cancelDuringDownload()
{
    ScopedMessageRecorder messages;
    // The answer the recorder gives when the wizard asks whether to cancel.
    messages->answers = {ModalResult::Yes};
    const QMap<QString, QString> before = UpdateFixture::folderSnapshot(m_install);
    TFrmUpdate wizard;
    configure(wizard);
    wizard.show();
    // The first block still arrives at once. From the request for the second block on, the server
    // holds back its answers, so the cancel comes with a file partly fetched.
    m_server->onRequest = [this](const UpdateTestServer::Request &r) {
        if (r.range == "bytes=2048-4096")
            m_server->delayMs = 10000;
    };
    // Has to be set before Next, which does not return while the update runs. click() does nothing
    // on a disabled button, so this also needs Cancel to be enabled during the copy.
    QTimer::singleShot(400, &wizard, [&wizard] { wizard.btnCancel->click(); });
    // Setting the step directly skips the welcome and folder pages; Next then starts the update.
    wizard.Step = 4;
    wizard.btnNextClick();
    QCOMPARE(messages->requests.size(), 1);
    QCOMPARE(messages->requests[0].msg, m_env.message("MSG0061"));
    QCOMPARE(messages->requests[0].dlgType, int(MsgDlgType::Confirmation));
    QVERIFY(wizard.Cancelled);
    QCOMPARE(wizard.Step, 7);
    QCOMPARE(wizard.nbMain->currentIndex(), 9);
    QVERIFY(!wizard.btnCancel->isEnabled());
    kovatest::grabForm(&wizard, QStringLiteral("FrmUpdate-7-Cancel"));
    // What had been fetched before the cancel must be gone and no installed file replaced.
    QCOMPARE(UpdateFixture::folderSnapshot(m_install), before);
}

void TstTFrmUpdate::titleBarCloseDuringDownload()
{
    ScopedMessageRecorder messages;
    const QMap<QString, QString> before = UpdateFixture::folderSnapshot(m_install);
    TFrmUpdate wizard;
    configure(wizard);
    wizard.show();
    // Set before the run, so the very first request is already waiting when the window is closed.
    m_server->delayMs = 10000;
    QTimer::singleShot(300, &wizard, [&wizard] { wizard.close(); });
    wizard.Step = 4;
    wizard.btnNextClick();
    QCOMPARE(wizard.Step, 7);
    // Polled, because the window may go only after Next has returned to the event loop.
    QTRY_VERIFY(!wizard.isVisible());
    QCOMPARE(UpdateFixture::folderSnapshot(m_install), before);
}

void TstTFrmUpdate::versionFileFailureAsksForProxy_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::newRow("English") << QString();
    QTest::newRow("Japanese") << QStringLiteral("-ja");
}

void TstTFrmUpdate::versionFileFailureAsksForProxy()
{
    QFETCH(QString, suffix);
    QStringList bad;
    ScopedMessageRecorder messages;
    // Without the version file the wizard cannot start copying. It shows the proxy dialog, tries
    // again after Ok and gives up after Cancel, so this lasting 404 leads to two showings and then
    // step 7.
    m_server->statusFor.insert("/upd/VLK_VERSION.ini", 404);
    TFrmUpdate wizard;
    configure(wizard);
    wizard.show();
    int shown = 0;
    // First showing: Ok with a proxy that does not exist; second: Cancel.
    std::function<void()> answer = [&] {
        // The dialog does not exist or is not on screen until the request has failed, so the
        // function looks again every 50 ms. It runs from timers because Next is still waiting for
        // the dialog to be answered.
        if (!FrmSetProxy || !FrmSetProxy->isVisible()) {
            QTimer::singleShot(50, &wizard, answer);
            return;
        }
        ++shown;
        QVERIFY(!FrmSetProxy->Accepted);
        if (shown == 1) {
            kovatest::grabForm(FrmSetProxy, QStringLiteral("FrmSetProxy-asked") + suffix);
            bad << pageFaults(FrmSetProxy);
            // With no proxy in use Ok does not check the port, so the dialog closes and the wizard
            // tries again.
            FrmSetProxy->cboxUseProxy->setChecked(false);
            FrmSetProxy->btnOkClick();
            // Set again only after Ok; after Cancel no further dialog comes.
            QTimer::singleShot(50, &wizard, answer);
        } else {
            FrmSetProxy->btnCancelClick();
        }
    };
    QTimer::singleShot(50, &wizard, answer);
    wizard.Step = 4;
    wizard.btnNextClick();
    QCOMPARE(shown, 2);
    QCOMPARE(wizard.Step, 7);
    kovatest::grabForm(&wizard, QStringLiteral("FrmUpdate-8-Failed") + suffix);
    bad << pageFaults(&wizard);
    QVERIFY2(bad.isEmpty(), qPrintable(bad.join(u"; ")));
}

void TstTFrmUpdate::downloadedProgramSetsUpdatePending_data()
{
    QTest::addColumn<bool>("laterFileFails");
    QTest::newRow("every file arrives") << false;
    QTest::newRow("a later file fails") << true;
}

// The main window's exit step runs only when the wizard says a program file waits.
void TstTFrmUpdate::downloadedProgramSetsUpdatePending()
{
    QFETCH(bool, laterFileFails);
    ScopedMessageRecorder messages;
    // Old and new program differ in length as well as in content, so neither can be mistaken for
    // the other.
    const QByteArray oldProgram = UpdateTestServer::nonPeriodicBytes(3000, 31);
    const QByteArray newProgram = UpdateTestServer::nonPeriodicBytes(5000, 32);
    QVERIFY(UpdateFixture::writeAll(ProgramPath + "kova", oldProgram));
    m_server->setFile("/upd/kova", newProgram);
    // The program is listed before the picture. When the picture fails, the program has already
    // been fetched, and the wizard must take it back.
    m_server->setFile("/upd/VLK_VERSION.ini",
                      "[FileVersion]\nDataBaseVersion=9.9\nIniFileVersion=2.0\n[FileInfo]\n"
                      "FileCount=2\nFileName[1]=kova;2026-05-04 10:07;5 KB\n"
                      "FileName[2]=img\\new.bin;2026-05-04 10:08;6 KB\n");
    if (laterFileFails)
        m_server->statusFor.insert("/upd/img/new.bin", 500);
    UpdatePending = false;
    TFrmUpdate wizard;
    configure(wizard);
    wizard.show();
    wizard.Step = 4;
    wizard.btnNextClick();
    // Copied and cleared before the first comparison: a failed QCOMPARE leaves the function, and
    // the global flag would stay set for the tests that follow.
    const bool pending = UpdatePending;
    UpdatePending = false;
    QCOMPARE(wizard.Step, laterFileFails ? 7 : 6);
    QCOMPARE(pending, !laterFileFails);
    // The new program never replaces the old one during the update. It waits beside it as
    // kova.bak, which exists only when every file has arrived.
    QCOMPARE(UpdateFixture::readAll(ProgramPath + "kova"), oldProgram);
    QCOMPARE(QFileInfo::exists(ProgramPath + "kova.bak"), !laterFileFails);
    QVERIFY(!QFileInfo::exists(ProgramPath + "update.bat"));
    if (!laterFileFails)
        QCOMPARE(UpdateFixture::readAll(ProgramPath + "kova.bak"), newProgram);
}

void TstTFrmUpdate::nothingNeededEndsUpToDate_data()
{
    walkThroughWizard_data();
}

// Every file current and no wish to fetch them again: the wizard says the program is up to
// date, not that the update failed (issue 25).
void TstTFrmUpdate::nothingNeededEndsUpToDate()
{
    QFETCH(QString, suffix);
    ScopedMessageRecorder messages;
    // Declines the offer to fetch the files again although all are current.
    messages->answers = {ModalResult::No};
    // Without the data module the open database reads as no version: an empty one is current.
    m_server->setFile("/upd/VLK_VERSION.ini",
                      "[FileVersion]\nDataBaseVersion=\nIniFileVersion=1.0\n[FileInfo]\n"
                      "FileCount=0\n");
    QVERIFY(core::IniFile(ProgramPath + "System.ini")
                .writeString("System", "IniFileVersion", "1.0"));
    // Taken after the version was written to System.ini, so that the test's own change does not
    // count as a difference.
    const QMap<QString, QString> before = UpdateFixture::folderSnapshot(m_install);
    TFrmUpdate wizard;
    configure(wizard);
    wizard.show();
    wizard.Step = 4;
    wizard.btnNextClick();
    QCOMPARE(messages->requests.size(), 1);
    QCOMPARE(messages->requests[0].msg, m_env.message("MSG0066"));
    QCOMPARE(wizard.Step, 6);
    QCOMPARE(wizard.nbMain->currentIndex(), 8);
    QCOMPARE(wizard.lbl8Title->text(), m_env.message("UpdateUpToDateTitle"));
    QCOMPARE(wizard.mem7Ok->toPlainText(), m_env.message("UpdateUpToDateText"));
    QCOMPARE(wizard.lblLog->text(), m_env.message("MSG0072") + QStringLiteral("    0"));
    QCOMPARE(UpdateFixture::folderSnapshot(m_install), before);
    kovatest::grabForm(&wizard, QStringLiteral("FrmUpdate-6-UpToDate") + suffix);
    const QStringList bad = pageFaults(&wizard);
    QVERIFY2(bad.isEmpty(), qPrintable(bad.join(u"; ")));
}

void TstTFrmUpdate::statusAnimation()
{
    TFrmUpdate wizard;
    wizard.SetStatus(3, QStringLiteral("kova"));
    // Status 3 takes the text numbered 04, followed by the file name.
    QCOMPARE(wizard.StatusText, m_env.message("UpdateDrtv04") + QStringLiteral("kova"));
    QStringList shown;
    // The marks repeat after four ticks: one, two, three, none. The fifth tick shows the return to
    // one. The handler is called directly, so the test does not wait for a timer.
    for (int i = 0; i < 5; ++i) {
        wizard.Tm8InstallTimer();
        shown << wizard.mem8Install->text().mid(wizard.StatusText.size());
    }
    QCOMPARE(shown, (QStringList{" >", " > >", " > > >", "", " >"}));
}

void TstTFrmUpdate::changeFolder_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("folder");
    QTest::newRow("trailing separator dropped") << "/opt/kova/" << "/opt/kova";
    // Dropping the separator here would leave an empty path.
    QTest::newRow("root folder kept") << "/" << "/";
    QTest::newRow("nothing chosen") << "" << "";
}

void TstTFrmUpdate::changeFolder()
{
    QFETCH(QString, chosen);
    QFETCH(QString, folder);
    TFrmUpdate wizard;
    configure(wizard);
    // Stands in for the folder dialog; an empty result means the user chose nothing, and the
    // folder shown before must stay.
    wizard.BrowseFolder = [chosen] { return chosen; };
    wizard.btnNextClick();
    QCOMPARE(wizard.Step, 3);
    wizard.btnChangeFolderClick();
    // "/opt/kova/" becomes "/opt/kova", "/" stays as it is, and an empty choice leaves the program
    // folder.
    const QString expected = folder.isEmpty() ? m_install : folder;
    QCOMPARE(wizard.InstallFolder, expected);
    QCOMPARE(wizard.lbl4InstallFolder->text(), expected);
    QVERIFY(wizard.btnNext->isEnabled());
    // Showing the page again starts from the program folder.
    wizard.btnBackClick();
    wizard.btnNextClick();
    QCOMPARE(wizard.InstallFolder, m_install);
}

KOVA_REGISTER_TEST(TstTFrmUpdate);
// F1 opens the wizard's topic; help that cannot be shown (this program folder has no help
// pages) says so, as the main window does, rather than nothing happening.
void TstTFrmUpdate::helpThatCannotShowSaysSo()
{
    TBaseClass base;
    const QScopedValueRollback<TBaseClass *> installed(BaseClass, &base);
    QStringList viewed;
    // Would report success if it were called. An empty list therefore shows that the missing page
    // was noticed before the viewer was asked.
    base.setHelpViewer([&viewed](const QString &page) {
        viewed << page;
        return true;
    });
    ScopedMessageRecorder messages;
    TFrmUpdate wizard;
    // Triggered directly, so the wizard needs neither to be shown nor to have the focus.
    wizard.HelpAct->trigger();
    QVERIFY(viewed.isEmpty());
    QCOMPARE(messages->requests.size(), 1);
    QCOMPARE(messages->requests.first().msg, m_env.message(QStringLiteral("MSG_HelpNotShown")));
}

#include "tst_TFrmUpdate.moc"
