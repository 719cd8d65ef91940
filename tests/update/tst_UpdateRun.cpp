/*
 * Runs whole updates against a local test server and checks what lands in the install folder,
 * which requests were made and what the host was told. Each test builds its own UpdateFixture,
 * adjusts the server, settings or host, and only then lets an UpdateRun on f.host and f.settings
 * do its work. Tests that expect no change compare a snapshot of the install from just before the
 * run with one from after it. The transport maker and the proxy settings outlive a single test, so
 * tests that change them store the outcome and restore the old state before checking it.
 */
#include "UpdateRun.h"

#include "IniFile.h"
#include "StagedInstall.h"
#include "TestRegistry.h"
#include "UpdateFixture.h"
#include "FileUtils.h"
#include "HttpFetcher.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QNetworkProxyFactory>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

using kovatest::UpdateFixture;
using kovatest::UpdateTestServer;

// Qt Test calls the private slots in the order they are declared. A slot ending in _data is not a
// test itself: it supplies the rows for the slot of the same name, which then runs once per row.
class TstUpdateRun : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fullUpdate();
    void serverIgnoringRangesStillGivesExactFiles();
    void emptyFileTakesNoBlock();
    void weakTagNotSentAsRangeCondition();
    void faultsLeaveInstallUntouched_data();
    void faultsLeaveInstallUntouched();
    void cancelDuringBlock();
    void cancelAfterLastFileInstallsNothing();
    void everythingCurrent();
    void offline();
    void throughProxy_data();
    void throughProxy();
    void badProxyPortAsksAgain();
    void machineProxyNotUsed();
    void withoutTransportNothingChanges();
    void transportModule_data();
    void transportModule();
};

