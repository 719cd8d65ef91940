/*
 * Pins down how a history text is read back: numbers, booleans and integers with their defaults,
 * names looked up without regard to case, and the check that turns away texts with oversized
 * grids. The table-driven value tests store one value through write(), build a reader on the
 * returned path and compare what it gives. Other tests hold several readers side by side, from
 * files and from memory, to show that one reader's look-ups do not leak into another's text. The
 * decimal separator is state of the whole process, so it is put back after every test.
 */
#include "HistoryReader.h"
#include "NumberFormat.h"
#include "TestRegistry.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using core::history::HistoryReader;

class TstHistoryReader : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this after each data row, also when a failed check has left the test function
    // early, so numbers() needs no restoring code of its own.
    void cleanup() { core::NumberFormat::setDecimalSeparator(m_separator); }
    void numbers_data();
    void numbers();
    void booleans_data();
    void booleans();
    void integers_data();
    void integers();
    void firstOccurrenceAndCase();
    void missingFile();
    void rewrittenFileReadAnew();
    void sectionsOfEachText();
    void restorable_data();
    void restorable();

private:
    // Puts the value under [FrmTest] Key in History.ini and returns the path, or an empty string
    // if the file cannot be opened. A second call replaces the whole file, which
    // rewrittenFileReadAnew() relies on. The file is closed when f goes out of scope, so a reader
    // made afterwards finds the complete text.
    QString write(const QByteArray &value);

    QTemporaryDir m_dir;
    // Taken when the test object is built, before a test function can change the separator.
    QChar m_separator = core::NumberFormat::decimalSeparator();
};

QString TstHistoryReader::write(const QByteArray &value)
{
    const QString path = m_dir.filePath(QStringLiteral("History.ini"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    // The file names a comma as its separator in all rows, also in the one that stores 12.5, so a
    // point must be understood whatever this line says.
    f.write("[FrmTest]\r\nKey=" + value + "\r\nDecimalSeparator=,\r\n");
    return path;
}

void TstHistoryReader::numbers_data()
{
    QTest::addColumn<QChar>("readerSeparator");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<double>("expected");
    QTest::newRow("comma file, point machine") << QChar('.') << QByteArray("12,5") << 12.5;
    QTest::newRow("point file, comma machine") << QChar(',') << QByteArray("12.5") << 12.5;
    QTest::newRow("negative with exponent") << QChar('.') << QByteArray("-1,25E-3") << -0.00125;
    QTest::newRow("blanks around") << QChar(',') << QByteArray("  0,75 ") << 0.75;
    // The default -7.0 is not the number of any stored text, so a row that expects it can pass
    // only by falling back.
    QTest::newRow("not a number gives the default") << QChar('.') << QByteArray("abc") << -7.0;
    QTest::newRow("empty gives the default") << QChar('.') << QByteArray("") << -7.0;
}

void TstHistoryReader::numbers()
{
    QFETCH(QChar, readerSeparator);
    QFETCH(QByteArray, stored);
    QFETCH(double, expected);
    core::NumberFormat::setDecimalSeparator(readerSeparator);
    const HistoryReader reader(write(stored));
    // Exact: each text is the shortest form of its double.
    QCOMPARE(reader.readFloat(QStringLiteral("FrmTest"), QStringLiteral("Key"), -7.0), expected);
}

void TstHistoryReader::booleans_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("fallback");
    QTest::addColumn<bool>("expected");
    // In the rows whose text can be read, the fallback is the opposite of the expected value, so a
    // reader that merely returned its default would fail them.
    QTest::newRow("True") << QByteArray("True") << false << true;
    QTest::newRow("upper case FALSE") << QByteArray("FALSE") << true << false;
    QTest::newRow("lower case true") << QByteArray("true") << false << true;
    QTest::newRow("-1 as the writer gives it") << QByteArray("-1") << false << true;
    QTest::newRow("0 as the writer gives it") << QByteArray("0") << true << false;
    QTest::newRow("other number") << QByteArray("2") << false << true;
    QTest::newRow("word gives the default") << QByteArray("yes") << false << false;
    QTest::newRow("empty gives the default") << QByteArray("") << true << true;
}

void TstHistoryReader::booleans()
{
    QFETCH(QByteArray, stored);
    QFETCH(bool, fallback);
    QFETCH(bool, expected);
    const HistoryReader reader(write(stored));
    QCOMPARE(reader.readBool(QStringLiteral("FrmTest"), QStringLiteral("Key"), fallback),
             expected);
}

void TstHistoryReader::integers_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("expected");
    QTest::newRow("plain") << QByteArray("13") << 13;
    QTest::newRow("negative") << QByteArray("-1") << -1;
    QTest::newRow("blanks") << QByteArray(" 4 ") << 4;
    // A fraction is neither rounded nor cut to 2; it counts as unreadable.
    QTest::newRow("fraction gives the default") << QByteArray("2,5") << 99;
    // 99999999999 lies above 2147483647, the largest 32-bit int, and must give the default instead
    // of a wrapped number.
    QTest::newRow("too large gives the default") << QByteArray("99999999999") << 99;
    QTest::newRow("word gives the default") << QByteArray("two") << 99;
}

