/*
 * Exercises reading and writing of INI files against exact bytes. The reading tests put a text on
 * disk, query it through IniFile and, for many cases, repeat the query on the same bytes held in
 * memory, since both ways must agree. The writing tests compare the whole file afterwards, so an
 * untouched line that changed its spelling, encoding or line end is noticed. Refused and failed
 * writes must leave the old bytes in place. Two tests alter state of the whole process, the
 * file-size limit and the sync function, and restore it before they check results.
 */
#include "FileUtils.h"
#include "IniFile.h"
#include "TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include <sys/resource.h>

using core::IniFile;

namespace {
// Several tests depend on details of this text: Dup occurs three times with differing case, the
// System section comes back as [system] after its first part, and Path ends in a real backslash
// and n. Adding a section or a line changes the listings and comparisons further down.
const QByteArray kSample =
    "; settings written by hand\n"
    "[System]\n"
    "AreaProduct=2\n"
    "Bad=12abc\n"
    "Hex=$1F\n"
    "Empty=\n"
    "  Spaced   =   padded value   \n"
    "Quoted=\"  kept blanks  \"\n"
    "Flag2=2\n"
    "FlagZero=0\n"
    "FlagText=yes\n"
    "Neg=-5\n"
    "Huge=99999999999\n"
    "Dup=first\n"
    "dup=second\n"
    "Path=C:\\Program Files\\KOVA\\n\n"
    "[system]\n"
    "Late=in second section\n"
    "Dup=third\n"
    "[Other]\n"
    "AreaProduct=9\n";

using kovatest::readAll;
using kovatest::writeAll;
} // namespace

class TstIniFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void read_data();
    void read();
    void missingFileGivesDefaults();
    void readsInTheFilesEncoding_data();
    void readsInTheFilesEncoding();
    void textInMemoryRefusesWrites();
    void snapshotHoldsTheTextAsRead();
    void parseInteger_data();
    void parseInteger();
    void write_data();
    void write();
    void sectionListing();
    void refusedWriteLeavesFile_data();
    void refusedWriteLeavesFile();
    void failedWriteLeavesOldFile();
    void severalValuesInOneSave();

private:
    // Shared by all tests of the class; each one uses file names of its own, so none depends on
    // what another left behind.
    QTemporaryDir m_dir;
};

void TstIniFile::read_data()
{
    // Chooses the read function. Default and expected value travel as text for all kinds: read()
    // converts the default to the type needed and turns the result back, with booleans written as
    // 1 and 0.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("defaultValue");
    QTest::addColumn<QString>("expected");

    QTest::newRow("exact names") << "string" << "System" << "AreaProduct" << "x" << "2";
    QTest::newRow("names without case") << "string" << "SYSTEM" << "areaproduct" << "x" << "2";
    QTest::newRow("missing key gives default") << "string" << "System" << "Nope" << "d" << "d";
    QTest::newRow("missing section gives default") << "string" << "None" << "Dup" << "d" << "d";
    QTest::newRow("empty value is a value") << "string" << "System" << "Empty" << "d" << "";
    QTest::newRow("key and value trimmed") << "string" << "System" << "Spaced" << "" << "padded value";
    QTest::newRow("surrounding quotes removed") << "string" << "System" << "Quoted" << "" << "  kept blanks  ";
    // Three entries match this name: first, second, and third in the repeated section. Order in
    // the file decides.
    QTest::newRow("first duplicate wins") << "string" << "System" << "DUP" << "" << "first";
    QTest::newRow("no escape characters") << "string" << "System" << "Path" << "" << "C:\\Program Files\\KOVA\\n";
    // Late exists only in the second part, so a search that stopped at the end of the first
    // [System] would miss it.
    QTest::newRow("repeated section is read") << "string" << "System" << "Late" << "" << "in second section";
    QTest::newRow("other section kept apart") << "string" << "Other" << "AreaProduct" << "" << "9";
    QTest::newRow("comment is no key") << "string" << "System" << "; settings written by hand" << "d" << "d";

    QTest::newRow("integer") << "int" << "System" << "AreaProduct" << "7" << "2";
    // The number at the start of 12abc is not used; the whole text has to be an integer.
    QTest::newRow("integer with trailing text") << "int" << "System" << "Bad" << "7" << "7";
    QTest::newRow("empty integer") << "int" << "System" << "Empty" << "7" << "7";
    QTest::newRow("text is no integer") << "int" << "System" << "FlagText" << "7" << "7";
    // The dollar sign marks hexadecimal: $1F is 1 * 16 + 15 = 31.
    QTest::newRow("hexadecimal integer") << "int" << "System" << "Hex" << "7" << "31";
    QTest::newRow("negative integer") << "int" << "System" << "Neg" << "7" << "-5";
    // 99999999999 does not fit an int, and the default is returned in place of a wrapped or
    // clipped number.
    QTest::newRow("integer out of range") << "int" << "System" << "Huge" << "7" << "7";
    QTest::newRow("missing integer") << "int" << "System" << "Nope" << "7" << "7";

    QTest::newRow("bool 2 is true") << "bool" << "System" << "Flag2" << "0" << "1";
    QTest::newRow("bool 0 is false") << "bool" << "System" << "FlagZero" << "1" << "0";
    QTest::newRow("bool -5 is true") << "bool" << "System" << "Neg" << "0" << "1";
    // Asked once with each default, because a single row could not tell falling back from reading
    // "yes" as a fixed value.
    QTest::newRow("bool text gives default true") << "bool" << "System" << "FlagText" << "1" << "1";
    QTest::newRow("bool text gives default false") << "bool" << "System" << "FlagText" << "0" << "0";
    QTest::newRow("missing bool") << "bool" << "System" << "Nope" << "1" << "1";
}

