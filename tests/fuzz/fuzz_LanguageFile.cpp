// The language-file loader and its look-ups on any file: nothing crashes, hangs or
// recurses without bound, and the depth counted from the bytes is never below the depth the
// reader reaches (a file the bytes vouch for is read without counting again). A file read in
// one pass gives the texts its document gives, and so does the copy kept between runs; any
// bytes offered as a kept copy are read without harm. A kept copy made by hand, its digests
// right but one position outside what it names, is refused: a program that finds it looks up
// what the document gives, and the copy is written anew.
#include "FuzzSupport.h"
#include "LanguageIndex.h"
#include "LanguageIndexCache.h"
#include "NestingDepth.h"
#include "TXMLLan.h"

#include "../common/LanguageIndexLayout.h"
#include "../common/LanguageLookups.h"

#include <QDomDocument>
#include <QFile>

#include <QStringList>
#include <QXmlStreamReader>

#include <climits>
#include <cstdlib>
#include <iterator>

namespace {

// The deepest nesting the reader reaches before the end or its first error.
int readerDepth(const QByteArray &bytes)
{
    QXmlStreamReader reader(bytes);
    int depth = 0;
    int deepest = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement)
            deepest = std::max(deepest, ++depth);
        else if (token == QXmlStreamReader::EndElement)
            --depth;
    }
    return deepest;
}

void checkOnePassRead(const QByteArray &bytes)
{
    const std::optional<core::LanguageIndex> read = core::LanguageIndex::read(bytes);
    if (read) {
        // The one pass stops far above the depth where the document's reader recurses.
        QDomDocument doc;
        if (!doc.setContent(bytes, false))
            std::abort(); // the one pass took a file the document refuses
        if (!(core::LanguageIndex(doc) == *read))
            std::abort();
        const std::optional<core::LanguageIndex> back =
            core::LanguageIndex::deserialized(read->serialized());
        if (!back || !(*back == *read))
            std::abort();
    }
    core::LanguageIndex::deserialized(bytes);
}

// The look-up names of a document: its tag names (the first few) and some of no element.
QStringList lookupNames(const QByteArray &bytes)
{
    QStringList names = {QStringLiteral("FrmMainShell"), QStringLiteral("MSG001"), QString()};
    QDomDocument doc;
    if (!doc.setContent(bytes, false))
        return names;
    const QDomNodeList all = doc.elementsByTagName(QStringLiteral("*"));
    for (int i = 0; i < all.size() && names.size() < 16; ++i) {
        const QString tag = all.at(i).toElement().tagName();
        if (!names.contains(tag))
            names << tag;
    }
    return names;
}

// One position of the file's index, picked by the input, set outside its list or at another
// element of it (or all of them at the first); the entry is stored with both digests right,
// as someone with the file and this program could make it.
void checkCraftedEntry(const QString &path, const QByteArray &bytes, const TXMLLan &fromFile)
{
    namespace cache = core::languagecache;
    namespace layout = kovatest::languageindexlayout;
    const std::optional<core::LanguageIndex> read = core::LanguageIndex::read(bytes);
    if (!read)
        return;
    const QByteArray whole = read->serialized();
    const std::optional<QList<layout::Position>> positions = layout::positionsOf(whole);
    if (!positions)
        kovafuzz::fail("an index as written is not walked");
    if (positions->isEmpty())
        return;
    const size_t pick = qHash(bytes, 0);
    const layout::Position &position = positions->at(qsizetype(pick % positions->size()));
    const qint32 now = layout::positionAt(whole, position.offset);
    // Outside the list, or inside it at another element (which gave another name's text), or
    // every position of the entry at the first element.
    const qint32 values[] = {-1, INT_MIN, position.limit, position.limit + 100000, INT_MAX,
                             0, position.limit > 0 ? (now + 1) % position.limit : 0};
    const size_t choice = (pick / positions->size()) % (std::size(values) + 1);
    QByteArray made = whole;
    if (choice == std::size(values)) {
        for (const layout::Position &p : *positions)
            made = layout::withPosition(made, p.offset, 0);
    } else {
        made = layout::withPosition(whole, position.offset, values[choice]);
    }
    if (made == whole)
        return;
    if (core::LanguageIndex::deserialized(made))
        kovafuzz::fail("a position that is not its name's is read back");

    const QByteArray digest = cache::digestOf(bytes);
    cache::store(path, digest, *read);
    QFile entry(cache::entryPath(path));
    if (!entry.open(QIODevice::ReadOnly))
        kovafuzz::fail("no cache entry was written");
    const QByteArray head = entry.readAll().chopped(whole.size() + digest.size());
    entry.close();
    if (!entry.open(QIODevice::WriteOnly | QIODevice::Truncate))
        kovafuzz::fail("the cache entry cannot be written");
    entry.write(head + cache::digestOf(made) + made);
    entry.close();

    TXMLLan::ReadAhead(path);
    const TXMLLan started(path);
    const QStringList names = lookupNames(bytes);
    if (kovatest::allLookups(started, names) != kovatest::allLookups(fromFile, names))
        kovafuzz::fail("a crafted cache entry changed a look-up");
    const std::optional<core::LanguageIndex> rewritten = cache::find(path, digest);
    if (!rewritten || !(*rewritten == *read))
        kovafuzz::fail("a crafted cache entry was not written anew");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool quiet = [] {
        qSetMessagePattern(QStringLiteral("%{if-critical}%{message}%{endif}"));
        // The kept copies of the language files go to the run's own folder.
        qputenv("XDG_CACHE_HOME", QFile::encodeName(kovafuzz::scratchFolder()));
        return true;
    }();
    Q_UNUSED(quiet);
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    if (core::markupInBytes(bytes)) {
        const int counted = core::deepestNesting(bytes);
        if (counted >= 0 && counted < readerDepth(bytes))
            std::abort();
    }
    checkOnePassRead(bytes);
    const QString path = kovafuzz::writeInput(QStringLiteral("English.xml"), data, size);
    const TXMLLan lan(path);
    if (!lan.active())
        return 0;
    const QStringList names = {QStringLiteral("FrmMainShell"), QStringLiteral("Font"),
                               QStringLiteral("MSG001"), QStringLiteral("Item"),
                               QStringLiteral("L"), QString()};
    for (const QString &a : names) {
        for (const QString &b : names) {
            lan.GetItemValue(a, b);
            lan.GetParaValue(a, b);
            lan.FindItem(a, b);
            lan.GetGroupValue(a, b, QStringLiteral("Unit"));
            QStringList lines;
            lan.GetItemLines(a, b, lines, QStringLiteral("L"));
        }
        lan.GetMessage(a);
        for (int section = -1; section <= 3; ++section)
            lan.IndexOfNode(a, section);
        const int form = lan.IndexOfForm(a);
        for (int f : {form, 0, 1, 2, 1000}) {
            lan.IndexOfItemName(f, a);
            lan.IndexOfParaId(f, QStringLiteral("0"));
            lan.itemValueAt(f, 0);
        }
    }
    lan.fontName();
    lan.charSet();
    checkCraftedEntry(path, bytes, lan);
    return 0;
}
