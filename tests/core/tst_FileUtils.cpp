#include "FileUtils.h"
#include "Globals.h"
#include "TestRegistry.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

class TstFileUtils : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase() { ProgramPath = m_savedProgramPath; }
    void findProgramFile_data();
    void findProgramFile();
    void writeFileSafelyReplaces();
    void killedSaveLeavesNoLastingCopy();
    void failedSyncFailsTheSave();
    void saveKeepsPermissions();
    void streamedSave_data();
    void streamedSave();

private:
    QTemporaryDir m_root{QDir::tempPath() + QStringLiteral("/kova files XXXXXX")};
    QString m_savedProgramPath;
};

void TstFileUtils::initTestCase()
{
    m_savedProgramPath = ProgramPath;
    // A program folder whose path holds blanks, with the mixed spellings of the pictures.
    const QString program = m_root.path() + QStringLiteral("/Program Files/KOVA");
    QVERIFY(QDir().mkpath(program + QStringLiteral("/img")));
    QVERIFY(QDir().mkpath(program + QStringLiteral("/HELP/English")));
    QVERIFY(QDir().mkpath(program + QStringLiteral("/NOTES")));
    for (const char *name : {"/img/Main_English.JPG", "/img/RUBK6.jpg", "/img/both.bmp",
                             "/img/both.BMP", "/HELP/English/3.htm", "/Notes", "/NOTES/a.txt"}) {
        QFile f(program + QLatin1String(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    core::setProgramPath(program);
}

void TstFileUtils::findProgramFile_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("found"); // relative to the program folder, empty: none

    QTest::newRow("exact name") << "img/RUBK6.jpg" << "img/RUBK6.jpg";
    QTest::newRow("extension in other case") << "img/Main_English.jpg" << "img/Main_English.JPG";
    QTest::newRow("name in other case") << "IMG/rubk6.JPG" << "img/RUBK6.jpg";
    QTest::newRow("folder in other case") << "help/english/3.HTM" << "HELP/English/3.htm";
    QTest::newRow("backslash path") << "HELP\\English\\3.htm" << "HELP/English/3.htm";
    QTest::newRow("exact spelling preferred") << "img/both.BMP" << "img/both.BMP";
    QTest::newRow("exact spelling is a file, not the folder")
        << "Notes/a.txt" << "NOTES/a.txt";
    QTest::newRow("missing file") << "img/none.bmp" << "";
    QTest::newRow("missing folder") << "Language/English.xml" << "";
}

void TstFileUtils::findProgramFile()
{
    QFETCH(QString, request);
    QFETCH(QString, found);
    const QString actual = core::findProgramFile(request);
    QCOMPARE(actual, found.isEmpty() ? QString() : ProgramPath + found);
}

void TstFileUtils::writeFileSafelyReplaces()
{
    const QString path = ProgramPath + QStringLiteral("History one.ini");
    QVERIFY(core::writeFileSafely(path, "first"));
    QVERIFY(core::writeFileSafely(path, "second, longer"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("second, longer"));
    // No temporary file is left beside it.
    QCOMPARE(QDir(ProgramPath).entryList({QStringLiteral("History one.ini*")}, QDir::Files).size(), 1);
    QVERIFY(!core::writeFileSafely(ProgramPath + QStringLiteral("no folder/x.ini"), "x"));
}

namespace {

using kovatest::contentOf;

QStringList entriesLike(const QString &folder, const QString &pattern)
{
    return QDir(folder).entryList({pattern}, QDir::Files | QDir::Hidden);
}

} // namespace

namespace {

// The id of a process that has ended.
pid_t endedProcess()
{
    const pid_t child = fork();
    if (child == 0)
        ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

void touch(const QString &path, const QDateTime &modified = QDateTime::currentDateTime())
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("whole copy");
    QVERIFY(f.flush());
    QVERIFY(f.setFileTime(modified, QFileDevice::FileModificationTime));
}

} // namespace

// Issue 16: a save killed between its two steps left its complete copy for ever. Issue 29: it
// stayed until a save of the same file more than a minute later.
void TstFileUtils::killedSaveLeavesNoLastingCopy()
{
    const QString path = ProgramPath + QStringLiteral("Killed.ini");
    QVERIFY(core::writeFileSafely(path, "old"));
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // The kill comes after the copy is written, before it is renamed.
        core::setSyncFunction([](int) -> bool { ::kill(::getpid(), SIGKILL); return true; });
        core::writeFileSafely(path, "new but killed");
        ::_exit(0);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFSIGNALED(status));
    QCOMPARE(contentOf(path), QByteArray("old"));
    QCOMPARE(entriesLike(ProgramPath, QStringLiteral("Killed.ini.*")).size(), 1);

    // Other copies in the folder: of an ended save, of a save still running (this process,
    // a minute ago and now), of an older program (no process id), and a staging folder.
    const QString ended = QString::number(endedProcess());
    const QString running = QString::number(::getpid());
    const QDateTime now = QDateTime::currentDateTime();
    touch(ProgramPath + QStringLiteral("Other.ini.kovasave-") + ended + QStringLiteral("-0a0b0c"));
    touch(ProgramPath + QStringLiteral("Busy.ini.kovasave-") + running + QStringLiteral("-0a0b0c"));
    touch(ProgramPath + QStringLiteral("Slow.ini.kovasave-") + running + QStringLiteral("-0d0e0f"),
          now.addSecs(-120));
    touch(ProgramPath + QStringLiteral("Older.ini.kovasave-1a2b3c"));
    const QString staging = ProgramPath + QStringLiteral(".rep.kovasave-") + ended
                            + QStringLiteral("-abcdef");
    QVERIFY(QDir().mkpath(staging));
    touch(staging + QStringLiteral("/a.html"));
    // A user's file that merely starts with the same name is not ours to remove.
    touch(ProgramPath + QStringLiteral("Killed.ini.backup"));

    // The next save of any file in the folder removes what no running save can still rename.
    QVERIFY(core::writeFileSafely(ProgramPath + QStringLiteral("Unrelated.ini"), "x"));
    QCOMPARE(contentOf(path), QByteArray("old"));
    QCOMPARE(entriesLike(ProgramPath, QStringLiteral("*.kovasave-*")),
             QStringList({QStringLiteral("Busy.ini.kovasave-") + running
                              + QStringLiteral("-0a0b0c"),
                          QStringLiteral("Older.ini.kovasave-1a2b3c")}));
    QVERIFY(!QFileInfo::exists(staging));
    QVERIFY(QFileInfo::exists(ProgramPath + QStringLiteral("Killed.ini.backup")));

    // Start-up cleans the program folder and the folders below it without a save.
    const QString below = ProgramPath + QStringLiteral("NOTES/a.txt.kovasave-") + ended
                          + QStringLiteral("-123456");
    touch(below);
    QCOMPARE(core::removeStaleSaveCopiesBelow(ProgramPath), 1);
    QVERIFY(!QFileInfo::exists(below));
    QVERIFY(QFile::remove(ProgramPath + QStringLiteral("Busy.ini.kovasave-") + running
                          + QStringLiteral("-0a0b0c")));
    QVERIFY(QFile::remove(ProgramPath + QStringLiteral("Older.ini.kovasave-1a2b3c")));
    QVERIFY(QFile::remove(ProgramPath + QStringLiteral("Killed.ini.backup")));
}

// Issue 16: a sync error was ignored and the save reported success.
void TstFileUtils::failedSyncFailsTheSave()
{
    const QString path = ProgramPath + QStringLiteral("Sync.ini");
    QVERIFY(core::writeFileSafely(path, "old"));
    const core::SyncFunction previous = core::setSyncFunction([](int) {
        errno = EIO;
        return false;
    });
    const bool saved = core::writeFileSafely(path, "new");
    core::setSyncFunction(previous);
    QVERIFY(!saved);
    QCOMPARE(contentOf(path), QByteArray("old"));
    QCOMPARE(entriesLike(ProgramPath, QStringLiteral("Sync.ini*")),
             QStringList{QStringLiteral("Sync.ini")});
}

void TstFileUtils::saveKeepsPermissions()
{
    const QString path = ProgramPath + QStringLiteral("Shared.ini");
    QVERIFY(core::writeFileSafely(path, "old"));
    const QFile::Permissions wanted = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                      | QFile::WriteGroup | QFile::ReadOther;
    QVERIFY(QFile::setPermissions(path, wanted));
    QVERIFY(core::writeFileSafely(path, "new"));
    QCOMPARE(QFile::permissions(path) & 0x7077, wanted & 0x7077); // owner, group, others
}

// A large file (the gripper's chart picture) is streamed into the temporary file; the save is
// as safe as one of bytes held in memory.
void TstFileUtils::streamedSave_data()
{
    QTest::addColumn<bool>("writerOk");
    QTest::addColumn<bool>("syncOk");
    QTest::addColumn<QByteArray>("left");

    QTest::newRow("written") << true << true << QByteArray("new, in two parts");
    QTest::newRow("writer fails halfway") << false << true << QByteArray("old");
    QTest::newRow("sync fails") << true << false << QByteArray("old");
}

void TstFileUtils::streamedSave()
{
    QFETCH(bool, writerOk);
    QFETCH(bool, syncOk);
    QFETCH(QByteArray, left);

    const QString path = ProgramPath + QStringLiteral("Streamed.bmp");
    QVERIFY(core::writeFileSafely(path, "old"));
    const core::SyncFunction previous =
        syncOk ? nullptr : core::setSyncFunction([](int) { return false; });
    const bool saved = core::writeFileSafely(path, [writerOk](QIODevice &out) {
        return out.write("new, ") == 5 && writerOk && out.write("in two parts") == 12;
    });
    if (!syncOk)
        core::setSyncFunction(previous);
    QCOMPARE(saved, writerOk && syncOk);
    QCOMPARE(contentOf(path), left);
    QCOMPARE(entriesLike(ProgramPath, QStringLiteral("Streamed.bmp*")),
             QStringList{QStringLiteral("Streamed.bmp")});
}

KOVA_REGISTER_TEST(TstFileUtils);
#include "tst_FileUtils.moc"
