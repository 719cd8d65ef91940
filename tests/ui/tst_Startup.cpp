/*
 * Runs the program's start-up on program folders built for the tests and checks what comes of it:
 * exit code, messages, globals and files. A start test builds a folder, damages or changes it if
 * need be, hands it to core::startCommonUnit, and then constructs app::Startup and calls start();
 * changes to the settings have to come before the hand-over. An empty result from start() means
 * the program goes on, a number means it ends with that exit code. Three tests need no folder and
 * call the function under test directly.
 */
#include "FontWarmUp.h"
#include "IniFile.h"
#include "KovaApplication.h"
#include "MessageService.h"
#include "Startup.h"
#include "SystemIni.h"
#include "TBaseClass.h"
#include "TDM.h"
#include "TFrmActuatorReport.h"
#include "forms/TFrmGurippaChange.h"
#include "TFrmRotaryChange.h"
#include "TFrmRotaryReport.h"
#include "TFrmpringdetael.h"
#include "TUnitManage.h"
#include "TXMLLan.h"
#include "TraceSink.h"
#include "TestRegistry.h"
#include "forms/FormTexts.h"
#include "forms/TFrmDebugInfo.h"
#include "forms/TFrmSplash.h"
#include "mainwindow/TFrmMainShell.h"
#include "CommonGui.h"
#include "widgets/PictureBox.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QFileInfo>
#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <csignal>
#include <optional>
#include <stdexcept>

#include <sys/resource.h>
#include <sys/stat.h>

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// is no test itself: it supplies the rows, and the slot of the same name without the ending runs
// once for each row.
class TstStartup : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void completeStart();
    void fontConfigurationReadAhead();
    void traceWindow_data();
    void traceWindow();
    void missingDatabase_data();
    void missingDatabase();
    void damagedSettingsFile();
    void terms_data();
    void terms();
    void leftOversRemoved();
    void programFolder_data();
    void programFolder();
    void errorsNeverCrossTheLoop();
    void tipsOnlyWhereAsked();
    void damagedProgramFolder_data();
    void damagedProgramFolder();
};

namespace {

using kovatest::writeAll;

// Options that answer the question about the terms with yes, for tests where the terms are not the
// subject. A no would end start() early, as the declined row of terms() shows.
app::Startup::Options agreeing()
{
    return {[] { return true; }};
}

} // namespace