namespace {

// The order carries meaning. ListsUpdateBatch to ListsModuleRecord must stay together and in this
// sequence: setUpFault uses the distance from ListsUpdateBatch as an array index, and
// faultsLeaveInstallUntouched tests for the group as a range.
enum Fault {
    HeadWithoutLength,
    HeadWithAbsurdLength,
    HeadLongerThanFile,
    ShortBlocks,
    ProgramMissing,
    DatabaseServerError,
    PortalPage,
    FileChangedBetweenBlocks,
    BlockTimeout,
    WrongHash,
    DatabaseOfOtherVersion,
    SettingsWithoutSystem,
    PathEscape,
    LinkEscape,
    IntoStagingFolder,
    ListedTwice,
    InstallBlocked,
    ListsUpdateBatch,
    ListsWaitingProgram,
    ListsKeptProgram,
    ListsVersionFile,
    ListsModuleRecord,
    LongerBlockBodies,
    EndlessBlockBodies,
    TricklingServer,
    SilentServer,
};

// Spoils one thing in a fixture that is otherwise ready for a good update. Listed entries are
// added to f.listed rather than replacing it, so the valid files are still offered beside the bad
// one. Some cases write into the install folder, so this must run before the snapshot is taken.
void setUpFault(UpdateFixture &f, int fault)
{
    UpdateTestServer &s = f.server();
    switch (fault) {
    case HeadWithoutLength:
        s.headWithoutLength = true;
        break;
    case HeadWithAbsurdLength:
        // About 100 terabytes. A length like this is expected to be refused as a length, with
        // UpdateErrLength, whereas the 9000 of the next case is believable and is only found out
        // when the blocks do not match it, with UpdateErrRange.
        s.headLength = "99999999999999";
        break;
    case HeadLongerThanFile:
        s.headLength = "9000";
        break;
    case ShortBlocks:
        s.shortBlocks = true;
        break;
    case ProgramMissing:
        s.statusFor.insert(QStringLiteral("/upd/kova"), 404);
        break;
    case DatabaseServerError:
        s.statusFor.insert(QStringLiteral("/upd/data/VLKData.db"), 500);
        break;
    case PortalPage:
        s.htmlForEveryPath = true;
        break;
    case FileChangedBetweenBlocks:
        // Swaps the program's content when its second block is asked for, so the first block
        // belongs to the old bytes and the rest to the new ones. The run must not join the two.
        // The range text has to match the 2048-byte block step, otherwise the swap never happens.
        s.onRequest = [&s](const UpdateTestServer::Request &r) {
            if (r.path == QLatin1String("/upd/kova") && r.range == "bytes=2048-4096")
                s.setFile(r.path, UpdateTestServer::nonPeriodicBytes(5000, 99));
        };
        break;
    case BlockTimeout:
    case SilentServer:
        // The limit is lowered to half a second to keep the test short, and the delays of 3 and 60
        // seconds lie well beyond it. BlockTimeout holds back only the blocks of one picture,
        // after its length has arrived; SilentServer already holds back the first HEAD.
        f.settings.stallMs = 500;
        s.onRequest = [&s, fault](const UpdateTestServer::Request &r) {
            if (r.path == QLatin1String("/upd/img/a.bin") && !r.range.isEmpty())
                s.delayMs = 3000;
            if (fault == SilentServer && r.method == "HEAD") // not even the length comes
                s.delayMs = 60000;
        };
        break;
    case WrongHash:
        // Only the served bytes change, not the list. The download itself completes, and the
        // difference can only be noticed when the finished file is checked against its hash.
        f.server().setFile(QStringLiteral("/upd/img/a.bin"),
                           UpdateTestServer::nonPeriodicBytes(3000, 10));
        break;
    case DatabaseOfOtherVersion:
        // A proper database, but of version 1.5 where the update promises 2.0. Its content has to
        // be opened to notice this, as the transfer shows nothing wrong.
        s.setFile(QStringLiteral("/upd/data/VLKData.db"), UpdateFixture::databaseBytes("1.5"));
        break;
    case SettingsWithoutSystem:
        // An HTML page delivered under the name of the settings file. It arrives completely, and
        // is refused because it has no [System] section.
        s.setFile(QStringLiteral("/upd/System.ini"), "<html>not settings</html>");
        break;
    case PathEscape:
        // Listed names use backslashes and are followed by fields separated with semicolons. Once
        // the backslash is read as a folder separator, this name points to the parent of the
        // install folder.
        f.setListed(f.listed + QStringList{QStringLiteral("..\\outside.bin;;x")});
        break;
    case LinkEscape:
        // The link named out inside the install folder leads to its parent. The listed name
        // contains no "..", so looking at the text alone would accept it; the link has to be
        // resolved to see that x.bin would land outside.
        QFile::link(QFileInfo(f.install()).absolutePath(), f.install() + QStringLiteral("/out"));
        s.setFile(QStringLiteral("/upd/out/x.bin"), "x");
        f.setListed(f.listed + QStringList{QStringLiteral("out\\x.bin;;x")});
        break;
    case IntoStagingFolder:
        // The update's own work folder, emptied once the files are in place.
        s.setFile(QStringLiteral("/upd/.kova-update/x.bin"), "x");
        f.setListed(f.listed + QStringList{QStringLiteral(".kova-update\\x.bin;;x")});
        break;
    // IMG\a.bin differs from the img/a.bin already listed only in upper and lower case, and that
    // must count as the same file. The list itself is at fault here, so the key is
    // UpdateErrVersionFile and not UpdateErrPath.
    case ListedTwice:
        // Two entries, one file: which of them would stay is left to chance.
        f.setListed(f.listed + QStringList{QStringLiteral("IMG\\a.bin;;again")});
        break;
    case ListsUpdateBatch:
    case ListsWaitingProgram:
    case ListsKeptProgram:
    case ListsVersionFile:
    case ListsModuleRecord: {
        // The update's own working files: installed, they would be overwritten or deleted by
        // the update itself or by the next start.
        // The network module's record is written from the module the update installs.
        const QString names[] = {"update.bat", "kova.bak", "kova.old", "TmpVersion.ini",
                                 update::transportModuleName()
                                     + update::transportModuleRecordSuffix()};
        // The names stand in the order of the enum. For ListsKeptProgram the index is 2, which
        // gives kova.old.
        const QString name = names[fault - ListsUpdateBatch];
        s.setFile(QStringLiteral("/upd/") + name, "x");
        f.setListed(f.listed + QStringList{name + QStringLiteral(";;x")});
        break;
    }
    case LongerBlockBodies:
        s.longerBodies = true;
        break;
    case EndlessBlockBodies:
        s.endlessBodies = true;
        break;
    case TricklingServer:
        // One byte every 20 ms never leaves a gap near 500 ms, so a limit restarted by each byte
        // would not trip, and a block of 2048 bytes would take about 41 seconds. The expected
        // UpdateErrStalled therefore needs a limit that single bytes cannot keep extending.
        f.settings.stallMs = 500;
        s.trickleMs = 20; // 25 bytes where a block should come
        break;
    case InstallBlocked:
        // A file where the listed folder must go: found only when moving into place, after
        // the database and System.ini have moved.
        // The folders made for the files moved before it must go again.
        UpdateFixture::writeAll(f.install() + QStringLiteral("/blocker"), "in the way");
        s.setFile(QStringLiteral("/upd/fresh/sub/y.bin"), "y");
        s.setFile(QStringLiteral("/upd/blocker/x.bin"), "x");
        f.setListed(f.listed + QStringList{QStringLiteral("fresh\\sub\\y.bin;;y"),
                                           QStringLiteral("blocker\\x.bin;;x")});
        break;
    }
}

} // namespace

