/*
 * Puts one kind of file system object at a time at a path in a fresh temporary folder, then checks
 * what regularFileState and readRegularFile say about it. Both get the same path and limit and
 * must agree, except where the size shows only by reading. A separate test places a FIFO where
 * IniFile expects its file, to check that neither a read nor a write goes through it.
 */
#include "IniFile.h"
#include "RegularFile.h"
#include "TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using core::RegularFileError;

// The files the program reads as its own are read only when they are regular files, and
// never past their limit: a FIFO with no writer or a link to an endless device in their place
// is refused at once instead of holding the program.
class TstRegularFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void read_data();
    void read();
    void iniFileOverSpecialFile();
};

namespace {

// How read() builds the object at the tested path; Missing builds nothing. The content column
// matters only for Bytes and LinkTo.
enum class Made { Bytes, Fifo, LinkTo, Folder, Missing };

} // namespace

void TstRegularFile::read_data()
{
    QTest::addColumn<Made>("made");
    QTest::addColumn<QByteArray>("content"); // the bytes, or the link's target
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<RegularFileError>("error");

    QTest::newRow("empty") << Made::Bytes << QByteArray() << qint64(10) << RegularFileError::None;
    QTest::newRow("below the limit") << Made::Bytes << QByteArray("abc") << qint64(10)
                                     << RegularFileError::None;
    // The limit is inclusive: 12288 bytes pass with a limit of 12288, while in the next row 4097
    // bytes fail against 4096.
    QTest::newRow("at the limit") << Made::Bytes << QByteArray(4096 * 3, 'x') << qint64(4096 * 3)
                                  << RegularFileError::None;
    QTest::newRow("a byte past the limit") << Made::Bytes << QByteArray(4097, 'x') << qint64(4096)
                                           << RegularFileError::TooLarge;
    QTest::newRow("a link to a regular file") << Made::LinkTo << QByteArray("target")
                                              << qint64(100) << RegularFileError::None;
    // Opening a FIFO for reading normally blocks until a writer appears, so a blocking open would
    // show here as a hang rather than a failed comparison.
    QTest::newRow("FIFO") << Made::Fifo << QByteArray() << qint64(100)
                          << RegularFileError::NotRegular;
    QTest::newRow("link to /dev/zero") << Made::LinkTo << QByteArray("/dev/zero") << qint64(100)
                                       << RegularFileError::NotRegular;
    QTest::newRow("link to /dev/urandom") << Made::LinkTo << QByteArray("/dev/urandom")
                                          << qint64(100) << RegularFileError::NotRegular;
    QTest::newRow("folder") << Made::Folder << QByteArray() << qint64(100)
                            << RegularFileError::NotRegular;
    QTest::newRow("missing") << Made::Missing << QByteArray() << qint64(100)
                             << RegularFileError::CannotOpen;
    // A regular file that reports no size and holds more than the limit: the reads stop.
    QTest::newRow("a file of /proc past the limit")
        << Made::LinkTo << QByteArray("/proc/self/maps") << qint64(8)
        << RegularFileError::TooLarge;
}

void TstRegularFile::read()
{
    QFETCH(Made, made);
    QFETCH(QByteArray, content);
    QFETCH(qint64, limit);
    QFETCH(RegularFileError, error);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("file"));
    switch (made) {
    case Made::Bytes: {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
        break;
    }
    case Made::Fifo:
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        break;
    case Made::LinkTo: {
        QString target = QString::fromLatin1(content);
        // A target without a leading slash is created in the temporary folder first, and content
        // then becomes the bytes the read should return instead of the link's target.
        if (!target.startsWith(QLatin1Char('/'))) {
            target = dir.filePath(target);
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write("linked") == 6);
            content = "linked";
        }
        QVERIFY(QFile::link(target, path));
        break;
    }
    case Made::Folder:
        QVERIFY(QDir().mkdir(path));
        break;
    case Made::Missing:
        break;
    }
    // A /proc file reports size 0, so the state check finds nothing over the limit of 8; the
    // excess shows only while reading, hence None here and TooLarge below.
    QCOMPARE(core::regularFileState(path, limit),
             made == Made::LinkTo && content.startsWith("/proc") ? RegularFileError::None : error);
    const core::RegularFileRead read = core::readRegularFile(path, limit);
    QCOMPARE(read.error, error);
    // On any error the bytes must be empty, even when part of the file had been read, and a reason
    // is given exactly when there is an error.
    QCOMPARE(read.bytes, error == RegularFileError::None ? content : QByteArray());
    QCOMPARE(read.reason.isEmpty(), error == RegularFileError::None);
}

void TstRegularFile::iniFileOverSpecialFile()
{
    // Read, a FIFO gives the defaults; written, it is left in place rather than replaced by
    // the few values of the write.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("System.ini"));
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    core::IniFile ini(path);
    // Expected warnings must be announced before the call that emits them, and one that does not
    // arrive fails the test. The write below announces two because it reads the file first and
    // then refuses.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not read: not a regular file"));
    QCOMPARE(ini.readString(QStringLiteral("System"), QStringLiteral("Key"), QStringLiteral("d")),
             QStringLiteral("d"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not read: not a regular file"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot be read, so it is not written"));
    QVERIFY(!ini.writeString(QStringLiteral("System"), QStringLiteral("Key"), QStringLiteral("v")));
    struct stat info = {};
    // lstat describes the path itself, so a replacement by a regular file would show.
    QCOMPARE(::lstat(QFile::encodeName(path).constData(), &info), 0);
    QVERIFY(S_ISFIFO(info.st_mode));
}

KOVA_REGISTER_TEST(TstRegularFile);
#include "tst_RegularFile.moc"