void TstStartup::completeStart()
{
    ScopedMessageRecorder messages;
    const QString dir = kovatest::buildProgramDir();
    QVERIFY(dir.contains(QLatin1Char(' '))); // the program must work in folders with spaces
    core::startCommonUnit(dir);
    {
        // The inner block ends the life of startup early, so that the checks after it see the
        // globals as its destructor leaves them.
        app::Startup startup(agreeing());
        QCOMPARE(startup.start(), std::nullopt);
        QVERIFY(messages->requests.isEmpty());
        QVERIFY(messages->plainMessages.isEmpty());
        // 15 + 15 + 35 + 20 from the main window, 15 for the forms made on first use.
        QCOMPARE(startup.finalGauge(), 100);
        QVERIFY(!FrmSplash);

        QVERIFY(DM && DM->Connected());
        QVERIFY(BaseClass && BaseClass->UnitManage);
        QVERIFY(BaseClass->UnitManage->Loaded());
        QCOMPARE(BaseClass->UnitManage->UnitFreedom, BaseClass->UnitFreedom);
        QVERIFY(!MsgButtonCaptions.isEmpty());
        QCOMPARE(FrmMainShell.data(), startup.mainWindow());
        // The shared forms start-up does not show wait for their first use, then are there.
        QVERIFY(!FrmRotaryChange.exists() && !FrmDebugInfo.exists());
        QVERIFY(!FrmGurippaChange.exists() && !FrmActuatorReport.exists());
        QVERIFY(!Frmpringdetael.exists() && !FrmRotaryReport.exists());
        // Reading one of these names as a pointer is what makes its form: exists() was false for
        // each just above, and the conversion to QWidget * in this list yields a form. The
        // exists() checks therefore have to stand before the loop.
        for (QWidget *form : std::initializer_list<QWidget *>{
                 FrmRotaryChange, FrmDebugInfo, FrmGurippaChange, FrmActuatorReport,
                 Frmpringdetael, FrmRotaryReport})
            QVERIFY(form && !form->isVisible());

        // The language texts are on the main window and reach the shared forms.
        QCOMPARE(FrmMainShell->LblExtMainTitle->text(), QStringLiteral("KOVA Drive Selection"));
        QCOMPARE(FrmMainShell->labMainTitle->text(), QStringLiteral("KOVA Drive Selection"));
        QCOMPARE(FrmMainShell->skbNew->Caption(), QStringLiteral("New selection"));
        QCOMPARE(FrmMainShell->skbNew->toolTip(), FrmMainShell->ActuatorSelectNewHint->text());
        QVERIFY(!FrmMainShell->imaMainShell->pixmap().isNull());
        QCOMPARE(ui::messageText(QStringLiteral("MSG0034")),
                 BaseClass->Lan->GetMessage(QStringLiteral("MSG0034")));
        // The design size, within the screen's work area (the offscreen screen is smaller).
        const QSize workArea = FrmMainShell->screen()->availableGeometry().size();
        // The work area is first raised to at least 738 each way, then bounds the design size, so
        // the expected height stays 738 on a low screen. A work area of 800 x 600 becomes 800 x
        // 738, which cuts 1024 x 738 to 800 x 738; one of 1920 x 1040 leaves the design size as it
        // is.
        QCOMPARE(FrmMainShell->size(), QSize(1024, 738).boundedTo(workArea.expandedTo({738, 738})));
        QCOMPARE(FrmMainShell->pos(), QPoint(0, 0));
    }
    // Ending frees everything start-up made and clears its globals; nothing makes a form
    // again afterwards.
    QVERIFY(!BaseClass);
    QVERIFY(!DM);
    QVERIFY(!FrmMainShell);
    QVERIFY(!FrmDebugInfo);
    QVERIFY(!FrmGurippaChange && !FrmActuatorReport && !FrmRotaryReport);
}

// main() starts reading the font configuration before anything else; start-up waits for it
// before the first text is painted, whether it is still being read or long done, and a second
// start or wait changes nothing.
void TstStartup::fontConfigurationReadAhead()
{
    ScopedMessageRecorder messages;
    core::startCommonUnit(kovatest::buildProgramDir());
    app::startFontConfigurationAhead();
    app::startFontConfigurationAhead();
    {
        app::Startup startup(agreeing());
        QCOMPARE(startup.start(), std::nullopt);
        QVERIFY(messages->plainMessages.isEmpty());
        QCOMPARE(FrmMainShell->skbNew->Caption(), QStringLiteral("New selection"));
    }
    // start() has already waited by now, so this wait meets a reading that is over; the two calls
    // after it repeat start and wait while the main window is already gone.
    app::awaitFontConfiguration();
    app::startFontConfigurationAhead();
    app::awaitFontConfiguration();
    QVERIFY(!QFontDatabase::families().isEmpty());
}

void TstStartup::traceWindow_data()
{
    QTest::addColumn<QString>("testDataVisible");
    // Expected twice over: for the window existing after start() and for tracing being switched
    // on.
    QTest::addColumn<bool>("listens");

    QTest::newRow("TESTDATAVISIBLE=0: shown after searches") << "0" << true;
    QTest::newRow("TESTDATAVISIBLE=1, as shipped: never shown") << "1" << false;
}