// The good case with the fixture as it comes. It checks the installed files, the program left
// waiting for the exit step, the leftovers, and the form of the requests.
void TstUpdateRun::fullUpdate()
{
    UpdateFixture f;
    QVERIFY(f.ready());
    // The count belongs to the whole process and other tests raise it too, so only the difference
    // across this run can be compared.
    const quint64 installs = core::programFilesInstalls();
    update::UpdateRun run(f.host, f.settings);
    QCOMPARE(run.run(), update::RunOutcome::Done);
    QVERIFY2(f.host.messages.isEmpty(), qPrintable(f.host.messages.join(',')));
    // What the forms keep of the program folder's files is looked up again.
    QCOMPARE(core::programFilesInstalls(), installs + 1);

    const QString in = f.install() + QLatin1Char('/');
    QCOMPARE(update::databaseVersionOf(in + "data/VLKData.db"), QStringLiteral("2.0"));
    // Release and reopen form a pair, and one install needs exactly one of each.
    QCOMPARE(f.host.released, 1);
    QCOMPARE(f.host.reopened, 1);
    const core::IniFile ini(in + "System.ini");
    QCOMPARE(ini.readString("System", "IniFileVersion", "?"), QStringLiteral("2.0"));
    QCOMPARE(ini.readString("System", "NewKey", "?"), QStringLiteral("1"));
    QCOMPARE(ini.readString("System", "AreaProduct", "?"), QStringLiteral("2"));
    QCOMPARE(ini.readString("System", "DefaultLanguage", "?"), QStringLiteral("German"));
    QCOMPARE(UpdateFixture::readAll(in + "img/a.bin"), f.newPicture);
    // The file must carry the date given by the update, not the moment it was written here.
    QCOMPARE(QFileInfo(in + "img/a.bin").lastModified().toString("yyyy-MM-dd hh:mm"),
             QStringLiteral("2026-05-04 10:08"));

    // The running program stays; its successor waits beside it, executable, for the exit step.
    QCOMPARE(UpdateFixture::readAll(in + "kova"), f.oldProgram);
    QCOMPARE(UpdateFixture::readAll(in + "kova.bak"), f.newProgram);
    QVERIFY(QFileInfo(in + "kova.bak").isExecutable());
    QVERIFY(run.executablePending());
    QVERIFY(!QFileInfo::exists(in + "update.bat")); // no Windows batch on this system
    QVERIFY(QFileInfo::exists(in + "TmpVersion.ini"));
    QVERIFY(!QFileInfo::exists(in + update::StagedInstall::stagingName()));

    // The end of an HTTP range is included, so neighbouring blocks share a byte: 0-2048 and
    // 2048-4096 both cover byte 2048. The pieces must be joined by position, as simply appending
    // them would store that byte twice.
    QCOMPARE(f.rangesOf("/upd/kova"),
             (QStringList{"bytes=0-2048", "bytes=2048-4096", "bytes=4096-5000"}));
    for (const UpdateTestServer::Request &r : std::as_const(f.server().requests)) {
        // Offsets and lengths count bytes of the file itself, so a compressed answer would make
        // the ranges meaningless. A block request also carries the file's tag in If-Range; a
        // strong tag starts with a quote, a weak one with W/.
        QCOMPARE(r.acceptEncoding, QByteArray("identity"));
        if (!r.range.isEmpty())
            QVERIFY(r.ifRange.startsWith('"'));
    }
    // Four files are staged in order. Indexes 0 and 1 appear even when the list is empty, as
    // everythingCurrent shows, so the listed files start at 2.
    QCOMPARE(f.host.staged, (QList<int>{0, 1, 2, 3}));
    // Every request, blocks included, over one kept-alive connection.
    QCOMPARE(f.server().connections, 1);
}

