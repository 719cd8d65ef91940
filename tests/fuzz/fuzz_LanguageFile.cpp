// The language-file loader and its look-ups on any file: nothing crashes, hangs or
// recurses without bound, and the depth counted from the bytes is never below the depth the
// reader reaches (a file the bytes vouch for is read without counting again). A file read in
// one pass gives the texts its document gives, and so does the copy kept between runs; any
// bytes offered as a kept copy are read without harm.
#include "FuzzSupport.h"
#include "LanguageIndex.h"
#include "NestingDepth.h"
#include "TXMLLan.h"

#include <QDomDocument>

#include <QStringList>
#include <QXmlStreamReader>

#include <cstdlib>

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool quiet = [] {
        qSetMessagePattern(QStringLiteral("%{if-critical}%{message}%{endif}"));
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
    return 0;
}