// The trace window takes every line from the start when it is shown after searches; as
// shipped nobody listens, so no search builds a line, and the window waits for a first use.
void TstStartup::traceWindow()
{
    QFETCH(QString, testDataVisible);
    QFETCH(bool, listens);

    ScopedMessageRecorder messages;
    // Declared before startup and so destroyed after it: whatever start() does to tracing is over
    // when this object goes.
    core::ScopedTraceRecorder restoreAfterwards;
    const QString dir = kovatest::buildProgramDir();
    // The write is checked because a failed one would leave the folder's own value, and the row
    // would then test the wrong case.
    QVERIFY(core::IniFile(dir + QStringLiteral("System.ini"))
                .writeString(QStringLiteral("System"), QStringLiteral("TESTDATAVISIBLE"),
                             testDataVisible));
    core::startCommonUnit(dir);
    app::Startup startup(agreeing());
    QCOMPARE(startup.start(), std::nullopt);
    // Asked with exists(), which makes nothing. The pointer check further down makes the window if
    // it is not there, so it must not come first.
    QCOMPARE(FrmDebugInfo.exists(), listens);
    QCOMPARE(core::traceEnabled(), listens);
    core::traceLine(QStringLiteral("--------Input Value--------"));
    // When listens is false the window is made only here, after the line above was traced, and its
    // memo has to be empty. When listens is true the window was there in time and holds the line.
    QVERIFY(FrmDebugInfo && !FrmDebugInfo->isVisible());
    QCOMPARE(FrmDebugInfo->Memo1->toPlainText(),
             listens ? QStringLiteral("--------Input Value--------") : QString());
    QCOMPARE(core::traceEnabled(), listens); // a window made later does not start listening
}

void TstStartup::missingDatabase_data()
{
    QTest::addColumn<QByteArray>("database"); // empty: no file at all

    QTest::newRow("no database file") << QByteArray();
    QTest::newRow("file that is no database") << QByteArray("not a database at all");
}

void TstStartup::missingDatabase()
{
    QFETCH(QByteArray, database);

    ScopedMessageRecorder messages;
    const QString dir = kovatest::buildProgramDir();
    const QString file = dir + QStringLiteral("data/VLKData.db");
    // The removal has to succeed, which also shows that the path is the one the built folder uses.
    // With a wrong path the second row would write a stray file beside a working database.
    QVERIFY(QFile::remove(file));
    if (!database.isEmpty())
        QVERIFY(writeAll(file, database));
    core::startCommonUnit(dir);

    app::Startup startup(agreeing());
    const std::optional<int> code = startup.start();
    QVERIFY(code.has_value());
    QCOMPARE(*code, int(app::ExitCode::DatabaseMissing));
    // Guards the enum itself: were DatabaseMissing ever given the value 0, the comparison above
    // would still pass, yet the system would take the ended program for a success.
    QVERIFY(*code != 0);
    // One box with the language's text; nothing else.
    QCOMPARE(messages->requests.size(), 1);
    QCOMPARE(messages->requests.first().msg,
             QStringLiteral("The product database cannot be opened. The program will end."));
    QCOMPARE(messages->requests.first().buttons, int(MsgButtons::OK));
    QVERIFY(messages->plainMessages.isEmpty());
    QVERIFY(!FrmSplash);
    // After a completed start, reading this name makes the form; after a start that failed it has
    // to stay null.
    QVERIFY(!FrmActuatorReport);
}

void TstStartup::damagedSettingsFile()
{
    ScopedMessageRecorder messages;
    const QString dir = kovatest::buildProgramDir();
    // The length is given because the third byte is a NUL, at which a plain C string would end.
    // The 40 bytes are 4 of junk, 8 for the section line, 16 for the AreaProduct line and 12 for
    // the word DisplayAgree, where the text is cut and the run of \x07 begins.
    QByteArray garbage("\xff\xfe\x00\x01[System\nAreaProduct=two\nDisplayAgree=\n=\n[[]]\n", 40);
    garbage += QByteArray(300, '\x07');
    QVERIFY(writeAll(dir + QStringLiteral("System.ini"), garbage));
    core::startCommonUnit(dir);
    // The fallback values are in force before start() is called, as startCommonUnit has already
    // dealt with the damaged file; the checks after start() show that BaseClass takes them over.
    QCOMPARE(AreaProduct, 0);
    QCOMPARE(DefaultLanguage, QStringLiteral("English"));
    QVERIFY(DisplayAgree);

    // Counts the questions, because a start that skipped the terms would also return nullopt. The
    // fallback DisplayAgree = true has to lead to exactly one.
    int asked = 0;
    app::Startup startup({[&asked] {
        ++asked;
        return true;
    }});
    QCOMPARE(startup.start(), std::nullopt);
    QCOMPARE(asked, 1);
    QCOMPARE(BaseClass->AreaProduct, 0);
    QCOMPARE(BaseClass->Language, QStringLiteral("English"));
    QVERIFY(BaseClass->UnitFreedom);
    QCOMPARE(BaseClass->DefaultSchemeID, 0);
    QCOMPARE(StartPointModulus, 0.8);
    QVERIFY(messages->requests.isEmpty());
}

