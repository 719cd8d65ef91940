/*
 * Bounds how deep an XML file nests by scanning its raw bytes, without a parser. markupInBytes has
 * to hold first, because deepestNesting searches for single ASCII bytes that mean markup only in
 * such a file. Neither keeps state, and a false or -1 leaves the answer to a real reader.
 */
#include "NestingDepth.h"

#include <cstring>

namespace core {

bool markupInBytes(QByteArrayView text)
{
    if (text.contains('\0'))
        return false;
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3);
    if (!text.startsWith("<?xml"))
        return true;
    const qsizetype close = text.indexOf("?>");
    if (close < 0)
        return false;
    const QByteArrayView declaration = text.first(close);
    qsizetype at = declaration.indexOf("encoding");
    // Without a named encoding, XML defaults to UTF-8.
    if (at < 0)
        return true;
    at = declaration.indexOf('=', at);
    if (at < 0)
        return false;
    const QByteArrayView rest = declaration.sliced(at + 1).trimmed();
    if (rest.isEmpty() || (rest.front() != '"' && rest.front() != '\''))
        return false;
    const qsizetype end = rest.indexOf(rest.front(), 1);
    if (end < 0)
        return false;
    const QByteArrayView name = rest.sliced(1, end - 1);
    return name.compare("UTF-8", Qt::CaseInsensitive) == 0
           || name.compare("UTF8", Qt::CaseInsensitive) == 0;
}

int deepestNesting(QByteArrayView text)
{
    const char *p = text.data();
    const char *const end = p + text.size();
    const auto skipPast = [&](const char *p, QByteArrayView terminator) -> const char * {
        const qsizetype at = QByteArrayView(p, end - p).indexOf(terminator);
        return at < 0 ? end : p + at + terminator.size();
    };
    int depth = 0;
    int deepest = 0;
    while (p < end) {
        p = static_cast<const char *>(std::memchr(p, '<', size_t(end - p)));
        if (!p || ++p == end)
            break;
        const QByteArrayView at(p, end - p);
        if (*p == '/') {
            // Clamped so that a stray end tag cannot make later levels count too low.
            depth = qMax(0, depth - 1);
            p = skipPast(p, ">");
        } else if (*p == '?') {
            p = skipPast(p, "?>");
        } else if (at.startsWith("!--")) {
            // The search starts after the opening dashes, or "<!-->" would close itself.
            p = skipPast(p + 3, "-->");
        } else if (at.startsWith("![CDATA[")) {
            p = skipPast(p + 8, "]]>");
        } else if (*p == '!') {
            return -1;
        } else {
            // Counted before a closing slash is seen, so <a><b/></a> gives 2 and depth then falls
            // back to 1.
            deepest = qMax(deepest, ++depth);
            char last = 0;
            while (p < end && *p != '>') {
                // A '>' inside quotes does not end the tag.
                if (*p == '"' || *p == '\'') {
                    const char *close = static_cast<const char *>(
                        std::memchr(p + 1, *p, size_t(end - p - 1)));
                    if (!close)
                        return deepest;
                    p = close;
                }
                // After a quoted value this holds the quote, so <a b="/"> still opens a level.
                last = *p++;
            }
            if (last == '/')
                --depth;
        }
    }
    return deepest;
}

} // namespace core
