/*
 * Checks that stored histories survive scrambling and that the file operations around it leave
 * nothing behind. Texts are built with HistoryWriter, scrambled in place on disk or in memory,
 * then unscrambled and compared byte for byte or read back through HistoryReader, which works on
 * the plain text. The remaining tests append keys to a scrambled file and open one without writing
 * to the directory. The last test also points the global program path at its temporary directory
 * and puts it back at the end.
 */
#include "Globals.h"
#include "HistoryFiles.h"
#include "HistoryReader.h"
#include "HistoryScrambler.h"
#include "HistoryWriter.h"
#include "NumberFormat.h"
#include "TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QTest>

using namespace core::history;

namespace {

using kovatest::readAll;
using kovatest::writeAll;

// Bytes of every value, zeros and long runs of one value included.
QByteArray pattern(int size)
{
    QByteArray bytes(size, '\0');
    // Adding i / 256 shifts the sequence from one block of 256 to the next, so blocks do not
    // simply repeat: byte 1 is 7, while byte 257 is (1799 + 1) & 0xFF = 8. Every third byte is
    // zero.
    for (int i = 0; i < size; ++i)
        bytes[i] = char(i % 3 == 0 ? 0 : (i * 7 + i / 256) & 0xFF);
    return bytes;
}

// Builds the text with the real writer, so the tests work on its line ends and escapes and not on
// a hand-made imitation.
QByteArray historyText(const QString &key, const QString &value)
{
    HistoryWriter writer;
    writer.addSection(QStringLiteral("FrmActuator"));
    writer.addValue(key, value);
    writer.addDecimalSeparator();
    return writer.toBytes();
}

} // namespace

class TstHistoryScramble : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void roundTrip_data();
    void roundTrip();
    void buffersWithOtherKeys();
    void missingFile();
    void valueRoundTrip_data();
    void valueRoundTrip();
    void appendKeys();
    void appendToMissingFile();
    void historyIniCopyAndLeftover();

private:
    QTemporaryDir m_dir;
};

void TstHistoryScramble::roundTrip_data()
{
    QTest::addColumn<QByteArray>("plain");
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("one byte") << QByteArray("[");
    // The three sizes lie at 65,536, a little past it and at twice that number, where an index or
    // counter of 16 bits would wrap.
    QTest::newRow("65,536 bytes") << pattern(65536);
    QTest::newRow("70,000 bytes") << pattern(70000);
    QTest::newRow("131,072 bytes of zeros") << QByteArray(131072, '\0');
    QTest::newRow("text with a line break")
        << historyText(QStringLiteral("RetNote.Text"), QStringLiteral("first\r\nsecond"));
    QTest::newRow("value with a decimal comma")
        << historyText(QStringLiteral("SBStroke.CurNum"), QStringLiteral("12,5"));
}

void TstHistoryScramble::roundTrip()
{
    QFETCH(QByteArray, plain);
    const QString path = m_dir.filePath(QStringLiteral("round trip.SEA"));
    QVERIFY(writeAll(path, plain));

    QVERIFY(ScrambleFile(path));
    const QByteArray stored = readAll(path);
    // Must come before the loop: a failed check returns here, so stored.at(i) below cannot run
    // past the end.
    QCOMPARE(stored.size(), plain.size());
    // Every byte changes, also past 65,536 and in runs of one value.
    for (qsizetype i = 0; i < plain.size(); ++i) {
        if (stored.at(i) == plain.at(i))
            QFAIL(qPrintable(QStringLiteral("byte %1 left as it was").arg(i)));
    }

    QVERIFY(UnscrambleHistoryFile(path));
    QCOMPARE(readAll(path), plain);
}

void TstHistoryScramble::buffersWithOtherKeys()
{
    QByteArray data = pattern(1000);
    const QByteArray plain = data;
    // Take this pointer after the copy above. QByteArray shares its bytes between copies, and the
    // non-const data() gives this one its own; with the copy made later, scrambling through the
    // pointer would change plain too.
    auto *bytes = reinterpret_cast<unsigned char *>(data.data());
    QVERIFY(ScrambleBuffer(bytes, std::size_t(data.size()), 0x11, 0x23));
    // scrambled() takes no keys, so a result equal to its own would mean that the two keys passed
    // here had no effect.
    QVERIFY(data != scrambled(plain));
    QVERIFY(UnscrambleBuffer(bytes, std::size_t(data.size()), 0x11, 0x23));
    QCOMPARE(data, plain);
    // A null buffer is fine as long as its size is 0; with a size of 4 it must be refused before a
    // byte is touched.
    QVERIFY(ScrambleBuffer(nullptr, 0, 1, 1));
    QVERIFY(!ScrambleBuffer(nullptr, 4, 1, 1));
}

void TstHistoryScramble::missingFile()
{
    const QString path = m_dir.filePath(QStringLiteral("no such file.SEA"));
    QVERIFY(!ScrambleFile(path));
    QVERIFY(!UnscrambleHistoryFile(path));
    // Neither call may create the file it failed to find.
    QVERIFY(!QFile::exists(path));
}

void TstHistoryScramble::valueRoundTrip_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("plain") << QStringLiteral("RUX-25-100");
    QTest::newRow("line break") << QStringLiteral("first line\nsecond line");
    QTest::newRow("CR LF and a lone CR") << QStringLiteral("a\r\nb\rc");
    // The value holds a backslash followed by n and by r, which must not come back as line breaks,
    // and it ends in a lone backslash with nothing after it to escape.
    QTest::newRow("backslashes") << QStringLiteral("C:\\new\\rate \\\\ \\");
    QTest::newRow("blanks at both ends") << QStringLiteral("  padded \t");
    QTest::newRow("quotes at both ends") << QStringLiteral("\"quoted\"");
    QTest::newRow("decimal comma") << QStringLiteral("12,5");
    QTest::newRow("equals sign and brackets") << QStringLiteral("a=b [c]");
    QTest::newRow("not Latin") << QStringLiteral("\u884c\u7a0b 50 mm");
    // The reader is asked with the default "missing", so this row also shows that a stored empty
    // value is not taken for an absent key.
    QTest::newRow("empty") << QString();
}