void TstStartup::terms_data()
{
    QTest::addColumn<QByteArray>("displayAgree");
    QTest::addColumn<bool>("agree");
    QTest::addColumn<int>("asked");
    QTest::addColumn<bool>("goesOn");

    // The answer is set to no although no question is expected: if start() asked after all, it
    // would get a refusal and the row would fail.
    QTest::newRow("terms off") << QByteArray("0") << false << 0 << true;
    QTest::newRow("agreed") << QByteArray("1") << true << 1 << true;
    QTest::newRow("declined") << QByteArray("1") << false << 1 << false;
}

void TstStartup::terms()
{
    QFETCH(QByteArray, displayAgree);
    QFETCH(bool, agree);
    QFETCH(int, asked);
    QFETCH(bool, goesOn);

    ScopedMessageRecorder messages;
    const QString dir = kovatest::buildProgramDir();
    QVERIFY(writeAll(dir + QStringLiteral("System.ini"),
                      "[System]\nDisplayAgree=" + displayAgree + "\n"));
    core::startCommonUnit(dir);
    int calls = 0;
    app::Startup startup({[&] {
        ++calls;
        return agree;
    }});
    const std::optional<int> code = startup.start();
    QCOMPARE(calls, asked);
    // Going on is the absence of a code, not a code of 0. A declined start ends with ExitCode::Ok,
    // so a caller has to ask has_value() before it looks at the number.
    QCOMPARE(!code.has_value(), goesOn);
    if (!goesOn) {
        QCOMPARE(*code, int(app::ExitCode::Ok));
        QVERIFY(!startup.mainWindow()); // nothing else was created
        QVERIFY(!BaseClass);
    }
}

void TstStartup::leftOversRemoved()
{
    ScopedMessageRecorder messages;
    const QString dir = kovatest::buildProgramDir();
    for (const char *name : {"History.ini", "update.bat", "KOVA.exe.bak"})
        QVERIFY(writeAll(dir + QLatin1String(name), "left over"));
    // What an update leaves for the next start: the replaced program and a killed run's files.
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    const QStringList updateLeftovers{program + ".bak", program + ".old",
                                      ".kova-update/0.new"};
    QVERIFY(QDir().mkpath(dir + ".kova-update"));
    for (const QString &name : updateLeftovers)
        QVERIFY(writeAll(dir + name, QByteArray("left over")));
    // Issue 29: copies of saves killed before their rename, here and in a folder below.
    const QStringList killedSaves{"System.ini.kovasave-1-0a0b0c",
                                  "Language/English.xml.kovasave-1-0d0e0f"};
    for (const QString &name : killedSaves) {
        // Opened first, since setFileTime works on an open file. The copy stays empty and is dated
        // 3600 seconds back, so it looks like one from an earlier run and not like a save under
        // way.
        QFile copy(dir + name);
        QVERIFY(copy.open(QIODevice::WriteOnly));
        QVERIFY(copy.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                 QFileDevice::FileModificationTime));
    }
    core::startCommonUnit(dir);
    app::Startup startup(agreeing());
    QCOMPARE(startup.start(), std::nullopt);
    // Checked before the main window is shown: these files and the update folder have to be gone
    // when start() returns, unlike the killed saves below.
    for (const char *name : {"History.ini", "update.bat", "KOVA.exe.bak"})
        QVERIFY2(!QFileInfo::exists(dir + QLatin1String(name)), name);
    for (const QString &name : updateLeftovers)
        QVERIFY2(!QFileInfo::exists(dir + name), qPrintable(name));
    // The folder has to go as well, not just the 0.new file in it.
    QVERIFY(!QFileInfo::exists(dir + ".kova-update"));
    // The killed saves go once the main window is up.
    startup.showMainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(startup.mainWindow()));
    // Tried again with the event loop running until the file is gone or the time is up, because
    // nothing promises that the removal is over at the moment the window is exposed.
    for (const QString &name : killedSaves)
        QTRY_VERIFY2(!QFileInfo::exists(dir + name), qPrintable(name));
    // The name of a killed copy begins with the name of the real file, so this shows that the
    // clean-up tells the two apart.
    QVERIFY(QFileInfo::exists(dir + "System.ini"));
    QVERIFY(!IniFileTime.isEmpty());
}

