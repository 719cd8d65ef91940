/*
 * Tests the three calculations behind a download: how a file length is cut into ranges, which
 * address a listed file has on the server, and where it goes in the install folder. The first two
 * work on plain values. The last needs real folders and links on disk, because the answer depends
 * on what already exists there.
 */
#include "BlockPlan.h"

#include "TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TstBlockPlan : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void plan_data();
    void plan();
    void fileUrl_data();
    void fileUrl();
    void destination_data();
    void destination();
};

// Blocks are 2048 bytes long. The end written in the header is start plus take, and as HTTP counts
// both ends of a range, it names one byte more than is taken: "bytes=0-100" spans 101 bytes, of
// which 100 count. The next block starts with that extra byte again.
void TstBlockPlan::plan_data()
{
    QTest::addColumn<qint64>("length");
    QTest::addColumn<QStringList>("ranges");
    QTest::addColumn<QList<qint64>>("takes");
    // Length 0 gives no block at all, so no range is asked for.
    QTest::newRow("empty file") << qint64(0) << QStringList() << QList<qint64>();
    QTest::newRow("one byte") << qint64(1) << QStringList{"bytes=0-1"} << QList<qint64>{1};
    QTest::newRow("100 bytes") << qint64(100) << QStringList{"bytes=0-100"} << QList<qint64>{100};
    QTest::newRow("one below a block") << qint64(2047) << QStringList{"bytes=0-2047"}
                                       << QList<qint64>{2047};
    QTest::newRow("exactly one block") << qint64(2048) << QStringList{"bytes=0-2048"}
                                       << QList<qint64>{2048};
    QTest::newRow("exactly two blocks")
        << qint64(4096) << QStringList{"bytes=0-2048", "bytes=2048-4096"}
        << QList<qint64>{2048, 2048};
    // 5000 is 2048 + 2048 + 904, so the last block starts at 4096 and its header ends at 5000.
    QTest::newRow("two blocks and a rest")
        << qint64(5000) << QStringList{"bytes=0-2048", "bytes=2048-4096", "bytes=4096-5000"}
        << QList<qint64>{2048, 2048, 904};
}

void TstBlockPlan::plan()
{
    QFETCH(qint64, length);
    QFETCH(QStringList, ranges);
    QFETCH(QList<qint64>, takes);
    const QList<update::BlockRange> blocks = update::blockPlan(length);
    QStringList gotRanges;
    QList<qint64> gotTakes;
    // Sum of the takes so far, which is also where the next block must start: 0, 2048 and 4096 for
    // a length of 5000, with 5000 after the loop.
    qint64 covered = 0;
    for (const update::BlockRange &b : blocks) {
        QCOMPARE(b.start, covered); // no gap, no overlap
        covered += b.take;
        gotRanges << QString::fromLatin1(b.header());
        gotTakes << b.take;
    }
    QCOMPARE(gotRanges, ranges);
    QCOMPARE(gotTakes, takes);
    QCOMPARE(covered, length);
}

void TstBlockPlan::fileUrl_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("filePath");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("url");
    // The missing slash after the base is added and the empty folder leaves no double slash
    // behind.
    QTest::newRow("base without slash") << "http://h/upd" << "v2" << "" << "VLK_VERSION.ini"
                                        << "http://h/upd/v2/VLK_VERSION.ini";
    QTest::newRow("base with slash") << "http://h/" << "v2" << "data" << "VLKData.db"
                                     << "http://h/v2/data/VLKData.db";
    // Backslashes in the file path and in the folder both become levels of the address.
    QTest::newRow("levels with backslashes") << "http://h/" << "a\\b" << "HELP\\English"
                                             << "3.htm" << "http://h/a/b/HELP/English/3.htm";
    QTest::newRow("no file path") << "http://h:8080/" << "" << "" << "kova"
                                  << "http://h:8080/kova";
    // A bare # would begin the fragment and cut the name short, so it has to arrive as %23 and a
    // blank as %20.
    QTest::newRow("blanks and a hash encoded") << "http://h/" << "my files" << "img"
                                               << "a #1.bin"
                                               << "http://h/my%20files/img/a%20%231.bin";
}

void TstBlockPlan::fileUrl()
{
    QFETCH(QString, base);
    QFETCH(QString, filePath);
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(QString, url);
    // Compared in encoded form, because toString() would by default show %20 as a blank again.
    QCOMPARE(QString::fromLatin1(update::updateFileUrl(base, filePath, folder, name).toEncoded()),
             url);
}

void TstBlockPlan::destination_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected"); // relative to the install folder; empty: refused
    QTest::newRow("top") << "" << "kova" << "kova";
    // The folder on disk is data, so its spelling wins over the listed Data; on a file system that
    // minds case a second folder would appear otherwise.
    QTest::newRow("existing folder, other case") << "Data" << "VLKData.db" << "data/VLKData.db";
    QTest::newRow("new folders") << "HELP/English" << "3.htm" << "HELP/English/3.htm";
    // The link lies in the install folder but leads out of it, so a path that looks right as text
    // must still be refused, here and one level deeper.
    QTest::newRow("through a link to outside") << "out" << "x" << "";
    QTest::newRow("below a link to outside") << "out/deeper" << "x" << "";
    QTest::newRow("onto a folder") << "" << "data" << "";
    QTest::newRow("onto a link") << "" << "linkfile" << "";
}

void TstBlockPlan::destination()
{
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QTemporaryDir root;
    const QString install = root.filePath(QStringLiteral("install"));
    const QString outside = root.filePath(QStringLiteral("outside"));
    QVERIFY(QDir().mkpath(install + QStringLiteral("/data")));
    QVERIFY(QDir().mkpath(outside));
    QVERIFY(QFile::link(outside, install + QStringLiteral("/out")));
    // The target of this link is never created. An existence check follows the link and finds
    // nothing, so the refusal has to come from looking at the link itself.
    QVERIFY(QFile::link(outside + QStringLiteral("/f"), install + QStringLiteral("/linkfile")));
    const QString got = update::destinationPath(install, folder, name);
    QCOMPARE(got, expected.isEmpty() ? QString() : install + QLatin1Char('/') + expected);
}

KOVA_REGISTER_TEST(TstBlockPlan);
#include "tst_BlockPlan.moc"