void TstHistoryScramble::valueRoundTrip()
{
    QFETCH(QString, value);
    const QString path = m_dir.filePath(QStringLiteral("value.SEA"));
    HistoryWriter writer;
    writer.addSection(QStringLiteral("FrmActuator"));
    writer.addValue(QStringLiteral("RetNote.Text"), value);
    // A second key after the tested one: a line break or quote that spilled out of the first value
    // would damage this line.
    writer.addValue(QStringLiteral("After.Text"), QStringLiteral("next"));
    QVERIFY(writeAll(path, scrambled(writer.toBytes())));
    QVERIFY(UnscrambleHistoryFile(path));

    const HistoryReader reader(path);
    QCOMPARE(reader.readString(QStringLiteral("FrmActuator"), QStringLiteral("RetNote.Text"),
                               QStringLiteral("missing")),
             value);
    QCOMPARE(reader.readString(QStringLiteral("frmactuator"), QStringLiteral("after.text"),
                               QString()),
             QStringLiteral("next"));
}

void TstHistoryScramble::appendKeys()
{
    const QString path = m_dir.filePath(QStringLiteral("append.SEA"));
    const QByteArray plain = historyText(QStringLiteral("CBStroke.Text"), QStringLiteral("100"));
    QVERIFY(writeAll(path, scrambled(plain)));
    // The keys are given without a section. They go to the end of the text and so belong to the
    // section that is last there, here FrmActuator.
    QVERIFY(appendHistoryKeys(path, {{QStringLiteral("TypeId"), QStringLiteral("13")},
                                     {QStringLiteral("ResultModelNo"),
                                      QStringLiteral("RUX 25\nB")}}));
    const QByteArray text = unscrambled(readAll(path));
    QVERIFY(text.startsWith(plain));
    // The line break in the value is stored as a backslash and an n, which keeps the entry on one
    // line.
    QCOMPARE(text.mid(plain.size()), QByteArray("TypeId=13\r\nResultModelNo=RUX 25\\nB\r\n"));
    // The reader expects plain text, so the unscrambled bytes replace the file before it is
    // opened.
    QVERIFY(writeAll(path, text));
    const HistoryReader reader(path);
    QCOMPARE(reader.readInteger(QStringLiteral("FrmActuator"), QStringLiteral("TypeId"), 1), 13);
    QCOMPARE(reader.readString(QStringLiteral("FrmActuator"), QStringLiteral("ResultModelNo"),
                               QString()),
             QStringLiteral("RUX 25\nB"));
}

void TstHistoryScramble::appendToMissingFile()
{
    const QString path = m_dir.filePath(QStringLiteral("never saved.SEA"));
    QVERIFY(!appendHistoryKeys(path, {{QStringLiteral("TypeId"), QStringLiteral("1")}}));
    QVERIFY(!QFile::exists(path));
}

// Opening reads a stored file into memory, unscrambled, and writes nothing; a copy an earlier
// version left is still removed at start-up.
void TstHistoryScramble::historyIniCopyAndLeftover()
{
    // historyIniPath() follows this global, so it is redirected before any path is asked for;
    // otherwise the deletions below would act on the real program directory.
    const QString savedPath = ProgramPath;
    core::setProgramPath(m_dir.path());
    const QString path = historyIniPath();
    QCOMPARE(path, m_dir.filePath(QStringLiteral("History.ini")));
    // No History.ini exists yet: having nothing to delete counts as success.
    QVERIFY(deleteLeftoverHistoryIni());
    const QByteArray plain = "[FrmActuator]\r\nTypeId=4\r\n";
    const QString stored = m_dir.filePath(QStringLiteral("opened.SEA"));
    QVERIFY(writeAll(stored, scrambled(plain)));
    // Hidden files are listed too, so a temporary file left by the read would show up in the
    // comparison.
    const QStringList before = QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(readStoredHistory(stored), std::optional<QByteArray>(plain));
    QCOMPARE(readAll(stored), scrambled(plain));
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), before);
    QVERIFY(!readStoredHistory(m_dir.filePath(QStringLiteral("gone.SEA"))));
    // Issue 29: a file larger than any history file is refused.
    QFile big(m_dir.filePath(QStringLiteral("huge.SEA")));
    // Resizing gives the file its length without writing a megabyte of data. It is one byte over
    // the limit; the limit itself is still accepted, as the second resize shows.
    QVERIFY(big.open(QIODevice::ReadWrite) && big.resize(kMaxHistoryFileBytes + 1));
    big.close();
    QVERIFY(historyFileTooLarge(big.fileName()));
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("larger than 1048576 bytes$")));
    QVERIFY(!readStoredHistory(big.fileName()));
    QVERIFY(big.resize(kMaxHistoryFileBytes));
    QVERIFY(!historyFileTooLarge(big.fileName()));
    QCOMPARE(readStoredHistory(big.fileName()).value_or(QByteArray()).size(), kMaxHistoryFileBytes);
    // A copy an earlier version left behind goes at start-up.
    QVERIFY(writeAll(path, "an older copy"));
    QVERIFY(deleteLeftoverHistoryIni());
    QVERIFY(!QFile::exists(path));
    ProgramPath = savedPath;
}

KOVA_REGISTER_TEST(TstHistoryScramble);
#include "tst_HistoryScramble.moc"