// HTTP allows a server to ignore a Range header and send the whole file. That must end in a good
// update, unlike a wrong or overlong block, which counts as a range error.
void TstUpdateRun::serverIgnoringRangesStillGivesExactFiles()
{
    UpdateFixture f;
    QVERIFY(f.ready());
    f.server().ignoreRange = true;
    update::UpdateRun run(f.host, f.settings);
    QCOMPARE(run.run(), update::RunOutcome::Done);
    // The whole file in answer to the first range is taken once, never repeated per block.
    QCOMPARE(f.rangesOf("/upd/kova").size(), 1);
    QCOMPARE(UpdateFixture::readAll(f.install() + "/kova.bak"), f.newProgram);
    QCOMPARE(UpdateFixture::readAll(f.install() + "/img/a.bin"), f.newPicture);
}

// A file of zero bytes has no byte a range could name, so it must be created from the reported
// length alone. The list set here replaces the fixture's own, leaving this file as its only entry.
void TstUpdateRun::emptyFileTakesNoBlock()
{
    UpdateFixture f;
    QVERIFY(f.ready());
    f.server().setFile(QStringLiteral("/upd/notes/empty.txt"), QByteArray());
    f.setListed({QStringLiteral("notes\\empty.txt;;0 KB")});
    update::UpdateRun run(f.host, f.settings);
    QCOMPARE(run.run(), update::RunOutcome::Done);
    QVERIFY(f.rangesOf("/upd/notes/empty.txt").isEmpty());
    const QFileInfo written(f.install() + "/notes/empty.txt");
    QVERIFY(written.isFile());
    QCOMPARE(written.size(), qint64(0));
}

// If-Range needs a strong tag. Under HTTP rules a weak one never matches, and the server would
// then send the whole file in answer to the first block. Three ranges for the program show that
// block download still works when the server has only weak tags.
void TstUpdateRun::weakTagNotSentAsRangeCondition()
{
    UpdateFixture f;
    QVERIFY(f.ready());
    f.server().weakTags = true;
    update::UpdateRun run(f.host, f.settings);
    QCOMPARE(run.run(), update::RunOutcome::Done);
    QCOMPARE(f.rangesOf("/upd/kova").size(), 3);
    QCOMPARE(UpdateFixture::readAll(f.install() + "/kova.bak"), f.newProgram);
}