void TstStartup::programFolder_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("folder");

    QTest::newRow("beside the program") << QStringList{"kova"} << "/opt/kova";
    // A folder with a space arrives as a single argument and has to come back whole.
    QTest::newRow("given folder") << QStringList{"kova", "--program-folder", "/srv/kova data"}
                                  << "/srv/kova data";
    // The option stands last, so no argument follows that could be the folder; the program's own
    // folder is used, as if the option were not there.
    QTest::newRow("option without a folder") << QStringList{"kova", "--program-folder"}
                                             << "/opt/kova";
}

void TstStartup::programFolder()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, folder);

    QCOMPARE(app::programFolderFrom(arguments, QStringLiteral("/opt/kova")), folder);
}

void TstStartup::errorsNeverCrossTheLoop()
{
    ScopedMessageRecorder messages;
    // The return type is written out because a lambda that only throws would be deduced to return
    // void. The error has to become false and a message inside deliverGuarded, since Qt does not
    // support exceptions that pass through its event loop.
    QVERIFY(!KovaApplication::deliverGuarded([]() -> bool {
        throw std::runtime_error("The language file has no text for this message.");
    }));
    // An int is no std::exception and has no what() text, yet it has to be caught and reported
    // too.
    QVERIFY(!KovaApplication::deliverGuarded([]() -> bool { throw 42; }));
    QVERIFY(KovaApplication::deliverGuarded([] { return true; }));
    // One message for each of the two throws and none for the call that returned true.
    QCOMPARE(messages->plainMessages.size(), 2);
    QCOMPARE(messages->plainMessages.first(),
             QStringLiteral("The language file has no text for this message."));
}

void TstStartup::tipsOnlyWhereAsked()
{
    QWidget plain;
    QWidget mark;
    ui::setShowHint(&mark, true);
    // The same event is put to both widgets, so their different answers come from setShowHint
    // alone.
    QHelpEvent tip(QEvent::ToolTip, QPoint(1, 1), QPoint(1, 1));
    QVERIFY(KovaApplication::swallowsTip(&plain, &tip));
    QVERIFY(!KovaApplication::swallowsTip(&mark, &tip));
    // The mark can be taken back; the widget then counts like one that never had it.
    ui::setShowHint(&mark, false);
    QVERIFY(KovaApplication::swallowsTip(&mark, &tip));
    // Just the tips are held back: another event has to pass even on a widget without a hint.
    QMouseEvent move(QEvent::MouseMove, QPointF(1, 1), QPointF(1, 1), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QVERIFY(!KovaApplication::swallowsTip(&plain, &move));
}

namespace {

// The ways a program folder can be spoilt. damage() carries them out, except ReadOnlyFolder, which
// has to last through the start and so is left to the class of that name.
enum class Damage {
    NoDatabase,
    EmptyDatabase,
    NoUnitTable,
    NoActuatorTable,
    TruncatedEnglish,
    TruncatedOtherLanguage,
    GarbageSettings,
    ReadOnlyFolder,
    LargeSettings,
    LargeEnglish,
    LargeOtherLanguage,
    SpecialSettings,
    SpecialEnglish,
    SpecialDatabase,
};

// What stands in place of a file: a FIFO nobody writes to, or a link to an endless device.
enum class Special { None, Fifo, Zero, Random };

// A file that cannot be opened gives the same empty result as an empty one. truncate() and
// enlarge() treat both as a failed set-up.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Keeps the first half, rounded down: 5 bytes become 2. An XML file cut this way loses the end tag
// of its root and can no longer be parsed whole.
bool truncate(const QString &path)
{
    const QByteArray text = readFile(path);
    return !text.isEmpty() && writeAll(path, text.left(text.size() / 2));
}

// The file made one byte larger than the most the program reads, with text it would otherwise
// take (a comment): only its size refuses it.
bool enlarge(const QString &path, qint64 most, const QByteArray &open, const QByteArray &close)
{
    QByteArray text = readFile(path);
    // Filler that brings the total to most + 1. With most 1000, a text of 300, an opening of 2 and
    // a closing of 1, fill is 698 and the file gets 300 + 2 + 698 + 1 = 1001 bytes.
    const qint64 fill = most + 1 - text.size() - open.size() - close.size();
    // A negative fill means the file has no room for the comment marks within that size, so the
    // exact limit could not be tested.
    if (text.isEmpty() || fill < 0)
        return false;
    text += open + QByteArray(fill, 'x') + close;
    return writeAll(path, text);
}

bool dropTable(const QString &database, const QString &table)
{
    // Stands outside the block to carry the result out. The connection object has to be gone
    // before removeDatabase runs, because Qt wants no QSqlDatabase left in use on a connection
    // that is being removed.
    bool dropped = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                    QStringLiteral("damage"));
        db.setDatabaseName(database);
        // The DROP runs only on an open database. A failed open and an SQL error both give false,
        // which damage() hands on, so the test stops at its set-up.
        dropped = db.open() && db.exec(QStringLiteral("DROP TABLE ") + table).lastError().type()
                                   == QSqlError::NoError;
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("damage"));
    return dropped;
}

