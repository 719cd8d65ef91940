/*
 * Tests what an update decides and does with files on the local disk: which listed files are
 * already current, which settings outlive a new System.ini, how a listed date becomes a file time,
 * what the log shows and which folders are accepted. The tests share no state; those that need
 * files write them to a temporary folder of their own. Listed dates are read as local time, so
 * expected times depend on the time zone set for the test program.
 */
#include "LocalFiles.h"

#include "IniFile.h"
#include "SystemChecks.h"
#include "TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class TstLocalFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void markCurrent_data();
    void markCurrent();
    void allCurrentGivesZero();
    void keptValuesCarriedOver();
    void listedFileTime();
    void logRows();
    void fixedLocalFolder();
};

namespace {

using kovatest::writeAll;

// Fills in only what the tests vary; the other members keep their defaults until a test sets them,
// as logRows() does with SizeText and Current.
TFileInfo entry(const QString &folder, const QString &name, const QString &date,
                const QString &version = {})
{
    TFileInfo f;
    f.Folder = folder;
    f.Name = name;
    f.Date = date;
    f.Version = version;
    return f;
}

} // namespace

// The picture is judged by its time to the minute, the database and System.ini by their version,
// which is why those rows have no date. A listed time earlier than the one on disk counts as not
// current too: only an equal one will do.
void TstLocalFiles::markCurrent_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("current");
    // On disk: img/a.bin written 2026-03-01 12:00 local, data/VLKData.db, System.ini.
    QTest::newRow("same minute") << "img" << "a.bin" << "2026-03-01 12:00" << "" << true;
    QTest::newRow("one minute later listed") << "img" << "a.bin" << "2026-03-01 12:01" << ""
                                             << false;
    QTest::newRow("one minute earlier listed") << "img" << "a.bin" << "2026-03-01 11:59" << ""
                                               << false;
    // The listed name may differ in case from the one on disk and still has to find the file.
    QTest::newRow("names without case") << "IMG" << "A.BIN" << "2026-03-01 12:00" << "" << true;
    QTest::newRow("missing file") << "img" << "b.bin" << "2026-03-01 12:00" << "" << false;
    QTest::newRow("database same version") << "data" << "VLKData.db" << "" << "7" << true;
    QTest::newRow("database other version") << "data" << "VLKData.db" << "" << "8" << false;
    QTest::newRow("settings same version") << "" << "system.ini" << "" << "1.5" << true;
    QTest::newRow("settings other version") << "" << "System.ini" << "" << "1.6" << false;
}

void TstLocalFiles::markCurrent()
{
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(QString, date);
    QFETCH(QString, version);
    QFETCH(bool, current);
    QTemporaryDir dir;
    QVERIFY(writeAll(dir.filePath(QStringLiteral("img/a.bin")), "a"));
    QVERIFY(writeAll(dir.filePath(QStringLiteral("data/VLKData.db")), "db"));
    QVERIFY(writeAll(dir.filePath(QStringLiteral("System.ini")), "[System]\n"));
    // The file was written just now, so it is given the time that the rows compare with.
    QVERIFY(update::SetListedFileTime(dir.filePath(QStringLiteral("img/a.bin")),
                                      QStringLiteral("2026-03-01 12:00")));
    // Database version 7 and settings version 1.5 are what the version rows are held against; the
    // function supplies the time of a file on disk.
    update::LocalVersions local{QStringLiteral("7"), QStringLiteral("1.5"),
                                [](const QString &path) -> std::optional<QDateTime> {
                                    return QFileInfo(path).lastModified();
                                }};
    QList<TFileInfo> files{entry(folder, name, date, version)};
    // The return value is the number of files still to be fetched, so a single entry gives 0 or 1.
    QCOMPARE(update::MarkCurrentFiles(files, dir.path(), local), current ? 0 : 1);
    QCOMPARE(files[0].Current, current);
}

void TstLocalFiles::allCurrentGivesZero()
{
    QTemporaryDir dir;
    QVERIFY(writeAll(dir.filePath(QStringLiteral("System.ini")), "[System]\n"));
    // No function for file times is given: System.ini is judged by its version, and the other
    // entry has no file.
    update::LocalVersions local{QString(), QStringLiteral("2"), {}};
    QList<TFileInfo> files{entry({}, QStringLiteral("System.ini"), {}, QStringLiteral("2")),
                           entry({}, QStringLiteral("gone"), {})};
    QCOMPARE(update::MarkCurrentFiles(files, dir.path(), local), 1);
    // With the missing file off the list only the current System.ini remains and the count drops
    // from 1 to 0.
    files.removeLast();
    QCOMPARE(update::MarkCurrentFiles(files, dir.path(), local), 0);
}

