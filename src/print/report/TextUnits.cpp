/*
 * Measures and wraps text in width units instead of QChars. Text is first split into whole
 * characters, so a surrogate pair is neither counted twice nor cut in half, and charUnits then
 * gives the width of each one.
 */
#include "TextUnits.h"

#include <QList>

namespace report {

// U+4E2D counts 2 and U+00E9 counts 1; halfwidth forms from U+FF61 lie just past a wide range and
// count 1.
int charUnits(char32_t c)
{
    if (c > 0xFFFF)
        return 2;
    const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E)
                      || (c >= 0x3041 && c <= 0x33FF) || (c >= 0x3400 && c <= 0x4DBF)
                      || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF)
                      || (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF)
                      || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60)
                      || (c >= 0xFFE0 && c <= 0xFFE6);
    return wide ? 2 : 1;
}

namespace {

// The text as whole characters (a surrogate pair stays one entry).
QList<QString> characters(const QString &text)
{
    QList<QString> chars;
    chars.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A surrogate without its partner becomes an entry of its own and counts 1 unit.
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            chars.append(text.mid(i, 2));
            ++i;
        } else {
            chars.append(QString(text.at(i)));
        }
    }
    return chars;
}

int unitsOf(const QString &character)
{
    return charUnits(character.toUcs4().value(0, 0));
}

} // namespace

int textUnits(const QString &text)
{
    int units = 0;
    for (const QString &c : characters(text))
        units += unitsOf(c);
    return units;
}

QString toCrLf(const QString &text)
{
    QString out = text;
    // Existing pairs are reduced first; otherwise the CR and LF of one break would each become a
    // break.
    out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    out.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return out;
}

// Only CR LF is seen as a break, so other line ends should go through toCrLf first. CR and LF
// count 1 unit each. With maxUnits 3, "ab", a wide character and "c" make 5 units: "ab" is cut at
// 2 because the wide character would reach 4, and the remaining 3 units form the last line.
QString wrapByUnits(const QString &text, int maxUnits)
{
    const QList<QString> chars = characters(text);
    QList<int> units;
    units.reserve(chars.size());
    int remaining = 0;
    for (const QString &c : chars) {
        units.append(unitsOf(c));
        remaining += units.last();
    }

    QString result;
    qsizetype pos = 0;
    while (remaining > maxUnits) {
        // A line break of the text ends this line when its CR starts within the limit.
        qsizetype end = -1;
        int used = 0;
        for (qsizetype i = pos; i < chars.size() && used < maxUnits; ++i) {
            if (chars.at(i) == QLatin1String("\r") && i + 1 < chars.size()
                && chars.at(i + 1) == QLatin1String("\n")) {
                // The line takes its own CR LF along, so none is added.
                end = i + 2;
                break;
            }
            used += units.at(i);
        }
        bool addBreak = false;
        if (end < 0) {
            end = pos;
            used = 0;
            while (end < chars.size() && used + units.at(end) <= maxUnits)
                used += units.at(end++);
            if (end == pos) // a character wider than a whole line still moves on
                ++end;
            addBreak = true;
        }
        for (qsizetype i = pos; i < end; ++i) {
            result += chars.at(i);
            remaining -= units.at(i);
        }
        if (addBreak)
            result += QLatin1String("\r\n");
        pos = end;
    }
    for (qsizetype i = pos; i < chars.size(); ++i)
        result += chars.at(i);
    return result;
}

} // namespace report