void TstIniFile::read()
{
    QFETCH(QString, kind);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, defaultValue);
    QFETCH(QString, expected);

    const QString path = m_dir.filePath(QStringLiteral("read.ini"));
    QVERIFY(writeAll(path, kSample));
    // Takes the reader as its argument, so one piece of code queries both the file and the text in
    // memory.
    const auto read = [&](const IniFile &ini) -> QString {
        if (kind == QLatin1String("string"))
            return ini.readString(section, key, defaultValue);
        if (kind == QLatin1String("int"))
            return QString::number(ini.readInteger(section, key, defaultValue.toInt()));
        return ini.readBool(section, key, defaultValue == QLatin1String("1")) ? "1" : "0";
    };
    QCOMPARE(read(IniFile(path)), expected);
    // The same bytes held in memory read the same.
    QCOMPARE(read(IniFile::fromText(kSample)), expected);
}

void TstIniFile::missingFileGivesDefaults()
{
    const IniFile ini(m_dir.filePath(QStringLiteral("does not exist.ini")));
    QCOMPARE(ini.readString(QStringLiteral("System"), QStringLiteral("DefaultLanguage"),
                            QStringLiteral("English")),
             QStringLiteral("English"));
    QCOMPARE(ini.readInteger(QStringLiteral("System"), QStringLiteral("AreaProduct"), 3), 3);
    QCOMPARE(ini.readBool(QStringLiteral("System"), QStringLiteral("DisplayAgree"), true), true);
    // A missing file behaves like an empty one: no sections, and defaults for all reads.
    QVERIFY(!ini.sectionExists(QStringLiteral("System")));
    QVERIFY(ini.readSections().isEmpty());
}

