/*
 * Checks the parser of the update's version file, from whole files down to single paths and dates.
 * Tests of whole files pass text through write(), which stores it under a new name, and hand the
 * path to readVersionFile(). One good text, kGood, serves twice: goodFile() compares its parsed
 * fields, and the last test damages copies of it. splitListedPath() and ParseListedDate() are also
 * called directly, with one table row per form that is accepted or refused.
 */
#include "VersionFile.h"

#include "TestRegistry.h"
#include "UpdateTestServer.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

class TstVersionFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void goodFile();
    void badFiles_data();
    void badFiles();
    void listedPaths_data();
    void listedPaths();
    void listedDate_data();
    void listedDate();
    void malformedFilesNeverAccepted();

private:
    QString write(const QByteArray &text);
    QTemporaryDir m_dir;
    // Shared by all writes of this object, so each file gets its own name: v1.ini, v2.ini and so
    // on.
    int m_count = 0;
};

// Returns an empty path if the file cannot be opened or takes fewer bytes than given. The QFile
// closes when it goes out of scope, so buffered bytes are on disk before the caller reads the
// path.
QString TstVersionFile::write(const QByteArray &text)
{
    const QString path = m_dir.filePath(QStringLiteral("v%1.ini").arg(++m_count));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return {};
    return path;
}

namespace {
// Each line carries a variation that goodFile() relies on: CRLF ends, an entry without a date, a
// lower-case key, both path separators, an upper-case hash, a space before ProxyPort, and a fourth
// entry past the count of 3. The last test searches for the exact texts FileCount=3, InfoCount=2
// and FileName[2], so change them in both places.
const QByteArray kGood =
    "[FileVersion]\r\nDataBaseVersion=2.1\r\nIniFileVersion=3\r\n"
    "[FileInfo]\r\nFileCount=3\r\n"
    "FileName[1]=kova;2026-05-04 10:07;5 MB\r\n"
    "FileName[2]=img\\sub\\a.bin;;12 KB\r\n"
    "filename[3]=HELP/English/3.htm;2026-01-31 23:59;page;"
    "9F86D081884C7D659A2FEAA0C55AD015A3BF4F1B2B0B822CD15D6C15B0F00A08\r\n"
    "FileName[4]=ignored;2026-01-01 00:00;beyond the count\r\n"
    "[VersionInfo]\r\nInfoCount=2\r\nInfoString[1]=System;AreaProduct\r\n"
    "InfoString[2]=HTTPURL; ProxyPort\r\n";
}

void TstVersionFile::goodFile()
{
    const update::VersionFileResult r = update::readVersionFile(write(kGood));
    QVERIFY2(r.ok, qPrintable(r.messageKey + r.detail));
    QCOMPARE(r.file.dataBaseVersion, QStringLiteral("2.1"));
    QCOMPARE(r.file.iniFileVersion, QStringLiteral("3"));
    // The count decides and not the number of lines, so the fourth entry is left out without an
    // error.
    QCOMPARE(r.file.files.size(), 3);
    QCOMPARE(r.file.files[0].Folder, QString());
    QCOMPARE(r.file.files[0].Name, QStringLiteral("kova"));
    QCOMPARE(r.file.files[0].Date, QStringLiteral("2026-05-04 10:07"));
    QCOMPARE(r.file.files[0].SizeText, QStringLiteral("5 MB"));
    QCOMPARE(r.file.files[1].Folder, QStringLiteral("img/sub"));
    QCOMPARE(r.file.files[1].Date, QString());
    QCOMPARE(r.file.files[2].Folder, QStringLiteral("HELP/English"));
    // The hash is written in capitals in the file and comes back in lower case, so it can be
    // compared with the output of QByteArray::toHex().
    QCOMPARE(r.file.files[2].Sha256,
             QByteArray("9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08"));
    QCOMPARE(r.file.keptKeys.size(), 2);
    QCOMPARE(r.file.keptKeys[1].Section, QStringLiteral("HTTPURL"));
    QCOMPARE(r.file.keptKeys[1].Key, QStringLiteral("ProxyPort"));

    // Missing version keys read as the old defaults.
    const update::VersionFileResult bare =
        update::readVersionFile(write("[FileVersion]\n[FileInfo]\nFileCount=0\n"));
    QVERIFY(bare.ok);
    QCOMPARE(bare.file.dataBaseVersion, QStringLiteral("1.0"));
    QCOMPARE(bare.file.iniFileVersion, QStringLiteral("1.0"));
    QVERIFY(bare.file.files.isEmpty());
}

