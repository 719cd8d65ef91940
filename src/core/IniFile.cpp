/*
 * Reads and writes INI settings by section and key on top of the line functions of core::ini. An
 * object made for a file loads it again on each read, while one made from text keeps its bytes
 * and, when decoding succeeds, one decoding that single-value lookups scan. Writes load the lines,
 * change those concerned and save the whole text at once; an object holding text refuses before
 * any of that. The typed reads go through readString and the typed writes through writeValues, so
 * the rules for defaults and refusals sit there.
 */
#include "IniFile.h"

#include "IniLines.h"
#include "IniText.h"
#include "RegularFile.h"

#include <QHash>
#include <QSet>

#include <limits>

namespace core {

IniFile::IniFile(const QString &fileName)
    : m_fileName(fileName)
{
}

IniFile IniFile::fromText(const QByteArray &content)
{
    IniFile ini{QString()};
    ini.m_content = content;
    // The text never changes: every read scans this one decoding.
    auto decoded = std::make_shared<DecodedIniText>();
    // If decoding fails, m_decoded stays null and each lookup goes back to loading from m_content.
    if (ini::loadDecoded(QString(), content, *decoded))
        ini.m_decoded = std::move(decoded);
    return ini;
}

IniFile IniFile::snapshot() const
{
    // Bytes that cannot be read become empty content rather than none, so the snapshot still
    // counts as held in memory and never turns to a file.
    return fromText(ini::readBytes(m_fileName, m_content).value_or(QByteArray()));
}

bool IniFile::refuseWriteInMemory() const
{
    // Asks whether content is set, not whether it is empty: a text of no bytes is refused as well.
    if (!m_content)
        return false;
    qWarning("IniFile: an INI text held in memory is not written");
    return true;
}

QString IniFile::readString(const QString &section, const QString &key,
                            const QString &defaultValue) const
{
    // The default stands in only for a missing key or a failed load; a key with nothing after "="
    // gives an empty string.
    if (m_decoded)
        return ini::findValue(*m_decoded, section, key).value_or(defaultValue);
    DecodedIniText text;
    if (!ini::loadDecoded(m_fileName, m_content, text))
        return defaultValue;
    return ini::findValue(text, section, key).value_or(defaultValue);
}

int IniFile::readInteger(const QString &section, const QString &key, int defaultValue) const
{
    // A missing key arrives as empty text, which parseInteger rejects, so missing and malformed
    // values take the same way to the default.
    int value = 0;
    if (!parseInteger(readString(section, key, QString()), &value))
        return defaultValue;
    return value;
}

bool IniFile::readBool(const QString &section, const QString &key, bool defaultValue) const
{
    // The default travels as 1 or 0. A stored 2 or -1 is true, while a stored word such as "yes"
    // is no integer and gives the default.
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

bool IniFile::sectionExists(const QString &section) const
{
    ini::IniText text;
    return ini::loadText(m_fileName, m_content, text)
           && ini::findSectionLine(text, section) >= 0;
}

bool IniFile::valueExists(const QString &section, const QString &key) const
{
    if (m_decoded)
        return ini::findValue(*m_decoded, section, key).has_value();
    DecodedIniText text;
    return ini::loadDecoded(m_fileName, m_content, text)
           && ini::findValue(text, section, key).has_value();
}

QStringList IniFile::readSections() const
{
    QStringList names;
    for (const SectionValues &section : readAllSections())
        names << section.first;
    return names;
}

QStringList IniFile::readSection(const QString &section) const
{
    QStringList keys;
    for (const auto &entry : readSectionValues(section))
        keys << entry.first;
    return keys;
}

QList<QPair<QString, QString>> IniFile::readSectionValues(const QString &section) const
{
    // Parsed names are already trimmed, so only the wanted one needs it. Repeated sections come
    // merged, so the first match is the whole section.
    const QString wanted = section.trimmed();
    for (const SectionValues &found : readAllSections()) {
        if (ini::sameName(found.first, wanted))
            return found.second;
    }
    return {};
}

QList<IniFile::SectionValues> IniFile::readAllSections() const
{
    QList<SectionValues> sections;
    ini::IniText text;
    if (!ini::loadText(m_fileName, m_content, text))
        return sections;
    // Lower-case names seen: the first occurrence of a section or key wins, and a section
    // that comes again adds its new keys to the first one.
    QHash<QString, qsizetype> sectionIndex;
    QList<QSet<QString>> keysSeen;
    // Index into both sections and keysSeen, which must grow together. It is -1 until the first
    // header, so keys above any section are left out.
    qsizetype current = -1;
    for (const QString &raw : std::as_const(text.lines)) {
        const ini::IniLine line = ini::parseLine(raw);
        if (line.kind == ini::LineKind::Section) {
            // Folded as QString::compare folds when it ignores case.
            const QString lower = line.name.toString().toCaseFolded();
            const auto it = sectionIndex.constFind(lower);
            // A returning section moves current back to its first entry: [A] x=1, [B] y=2, [a] x=3
            // z=4 gives A with x=1 and z=4, then B with y=2.
            if (it != sectionIndex.constEnd()) {
                current = *it;
            } else {
                current = sections.size();
                sectionIndex.insert(lower, current);
                sections.append(SectionValues(line.name.toString(), {}));
                keysSeen.append(QSet<QString>());
            }
        } else if (current >= 0 && line.kind == ini::LineKind::Key) {
            const QString lower = line.name.toString().toCaseFolded();
            if (!keysSeen[current].contains(lower)) {
                keysSeen[current].insert(lower);
                sections[current].second.append(
                    qMakePair(line.name.toString(), line.value.toString()));
            }
        }
    }
    return sections;
}

bool IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    return writeValues({{section, key, value}});
}

bool IniFile::writeValues(const QList<IniValue> &values)
{
    if (refuseWriteInMemory())
        return false;
    for (const IniValue &v : values) {
        // Section names must pass the key check too, so one containing "=" is refused. A "]" is
        // refused because parseLine ends the name at the first one, and the section would not be
        // found again under its full name.
        if (!ini::validKey(v.key) || !ini::validKey(v.section)
            || v.section.contains(QLatin1Char(']')) || !ini::validValue(v.value)) {
            qWarning("IniFile: refused to write [%s] %s in %s", qPrintable(v.section),
                     qPrintable(v.key), qPrintable(m_fileName));
            return false;
        }
    }
    ini::IniText text;
    // A missing file is created; one that is there but cannot be read (not a regular file,
    // too large) is never replaced by the few values written.
    if (!ini::loadText(m_fileName, m_content, text) && !m_content
        && core::regularFileState(m_fileName, ini::kMaxIniFileBytes)
               != core::RegularFileError::CannotOpen) {
        qWarning("IniFile: %s cannot be read, so it is not written", qPrintable(m_fileName));
        return false;
    }
    // Each value is applied to the text the earlier ones left: two keys of a new section share one
    // header, and of two entries for the same key the last stays.
    for (const IniValue &v : values)
        ini::setValue(text, v);
    if (!ini::saveText(m_fileName, text)) {
        qWarning("IniFile: cannot write %s", qPrintable(m_fileName));
        return false;
    }
    return true;
}

bool IniFile::writeInteger(const QString &section, const QString &key, int value)
{
    return writeString(section, key, QString::number(value));
}

bool IniFile::writeBool(const QString &section, const QString &key, bool value)
{
    return writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool IniFile::deleteKey(const QString &section, const QString &key)
{
    if (refuseWriteInMemory())
        return false;
    ini::IniText text;
    if (!ini::loadText(m_fileName, m_content, text))
        return true;
    // This is the first occurrence, the one that reads return; a later duplicate of the key takes
    // its place once it is gone.
    const int keyLine = ini::findKeyLine(text, section, key);
    if (keyLine < 0)
        return true;
    text.removeAt(keyLine);
    return ini::saveText(m_fileName, text);
}

bool IniFile::eraseSection(const QString &section)
{
    if (refuseWriteInMemory())
        return false;
    ini::IniText text;
    if (!ini::loadText(m_fileName, m_content, text))
        return true;
    const qsizetype before = text.lines.size();
    bool inSection = false;
    // The index moves on only when a line stays, since removeAt brings the next line to the same
    // position. Every header sets inSection anew, so repeats of the section go too, along with
    // their comments and blank lines.
    for (int i = 0; i < text.lines.size();) {
        const ini::IniLine line = ini::parseLine(text.lines.at(i));
        if (line.kind == ini::LineKind::Section)
            inSection = ini::sameName(line.name, section.trimmed());
        if (inSection)
            text.removeAt(i);
        else
            ++i;
    }
    // An equal count means that no header matched, so the file need not be rewritten.
    if (text.lines.size() == before)
        return true;
    return ini::saveText(m_fileName, text);
}

quint64 IniFile::writeCount()
{
    return ini::writeCount();
}

// Takes off the sign first and the base prefix second, so "-$1F" gives -31 but "$-1F" is refused.
// On failure *value is left untouched; a null value only checks the text.
bool IniFile::parseInteger(const QString &text, int *value)
{
    QString t = text.trimmed();
    bool negative = false;
    if (t.startsWith(QLatin1Char('+')) || t.startsWith(QLatin1Char('-'))) {
        negative = t.front() == QLatin1Char('-');
        t.remove(0, 1);
    }
    int base = 10;
    if (t.startsWith(QLatin1Char('$'))) {
        base = 16;
        t.remove(0, 1);
    } else if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        base = 16;
        t.remove(0, 2);
    }
    if (t.isEmpty())
        return false;
    // Checked by hand because toLongLong alone would accept a second sign, as in "--5", or another
    // "0x" after "$". The limit of 128 keeps out digits of other scripts, for which isDigit is
    // also true.
    for (const QChar c : std::as_const(t)) {
        const bool digit = c.isDigit() && c.unicode() < 128;
        const bool hex = base == 16
                         && ((c >= QLatin1Char('a') && c <= QLatin1Char('f'))
                             || (c >= QLatin1Char('A') && c <= QLatin1Char('F')));
        if (!digit && !hex)
            return false;
    }
    bool ok = false;
    const qlonglong magnitude = t.toLongLong(&ok, base);
    if (!ok)
        return false;
    // Worked out in 64 bits because 2147483648 does not fit an int, yet its negative does.
    // Hexadecimal does not wrap: $FFFFFFFF is 4294967295 and so out of range, not -1.
    const qlonglong signedValue = negative ? -magnitude : magnitude;
    if (signedValue < std::numeric_limits<int>::min()
        || signedValue > std::numeric_limits<int>::max())
        return false;
    if (value)
        *value = int(signedValue);
    return true;
}

} // namespace core