// Each row pairs a fault with the single message key the host must receive. The key also tells how
// far the run may get: a bad list, a bad transfer, a failed check or a failed move.
void TstUpdateRun::faultsLeaveInstallUntouched_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("key");
    QTest::newRow("HEAD without length") << int(HeadWithoutLength) << "UpdateErrLength";
    QTest::newRow("HEAD with an absurd length") << int(HeadWithAbsurdLength) << "UpdateErrLength";
    QTest::newRow("HEAD longer than the file") << int(HeadLongerThanFile) << "UpdateErrRange";
    QTest::newRow("short blocks") << int(ShortBlocks) << "UpdateErrRange";
    QTest::newRow("program file 404") << int(ProgramMissing) << "UpdateErrDownload";
    QTest::newRow("database 500") << int(DatabaseServerError) << "UpdateErrDownload";
    // The page also comes back for the version file, which is requested first, so the run ends
    // there and not at a later download.
    QTest::newRow("portal page everywhere") << int(PortalPage) << "UpdateErrVersionFile";
    QTest::newRow("file changed between blocks") << int(FileChangedBetweenBlocks)
                                                 << "UpdateErrRange";
    QTest::newRow("block time-out") << int(BlockTimeout) << "UpdateErrStalled";
    QTest::newRow("HEAD never answered") << int(SilentServer) << "UpdateErrStalled";
    QTest::newRow("server trickles one byte at a time") << int(TricklingServer)
                                                         << "UpdateErrStalled";
    QTest::newRow("block body longer than asked") << int(LongerBlockBodies) << "UpdateErrRange";
    QTest::newRow("block body without end") << int(EndlessBlockBodies) << "UpdateErrRange";
    QTest::newRow("hash differs") << int(WrongHash) << "UpdateErrVerify";
    QTest::newRow("database of another version") << int(DatabaseOfOtherVersion)
                                                 << "UpdateErrVerify";
    QTest::newRow("System.ini without [System]") << int(SettingsWithoutSystem)
                                                 << "UpdateErrVerify";
    QTest::newRow("listed path leaves the folder") << int(PathEscape) << "UpdateErrPath";
    QTest::newRow("listed folder links outside") << int(LinkEscape) << "UpdateErrPath";
    QTest::newRow("listed path in the staging folder") << int(IntoStagingFolder)
                                                       << "UpdateErrPath";
    QTest::newRow("lists update.bat") << int(ListsUpdateBatch) << "UpdateErrPath";
    QTest::newRow("lists the waiting program") << int(ListsWaitingProgram) << "UpdateErrPath";
    QTest::newRow("lists the kept old program") << int(ListsKeptProgram) << "UpdateErrPath";
    QTest::newRow("lists TmpVersion.ini") << int(ListsVersionFile) << "UpdateErrPath";
    QTest::newRow("lists the network module's record") << int(ListsModuleRecord)
                                                       << "UpdateErrPath";
    QTest::newRow("one file listed twice") << int(ListedTwice) << "UpdateErrVersionFile";
    QTest::newRow("moving into place fails late") << int(InstallBlocked) << "UpdateErrInstall";
}

// Every fault must give the same result: one message, no waiting program and an install folder
// equal to the one before the run.
void TstUpdateRun::faultsLeaveInstallUntouched()
{
    QFETCH(int, fault);
    QFETCH(QString, key);
    UpdateFixture f;
    QVERIFY(f.ready());
    setUpFault(f, fault);
    // Taken after the fault is set up, because LinkEscape and InstallBlocked put something into
    // the install folder themselves. An earlier snapshot would report those as changes made by the
    // update.
    const QMap<QString, QString> before = f.snapshot();
    update::UpdateRun run(f.host, f.settings);
    QCOMPARE(run.run(), update::RunOutcome::Failed);
    QCOMPARE(f.host.messages, QStringList{key});
    QCOMPARE(f.snapshot(), before);
    QVERIFY(!run.executablePending());
    // The one request counted here is for the version file. All listed names must have been judged
    // before even the first HEAD is sent.
    if (fault == PathEscape || fault == LinkEscape || fault == IntoStagingFolder
        || fault == ListedTwice || (fault >= ListsUpdateBatch && fault <= ListsModuleRecord))
        // refused before any download
        QCOMPARE(f.server().requests.size(), 1);
    // Only the balance is checked, since a run that fails before installing has no need to release
    // anything. If it did release, it must also have reopened.
    QCOMPARE(f.host.released, f.host.reopened);
}