bool makeSpecial(const QString &path, Special kind)
{
    // The real file has to make way first, as neither mkfifo nor a new link replaces what is
    // already there.
    if (QFile::exists(path) && !QFile::remove(path))
        return false;
    switch (kind) {
    // Asking for no special file is a mistake in the row, and false makes the test fail at once.
    case Special::None:
        return false;
    case Special::Fifo:
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    case Special::Zero:
        // The first argument is the target and the second the link to be made, so the device
        // appears under the name of the program's file.
        return QFile::link(QStringLiteral("/dev/zero"), path);
    case Special::Random:
        return QFile::link(QStringLiteral("/dev/urandom"), path);
    }
    return false;
}

// Damages a fresh program folder the way a user's installation can be damaged.
bool damage(const QString &dir, Damage what, Special special)
{
    const QString database = dir + QStringLiteral("data/VLKData.db");
    switch (what) {
    case Damage::NoDatabase:
        return QFile::remove(database);
    // SQLite takes a zero-byte file for a valid database without tables, so opening it is not
    // enough to notice this damage.
    case Damage::EmptyDatabase:
        return writeAll(database, QByteArray());
    case Damage::NoUnitTable:
        return dropTable(database, QStringLiteral("UnitCategory"));
    case Damage::NoActuatorTable:
        return dropTable(database, QStringLiteral("Actuator"));
    case Damage::TruncatedEnglish:
        return truncate(dir + QStringLiteral("Language/English.xml"));
    case Damage::TruncatedOtherLanguage: {
        const QString german = dir + QStringLiteral("Language/German.xml");
        // The steps depend on each other and stop at the first failure: copy the good English
        // file, cut the copy, then choose German. English.xml stays whole, so start-up still has a
        // language to fall back on.
        return QFile::copy(dir + QStringLiteral("Language/English.xml"), german)
               && truncate(german)
               && core::IniFile(dir + QStringLiteral("System.ini"))
                      .writeString(QStringLiteral("System"), QStringLiteral("DefaultLanguage"),
                                   QStringLiteral("German"));
    }
    case Damage::GarbageSettings: {
        // All 45 bytes of the text count, past the NUL in third place: 4 of junk, 8 for the
        // section line, 18 for the DefaultLanguage line and 15 for the AreaProduct line.
        QByteArray garbage("\xff\xfe\x00\x01[System\nDefaultLanguage=\x01\nAreaProduct=$$\n", 45);
        garbage += QByteArray(500, '\x07');
        return writeAll(dir + QStringLiteral("System.ini"), garbage);
    }
    case Damage::ReadOnlyFolder:
        return true; // made read-only around the start, below
    case Damage::LargeSettings:
        // The newline before the semicolon puts the comment on a line of its own, even if the file
        // does not end with one.
        return enlarge(dir + QStringLiteral("System.ini"), core::kMaxSystemIniBytes, "\n;", "\n");
    case Damage::LargeEnglish:
        // XML allows a comment after the end of the root element, so the enlarged file is still
        // well formed.
        return enlarge(dir + QStringLiteral("Language/English.xml"), TXMLLan::kMaxFileBytes,
                       "<!--", "-->");
    case Damage::SpecialSettings:
        return makeSpecial(dir + QStringLiteral("System.ini"), special);
    case Damage::SpecialEnglish:
        return makeSpecial(dir + QStringLiteral("Language/English.xml"), special);
    case Damage::SpecialDatabase:
        return makeSpecial(dir + QStringLiteral("data/VLKData.db"), special);
    case Damage::LargeOtherLanguage: {
        const QString german = dir + QStringLiteral("Language/German.xml");
        return QFile::copy(dir + QStringLiteral("Language/English.xml"), german)
               && enlarge(german, TXMLLan::kMaxFileBytes, "<!--", "-->")
               && core::IniFile(dir + QStringLiteral("System.ini"))
                      .writeString(QStringLiteral("System"), QStringLiteral("DefaultLanguage"),
                                   QStringLiteral("German"));
    }
    }
    return false;
}

