/*
 * Checks that settings are read from System.ini into globals, that the file's time survives being
 * saved and restored, and that start folders and product page addresses are found correctly. Most
 * slots point the program path at a temporary folder, write a System.ini there and then call the
 * code under test. The program path and the settings are shared by the whole process, so the path
 * is saved at the start, and at the end it is put back and the settings are read again.
 */
#include "Globals.h"
#include "IniFile.h"
#include "SystemIni.h"
#include "TestRegistry.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {
using kovatest::writeAll;

// Takes seconds as well as minutes: the text must match yyyy-MM-dd hh:mm:ss exactly, otherwise the
// result is an invalid QDateTime. The result counts as local time, the same zone in which the file
// times are compared.
QDateTime localMinute(const QString &text)
{
    QDateTime t = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    t.setTimeSpec(Qt::LocalTime);
    return t;
}
} // namespace

class TstSystemIni : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { m_savedProgramPath = ProgramPath; }
    void cleanupTestCase();
    void readSystemIni_data();
    void readSystemIni();
    void fileTimeRoundTripToTheMinute();
    void restoreFileTimeFailures_data();
    void restoreFileTimeFailures();
    void shippedFileHoldsEveryDefault();
    void ensureSystemIniWritesDefaultsOnce();
    void startInFolderWithBlanks();
    void dialogsStartOnTheDesktopElseAtHome_data();
    void dialogsStartOnTheDesktopElseAtHome();
    void shippedFileHidesTheTrace();
    void fileDialogsStartInTheFolderUsedLast();
    void productPageAddressFollowsTheFile_data();
    void productPageAddressFollowsTheFile();

private:
    // The blank in the template makes each path built from this folder a test of names with
    // spaces. Qt replaces the XXXXXX with a unique ending and deletes the folder together with
    // this object.
    QTemporaryDir m_dir{QDir::tempPath() + QStringLiteral("/kova ini XXXXXX")};
    QString m_savedProgramPath;
};

void TstSystemIni::cleanupTestCase()
{
    ProgramPath = m_savedProgramPath;
    // Has to come after the path is put back, so that the globals are filled from the restored
    // folder and not from the last test's file.
    ReadSystemIni();
}

void TstSystemIni::readSystemIni_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: no file
    QTest::addColumn<int>("area");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("displayAgree");

    QTest::newRow("missing file gives defaults") << QByteArray() << 0 << "English" << true;
    QTest::newRow("values read")
        << QByteArray("[System]\nAreaProduct=2\nDefaultLanguage=German\nDisplayAgree=0\n")
        << 2 << "German" << false;
    // DisplayAgree=5 reads as true: a number other than 1 also switches it on, while the row above
    // shows 0 switching it off.
    QTest::newRow("names without case")
        << QByteArray("[SYSTEM]\nareaproduct=3\ndefaultlanguage=Korean\ndisplayagree=5\n")
        << 3 << "Korean" << true;
    // A damaged value costs only its own key: "two" gives area 0 and "maybe" gives true, the same
    // results as with no file at all.
    QTest::newRow("damaged values give defaults")
        << QByteArray("[System]\nAreaProduct=two\nDisplayAgree=maybe\n") << 0 << "English" << true;
    QTest::newRow("binary rubbish gives defaults")
        << QByteArray("\x01\x02\xff\xfe garbage [Sys") << 0 << "English" << true;
}

void TstSystemIni::readSystemIni()
{
    QFETCH(QByteArray, content);
    QFETCH(int, area);
    QFETCH(QString, language);
    QFETCH(bool, displayAgree);

    core::setProgramPath(m_dir.path());
    // The folder is shared by the rows, so the file of the row before must go; otherwise a row
    // with empty content would read old settings.
    QFile::remove(core::systemIniPath());
    if (!content.isEmpty())
        QVERIFY(writeAll(core::systemIniPath(), content));
    // These three start values differ from what the row expects, so a global that ReadSystemIni
    // leaves untouched makes the row fail. No row expects -1 or "none", and the flag is set to the
    // opposite.
    AreaProduct = -1;
    DefaultLanguage = QStringLiteral("none");
    DisplayAgree = !displayAgree;
    ReadSystemIni();
    QCOMPARE(AreaProduct, area);
    QCOMPARE(DefaultLanguage, language);
    QCOMPARE(DisplayAgree, displayAgree);
}

