#include "LanguageIndex.h"
#include "LanguageIndexCache.h"
#include "TXMLLan.h"

#include "LanguageIndexLayout.h"
#include "LanguageLookups.h"
#include "TestRegistry.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <utility>

#include <sys/stat.h>

using core::LanguageIndex;

namespace {

// Every tag name of the document, and one no element has.
QStringList tagNames(const QDomDocument &doc)
{
    QStringList names{QStringLiteral("NoSuchTag")};
    const QDomNodeList all = doc.elementsByTagName(QStringLiteral("*"));
    for (int i = 0; i < all.size(); ++i)
        names << all.at(i).toElement().tagName();
    return names;
}

// Equal texts, null where the other is null: a missing value reads differently from an
// empty one.
void compareTexts(const QList<QString> &read, const QList<QString> &walked)
{
    QCOMPARE(read, walked);
    for (int i = 0; i < read.size(); ++i)
        QCOMPARE(read.at(i).isNull(), walked.at(i).isNull());
}

void compareLines(const LanguageIndex::Lines &read, const LanguageIndex::Lines &walked)
{
    compareTexts(read.lines, walked.lines);
    QCOMPARE(read.complete, walked.complete);
}

void compareIndexes(const LanguageIndex &read, const LanguageIndex &walked,
                    const QStringList &tags)
{
    QCOMPARE(read.hasRoot(), walked.hasRoot());
    for (int section = -1; section <= LanguageIndex::kSections; ++section) {
        QCOMPARE(read.hasSection(section), walked.hasSection(section));
        for (const QString &tag : tags)
            QCOMPARE(read.indexOfNode(section, tag), walked.indexOfNode(section, tag));
    }
    compareTexts({read.font().name, read.font().reportName, read.font().charSet},
                 {walked.font().name, walked.font().reportName, walked.font().charSet});
    for (int i = 0; read.form(i) || walked.form(i); ++i) {
        QVERIFY(read.form(i) && walked.form(i));
        const LanguageIndex::Form &a = *read.form(i);
        const LanguageIndex::Form &b = *walked.form(i);
        compareTexts(a.values, b.values);
        QCOMPARE(a.byItemName, b.byItemName);
        QCOMPARE(a.byParaId, b.byParaId);
        QCOMPARE(a.byTag, b.byTag);
        QList<int> keys = a.blocks.keys();
        QList<int> otherKeys = b.blocks.keys();
        std::sort(keys.begin(), keys.end());
        std::sort(otherKeys.begin(), otherKeys.end());
        QCOMPARE(keys, otherKeys);
        for (auto it = a.blocks.begin(); it != a.blocks.end(); ++it)
            compareLines(it.value(), b.blocks.value(it.key()));
    }
    for (int i = 0; read.message(i) || walked.message(i); ++i) {
        QVERIFY(read.message(i) && walked.message(i));
        compareTexts({read.message(i)->text}, {walked.message(i)->text});
        QCOMPARE(read.message(i)->complete, walked.message(i)->complete);
    }
    for (int i = 0; read.group(i) || walked.group(i); ++i) {
        QVERIFY(read.group(i) && walked.group(i));
        compareTexts(read.group(i)->texts, walked.group(i)->texts);
        QCOMPARE(read.group(i)->byTag, walked.group(i)->byTag);
    }
}

QByteArray shippedFile(const QString &language)
{
    QFile file(kovatest::generatedProgramDir() + QStringLiteral("/Language/") + language
               + QStringLiteral(".xml"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const char *const kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// Each crafted index (labelled), kept as the cache holds it with both digests right, is
// refused when read back; the start then reads the file, gives the document's look-ups of
// names and writes the entry anew.
void expectCraftedEntriesRefused(const QString &path, const QByteArray &bytes,
                                 const QStringList &names,
                                 const QList<std::pair<QString, QByteArray>> &crafted)
{
    namespace cache = core::languagecache;
    const std::optional<LanguageIndex> read = LanguageIndex::read(bytes);
    QVERIFY(read);
    const QByteArray whole = read->serialized();
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
    file.close();
    // Most names are no message or group: the look-ups' warnings are no news here.
    QLoggingCategory::setFilterRules(QStringLiteral("default.warning=false"));
    const auto restore = qScopeGuard([] { QLoggingCategory::setFilterRules(QString()); });
    const QStringList fromDocument = kovatest::allLookups(TXMLLan(path), names);
    const QByteArray digest = cache::digestOf(bytes);
    cache::store(path, digest, *read);
    QFile entry(cache::entryPath(path));
    QVERIFY(entry.open(QIODevice::ReadOnly));
    const QByteArray head = entry.readAll().chopped(whole.size() + digest.size());
    entry.close();
    for (const auto &[where, made] : crafted) {
        QVERIFY2(made != whole, qPrintable(where));
        QVERIFY2(!LanguageIndex::deserialized(made), qPrintable(where));
        QVERIFY(entry.open(QIODevice::WriteOnly | QIODevice::Truncate));
        entry.write(head + cache::digestOf(made) + made);
        entry.close();
        TXMLLan::ReadAhead(path);
        const TXMLLan lan(path);
        QVERIFY2(kovatest::allLookups(lan, names) == fromDocument, qPrintable(where));
        const std::optional<LanguageIndex> rewritten = cache::find(path, digest);
        QVERIFY2(rewritten && *rewritten == *read, qPrintable(where));
    }
}

} // namespace

// The language index read from the bytes in one pass must equal the one walked from the
// document, in every look-up, or leave the file to the document.
class TstLanguageIndex : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void sameAsDocument_data();
    void sameAsDocument();
    void keptEntryServesTheSameBytesOnly();
    void digestTellsAChangedFile_data();
    void digestTellsAChangedFile();
    void keptBytesWithHugeCountsRefused();
    void keptBytesCutShortRefused();
    void keptPositionsOutOfRangeRefused_data();
    void keptPositionsOutOfRangeRefused();
    void keptPositionsInRangeButWrongRefused_data();
    void keptPositionsInRangeButWrongRefused();
    void specialCacheEntryIsRebuilt_data();
    void specialCacheEntryIsRebuilt();
    void changedFileReadAnew_data();
    void changedFileReadAnew();

private:
    QTemporaryDir m_dir;
};

void TstLanguageIndex::sameAsDocument_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("readInOnePass");

    for (const QString &language : {QStringLiteral("English"), QStringLiteral("Japanese")}) {
        const QByteArray bytes = shippedFile(language);
        QVERIFY2(!bytes.isEmpty(), qPrintable(language));
        QTest::newRow(qPrintable(QStringLiteral("shipped ") + language)) << bytes << true;
    }
    auto row = [](const char *name, const char *body, bool declared = true,
                  bool onePass = true) {
        QTest::newRow(name) << (QByteArray(declared ? kDeclaration : "") + body) << onePass;
    };
    row("forms: font, duplicates, missing and empty values",
        "<R><F><Font FontName=\"A\" CharSet=\"\"><X value=\"in font\"/></Font>"
        "<Frm><I ItemName=\"a\" ParaId=\"1\" value=\"1\"/><I ItemName=\"a\" value=\"2\"/>"
        "<I ParaId=\"1\"/><J ItemName=\"\" value=\"\"/><I/></Frm><Frm/></F></R>");
    row("forms: line blocks",
        "<R><F><Font/><Frm><T1>\n  <L>one</L>\n  <L>two</L>\n</T1><T2/>"
        "<T3><L>kept</L><L>x<B>nested</B>y</L><L>never</L></T3>"
        "<T4>text<!-- c -->more<?pi x?><![CDATA[ <cdata> ]]><L/></T4>"
        "<T5>   </T5><T6><L><!-- only a comment --></L></T6></Frm></F></R>");
    row("messages: lines, comments, CDATA, entities, nesting",
        "<R><F/><M><A>Information</A><B>\n<L>a</L>\n<L>b</L></B><C/><D>first<L>second</L></D>"
        "<E>  inner  blanks </E><G>a&amp;b&#13;c&lt;</G><H><L><B>x</B></L><L>y</L></H>"
        "<I>a<!-- n -->b</I><J><![CDATA[x]]>y</J><A>dup</A><K>&#160;</K><N><L>&#160;</L>&#160;</N>"
        "</M></R>");
    row("groups: descendants' text, empty elements",
        "<R><F/><M/><G><U><N1>mm</N1><N2/><N3>a<b>c<d>e</d></b><![CDATA[f]]></N3>"
        "<N1>dup</N1></U><V/></G></R>");
    row("a fourth section and text between sections are ignored",
        "<R>text<F><Font FontName=\"x\"/></F><!-- c --><M><A>a</A></M><?pi?><G/><Z><A>z</A></Z>"
        "</R>");
    row("fewer than three sections", "<R><F><Font/></F></R>");
    row("root without sections", "<R/>");
    row("no declaration: node 1 is no element", "<R><F/><M/><G/></R><!-- after -->", false);
    row("no declaration and nothing after the root", "<R><F/><M/><G/></R>", false);
    row("a comment before the root", "<!-- c --><R><F/><M/><G/></R>");
    row("a processing instruction before the root", "<?style x?><R><F/><M/><G/></R>");
    row("prefixed names", "<a:R xmlns:a=\"u\"><a:F><a:Font/><a:Frm><a:I value=\"v\"/></a:Frm>"
                          "</a:F></a:R>");
    row("a section of white space only is left to the document",
        "<R><F/><M><A><![CDATA[  ]]></A></M><G/></R>", true, false);
    row("a document type is left to the document",
        "<!DOCTYPE R [<!ENTITY e \"entity\">]><R><F/><M><A>&e;</A></M><G/></R>", true, false);
    row("a broken file is left to the document", "<R><F></M></R>", true, false);
    row("an empty file is left to the document", "", false, false);
}

void TstLanguageIndex::sameAsDocument()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, readInOnePass);

    const std::optional<LanguageIndex> read = LanguageIndex::read(bytes);
    QCOMPARE(read.has_value(), readInOnePass);
    QDomDocument doc;
    if (!doc.setContent(bytes, false)) {
        QVERIFY(!read);
        return;
    }
    if (!read)
        return;
    const LanguageIndex walked(doc);
    compareIndexes(*read, walked, tagNames(doc));
    // What is kept between runs reads back as the same index.
    const std::optional<LanguageIndex> back = LanguageIndex::deserialized(read->serialized());
    QVERIFY(back);
    compareIndexes(*back, walked, tagNames(doc));
}