void TstIniFile::readsInTheFilesEncoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("value");
    // These rows fix how the encoding is chosen: bytes that are valid UTF-8 are read as such, and
    // otherwise the file is read in the legacy code page, where E9 is an accented e.
    QTest::newRow("UTF-8") << QByteArray("[System]\nInstallLanPath=Jos\xC3\xA9\n")
                           << QStringLiteral("Jos\u00E9");
    QTest::newRow("UTF-8 with BOM") << QByteArray("\xEF\xBB\xBF[System]\nInstallLanPath=\xC3\xA9\n")
                                    << QStringLiteral("\u00E9");
    // Issue 16: read back as "Jos\uFFFD".
    QTest::newRow("legacy code page") << QByteArray("[System]\nInstallLanPath=Jos\xE9\n")
                                      << QStringLiteral("Jos\u00E9");
    // The line break is no part of the value, so the quotes around it still come off.
    QTest::newRow("Windows line breaks")
        << QByteArray("[System]\r\nInstallLanPath=\"C:\\KOVA \"\r\nStartNum=1\r\n")
        << QStringLiteral("C:\\KOVA ");
    QTest::newRow("last line without a line break")
        << QByteArray("[System]\nStartNum=1\nInstallLanPath=D:\\setup")
        << QStringLiteral("D:\\setup");
    // FF cannot occur in UTF-8. Though it stands in a comment, it decides for the whole file, so
    // the bytes C3 A9 of the value become two letters instead of one.
    QTest::newRow("one invalid byte anywhere makes the file legacy")
        << QByteArray("[System]\nInstallLanPath=Jos\xC3\xA9\n; \xFF\n")
        << QStringLiteral("Jos\u00C3\u00A9");
    // Each line is decoded as if alone, which drops one byte order mark that starts it: the
    // look-up and the read of every section must agree on that.
    QTest::newRow("a mark starting a later line")
        << QByteArray("[Other]\nA=1\n\xEF\xBB\xBF[System]\n\xEF\xBB\xBFInstallLanPath=x\n")
        << QStringLiteral("x");
    QTest::newRow("two marks open the file")
        << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF[System]\nInstallLanPath=x\n") << QStringLiteral("x");
    // One mark more than is dropped: the third stays in front of the bracket, the System section
    // is not found, and the read gives its empty default.
    QTest::newRow("three marks: the section name starts with one")
        << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBB\xBF[System]\nInstallLanPath=x\n")
        << QString();
    // The FF in the last line makes the file legacy, so EF BB BF are ordinary letters in front of
    // the key name and the key is not found under its own name.
    QTest::newRow("in a legacy file a mark is three letters")
        << QByteArray("[System]\n\xEF\xBB\xBFInstallLanPath=x\n; \xFF\n") << QString();
}

void TstIniFile::readsInTheFilesEncoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, value);
    const QString path = m_dir.filePath(QStringLiteral("encoding.ini"));
    QVERIFY(writeAll(path, bytes));
    QCOMPARE(IniFile(path).readString(QStringLiteral("System"), QStringLiteral("InstallLanPath"),
                                      QString()),
             value);
    QCOMPARE(IniFile::fromText(bytes).readString(QStringLiteral("System"),
                                                 QStringLiteral("InstallLanPath"), QString()),
             value);
    // Stays empty when no entry matches, which is what the rows for an unreachable key expect. The
    // names are compared exactly here, unlike in the look-ups above.
    QString listed;
    for (const IniFile::SectionValues &section : IniFile(path).readAllSections()) {
        for (const auto &[key, keyValue] : section.second) {
            if (section.first == QLatin1String("System") && key == QLatin1String("InstallLanPath"))
                listed = keyValue;
        }
    }
    QCOMPARE(listed, value);
}

void TstIniFile::textInMemoryRefusesWrites()
{
    IniFile ini = IniFile::fromText(kSample);
    // One announcement swallows one message, so it is made again before each of the three calls; a
    // call that refused in silence would fail the test.
    const QRegularExpression refused(QStringLiteral("not written$"));
    QTest::ignoreMessage(QtWarningMsg, refused);
    QVERIFY(!ini.writeString(QStringLiteral("System"), QStringLiteral("AreaProduct"),
                             QStringLiteral("5")));
    QTest::ignoreMessage(QtWarningMsg, refused);
    QVERIFY(!ini.deleteKey(QStringLiteral("System"), QStringLiteral("AreaProduct")));
    QTest::ignoreMessage(QtWarningMsg, refused);
    QVERIFY(!ini.eraseSection(QStringLiteral("System")));
    // The refused calls must not have altered the text held in memory either.
    QCOMPARE(ini.readInteger(QStringLiteral("System"), QStringLiteral("AreaProduct"), 0), 2);
    QCOMPARE(ini.readSections(), (QStringList{QStringLiteral("System"), QStringLiteral("Other")}));
}