void TstLocalFiles::keptValuesCarriedOver()
{
    QTemporaryDir dir;
    const QString oldIni = dir.filePath(QStringLiteral("old.ini"));
    const QString newIni = dir.filePath(QStringLiteral("new.ini"));
    QVERIFY(writeAll(oldIni, "[System]\nAreaProduct=2\n[HTTPURL]\nUrl=http://site/\n"));
    QVERIFY(writeAll(newIni, "[System]\nAreaProduct=0\nIniFileVersion=2\nMissingHere=new\n"
                             "[HTTPURL]\nUrl=\n"));
    // The first key is in lower case on purpose of the check below: it must find AreaProduct in
    // the old file and overwrite the same key in the new one.
    const QList<TVersionInfo> keys{{"system", "areaproduct", {}},
                                   {"HTTPURL", "Url", {}},
                                   {"System", "MissingHere", {}}};
    // The values come back in the order of the keys, and a key absent from the old file gets an
    // empty value.
    const QList<TVersionInfo> values = update::SaveKeptValues(keys, oldIni);
    QCOMPARE(values[0].Value, QStringLiteral("2"));
    QCOMPARE(values[2].Value, QString());
    QVERIFY(update::WriteKeptValues(values, newIni));
    const core::IniFile ini(newIni);
    QCOMPARE(ini.readString("System", "AreaProduct", "?"), QStringLiteral("2"));
    QCOMPARE(ini.readString("HTTPURL", "Url", "?"), QStringLiteral("http://site/"));
    // A key the old file lacked is written empty, as the old file had it.
    QCOMPARE(ini.readString("System", "MissingHere", "?"), QString());
    // A key that is not on the list keeps the value of the new file.
    QCOMPARE(ini.readString("System", "IniFileVersion", "?"), QStringLiteral("2"));
}

void TstLocalFiles::listedFileTime()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f"));
    QVERIFY(writeAll(path, "x"));
    QVERIFY(update::SetListedFileTime(path, QStringLiteral("2026-07-15 08:30")));
    // TZ=Europe/Berlin: 08:30 summer time is 06:30 UTC.
    QCOMPARE(QFileInfo(path).lastModified().toSecsSinceEpoch(), qint64(1784097000));
    // Taken after the successful call, so the last line can show that the two refused calls left
    // the file's time alone.
    const QDateTime before = QFileInfo(path).lastModified();
    // There is no 30 February, so the date must be refused and not rolled over into March.
    QVERIFY(!update::SetListedFileTime(path, QStringLiteral("2026-02-30 08:30")));
    QVERIFY(!update::SetListedFileTime(dir.filePath(QStringLiteral("missing")),
                                       QStringLiteral("2026-07-15 08:30")));
    QCOMPARE(QFileInfo(path).lastModified(), before);
}

void TstLocalFiles::logRows()
{
    QList<TFileInfo> files{entry({}, QStringLiteral(" db "), {}), entry({}, QStringLiteral("ini"), {}),
                           entry(QStringLiteral("img"), QStringLiteral("a.bin"),
                                 QStringLiteral("2026-01-01 10:00"))};
    // The blanks around name and size must be gone in the finished row.
    files[0].SizeText = QStringLiteral(" 3 MB ");
    files[1].Current = true;
    // The second file is current and gets no row, so one empty row plus two files makes three.
    const QList<QStringList> rows = update::FillLogRows(files, 2);
    QCOMPARE(rows.size(), 3);
    // Five empty cells. In the rows below the name is in the second cell, the size in the third
    // and the date in the fifth.
    QCOMPARE(rows[0], QStringList(5));
    QCOMPARE(rows[1], (QStringList{"", "db", "3 MB", "", ""}));
    QCOMPARE(rows[2], (QStringList{"", "a.bin", "", "", "2026-01-01 10:00"}));
    // With 0 as the second argument the result has two rows, although two of the files are not
    // current.
    QCOMPARE(update::FillLogRows(files, 0).size(), 2);
}

void TstLocalFiles::fixedLocalFolder()
{
    QTemporaryDir dir;
    QVERIFY(update::isFixedLocalFolder(dir.path()));
    // Checked only where the test may write to the root folder, which an ordinary user usually
    // cannot.
    if (QFileInfo(QStringLiteral("/")).isWritable()) // a program in the root folder
        QVERIFY(update::isFixedLocalFolder(QStringLiteral("/")));
    QVERIFY(!update::isFixedLocalFolder(dir.filePath(QStringLiteral("missing"))));
    QVERIFY(writeAll(dir.filePath(QStringLiteral("file")), "x"));
    QVERIFY(!update::isFixedLocalFolder(dir.filePath(QStringLiteral("file"))));
    // Qt takes an empty path for the current folder in places such as QDir, so it has to be
    // refused explicitly.
    QVERIFY(!update::isFixedLocalFolder(QString()));
}

KOVA_REGISTER_TEST(TstLocalFiles);
#include "tst_LocalFiles.moc"