void TstLanguageIndex::digestTellsAChangedFile_data()
{
    // The digest reads the bytes eight at a time: changes inside a word, in the bytes after
    // the last whole word, across words and in the length must all tell.
    QTest::addColumn<QByteArray>("edited");
    const QByteArray text = shippedFile(QStringLiteral("English"));
    QByteArray inWord = text;
    inWord[text.size() / 2] = inWord.at(text.size() / 2) ^ 0x20;
    QByteArray inTail = text + "abc";
    inTail[inTail.size() - 2] = 'X';
    QByteArray swapped = text;
    std::swap_ranges(swapped.begin(), swapped.begin() + 8, swapped.begin() + 8);
    QByteArray twoWords = text;
    twoWords[100] = twoWords.at(100) + 1;
    twoWords[108] = twoWords.at(108) - 1;
    QTest::newRow("one letter in the middle") << inWord;
    QTest::newRow("one letter after the last whole word") << inTail;
    QTest::newRow("two words swapped") << swapped;
    QTest::newRow("two words changed") << twoWords;
    QTest::newRow("a zero byte added") << text + '\0';
    QTest::newRow("last byte gone") << text.chopped(1);
    QTest::newRow("empty") << QByteArray();
}

void TstLanguageIndex::digestTellsAChangedFile()
{
    QFETCH(QByteArray, edited);
    const QByteArray text = shippedFile(QStringLiteral("English"));
    QVERIFY(text.size() > 200);
    QCOMPARE(core::languagecache::digestOf(text), core::languagecache::digestOf(QByteArray(text)));
    QVERIFY(core::languagecache::digestOf(edited) != core::languagecache::digestOf(text));
}