// Cancels while the run waits for a block that is held back for 10 seconds. The run must end
// promptly and as a cancellation, without an error message.
void TstUpdateRun::cancelDuringBlock()
{
    UpdateFixture f;
    QVERIFY(f.ready());
    UpdateTestServer &s = f.server();
    s.onRequest = [&s](const UpdateTestServer::Request &r) {
        if (r.range == "bytes=2048-4096")
            s.delayMs = 10000;
    };
    const QMap<QString, QString> before = f.snapshot();
    update::UpdateRun run(f.host, f.settings);
    bool timerFired = false;
    // The timer can only fire because run() keeps the event loop going while it waits. The cancel
    // flag is set before abort(), so that when the ended request wakes the run, it already finds
    // the wish to cancel and does not take the broken request for a download error.
    QTimer::singleShot(300, [&] {
        timerFired = true;
        f.host.cancel = true;
        run.abort();
    });
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(run.run(), update::RunOutcome::Cancelled);
    QVERIFY(timerFired);
    // Five seconds lies well between the cancel at 0.3 seconds and the delayed answer at 10.
    QVERIFY(clock.elapsed() < 5000); // the waiting request was ended, not waited out
    QVERIFY(f.host.messages.isEmpty());
    QCOMPARE(f.snapshot(), before);
}

// Cancels at the last moment before anything is moved into place: all files are staged, but the
// install folder is still untouched. No abort() is needed, as the flag alone must stop the run.
void TstUpdateRun::cancelAfterLastFileInstallsNothing()
{
    UpdateFixture f;
    QVERIFY(f.ready());
    f.host.onStaged = [&f](int index) {
        // Index 3 is the last of the four files, as in fullUpdate. With more files in the fixture
        // this number would have to grow.
        if (index == 3)
            f.host.cancel = true;
    };
    const QMap<QString, QString> before = f.snapshot();
    const quint64 installs = core::programFilesInstalls();
    update::UpdateRun run(f.host, f.settings);
    QCOMPARE(run.run(), update::RunOutcome::Cancelled);
    QCOMPARE(f.snapshot(), before);
    // The host was never asked to release anything and the install count did not move, so the
    // install step did not begin.
    QCOMPARE(f.host.released, 0);
    QCOMPARE(core::programFilesInstalls(), installs);
}

// Nothing is newer: the list is empty, and the database and System.ini both already have version
// 2.0. All three are needed, as one older part would give the run something to fetch. The second
// pass asks for everything again regardless.
void TstUpdateRun::everythingCurrent()
{
    for (const bool again : {false, true}) {
        UpdateFixture f;
        QVERIFY(f.ready());
        f.setListed({});
        f.host.dbVersion = QStringLiteral("2.0");
        QVERIFY(core::IniFile(f.install() + "/System.ini")
                    .writeString("System", "IniFileVersion", "2.0"));
        f.host.downloadAll = again;
        const QMap<QString, QString> before = f.snapshot();
        update::UpdateRun run(f.host, f.settings);
        QCOMPARE(run.run(), again ? update::RunOutcome::Done : update::RunOutcome::UpToDate);
        if (again) {
            // Even with nothing listed, the two fixed files are fetched again, and the result is
            // Done instead of UpToDate.
            QCOMPARE(f.host.staged, (QList<int>{0, 1}));
        } else {
            // The version file alone is enough to decide that there is nothing to do.
            QCOMPARE(f.server().requests.size(), 1);
            QCOMPARE(f.snapshot(), before);
        }
    }
}

// The host reports that it is offline, and the run must believe it without trying the server,
// although that server is running and would answer.
void TstUpdateRun::offline()
{
    UpdateFixture f;
    QVERIFY(f.ready());
    f.host.offline = true;
    update::UpdateRun run(f.host, f.settings);
    QCOMPARE(run.run(), update::RunOutcome::Offline);
    QCOMPARE(f.host.messages, QStringList{"MSG0065"});
    QVERIFY(f.server().requests.isEmpty());
}