void TstIniFile::snapshotHoldsTheTextAsRead()
{
    const QString path = m_dir.filePath(QStringLiteral("snapshot.ini"));
    QVERIFY(writeAll(path, kSample));
    IniFile file(path);
    // Taken before the write, so it has to keep the 2 while the file moves on to 5.
    const IniFile snapshot = file.snapshot();
    QVERIFY(file.writeString(QStringLiteral("System"), QStringLiteral("AreaProduct"),
                             QStringLiteral("5")));
    QCOMPARE(snapshot.readInteger(QStringLiteral("System"), QStringLiteral("AreaProduct"), 0), 2);
    QCOMPARE(snapshot.readString(QStringLiteral("System"), QStringLiteral("Late"), QString()),
             QStringLiteral("in second section"));
    const IniFile later = file.snapshot();
    QCOMPARE(later.readInteger(QStringLiteral("System"), QStringLiteral("AreaProduct"), 0), 5);
    QTest::ignoreMessage(QtWarningMsg, "IniFile: an INI text held in memory is not written");
    // A copy of a snapshot is still a text in memory: its write is refused too, and the file keeps
    // its 5.
    IniFile held = snapshot;
    QVERIFY(!held.writeString(QStringLiteral("System"), QStringLiteral("AreaProduct"),
                              QStringLiteral("6")));
    QVERIFY(readAll(path).contains("AreaProduct=5"));
    // The IniFile for the missing path is a temporary that ends with this statement, so the
    // snapshot has to work without it.
    const IniFile missing = IniFile(m_dir.filePath(QStringLiteral("none.ini"))).snapshot();
    QCOMPARE(missing.readInteger(QStringLiteral("System"), QStringLiteral("AreaProduct"), 3), 3);
}

void TstIniFile::parseInteger_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("value");
    QTest::newRow("decimal") << "1049" << true << 1049;
    QTest::newRow("plus sign") << "+3" << true << 3;
    QTest::newRow("0x hexadecimal") << "0x10" << true << 16;
    QTest::newRow("decimal point") << "1.5" << false << 0;
    QTest::newRow("sign only") << "-" << false << 0;
    // The largest 32-bit int is 2^31 - 1 = 2147483647; one more, in the next row, is refused and
    // does not wrap to a negative number.
    QTest::newRow("largest int") << "2147483647" << true << 2147483647;
    QTest::newRow("beyond int") << "2147483648" << false << 0;
}

void TstIniFile::parseInteger()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(int, value);
    // The refused texts expect 0, so a failed parse must not leave a partial number here, such as
    // the 1 of "1.5".
    int actual = 0;
    QCOMPARE(IniFile::parseInteger(text, &actual), ok);
    QCOMPARE(actual, value);
}

void TstIniFile::write_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("after");

    // Input of the first three rows. The uneven blanks around AreaProduct show which lines a write
    // rebuilds and which it leaves alone.
    const QByteArray text = "; note\n[System]\n  AreaProduct = 0 \n\n[HTTPURL]\nHost=x\n";
    // Names match without case, and the line keeps AreaProduct as the file spells it, not as the
    // caller does. The rewritten line loses its indentation and the blanks around the equals sign.
    QTest::newRow("existing key: only its line changes, spelling kept")
        << text << "SYSTEM" << "areaproduct" << "3"
        << QByteArray("; note\n[System]\nAreaProduct=3\n\n[HTTPURL]\nHost=x\n");
    // The key goes before the blank line that separates the sections, not after it, and the uneven
    // AreaProduct line stays as it was.
    QTest::newRow("new key goes to the end of its section")
        << text << "System" << "StartNum" << "1"
        << QByteArray("; note\n[System]\n  AreaProduct = 0 \nStartNum=1\n\n[HTTPURL]\nHost=x\n");
    // A blank line is put in front of the new section to set it off from the text before it.
    QTest::newRow("new section is appended")
        << text << "English" << "Caption" << "Terms of use"
        << QByteArray(text + "\n[English]\nCaption=Terms of use\n");
    QTest::newRow("first duplicate is the one written")
        << QByteArray("[S]\nK=1\nK=2\n") << "S" << "k" << "9" << QByteArray("[S]\nK=9\nK=2\n");
    QTest::newRow("CRLF line ends kept")
        << QByteArray("[S]\r\nA=1\r\nB=2\r\n") << "S" << "B" << "3"
        << QByteArray("[S]\r\nA=1\r\nB=3\r\n");
    // Issue 16: a write re-encoded every other line as UTF-8.
    QTest::newRow("Latin-1 bytes of other lines kept")
        << QByteArray("[System]\nInstallLanPath=C:\\Jos\xE9\\Lang\nStartNum=0\n") << "System"
        << "StartNum" << "1"
        << QByteArray("[System]\nInstallLanPath=C:\\Jos\xE9\\Lang\nStartNum=1\n");
    // The file is not valid UTF-8, so the new letter is stored as the single byte FC to match; as
    // UTF-8 it would be C3 BC and leave two encodings in one file.
    QTest::newRow("Latin-1 value written in the file's code page")
        << QByteArray("[System]\nUser=Jos\xE9\n") << "System" << "Place" << "M\u00FCnchen"
        << QByteArray("[System]\nUser=Jos\xE9\nPlace=M\xFCnchen\n");
    QTest::newRow("mixed line ends and invalid UTF-8 kept byte for byte")
        << QByteArray("[S]\r\nA=\xFF\xFE\nB=2\r\n") << "S" << "B" << "3"
        << QByteArray("[S]\r\nA=\xFF\xFE\nB=3\r\n");
    // The euro sign has no byte in Latin-1. As a file is read in one encoding, the old value must
    // be converted as well: its E9 becomes C3 A9.
    QTest::newRow("text beyond the code page turns the file into UTF-8")
        << QByteArray("[S]\nA=Jos\xE9\n") << "S" << "B" << "\u20AC"
        << QByteArray("[S]\nA=Jos\xC3\xA9\nB=\xE2\x82\xAC\n");
    // An empty "before" stands for no file at all; write() then skips creating one.
    QTest::newRow("missing file is created")
        << QByteArray() << "System" << "DisplayAgree" << "0" << QByteArray("[System]\nDisplayAgree=0\n");
}