void TstLanguageIndex::keptEntryServesTheSameBytesOnly()
{
    namespace cache = core::languagecache;
    const QString path = m_dir.filePath(QStringLiteral("English.xml"));
    const QByteArray bytes = shippedFile(QStringLiteral("English"));
    const QByteArray digest = cache::digestOf(bytes);
    const std::optional<LanguageIndex> index = LanguageIndex::read(bytes);
    QVERIFY(index);
    cache::store(path, digest, *index);
    const std::optional<LanguageIndex> kept = cache::find(path, digest);
    QVERIFY(kept);
    QDomDocument doc;
    QVERIFY(doc.setContent(bytes, false));
    compareIndexes(*kept, *index, tagNames(doc));

    QVERIFY(!cache::find(path, cache::digestOf(bytes + ' ')));
    QVERIFY(!cache::find(m_dir.filePath(QStringLiteral("Japanese.xml")), digest));
    // A damaged entry is no index, wherever the damage is.
    QFile entry(cache::entryPath(path));
    QVERIFY(entry.open(QIODevice::ReadOnly));
    const QByteArray whole = entry.readAll();
    entry.close();
    for (const qsizetype at : {qsizetype(3), whole.size() / 2, whole.size() - 1}) {
        QByteArray damaged = whole;
        damaged[at] = char(damaged[at] ^ 0x20);
        QVERIFY(entry.open(QIODevice::WriteOnly | QIODevice::Truncate));
        entry.write(damaged);
        entry.close();
        QVERIFY2(!cache::find(path, digest), qPrintable(QString::number(at)));
    }
    QVERIFY(entry.open(QIODevice::WriteOnly | QIODevice::Truncate));
    entry.write(whole.left(whole.size() - 9));
    entry.close();
    QVERIFY(!cache::find(path, digest));
}