// Each row breaks one rule and names the message key it must give: UpdateErrVersionFile for a
// fault of form, UpdateErrPath for a listed path that is refused.
void TstVersionFile::badFiles_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("key");
    const QByteArray head = "[FileVersion]\nDataBaseVersion=2\n[FileInfo]\n";
    const QString file = QStringLiteral("UpdateErrVersionFile");
    const QString path = QStringLiteral("UpdateErrPath");
    QTest::newRow("empty file") << QByteArray() << file;
    QTest::newRow("portal page") << QByteArray("<html><body>Sign in</body></html>") << file;
    QTest::newRow("no FileVersion") << QByteArray("[FileInfo]\nFileCount=0\n") << file;
    QTest::newRow("no FileInfo") << QByteArray("[FileVersion]\nDataBaseVersion=2\n") << file;
    QTest::newRow("no FileCount") << head << file;
    QTest::newRow("count no integer") << head + "FileCount=two\n" << file;
    QTest::newRow("count negative") << head + "FileCount=-1\n" << file;
    QTest::newRow("count huge") << head + "FileCount=2147483647\n" << file;
    QTest::newRow("count beyond entries") << head + "FileCount=2\nFileName[1]=a;;x\n" << file;
    // Entries are looked up by number, so an entry 2 does not stand in for the missing entry 1.
    QTest::newRow("entry missing") << head + "FileCount=1\nFileName[2]=a;;x\nX=1\n" << file;
    QTest::newRow("two fields") << head + "FileCount=1\nFileName[1]=a;2026-01-01 10:00\n" << file;
    QTest::newRow("five fields") << head + "FileCount=1\nFileName[1]=a;;x;y;z\n" << file;
    QTest::newRow("month 13") << head + "FileCount=1\nFileName[1]=a;2026-13-01 10:00;x\n" << file;
    QTest::newRow("short hour") << head + "FileCount=1\nFileName[1]=a;2026-01-01 1:00;x\n" << file;
    QTest::newRow("seconds") << head + "FileCount=1\nFileName[1]=a;2026-01-01 10:00:00;x\n" << file;
    QTest::newRow("hash too short") << head + "FileCount=1\nFileName[1]=a;;x;abcdef\n" << file;
    QTest::newRow("info count no integer")
        << head + "FileCount=0\n[VersionInfo]\nInfoCount=x\n" << file;
    QTest::newRow("info one field")
        << head + "FileCount=0\n[VersionInfo]\nInfoCount=1\nInfoString[1]=System\n" << file;
    QTest::newRow("info empty key")
        << head + "FileCount=0\n[VersionInfo]\nInfoCount=1\nInfoString[1]=System;\n" << file;
    QTest::newRow("parent path") << head + "FileCount=1\nFileName[1]=..\\..\\x;;t\n" << path;
    // The first entry is good, yet the whole file is refused; a partly usable list is not
    // returned.
    QTest::newRow("second entry escapes")
        << head + "FileCount=2\nFileName[1]=a;;t\nFileName[2]=/etc/x;;t\n" << path;
}

void TstVersionFile::badFiles()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, key);
    const update::VersionFileResult r = update::readVersionFile(write(text));
    QVERIFY(!r.ok);
    QCOMPARE(r.messageKey, key);
}

void TstVersionFile::listedPaths_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::newRow("bare name") << "kova" << true << "" << "kova";
    QTest::newRow("one folder") << "data\\VLKData.db" << true << "data" << "VLKData.db";
    QTest::newRow("levels, both separators") << "HELP\\English/3.htm" << true << "HELP/English"
                                             << "3.htm";
    // Only a part that is exactly . or .. is refused. Here a..b and ... are ordinary names, so the
    // folder is a..b/... with its separator turned into a slash.
    QTest::newRow("dots inside a name") << "a..b\\...\\x.y" << true << "a..b/..." << "x.y";
    QTest::newRow("empty") << "" << false << "" << "";
    QTest::newRow("parent") << "..\\kova" << false << "" << "";
    QTest::newRow("parent deeper") << "img\\..\\..\\kova" << false << "" << "";
    QTest::newRow("current folder") << "img\\.\\a" << false << "" << "";
    QTest::newRow("name is parent") << "img\\.." << false << "" << "";
    QTest::newRow("leading backslash") << "\\etc\\passwd" << false << "" << "";
    QTest::newRow("absolute") << "/etc/passwd" << false << "" << "";
    QTest::newRow("UNC") << "\\\\server\\share\\x" << false << "" << "";
    QTest::newRow("drive") << "C:\\x" << false << "" << "";
    // Without a separator after the colon this is relative to the current folder of drive C on
    // Windows, so a check for a leading slash would miss it.
    QTest::newRow("drive relative") << "C:x" << false << "" << "";
    QTest::newRow("colon in name") << "img\\a:b" << false << "" << "";
    QTest::newRow("trailing separator") << "img\\" << false << "" << "";
    QTest::newRow("doubled separator") << "img\\\\a" << false << "" << "";
    QTest::newRow("control character") << QStringLiteral("img\\a\x01") << false << "" << "";
    QTest::newRow("line break") << QStringLiteral("a\nb") << false << "" << "";
}