// Read-only for everyone; a file-size limit of 0 makes every write fail for root too.
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(const QString &dir) : m_dir(dir)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        // A write beyond the limit raises SIGXFSZ, which by default ends the process. With the
        // signal ignored the write fails with an error that the program can deal with.
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit none = m_saved;
        // Just the soft limit drops to 0. The hard limit stays, because a process without
        // privileges could not raise it again in the destructor.
        none.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &none);
        setWritable(false);
    }
    ~ReadOnlyFolder()
    {
        setWritable(true);
        // The limit goes back before the signal handler, so that no write can meet a limit of 0
        // with the old handler in force.
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    void setWritable(bool writable)
    {
        // The list is complete before a permission changes, so the walk does not run over rights
        // that shift under it. The iterator does not report m_dir itself, so the list begins with
        // it.
        QDirIterator it(m_dir, QDir::AllEntries | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        QStringList paths{m_dir};
        while (it.hasNext())
            paths << it.next();
        for (const QString &path : std::as_const(paths)) {
            QFile::Permissions p = QFile::permissions(path);
            const QFile::Permissions write =
                QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther;
            // Taking away clears the write bits of all; giving back sets the owner's alone. A file
            // of mode 0664 goes to 0444 and comes back as 0644, which is enough to change or
            // delete it again.
            QFile::setPermissions(path, writable ? p | QFile::WriteOwner : p & ~write);
        }
    }

    QString m_dir;
    rlimit m_saved{};
    void (*m_handler)(int) = nullptr;
};

} // namespace