// A kept entry whose digest matches but whose counts were made by hand: each count, wherever
// it stands, is one the bytes left could not hold. Reading it must refuse it, not ask for room
// for billions of texts.
void TstLanguageIndex::keptBytesWithHugeCountsRefused()
{
    const QByteArray bytes =
        "<?xml version=\"1.0\"?><Language><Forms><Font FontName=\"A\"/>"
        "<Frm><a ItemName=\"x\" value=\"1\"><L>one</L></a></Frm></Forms>"
        "<Messages><M><L>m</L></M></Messages><Groups><G><u>t</u></G></Groups></Language>";
    const std::optional<LanguageIndex> read = LanguageIndex::read(bytes);
    QVERIFY(read);
    const QByteArray whole = read->serialized();
    QVERIFY(LanguageIndex::deserialized(whole));
    // Over a text's characters the same bytes are just other characters; over a count they
    // must be refused (a failure here is an abort for want of memory).
    int refused = 0;
    for (qsizetype at = 0; at + 4 <= whole.size(); ++at) {
        QByteArray made = whole;
        for (int i = 0; i < 4; ++i)
            made[at + i] = char(i == 3 ? 0x7f : 0xf0);
        if (!LanguageIndex::deserialized(made))
            ++refused;
    }
    QVERIFY(refused > 10);
}

// Kept bytes cut anywhere, or with bytes after the index, are no index: the reader reads the
// bytes in place and must stop at their end, inside a text or a count alike.
void TstLanguageIndex::keptBytesCutShortRefused()
{
    const QByteArray bytes =
        "<?xml version=\"1.0\"?><Language><Forms><Font FontName=\"A\" CharSet=\"\"/>"
        "<Frm><a ItemName=\"x\" value=\"1\"><L>one</L></a><b ItemName=\"y\"/></Frm></Forms>"
        "<Messages><M><L>m</L></M></Messages><Groups><G><u>t</u></G></Groups></Language>";
    const std::optional<LanguageIndex> read = LanguageIndex::read(bytes);
    QVERIFY(read);
    const QByteArray whole = read->serialized();
    QVERIFY(LanguageIndex::deserialized(whole));
    for (qsizetype size = 0; size < whole.size(); ++size)
        QVERIFY2(!LanguageIndex::deserialized(whole.left(size)), qPrintable(QString::number(size)));
    QVERIFY(!LanguageIndex::deserialized(whole + '\0'));
}

void TstLanguageIndex::keptPositionsOutOfRangeRefused_data()
{
    QTest::addColumn<qint64>("pastEnd"); // added to the count of the list pointed into
    QTest::addColumn<qint64>("fixed");   // else this value, when pastEnd is 0
    QTest::newRow("one before the first") << qint64(0) << qint64(-1);
    QTest::newRow("lowest number") << qint64(0) << qint64(INT_MIN);
    QTest::newRow("just past the end") << qint64(1) << qint64(0);
    QTest::newRow("far past the end") << qint64(100001) << qint64(0);
    QTest::newRow("highest number") << qint64(0) << qint64(INT_MAX);
}