void TstSystemIni::fileTimeRoundTripToTheMinute()
{
    const QString path = m_dir.filePath(QStringLiteral("System.ini"));
    QVERIFY(writeAll(path, "[System]\n"));
    {
        // Qt can set a file time only on an open file. The inner block closes it again before
        // SaveFileTime looks at it.
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(localMinute(QStringLiteral("2024-03-05 14:27:43")),
                              QFileDevice::FileModificationTime));
    }
    SaveFileTime(path);
    // Seconds are cut off, not rounded: 14:27:43 is kept as 14:27, not 14:28.
    QCOMPARE(IniFileTime, QStringLiteral("2024-03-05 14:27"));
    QCOMPARE(ShortDateFormat, QStringLiteral("yyyy-MM-dd"));
    QCOMPARE(ShortTimeFormat, QStringLiteral("hh:mm"));

    // The settings dialog writes the file, then the time taken at start is restored.
    core::IniFile(path).writeString(QStringLiteral("System"), QStringLiteral("AreaProduct"),
                                    QStringLiteral("1"));
    // Shows that writing really moved the time to now, so the comparison after RestoreFileTime
    // cannot pass merely because nothing changed.
    QVERIFY(QFileInfo(path).lastModified() > localMinute(QStringLiteral("2024-03-05 14:28:00")));
    QVERIFY(RestoreFileTime(path, IniFileTime));
    const QFileInfo info(path);
    // The kept text has no seconds, so the restored time is 14:27:00 and not the first 14:27:43.
    // The time of last access is set to the same value.
    QCOMPARE(info.lastModified(), localMinute(QStringLiteral("2024-03-05 14:27:00")));
    QCOMPARE(info.lastRead(), localMinute(QStringLiteral("2024-03-05 14:27:00")));

    // A missing file leaves the time taken before.
    SaveFileTime(m_dir.filePath(QStringLiteral("missing.ini")));
    QCOMPARE(IniFileTime, QStringLiteral("2024-03-05 14:27"));
}

void TstSystemIni::restoreFileTimeFailures_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("timeText");
    QTest::newRow("not a time") << "System.ini" << "yesterday";
    QTest::newRow("empty time") << "System.ini" << "";
    // The text has the right shape but names a day that does not exist, so checking the pattern
    // alone would not be enough.
    QTest::newRow("impossible date") << "System.ini" << "2024-02-30 10:00";
    QTest::newRow("missing file") << "missing.ini" << "2024-03-05 14:27";
}

void TstSystemIni::restoreFileTimeFailures()
{
    QFETCH(QString, file);
    QFETCH(QString, timeText);
    const QString path = m_dir.filePath(file);
    // Only the rows for System.ini get a file. For missing.ini the path must stay without one, so
    // that the failure comes from the file and not from the time text, which is valid there.
    if (file == QLatin1String("System.ini"))
        QVERIFY(writeAll(path, "[System]\n"));
    // For the missing file this is an invalid QDateTime, and it is equally invalid after the call,
    // so the comparison below holds for that row too.
    const QDateTime before = QFileInfo(path).lastModified();
    QVERIFY(!RestoreFileTime(path, timeText));
    QCOMPARE(QFileInfo(path).lastModified(), before);
    // Opening a path for writing can create the file, so a failed restore must also be shown to
    // leave no empty file behind.
    QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("missing.ini"))));
}

void TstSystemIni::shippedFileHoldsEveryDefault()
{
    const core::IniFile ini(kovatest::generatedProgramDir() + QStringLiteral("/System.ini"));
    // Walks the program's own table of defaults, so a key added there but not to the shipped file
    // fails here, with the key's name as the message.
    for (const auto &[key, value] : core::systemIniDefaults()) {
        QVERIFY2(ini.valueExists(QStringLiteral("System"), key), qPrintable(key));
        if (key != QLatin1String("Version")) // the shipped file names the program's version
            QCOMPARE(ini.readString(QStringLiteral("System"), key, QStringLiteral("?")), value);
    }
}