void TstIniFile::write()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QByteArray, after);

    const QString path = m_dir.filePath(QStringLiteral("write.ini"));
    // All rows use the same path, so the file of the previous row has to go, or the row for a
    // missing file would find one.
    QFile::remove(path);
    if (!before.isEmpty())
        QVERIFY(writeAll(path, before));
    IniFile ini(path);
    QVERIFY(ini.writeString(section, key, value));
    QCOMPARE(readAll(path), after);
    // Asked of the object that did the writing, which must not answer from the text it had before.
    // No row writes "?", so a key that was not found is noticed.
    QCOMPARE(ini.readString(section, key, QStringLiteral("?")), value);
}

void TstIniFile::sectionListing()
{
    const QString path = m_dir.filePath(QStringLiteral("list.ini"));
    QVERIFY(writeAll(path, kSample));
    IniFile ini(path);
    // System and system are one section: it is listed once, in the spelling that comes first.
    QCOMPARE(ini.readSections(), (QStringList{QStringLiteral("System"), QStringLiteral("Other")}));
    const auto values = ini.readSectionValues(QStringLiteral("other"));
    QCOMPARE(values.size(), 1);
    QCOMPARE(values.first().second, QStringLiteral("9"));
    QVERIFY(ini.readSection(QStringLiteral("System")).contains(QStringLiteral("Late")));

    // Removes just the first of the matching entries, so the next one, dup=second, becomes the
    // value that is read.
    QVERIFY(ini.deleteKey(QStringLiteral("System"), QStringLiteral("Dup")));
    QCOMPARE(ini.readString(QStringLiteral("System"), QStringLiteral("Dup"), QString()),
             QStringLiteral("second"));
    // Erasing takes both parts of the section, whereas deleting a key took one entry. The comment
    // above the first header belongs to no section and stays.
    QVERIFY(ini.eraseSection(QStringLiteral("SYSTEM")));
    QCOMPARE(ini.readSections(), QStringList{QStringLiteral("Other")});
    QVERIFY(readAll(path).startsWith("; settings written by hand\n[Other]"));
}

void TstIniFile::refusedWriteLeavesFile_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    // Written as it is, the text after the break would become a line of its own and could not be
    // read back as part of the value.
    QTest::newRow("line break in value") << "Remarks" << "two\nlines";
    QTest::newRow("carriage return in value") << "Remarks" << "two\rlines";
    // The line would be a=b=1, which reads back as key a with the value b=1.
    QTest::newRow("equals sign in key") << "a=b" << "1";
    // Blanks around a key are trimmed on reading, so nothing would be left of this name.
    QTest::newRow("empty key") << "  " << "1";
    QTest::newRow("key looking like a section") << "[Other]" << "1";
}