// A kept entry whose digests match but whose positions were raised, lowered or made negative
// by hand: each such position is refused when read back, and a start that finds the entry
// reads the file instead, looks up what the document gives and writes the entry anew.
void TstLanguageIndex::keptPositionsOutOfRangeRefused()
{
    QFETCH(qint64, pastEnd);
    QFETCH(qint64, fixed);
    namespace layout = kovatest::languageindexlayout;
    const QByteArray bytes =
        "<?xml version=\"1.0\"?><Language><Forms><Font FontName=\"A\" CharSet=\"1\"/>"
        "<Frm><a ItemName=\"x\" ParaId=\"7\" value=\"1\"><L>one</L></a>"
        "<b ItemName=\"y\" value=\"2\"/></Frm></Forms><Messages><M><L>m</L></M><N>n</N>"
        "</Messages><Groups><G><u>t</u><v>w</v></G></Groups></Language>";
    const std::optional<LanguageIndex> read = LanguageIndex::read(bytes);
    QVERIFY(read);
    const QByteArray whole = read->serialized();
    const std::optional<QList<layout::Position>> positions = layout::positionsOf(whole);
    QVERIFY(positions);
    QCOMPARE(positions->size(), 12);

    QDomDocument doc;
    QVERIFY(doc.setContent(bytes, false));
    QList<std::pair<QString, QByteArray>> crafted;
    for (const layout::Position &position : *positions) {
        const qint32 value = pastEnd != 0 ? qint32(position.limit + pastEnd - 1) : qint32(fixed);
        crafted.append({QStringLiteral("at %1 (of %2): %3")
                            .arg(position.offset).arg(position.limit).arg(value),
                        layout::withPosition(whole, position.offset, value)});
    }
    expectCraftedEntriesRefused(m_dir.filePath(QStringLiteral("Crafted.xml")), bytes,
                                tagNames(doc) + QStringList{"x", "y", "7", QString()}, crafted);
}

enum class Wrong { SwappedInPairs, AllZero, EachMovedOn };

void TstLanguageIndex::keptPositionsInRangeButWrongRefused_data()
{
    QTest::addColumn<Wrong>("wrong");
    QTest::newRow("swapped in pairs") << Wrong::SwappedInPairs;
    QTest::newRow("all zero") << Wrong::AllZero;
    QTest::newRow("each moved to the next element") << Wrong::EachMovedOn;
}

// Positions that stay inside their lists but point at another name's element, with both
// digests made to match: read back as they are, they gave another message's text and empty
// group texts at every start. Each such entry is refused, the start gives the document's
// texts, and the entry is written anew.
void TstLanguageIndex::keptPositionsInRangeButWrongRefused()
{
    QFETCH(Wrong, wrong);
    namespace layout = kovatest::languageindexlayout;
    const QByteArray bytes = shippedFile(QStringLiteral("English"));
    const std::optional<LanguageIndex> read = LanguageIndex::read(bytes);
    QVERIFY(read);
    const QByteArray whole = read->serialized();
    const std::optional<QList<layout::Position>> positions = layout::positionsOf(whole);
    QVERIFY(positions && positions->size() > 100);

    QList<std::pair<QString, QByteArray>> crafted;
    switch (wrong) {
    case Wrong::SwappedInPairs: {
        QByteArray made = whole;
        for (qsizetype i = 0; i + 1 < positions->size(); i += 2) {
            const layout::Position &a = positions->at(i);
            const layout::Position &b = positions->at(i + 1);
            const qint32 va = layout::positionAt(whole, a.offset);
            const qint32 vb = layout::positionAt(whole, b.offset);
            if (a.limit == b.limit && va != vb) {
                made = layout::withPosition(made, a.offset, vb);
                made = layout::withPosition(made, b.offset, va);
            }
        }
        crafted.append({QStringLiteral("swapped in pairs"), made});
        break;
    }
    case Wrong::AllZero: {
        QByteArray made = whole;
        for (const layout::Position &p : *positions)
            made = layout::withPosition(made, p.offset, 0);
        crafted.append({QStringLiteral("all zero"), made});
        break;
    }
    case Wrong::EachMovedOn:
        // One position at a time, every 37th, so the run stays short: each alone is refused.
        for (qsizetype i = 0; i < positions->size(); i += 37) {
            const layout::Position &p = positions->at(i);
            if (p.limit > 1) {
                const qint32 next = (layout::positionAt(whole, p.offset) + 1) % p.limit;
                crafted.append({QStringLiteral("at %1 moved to %2").arg(p.offset).arg(next),
                                layout::withPosition(whole, p.offset, next)});
            }
        }
        break;
    }
    QVERIFY(!crafted.isEmpty());
    QDomDocument doc;
    QVERIFY(doc.setContent(bytes, false));
    expectCraftedEntriesRefused(m_dir.filePath(QStringLiteral("English.xml")), bytes,
                                tagNames(doc), crafted);
}

