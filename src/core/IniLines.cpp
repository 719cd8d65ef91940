/*
 * Classifies single INI lines and uses that to find and change keys. The searches go from top to
 * bottom and let each header decide whether the lines after it belong to the wanted section, so a
 * repeated section continues the earlier one and the first matching key wins. findValue scans
 * decoded text directly, while setValue needs line numbers and works on the line list of IniText.
 */
#include "IniLines.h"

#include <QStringTokenizer>

namespace core::ini {

namespace {

QStringView unquote(QStringView value)
{
    // A lone quote is both first and last character, so at least two are required; "" gives an
    // empty value.
    if (value.size() >= 2) {
        const QChar first = value.front();
        if ((first == QLatin1Char('"') || first == QLatin1Char('\'')) && value.back() == first)
            return value.mid(1, value.size() - 2);
    }
    return value;
}

// Line after the last non-blank line of the section whose header is at headerLine.
int sectionInsertPoint(const IniText &text, int headerLine)
{
    // Starting from the header puts the first key of an empty section right below it. Blank lines
    // before the next header are not counted, so they still separate the sections after the
    // insertion.
    int last = headerLine;
    for (int i = headerLine + 1; i < text.lines.size(); ++i) {
        if (parseLine(text.lines.at(i)).kind == LineKind::Section)
            break;
        if (!text.lines.at(i).trimmed().isEmpty())
            last = i;
    }
    return last + 1;
}

} // namespace

// The name and value returned are views into raw, so its text must outlive them.
IniLine parseLine(QStringView raw)
{
    IniLine line;
    const QStringView text = raw.trimmed();
    if (text.startsWith(QLatin1Char('['))) {
        qsizetype end = text.indexOf(QLatin1Char(']'));
        // A header without "]" runs to the end of the line: "[Main" has size 5, so mid(1, 4) gives
        // "Main".
        if (end < 0)
            end = text.size();
        line.kind = LineKind::Section;
        line.name = text.mid(1, end - 1).trimmed();
        return line;
    }
    if (text.startsWith(QLatin1Char(';')))
        return line;
    // Only the first "=" splits, so a=b=c has the value b=c. A line without one, or starting with
    // one, is neither key nor section.
    const qsizetype eq = text.indexOf(QLatin1Char('='));
    if (eq <= 0)
        return line;
    line.name = text.left(eq).trimmed();
    if (line.name.isEmpty())
        return line;
    line.kind = LineKind::Key;
    line.value = unquote(text.mid(eq + 1).trimmed());
    return line;
}

bool sameName(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

std::optional<QString> findValue(const DecodedIniText &decoded, const QString &section,
                                 const QString &key)
{
    const QStringView sectionName = QStringView(section).trimmed();
    const QStringView keyName = QStringView(key).trimmed();
    bool inSection = false;
    for (QStringView raw : QStringTokenizer(decoded.text, u'\n')) {
        if (raw.endsWith(u'\r'))
            raw.chop(1);
        // trimmed() does not remove a byte order mark, and one left in front of "[" would keep the
        // header from being recognised.
        if (!decoded.legacy && raw.startsWith(QChar::ByteOrderMark))
            raw = raw.sliced(1);
        const IniLine line = parseLine(raw);
        if (line.kind == LineKind::Section)
            inSection = sameName(line.name, sectionName);
        else if (inSection && line.kind == LineKind::Key && sameName(line.name, keyName))
            return line.value.toString();
    }
    return std::nullopt;
}

int findKeyLine(const IniText &text, const QString &section, const QString &key)
{
    bool inSection = false;
    for (int i = 0; i < text.lines.size(); ++i) {
        const IniLine line = parseLine(text.lines.at(i));
        if (line.kind == LineKind::Section)
            inSection = sameName(line.name, section.trimmed());
        else if (inSection && line.kind == LineKind::Key && sameName(line.name, key.trimmed()))
            return i;
    }
    return -1;
}

int findSectionLine(const IniText &text, const QString &section)
{
    for (int i = 0; i < text.lines.size(); ++i) {
        const IniLine line = parseLine(text.lines.at(i));
        if (line.kind == LineKind::Section && sameName(line.name, section.trimmed()))
            return i;
    }
    return -1;
}

// Refuses names that parseLine would not read back: "[" in front makes a header, ";" a comment,
// and "=" cuts the name short. The trimmed form is tested because setValue writes new names
// trimmed.
bool validKey(const QString &key)
{
    const QString k = key.trimmed();
    return !k.isEmpty() && !k.contains(QLatin1Char('=')) && !k.startsWith(QLatin1Char('['))
           && !k.startsWith(QLatin1Char(';')) && !k.contains(QLatin1Char('\n'))
           && !k.contains(QLatin1Char('\r'));
}

bool validValue(const QString &value)
{
    return !value.contains(QLatin1Char('\n')) && !value.contains(QLatin1Char('\r'));
}

void setValue(IniText &text, const IniValue &v)
{
    const int keyLine = findKeyLine(text, v.section, v.key);
    if (keyLine >= 0) {
        // Keeps the spelling of the key that the file already has, whatever case the caller used.
        text.set(keyLine,
                 parseLine(text.lines.at(keyLine)).name.toString() + QLatin1Char('=') + v.value);
        return;
    }
    const int header = findSectionLine(text, v.section);
    const QString newLine = v.key.trimmed() + QLatin1Char('=') + v.value;
    if (header >= 0) {
        text.insert(sectionInsertPoint(text, header), newLine);
        return;
    }
    // Sets the new section off with a blank line, unless the text is empty or already ends in one.
    if (!text.lines.isEmpty() && !text.lines.last().trimmed().isEmpty())
        text.append(QString());
    text.append(QLatin1Char('[') + v.section.trimmed() + QLatin1Char(']'));
    text.append(newLine);
}

} // namespace core::ini