void TstVersionFile::listedPaths()
{
    QFETCH(QString, path);
    QFETCH(bool, ok);
    QFETCH(QString, folder);
    QFETCH(QString, name);
    const std::optional<update::ListedPath> split = update::splitListedPath(path);
    QCOMPARE(bool(split), ok);
    if (split) {
        QCOMPARE(split->folder, folder);
        QCOMPARE(split->name, name);
    }
}

void TstVersionFile::listedDate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<qint64>("utcSeconds"); // the test runs with TZ=Europe/Berlin
    // Listed dates are local time. Berlin is one hour ahead of UTC in winter and two in summer, so
    // 08:30 is 07:30 UTC in January and 06:30 UTC in July. The two rows together catch a fixed
    // offset.
    QTest::newRow("winter") << "2026-01-15 08:30" << true << qint64(1768462200);
    QTest::newRow("summer") << "2026-07-15 08:30" << true << qint64(1784097000);
    QTest::newRow("leap day") << "2024-02-29 00:00" << true << qint64(1709161200);
    QTest::newRow("no leap day") << "2025-02-29 00:00" << false << qint64(0);
    QTest::newRow("hour 24") << "2026-01-01 24:00" << false << qint64(0);
    QTest::newRow("slashes") << "2026/01/01 10:00" << false << qint64(0);
    QTest::newRow("empty") << "" << false << qint64(0);
}

void TstVersionFile::listedDate()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(qint64, utcSeconds);
    const std::optional<QDateTime> t = update::ParseListedDate(text);
    QCOMPARE(bool(t), ok);
    if (t)
        QCOMPARE(t->toSecsSinceEpoch(), utcSeconds);
}

// The fixed seed gives the same 400 texts on every run, so the case number in a failure message is
// enough to repeat it. The value of i picks the kind of damage, 100 texts for each.
void TstVersionFile::malformedFilesNeverAccepted()
{
    // Random bytes, cut-off good files, flipped bytes and huge counts: none may crash or pass.
    QRandomGenerator random(20261212);
    for (int i = 0; i < 400; ++i) {
        QByteArray text;
        switch (i % 4) {
        case 0:
            text = kovatest::UpdateTestServer::nonPeriodicBytes(int(random.bounded(1, 600)),
                                                                quint32(i + 1));
            break;
        case 1:
            // Cut before the second entry: the count of three can no longer be met.
            text = kGood.left(int(random.bounded(kGood.indexOf("FileName[2]"))));
            break;
        // The braces are needed because huge has an initialiser: C++ does not allow the jump to
        // default to pass over it in the same scope.
        case 3: {
            // A count far beyond the entries, up to beyond any integer.
            const QByteArray huge = QByteArray::number(random.bounded(4, 1 << 30))
                                    + QByteArray(int(random.bounded(0, 12)), '9');
            text = kGood;
            text.replace(i % 8 == 3 ? "FileCount=3" : "InfoCount=2",
                         (i % 8 == 3 ? "FileCount=" : "InfoCount=") + huge);
            break;
        }
        default:
            text = kGood;
            for (int f = 0; f < 3; ++f) {
                const int at = int(random.bounded(qsizetype(kGood.size())));
                text[at] = char(random.bounded(256));
            }
            // Three changed bytes may leave a valid file, for example when they only alter letters
            // in a name. The count of 9 is therefore added on top, as the text lists just four
            // files.
            text.replace("FileCount=3", "FileCount=9");
            break;
        }
        const update::VersionFileResult r = update::readVersionFile(write(text));
        QVERIFY2(!r.ok, qPrintable(QStringLiteral("case %1 accepted").arg(i)));
    }
}

KOVA_REGISTER_TEST(TstVersionFile);
#include "tst_VersionFile.moc"