void TstLanguageIndex::specialCacheEntryIsRebuilt_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("link to /dev/zero") << "/dev/zero";
    QTest::newRow("link to /dev/urandom") << "/dev/urandom";
    QTest::newRow("folder") << "folder";
}

// A cache entry that is no regular file is a miss, read nothing of (a FIFO with no writer,
// an endless device), and the start puts a regular entry in its place.
void TstLanguageIndex::specialCacheEntryIsRebuilt()
{
    QFETCH(QString, kind);
    namespace cache = core::languagecache;
    const QString path = m_dir.filePath(QStringLiteral("Special.xml"));
    const QByteArray bytes = QByteArray(kDeclaration)
                             + "<R><F><Font/><Frm><I ItemName=\"a\" value=\"First\"/></Frm></F></R>";
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
    file.close();
    const QString entry = cache::entryPath(path);
    QVERIFY(QDir().mkpath(QFileInfo(entry).absolutePath()));
    QFile::remove(entry);
    if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(entry).constData(), 0600), 0);
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(entry));
    else
        QVERIFY(QFile::link(kind, entry));
    const auto cleanUp = qScopeGuard([&] {
        QFile::remove(entry);
        QDir().rmdir(entry);
    });

    QVERIFY(!cache::find(path, cache::digestOf(bytes)));
    TXMLLan::ReadAhead(path);
    const TXMLLan lan(path);
    QCOMPARE(lan.GetItemValue(QStringLiteral("Frm"), QStringLiteral("a")), QStringLiteral("First"));
    if (kind != QLatin1String("folder")) {
        QVERIFY(QFileInfo(entry).isFile() && !QFileInfo(entry).isSymLink());
        QVERIFY(cache::find(path, cache::digestOf(bytes)));
    }
}

void TstLanguageIndex::changedFileReadAnew_data()
{
    QTest::addColumn<QByteArray>("second");
    // The same size and the same time stamp as far as a file system may tell: only the bytes
    // differ.
    QTest::newRow("another value") << QByteArray("Ofter");
    QTest::newRow("a broken file") << QByteArray("<</a>");
}

void TstLanguageIndex::changedFileReadAnew()
{
    // The start reads ahead, and the read ahead takes the kept copy.
    QFETCH(QByteArray, second);
    const QString path = m_dir.filePath(QStringLiteral("Changing.xml"));
    const QByteArray text = QByteArray(kDeclaration)
                            + "<R><F><Font/><Frm><I ItemName=\"a\" value=\"First\"/></Frm></F></R>";
    auto write = [&](const QByteArray &bytes) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), bytes.size());
    };
    auto valueAtStart = [&] {
        TXMLLan::ReadAhead(path);
        const TXMLLan lan(path);
        return std::make_pair(lan.IndexOfForm(QStringLiteral("Frm")) >= 0,
                              lan.GetItemValue(QStringLiteral("Frm"), QStringLiteral("a")));
    };
    write(text);
    for (int start = 0; start < 2; ++start)
        QCOMPARE(valueAtStart(), std::make_pair(true, QStringLiteral("First")));
    QVERIFY(core::languagecache::find(path, core::languagecache::digestOf(text)));
    QByteArray changed = text;
    changed.replace(text.indexOf("First"), 5, second);
    write(changed);
    const bool broken = second.contains('<');
    QCOMPARE(valueAtStart(),
             std::make_pair(!broken, broken ? QString() : QString::fromLatin1(second)));
}

KOVA_REGISTER_TEST(TstLanguageIndex);
#include "tst_LanguageIndex.moc"