void TstHistoryReader::integers()
{
    QFETCH(QByteArray, stored);
    QFETCH(int, expected);
    const HistoryReader reader(write(stored));
    QCOMPARE(reader.readInteger(QStringLiteral("FrmTest"), QStringLiteral("Key"), 99), expected);
}

void TstHistoryReader::firstOccurrenceAndCase()
{
    // A tool's keys read from the same section as the control states: the first wins.
    const QByteArray text = "[FrmOther]\r\nTypeId=7\r\n[FrmActuator]\r\nTypeId=13\r\n"
                            "DecimalSeparator=.\r\nTypeId=4\r\n";
    const QString path = m_dir.filePath(QStringLiteral("twice.ini"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write(text) == text.size());
    // QFile buffers what it writes, so the file must be closed before a reader opens it by path.
    f.close();
    // The file, and the same text held in memory (as a history is opened).
    for (const HistoryReader &reader : {HistoryReader(path), HistoryReader::fromText(text)}) {
        QVERIFY(reader.exists());
        // 7 would mean the wrong section was searched, 4 that the last of the two keys won, and 1
        // that the differently cased names were not found.
        QCOMPARE(reader.readInteger(QStringLiteral("frmactuator"), QStringLiteral("TYPEID"), 1),
                 13);
        QVERIFY(reader.valueExists(QStringLiteral("FrmActuator"), QStringLiteral("typeid")));
        QVERIFY(!reader.valueExists(QStringLiteral("FrmActuator"), QStringLiteral("Model")));
        // The same from the section found once.
        const HistoryReader::Section section = reader.section(QStringLiteral(" FRMACTUATOR"));
        // The section was asked for with a blank in front of its name, which must not matter.
        QCOMPARE(section.readString(QStringLiteral("typeid"), QString()), QStringLiteral("13"));
        QCOMPARE(section.readString(QStringLiteral("model"), QStringLiteral("0")),
                 QStringLiteral("0"));
    }
}

void TstHistoryReader::missingFile()
{
    const HistoryReader reader(m_dir.filePath(QStringLiteral("none.ini")));
    QVERIFY(!reader.exists());
    QCOMPARE(reader.readString(QStringLiteral("FrmTest"), QStringLiteral("Key"),
                               QStringLiteral("0")),
             QStringLiteral("0"));
}

void TstHistoryReader::rewrittenFileReadAnew()
{
    // The file written again with other values of the same length: a reader made after it
    // has the new values, one that read before keeps its own; another text between changes
    // neither.
    const QString key = QStringLiteral("Key");
    const QString section = QStringLiteral("FrmTest");
    const QString path = write("1,5");
    const HistoryReader first(path);
    QCOMPARE(first.readFloat(section, key, 0.0), 1.5);
    // With the length unchanged, the file size gives no hint of the new content; a text remembered
    // by path and size would still yield 1.5.
    write("2,5");
    QCOMPARE(HistoryReader(path).readFloat(section, key, 0.0), 2.5);
    QCOMPARE(first.readFloat(section, key, 0.0), 1.5);
    QCOMPARE(HistoryReader::fromText("[FrmTest]\r\nKey=7\r\n").readInteger(section, key, 0), 7);
    QCOMPARE(HistoryReader(path).readFloat(section, key, 0.0), 2.5);
    QVERIFY(QFile::remove(path));
    // Once the file is gone, a text remembered from the earlier reads must not stand in for it.
    QVERIFY(!HistoryReader(path).hasSection(section));
}

void TstHistoryReader::sectionsOfEachText()
{
    // Readers of one text share what they looked up; a reader of another text, made before
    // or after, reads only its own, whichever section it asks for first.
    const QByteArray olderText = "[FrmA]\r\nKey=1\r\n[FrmB]\r\nKey=2\r\n";
    // Both texts have the same section names at the same offsets, so a look-up remembered by name
    // or position alone would give a value of the other text.
    const QByteArray newerText = "[FrmA]\r\nKey=3\r\n[FrmB]\r\nKey=4\r\n";
    const QString key = QStringLiteral("Key");
    const HistoryReader older = HistoryReader::fromText(olderText);
    QCOMPARE(older.readInteger(QStringLiteral("FrmA"), key, 0), 1);
    const HistoryReader newer = HistoryReader::fromText(newerText);
    QCOMPARE(newer.readInteger(QStringLiteral("frmb"), key, 0), 4);
    // The older reader asks for FrmB for the first time here, after the newer one has looked it
    // up: 4 instead of 2 would show a shared result.
    QCOMPARE(older.readInteger(QStringLiteral("FrmB"), key, 0), 2);
    QCOMPARE(older.readInteger(QStringLiteral("FrmA"), key, 0), 1);
    const HistoryReader again = HistoryReader::fromText(newerText);
    QCOMPARE(again.readInteger(QStringLiteral(" FRMB"), QStringLiteral("KEY"), 0), 4);
    QCOMPARE(again.readInteger(QStringLiteral("FrmA"), key, 0), 3);
    QCOMPARE(newer.readInteger(QStringLiteral("FrmA"), key, 0), 3);
    QCOMPARE(HistoryReader::fromText(olderText).readInteger(QStringLiteral("FrmB"), key, 0), 2);
    QCOMPARE(newer.readInteger(QStringLiteral("FrmB"), key, 0), 4);
}

void TstHistoryReader::restorable_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("restorable");
    QTest::newRow("ordinary grid") << QByteArray("[F]\nSG.RowCount=40\nSG.ColCount=6\n") << true;
    // 1000 x 100 makes 100,000 cells, which are still accepted.
    QTest::newRow("largest grid") << QByteArray("[F]\nSG.RowCount=1000\nSG.ColCount=100\n")
                                  << true;
    QTest::newRow("unreadable and negative counts take the default")
        << QByteArray("[F]\nSG.RowCount=many\nSG.ColCount=-3\n") << true;
    // Issue 16: each count under the line limit, their product 10^8 cells.
    QTest::newRow("10000 x 10000") << QByteArray("[F]\nSG.RowCount=10000\nsg.colcount=10000\n")
                                   << false;
    QTest::newRow("too many rows alone") << QByteArray("[F]\nSG.RowCount=10001\n") << false;
    // $65 is hexadecimal for 101, one column more than the largest accepted grid above has.
    QTest::newRow("too many columns alone") << QByteArray("[F]\nSG.ColCount=$65\n") << false;
    // Such a count must not pass as unreadable, which would take the default and be accepted like
    // "many" above.
    QTest::newRow("count beyond the integer range")
        << QByteArray("[F]\nSG.RowCount=99999999999999999999\n") << false;
    // The counts are checked in all sections, not just in the first.
    QTest::newRow("grid of another section") << QByteArray("[F]\nX=1\n[G]\nSG.RowCount=20000\n")
                                             << false;
    // The length is given because a NUL would otherwise end the literal: 4 bytes for the section
    // line, 14 up to the equals sign, then RB, the NUL, x and the line break make 23. Change it
    // along with the text.
    QTest::newRow("NUL byte") << QByteArray("[F]\nEdtModel.Text=RB\0x\n", 23) << false;
    QTest::newRow("empty file") << QByteArray() << true;
}

void TstHistoryReader::restorable()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, restorable);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("History.ini"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(text) == text.size());
    file.close();
    // The expected warning has to be announced before the call that logs it. One announcement
    // covers one message, so it is repeated for the second call below; an announced warning that
    // never comes fails the test.
    if (!restorable)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^history file")));
    QCOMPARE(core::history::historyFileRestorable(path), restorable);
    if (!restorable)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^history file")));
    // The check on the bytes in memory must reach the same verdict as the one on the file.
    QCOMPARE(core::history::historyTextRestorable(text), restorable);
}

KOVA_REGISTER_TEST(TstHistoryReader);
#include "tst_HistoryReader.moc"