void TstSystemIni::ensureSystemIniWritesDefaultsOnce()
{
    QTemporaryDir dir;
    core::setProgramPath(dir.path());
    QVERIFY(core::ensureSystemIni());
    // This object stays in use after the file is overwritten below, so its last read must return
    // what the file holds then, not what it held here.
    const core::IniFile ini(core::systemIniPath());
    QCOMPARE(ini.readSection(QStringLiteral("System")).size(), core::systemIniDefaults().size());
    // The fallback 9 differs from the expected 0, so a missing Russian key fails instead of
    // passing as a default.
    QCOMPARE(ini.readInteger(QStringLiteral("System"), QStringLiteral("Russian"), 9), 0);
    QVERIFY(writeAll(core::systemIniPath(), "[System]\nAreaProduct=3\n"));
    // The file now holds a single key. The second call must still accept it as it is: filling it
    // with defaults again would lose AreaProduct=3.
    QVERIFY(core::ensureSystemIni());
    QCOMPARE(ini.readInteger(QStringLiteral("System"), QStringLiteral("AreaProduct"), 0), 3);
}

void TstSystemIni::dialogsStartOnTheDesktopElseAtHome_data()
{
    QTest::addColumn<QString>("desktop"); // "<made>" for a folder that exists
    QTest::addColumn<bool>("onDesktop");
    QTest::newRow("desktop folder exists") << "<made>" << true;
    // Issue 10: without a desktop folder the save dialog opened in the program folder.
    QTest::newRow("no desktop folder") << "no such desktop" << false;
    QTest::newRow("no desktop known") << "" << false;
}

void TstSystemIni::dialogsStartOnTheDesktopElseAtHome()
{
    QFETCH(QString, desktop);
    QFETCH(bool, onDesktop);
    QTemporaryDir home;
    if (desktop == QLatin1String("<made>")) {
        QVERIFY(QDir(home.path()).mkdir(QStringLiteral("Desktop")));
        // The temporary home is new for each row and its path is unknown when the table is built,
        // so the marker is turned into a real path here. Another name becomes a path under home
        // that is never created, and an empty text stays empty.
        desktop = home.filePath(QStringLiteral("Desktop"));
    } else if (!desktop.isEmpty()) {
        desktop = home.filePath(desktop);
    }
    QCOMPARE(core::desktopOrHome(desktop, home.path()), onDesktop ? desktop : home.path());
}

// Issue 10: the shipped System.ini opened the trace window after every search.
void TstSystemIni::shippedFileHidesTheTrace()
{
    const core::IniFile shipped(kovatest::generatedProgramDir() + QStringLiteral("/System.ini"));
    // The fallback 0 differs from the expected 1, so a shipped file without this key fails as
    // well.
    QCOMPARE(shipped.readInteger(QStringLiteral("System"), QStringLiteral("TESTDATAVISIBLE"), 0), 1);
}

void TstSystemIni::startInFolderWithBlanks()
{
    const QString program = kovatest::buildProgramDir();
    QVERIFY(!program.isEmpty());
    // Without a blank in the path the test would prove nothing, so this is checked before anything
    // else.
    QVERIFY(program.contains(QLatin1Char(' ')));
    // The file name is appended directly, which relies on the returned folder path ending in a
    // separator. The lines end in CR LF, so the values must be read without the trailing CR.
    QVERIFY(writeAll(program + QStringLiteral("System.ini"),
                     "[System]\r\nAreaProduct=1\r\nDefaultLanguage=English\r\nDisplayAgree=0\r\n"));
    // One call both sets ProgramPath and reads the settings, as the comparisons below show.
    core::startCommonUnit(program);
    QCOMPARE(ProgramPath, program);
    QCOMPARE(AreaProduct, 1);
    QCOMPARE(DisplayAgree, false);
}

// Save, open and the HTML export start where the user went last, kept in System.ini across
// runs; a kept folder that is gone (a removed stick) gives the desktop again.
void TstSystemIni::fileDialogsStartInTheFolderUsedLast()
{
    QTemporaryDir program;
    QTemporaryDir work;
    core::setProgramPath(program.path());
    QVERIFY(core::ensureSystemIni());
    const QString desktop = DesktopPath;
    DesktopPath = work.path();
    // Nothing has been remembered yet, so the desktop path is the answer. It points at a temporary
    // folder here, which keeps the real desktop out of the test.
    QCOMPARE(core::lastUsedFolder(), work.path());
    QVERIFY(QDir(work.path()).mkpath(QStringLiteral("reports 2026")));
    const QString folder = work.filePath(QStringLiteral("reports 2026"));
    // The file lift.SEA is never created; only the folder part of its path is kept, and that
    // folder does exist.
    QVERIFY(core::rememberUsedFolder(folder + QStringLiteral("/lift.SEA")));
    QCOMPARE(core::lastUsedFolder(), folder);
    QVERIFY(core::IniFile(core::systemIniPath())
                .readString(QStringLiteral("System"), QStringLiteral("LastFolder"), QString())
                .endsWith(QStringLiteral("reports 2026")));
    QVERIFY(core::rememberUsedFolder(folder)); // a folder is kept as it is
    QCOMPARE(core::lastUsedFolder(), folder);
    QVERIFY(QDir(folder).removeRecursively());
    QCOMPARE(core::lastUsedFolder(), work.path());
    DesktopPath = desktop;
}