// With the login given at the start the host is not asked at all; without it, exactly one question
// must be enough.
void TstUpdateRun::throughProxy_data()
{
    QTest::addColumn<bool>("loginAtFirst");
    QTest::addColumn<int>("proxyAsks");
    QTest::newRow("credentials given") << true << 0;
    QTest::newRow("credentials asked for") << false << 1;
}

// The test server plays the proxy here and demands a login. The update must succeed through it,
// whether the login is used from the start or only after the host is asked.
void TstUpdateRun::throughProxy()
{
    QFETCH(bool, loginAtFirst);
    QFETCH(int, proxyAsks);
    UpdateFixture f;
    QVERIFY(f.ready());
    f.server().proxyCredentials = "engineer:s3cret";
    // A host nobody can resolve: only the proxy can have served it.
    TUrlInfo &u = f.settings.url.urlInfo;
    u.Url = QStringLiteral("http://update.invalid");
    u.UseProxy = true;
    u.ProxyAddress = QStringLiteral("127.0.0.1");
    u.ProxyPort = QString::number(f.server().port());
    u.UserLogin = loginAtFirst;
    u.UserName = QStringLiteral("engineer");
    u.UserPassword = QStringLiteral("s3cret");
    // Name and password are already filled in, so the answer only has to switch the login on.
    // Returning true tells the run to go on with the changed data.
    f.host.proxyAnswer = [](TUrlInfo &info) {
        info.UserLogin = true;
        return true;
    };
    update::UpdateRun run(f.host, f.settings);
    QCOMPARE(run.run(), update::RunOutcome::Done);
    QCOMPARE(f.host.proxyAsks, proxyAsks);
    // The answer is kept in the run's own copy of the data and is read from there afterwards, not
    // from f.settings.
    QVERIFY(run.urlInfo().UserLogin);
    QCOMPARE(UpdateFixture::readAll(f.install() + "/img/a.bin"), f.newPicture);
    for (const UpdateTestServer::Request &r : std::as_const(f.server().requests)) {
        // A request to a proxy names the full address in its first line, while the Host header
        // still names the final server and not the proxy.
        QVERIFY(r.absoluteUri);
        QCOMPARE(r.host, QByteArray("update.invalid"));
    }
}

// Port numbers end at 65535, so 70000 can never be used. The host is asked once for better data,
// and as no answer is set up here, the run fails before it sends anything.
void TstUpdateRun::badProxyPortAsksAgain()
{
    UpdateFixture f;
    QVERIFY(f.ready());
    f.settings.url.urlInfo.UseProxy = true;
    f.settings.url.urlInfo.ProxyAddress = QStringLiteral("127.0.0.1");
    f.settings.url.urlInfo.ProxyPort = QStringLiteral("70000");
    update::UpdateRun run(f.host, f.settings);
    QCOMPARE(run.run(), update::RunOutcome::Failed);
    QCOMPARE(f.host.messages, QStringList{"UpdateErrProxyPort"});
    QCOMPARE(f.host.proxyAsks, 1);
    QVERIFY(f.server().requests.isEmpty());
}

void TstUpdateRun::machineProxyNotUsed()
{
    // A proxy of the machine that does not exist: used, it would fail the run.
    qputenv("http_proxy", "http://127.0.0.1:9");
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    UpdateFixture f;
    QVERIFY(f.ready());
    update::UpdateRun run(f.host, f.settings);
    // The outcome is stored and checked only after both settings are undone. A failing check
    // leaves the test at once, and the tests after it would otherwise inherit the dead proxy.
    const update::RunOutcome outcome = run.run();
    QNetworkProxyFactory::setUseSystemConfiguration(false);
    qunsetenv("http_proxy");
    QCOMPARE(outcome, update::RunOutcome::Done);
    QCOMPARE(f.host.proxyAsks, 0);
}

