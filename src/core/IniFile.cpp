#include "IniFile.h"

#include "FileUtils.h"

#include <QFile>

#include <limits>

namespace core {

namespace {

struct IniText
{
    QStringList lines;
    QString eol = QStringLiteral("\n");
    bool bom = false;
};

enum class LineKind { Other, Section, Key };

struct IniLine
{
    LineKind kind = LineKind::Other;
    QString name;  // section or key name, trimmed
    QString value; // key value, trimmed and unquoted
};

bool loadText(const QString &fileName, IniText &text)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = file.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        text.bom = true;
        bytes.remove(0, 3);
    }
    const QString all = QString::fromUtf8(bytes);
    if (all.contains(QLatin1String("\r\n")))
        text.eol = QStringLiteral("\r\n");
    text.lines = all.split(QLatin1Char('\n'));
    for (QString &line : text.lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    // A final line break leaves one empty item behind; it is added again on save.
    if (!text.lines.isEmpty() && text.lines.last().isEmpty())
        text.lines.removeLast();
    return true;
}

bool saveText(const QString &fileName, const IniText &text)
{
    QString all;
    for (const QString &line : text.lines)
        all += line + text.eol;
    QByteArray bytes = all.toUtf8();
    if (text.bom)
        bytes.prepend("\xEF\xBB\xBF");
    return writeFileSafely(fileName, bytes);
}

QString unquote(const QString &value)
{
    if (value.size() >= 2) {
        const QChar first = value.front();
        if ((first == QLatin1Char('"') || first == QLatin1Char('\'')) && value.back() == first)
            return value.mid(1, value.size() - 2);
    }
    return value;
}

IniLine parseLine(const QString &raw)
{
    IniLine line;
    const QString text = raw.trimmed();
    if (text.startsWith(QLatin1Char('['))) {
        int end = text.indexOf(QLatin1Char(']'));
        if (end < 0)
            end = int(text.size());
        line.kind = LineKind::Section;
        line.name = text.mid(1, end - 1).trimmed();
        return line;
    }
    if (text.startsWith(QLatin1Char(';')))
        return line;
    const int eq = int(text.indexOf(QLatin1Char('=')));
    if (eq <= 0)
        return line;
    line.name = text.left(eq).trimmed();
    if (line.name.isEmpty())
        return line;
    line.kind = LineKind::Key;
    line.value = unquote(text.mid(eq + 1).trimmed());
    return line;
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Index of the line of the first occurrence of key in the sections named section; -1.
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

// Index of the header line of the first section named section; -1.
int findSectionLine(const IniText &text, const QString &section)
{
    for (int i = 0; i < text.lines.size(); ++i) {
        const IniLine line = parseLine(text.lines.at(i));
        if (line.kind == LineKind::Section && sameName(line.name, section.trimmed()))
            return i;
    }
    return -1;
}

// Line after the last non-blank line of the section whose header is at headerLine.
int sectionInsertPoint(const IniText &text, int headerLine)
{
    int last = headerLine;
    for (int i = headerLine + 1; i < text.lines.size(); ++i) {
        if (parseLine(text.lines.at(i)).kind == LineKind::Section)
            break;
        if (!text.lines.at(i).trimmed().isEmpty())
            last = i;
    }
    return last + 1;
}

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

} // namespace

IniFile::IniFile(const QString &fileName)
    : m_fileName(fileName)
{
}

QString IniFile::readString(const QString &section, const QString &key,
                            const QString &defaultValue) const
{
    IniText text;
    if (!loadText(m_fileName, text))
        return defaultValue;
    const int i = findKeyLine(text, section, key);
    return i < 0 ? defaultValue : parseLine(text.lines.at(i)).value;
}

int IniFile::readInteger(const QString &section, const QString &key, int defaultValue) const
{
    int value = 0;
    if (!parseInteger(readString(section, key, QString()), &value))
        return defaultValue;
    return value;
}

bool IniFile::readBool(const QString &section, const QString &key, bool defaultValue) const
{
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

bool IniFile::sectionExists(const QString &section) const
{
    IniText text;
    return loadText(m_fileName, text) && findSectionLine(text, section) >= 0;
}

bool IniFile::valueExists(const QString &section, const QString &key) const
{
    IniText text;
    return loadText(m_fileName, text) && findKeyLine(text, section, key) >= 0;
}

QStringList IniFile::readSections() const
{
    QStringList names;
    IniText text;
    if (!loadText(m_fileName, text))
        return names;
    for (const QString &raw : std::as_const(text.lines)) {
        const IniLine line = parseLine(raw);
        if (line.kind != LineKind::Section)
            continue;
        bool known = false;
        for (const QString &n : std::as_const(names))
            known = known || sameName(n, line.name);
        if (!known)
            names << line.name;
    }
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
    QList<QPair<QString, QString>> entries;
    IniText text;
    if (!loadText(m_fileName, text))
        return entries;
    bool inSection = false;
    for (const QString &raw : std::as_const(text.lines)) {
        const IniLine line = parseLine(raw);
        if (line.kind == LineKind::Section) {
            inSection = sameName(line.name, section.trimmed());
        } else if (inSection && line.kind == LineKind::Key) {
            bool known = false;
            for (const auto &e : std::as_const(entries))
                known = known || sameName(e.first, line.name);
            if (!known)
                entries.append({line.name, line.value});
        }
    }
    return entries;
}

bool IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    if (!validKey(key) || !validKey(section) || section.contains(QLatin1Char(']'))
        || !validValue(value)) {
        qWarning("IniFile: refused to write [%s] %s in %s", qPrintable(section),
                 qPrintable(key), qPrintable(m_fileName));
        return false;
    }
    IniText text;
    loadText(m_fileName, text); // a missing file is created
    const int keyLine = findKeyLine(text, section, key);
    if (keyLine >= 0) {
        text.lines[keyLine] = parseLine(text.lines.at(keyLine)).name + QLatin1Char('=') + value;
    } else {
        const int header = findSectionLine(text, section);
        const QString newLine = key.trimmed() + QLatin1Char('=') + value;
        if (header >= 0) {
            text.lines.insert(sectionInsertPoint(text, header), newLine);
        } else {
            if (!text.lines.isEmpty() && !text.lines.last().trimmed().isEmpty())
                text.lines << QString();
            text.lines << QLatin1Char('[') + section.trimmed() + QLatin1Char(']') << newLine;
        }
    }
    if (!saveText(m_fileName, text)) {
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
    IniText text;
    if (!loadText(m_fileName, text))
        return true;
    const int keyLine = findKeyLine(text, section, key);
    if (keyLine < 0)
        return true;
    text.lines.removeAt(keyLine);
    return saveText(m_fileName, text);
}

bool IniFile::eraseSection(const QString &section)
{
    IniText text;
    if (!loadText(m_fileName, text))
        return true;
    QStringList kept;
    bool inSection = false;
    for (const QString &raw : std::as_const(text.lines)) {
        const IniLine line = parseLine(raw);
        if (line.kind == LineKind::Section)
            inSection = sameName(line.name, section.trimmed());
        if (!inSection)
            kept << raw;
    }
    if (kept.size() == text.lines.size())
        return true;
    text.lines = kept;
    return saveText(m_fileName, text);
}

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
    const qlonglong signedValue = negative ? -magnitude : magnitude;
    if (signedValue < std::numeric_limits<int>::min()
        || signedValue > std::numeric_limits<int>::max())
        return false;
    if (value)
        *value = int(signedValue);
    return true;
}

} // namespace core