void TstIniFile::refusedWriteLeavesFile()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    const QString path = m_dir.filePath(QStringLiteral("refuse.ini"));
    QVERIFY(writeAll(path, kSample));
    IniFile ini(path);
    QVERIFY(!ini.writeString(QStringLiteral("System"), key, value));
    QCOMPARE(readAll(path), kSample);
}

void TstIniFile::failedWriteLeavesOldFile()
{
    // A full disk, simulated with a file-size limit (which binds root too): the new text
    // cannot be written, and the old file must stay as it was.
    const QString path = m_dir.filePath(QStringLiteral("full disk.ini"));
    QVERIFY(writeAll(path, kSample));
    rlimit saved{};
    QVERIFY(getrlimit(RLIMIT_FSIZE, &saved) == 0);
    // A write beyond the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write fails with an error that the code under test can handle.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // 64 bytes are less than either the old or the new text. Just the soft limit is lowered: an
    // ordinary process may raise it again up to the hard limit, but could not restore a lowered
    // hard limit.
    small.rlim_cur = 64;
    QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
    IniFile ini(path);
    const bool written = ini.writeString(QStringLiteral("System"), QStringLiteral("Remarks"),
                                         QString(1000, QLatin1Char('x')));
    // Restored before the first check, since a failed check returns at once and the limit would
    // then hold for all later file writes of the process. The limit goes back before the signal
    // handler, so the default action is never active while the limit is small.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    QVERIFY(!written);
    QCOMPARE(readAll(path), kSample);
    // The pattern also matches names that continue after .ini, so a partly written file left
    // beside the original would be found.
    QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("full disk.ini*")}, QDir::Files),
             QStringList{QStringLiteral("full disk.ini")});
}

namespace {
// Kept outside the test because the lambda that counts the calls captures nothing.
int g_syncs = 0;
}

// Issue 29: the keys of one save land in one replace of the file, or none of them does.
void TstIniFile::severalValuesInOneSave()
{
    const QString path = m_dir.filePath(QStringLiteral("batch.ini"));
    QVERIFY(writeAll(path, "[System]\nAreaProduct=0\n; a comment\nDefaultLanguage=English\n"));
    g_syncs = 0;
    // Counts the calls and reports success without syncing anything. The function it replaces is
    // put back before the checks, so a failure does not leave the counter installed for later
    // tests.
    const core::SyncFunction previous = core::setSyncFunction([](int) {
        ++g_syncs;
        return true;
    });
    IniFile ini(path);
    // The sections alternate and differ in case on purpose. Both System entries must land in the
    // existing section, one replacing a line and one added at its end, and both HTTPURL entries in
    // a single new section.
    const bool written = ini.writeValues({{QStringLiteral("system"), QStringLiteral("AREAPRODUCT"),
                                           QStringLiteral("2")},
                                          {QStringLiteral("HTTPURL"), QStringLiteral("ProxyPort"),
                                           QStringLiteral("3128")},
                                          {QStringLiteral("System"), QStringLiteral("Version"),
                                           QStringLiteral("4")},
                                          {QStringLiteral("HTTPURL"), QStringLiteral("UseProxy"),
                                           QStringLiteral("1")}});
    const int syncs = g_syncs;
    core::setSyncFunction(previous);
    QVERIFY(written);
    // Four saves in a row would give the same bytes; the count of one sync is what shows that the
    // values went out together.
    QCOMPARE(syncs, 1);
    QCOMPARE(readAll(path), QByteArray("[System]\nAreaProduct=2\n; a comment\n"
                                       "DefaultLanguage=English\nVersion=4\n\n[HTTPURL]\n"
                                       "ProxyPort=3128\nUseProxy=1\n"));

    // One refused value refuses the whole save.
    const QByteArray before = readAll(path);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^IniFile: refused")));
    // The first value is valid and would be written if sent alone. The line break in the second
    // must be noticed before the file is replaced, so AreaProduct stays 2.
    QVERIFY(!ini.writeValues({{QStringLiteral("System"), QStringLiteral("AreaProduct"),
                               QStringLiteral("3")},
                              {QStringLiteral("HTTPURL"), QStringLiteral("UserPassword"),
                               QStringLiteral("two\nlines")}}));
    QCOMPARE(readAll(path), before);
}

KOVA_REGISTER_TEST(TstIniFile);
#include "tst_IniFile.moc"