void TstStartup::damagedProgramFolder_data()
{
    QTest::addColumn<Damage>("what");
    QTest::addColumn<int>("exitCode");      // -1: the program goes on
    QTest::addColumn<QString>("boxText");   // the one keyed box, empty: none
    QTest::addColumn<QString>("plainText"); // start of the one plain message, empty: none
    QTest::addColumn<Special>("special");   // what stands in place of a file, for those rows

    const QString noDatabase =
        QStringLiteral("The product database cannot be opened. The program will end.");
    QTest::newRow("missing database")
        << Damage::NoDatabase << int(app::ExitCode::DatabaseMissing) << noDatabase << "" << Special::None;
    QTest::newRow("zero-byte database")
        << Damage::EmptyDatabase << int(app::ExitCode::DatabaseMissing) << noDatabase << "" << Special::None;
    QTest::newRow("database without the units table")
        << Damage::NoUnitTable << int(app::ExitCode::StartupFailed) << ""
        << "The units of measure cannot be read" << Special::None;
    // Start-up reads no actuator row; the tool says so when it needs one.
    QTest::newRow("database without the actuator table") << Damage::NoActuatorTable << -1 << ""
                                                         << "" << Special::None;
    // Issue 16: blank boxes and captions, and no word at start.
    QTest::newRow("truncated English file")
        << Damage::TruncatedEnglish << int(app::ExitCode::StartupFailed) << ""
        << "The language file English.xml cannot be read" << Special::None;
    // Damage to English.xml ends the program, as in the row above, while a damaged chosen language
    // costs one message and the start goes on.
    QTest::newRow("truncated file of the chosen language")
        << Damage::TruncatedOtherLanguage << -1 << ""
        << "The language file German.xml is damaged" << Special::None;
    // Garbage of ordinary size is passed over without a message and defaults apply. The settings
    // rows below end the program instead.
    QTest::newRow("garbage settings file") << Damage::GarbageSettings << -1 << "" << "" << Special::None;
    QTest::newRow("read-only program folder") << Damage::ReadOnlyFolder << -1 << "" << "" << Special::None;
    // Refused unread, at once, by their size; real files are a few KB.
    QTest::newRow("settings file above the most read")
        << Damage::LargeSettings << int(app::ExitCode::StartupFailed) << ""
        << "The settings file System.ini is damaged" << Special::None;
    QTest::newRow("English file above the most read")
        << Damage::LargeEnglish << int(app::ExitCode::StartupFailed) << ""
        << "The language file English.xml cannot be read" << Special::None;
    QTest::newRow("file of the chosen language above the most read")
        << Damage::LargeOtherLanguage << -1 << "" << "The language file German.xml is damaged" << Special::None;
    // Only regular files are read: each of these held start-up for ever, with no window.
    const std::pair<Special, const char *> specials[] = {
        {Special::Fifo, "a FIFO"}, {Special::Zero, "a link to /dev/zero"},
        {Special::Random, "a link to /dev/urandom"}};
    for (const auto &[special, what] : specials) {
        QTest::addRow("settings file as %s", what)
            << Damage::SpecialSettings << int(app::ExitCode::StartupFailed) << ""
            << "The settings file System.ini is damaged" << special;
        QTest::addRow("English file as %s", what)
            << Damage::SpecialEnglish << int(app::ExitCode::StartupFailed) << ""
            << "The language file English.xml cannot be read" << special;
        QTest::addRow("database as %s", what)
            << Damage::SpecialDatabase << int(app::ExitCode::DatabaseMissing) << noDatabase << ""
            << special;
    }
}

void TstStartup::damagedProgramFolder()
{
    QFETCH(Damage, what);
    QFETCH(int, exitCode);
    QFETCH(QString, boxText);
    QFETCH(QString, plainText);
    QFETCH(Special, special);

    ScopedMessageRecorder messages;
    const QString dir = kovatest::buildProgramDir();
    QVERIFY(damage(dir, what, special));
    // Read only as a regular file: the test must not wait on a FIFO it made.
    const QByteArray settingsBefore = special == Special::None
                                          ? readFile(dir + QStringLiteral("System.ini"))
                                          : QByteArray();
    // Filled in one row only. It is declared before startup, so when the test leaves early,
    // startup is destroyed first and the folder becomes writable after that.
    std::optional<ReadOnlyFolder> readOnly;
    if (what == Damage::ReadOnlyFolder)
        readOnly.emplace(dir);
    core::startCommonUnit(dir);
    app::Startup startup(agreeing());
    const std::optional<int> code = startup.start();
    // The table writes "goes on" as -1, and value_or gives the missing code the same number.
    QCOMPARE(code.value_or(-1), exitCode);
    QCOMPARE(messages->requests.size(), boxText.isEmpty() ? 0 : 1);
    if (!boxText.isEmpty())
        QCOMPARE(messages->requests.first().msg, boxText);
    // On a failure the messages that did come are printed, joined by a bar.
    QVERIFY2(messages->plainMessages.size() == (plainText.isEmpty() ? 0 : 1),
             qPrintable(messages->plainMessages.join(QLatin1Char('|'))));
    if (!plainText.isEmpty())
        QVERIFY2(messages->plainMessages.first().startsWith(plainText),
                 qPrintable(messages->plainMessages.first()));
    QVERIFY(!FrmSplash);
    if (code)
        return;
    // The program goes on with every text in place.
    QCOMPARE(FrmMainShell->skbNew->Caption(), QStringLiteral("New selection"));
    QCOMPARE(ui::messageText(QStringLiteral("MSG0034")).isEmpty(), false);
    // The limit has to be lifted while startup still lives, so that the program closes on a
    // writable folder. The equal bytes show that the start went through without altering the
    // settings.
    if (readOnly) {
        readOnly.reset();
        QCOMPARE(readFile(dir + QStringLiteral("System.ini")), settingsBefore);
    }
}

KOVA_REGISTER_TEST(TstStartup);
#include "tst_Startup.moc"