namespace {

// The ways in which System.ini changes between two reads of an address. The data table carries
// them as int, and the test casts them back before its switch.
enum class Change { WrittenByTheProgram, EditedInPlaceTimeRestored, Replaced, Removed };

} // namespace

void TstSystemIni::productPageAddressFollowsTheFile_data()
{
    QTest::addColumn<int>("change");
    QTest::addColumn<QString>("expected");
    QTest::newRow("written by the program")
        << int(Change::WrittenByTheProgram) << QStringLiteral("https://pages.test/b");
    // The settings dialog gives the file its start time back after writing it: the same size
    // and the same modification time must still read the new address.
    QTest::newRow("edited in place, same size, time restored")
        << int(Change::EditedInPlaceTimeRestored) << QStringLiteral("https://pages.test/b");
    QTest::newRow("replaced by another file")
        << int(Change::Replaced) << QStringLiteral("https://pages.test/b");
    QTest::newRow("removed") << int(Change::Removed) << QString();
}

// An address is kept once read, but never outlives the file it was read from.
void TstSystemIni::productPageAddressFollowsTheFile()
{
    QFETCH(int, change);
    QFETCH(QString, expected);

    QTemporaryDir program;
    QVERIFY(program.isValid());
    core::setProgramPath(program.path());
    const QString path = core::systemIniPath();
    const QByteArray before = "[ProductPage]\nRUX-P_English=https://pages.test/a\n";
    QByteArray after = before;
    // Both endings have the same length, so the new content has exactly the size of the old one
    // and size alone cannot reveal the change.
    after.replace("/a\n", "/b\n");
    QVERIFY(writeAll(path, before));
    // Gives the file a fixed time before the first read, so that the in-place case can later bring
    // back exactly the same one.
    QVERIFY(RestoreFileTime(path, QStringLiteral("2024-03-05 14:27")));
    const QString key = QStringLiteral("RUX-P_English");
    QCOMPARE(core::productPageAddress(key), QStringLiteral("https://pages.test/a"));
    // Asking a second time covers the kept address while the file is unchanged.
    QCOMPARE(core::productPageAddress(key), QStringLiteral("https://pages.test/a"));

    switch (Change(change)) {
    case Change::WrittenByTheProgram:
        QVERIFY(core::IniFile(path).writeString(QStringLiteral("ProductPage"), key,
                                                QStringLiteral("https://pages.test/b")));
        break;
    case Change::EditedInPlaceTimeRestored: {
        QFile file(path);
        // ReadWrite does not truncate, and writing starts at position 0, so the bytes are replaced
        // inside the same file. Nothing old is left at the end because the lengths are equal.
        QVERIFY(file.open(QIODevice::ReadWrite));
        QCOMPARE(file.write(after), qint64(after.size()));
        // Closing flushes the data. It has to happen before the time is restored, since a later
        // write would move the time again.
        file.close();
        QVERIFY(RestoreFileTime(path, QStringLiteral("2024-03-05 14:27")));
        QCOMPARE(QFileInfo(path).size(), qint64(before.size()));
        break;
    }
    case Change::Replaced:
        QVERIFY(writeAll(path + QStringLiteral(".new"), after));
        // QFile::rename does not overwrite an existing file, so the old one is removed first. The
        // path then names a different file, not the old one with new content.
        QVERIFY(QFile::remove(path));
        QVERIFY(QFile::rename(path + QStringLiteral(".new"), path));
        break;
    case Change::Removed:
        QVERIFY(QFile::remove(path));
        break;
    }
    QCOMPARE(core::productPageAddress(key), expected);
    // Another key of the same file is read from the file as it is now.
    QCOMPARE(core::productPageAddress(QStringLiteral("RUT-P_English")), QString());
}

KOVA_REGISTER_TEST(TstSystemIni);
#include "tst_SystemIni.moc"