// Without a transport the run must fail with its own message and leave the install as it was.
void TstUpdateRun::withoutTransportNothingChanges()
{
    UpdateFixture f;
    QVERIFY(f.ready());
    const QMap<QString, QString> before = f.snapshot();
    update::setTransportMaker([]() -> std::unique_ptr<update::Transport> { return nullptr; });
    update::UpdateRun run(f.host, f.settings);
    const update::RunOutcome outcome = run.run();
    // No transport was ever made at this point, and abort() must cope with that as well as with a
    // run that has already ended.
    run.abort();
    update::setTransportMaker(update::HttpFetcher::make);
    QCOMPARE(outcome, update::RunOutcome::Failed);
    QCOMPARE(f.host.messages, QStringList{"UpdateErrNetwork"});
    // The detail names the network module, so that the message can say which file is concerned.
    QCOMPARE(f.host.details, QStringList{update::transportModuleName()});
    QVERIFY(f.server().requests.isEmpty());
    QCOMPARE(f.snapshot(), before);
}

namespace {

enum class ModuleFolder { Built, Empty, Damaged };

// The folder the transport maker below loads the module from.
QString moduleFolder;

// A transport maker takes no arguments, so the folder has to reach it through moduleFolder, which
// must be set before the run starts.
std::unique_ptr<update::Transport> transportFromModuleFolder()
{
    return update::loadTransportModule(moduleFolder);
}

} // namespace

// The row "missing" points to an empty folder, while "not a library" has a file with the right
// name but useless content. Both must fail in the same way.
void TstUpdateRun::transportModule_data()
{
    QTest::addColumn<ModuleFolder>("folder");
    QTest::newRow("as built") << ModuleFolder::Built;
    QTest::newRow("missing") << ModuleFolder::Empty;
    QTest::newRow("not a library") << ModuleFolder::Damaged;
}

// Loads the network module first directly and then as part of a whole run, from the folder the row
// chooses.
void TstUpdateRun::transportModule()
{
    QFETCH(ModuleFolder, folder);
    // Must live until the run is over, because the maker loads from its path again; the folder is
    // deleted when the test returns.
    QTemporaryDir empty;
    moduleFolder = folder == ModuleFolder::Built ? QStringLiteral(KOVA_NETWORK_MODULE_DIR)
                                                 : empty.path();
    if (folder == ModuleFolder::Damaged) {
        QVERIFY(UpdateFixture::writeAll(empty.filePath(update::transportModuleName()),
                                        "half a download"));
    }
    const bool loads = folder == ModuleFolder::Built;
    // Each ignoreMessage covers a single warning, and one that never appears makes the test fail.
    // This one belongs to the direct load just below; the load inside the run needs its own.
    if (!loads)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot load the network module"));
    // Only whether a transport was made matters here, and it is destroyed again at once. The run
    // makes another through the maker.
    QCOMPARE(bool(update::loadTransportModule(moduleFolder)), loads);

    // A whole update through what the module made, or the keyed failure without one.
    UpdateFixture f;
    QVERIFY(f.ready());
    const QMap<QString, QString> before = f.snapshot();
    // Two more warnings are expected from the run: one from its own attempt to load the module,
    // one for the failed update.
    if (!loads) {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot load the network module"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("update failed: UpdateErrNetwork"));
    }
    update::setTransportMaker(transportFromModuleFolder);
    update::UpdateRun run(f.host, f.settings);
    const update::RunOutcome outcome = run.run();
    update::setTransportMaker(update::HttpFetcher::make);
    if (loads) {
        QCOMPARE(outcome, update::RunOutcome::Done);
        QVERIFY2(f.host.messages.isEmpty(), qPrintable(f.host.messages.join(',')));
        QCOMPARE(UpdateFixture::readAll(f.install() + "/img/a.bin"), f.newPicture);
    } else {
        QCOMPARE(outcome, update::RunOutcome::Failed);
        QCOMPARE(f.host.messages, QStringList{"UpdateErrNetwork"});
        QVERIFY(f.server().requests.isEmpty());
        QCOMPARE(f.snapshot(), before);
    }
}

// The meta-object code is included below because the Q_OBJECT class is declared in this source
// file and not in a header.
KOVA_REGISTER_TEST(TstUpdateRun);
#include "tst_UpdateRun.moc"
