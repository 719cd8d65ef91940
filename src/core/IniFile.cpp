#include "IniFile.h"

#include "FileUtils.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QStringDecoder>
#include <QStringTokenizer>

#include <atomic>
#include <limits>

namespace core {

// The whole text decoded at once, for reading only: a read needs none of the bytes of the
// lines that loadText keeps for a write. Its lines are loadText's, since a line break is
// never part of a UTF-8 sequence, but for one thing: decoding each line alone drops a byte
// order mark that starts it, so a UTF-8 text keeps its marks here and findValue drops them.
struct DecodedIniText
{
    QString text;
    bool legacy = false;
};

namespace {

// The lines of the file as read. A line keeps its bytes until a write changes it, so a
// write never re-encodes the lines it does not touch.
struct IniText
{
    QStringList lines;        // decoded, without line break
    QList<QByteArray> raw;    // bytes of each line as read (with its CR, if any)
    QList<bool> changed;      // the line is written from lines, not from raw
    QByteArray eol = "\n";
    bool bom = false;
    bool legacy = false;      // not valid UTF-8: the 8-bit code page (Latin-1)

    void set(int i, const QString &line)
    {
        lines[i] = line;
        changed[i] = true;
    }
    void insert(int i, const QString &line)
    {
        lines.insert(i, line);
        raw.insert(i, QByteArray());
        changed.insert(i, true);
    }
    void append(const QString &line) { insert(int(lines.size()), line); }
    void removeAt(int i)
    {
        lines.removeAt(i);
        raw.removeAt(i);
        changed.removeAt(i);
    }
};

bool validUtf8(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = decoder(bytes);
    Q_UNUSED(decoded);
    return !decoder.hasError();
}

QString decodeLine(const QByteArray &bytes, bool legacy)
{
    return legacy ? QString::fromLatin1(bytes) : QString::fromUtf8(bytes);
}

// The bytes of an in-memory INI, or else of the file; nothing when the file cannot be read.
std::optional<QByteArray> readBytes(const QString &fileName,
                                    const std::optional<QByteArray> &content)
{
    if (content)
        return content;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

bool skipBom(QByteArray &bytes)
{
    if (!bytes.startsWith("\xEF\xBB\xBF"))
        return false;
    bytes.remove(0, 3);
    return true;
}

// The text of an in-memory INI, or else of the file; false when the file cannot be read.
bool loadText(const QString &fileName, const std::optional<QByteArray> &content,
              IniText &text)
{
    std::optional<QByteArray> read = readBytes(fileName, content);
    if (!read)
        return false;
    QByteArray &bytes = *read;
    text.bom = skipBom(bytes);
    text.legacy = !validUtf8(bytes);
    if (bytes.contains("\r\n"))
        text.eol = "\r\n";
    text.raw = bytes.split('\n');
    // A final line break leaves one empty item behind; it is added again on save.
    if (!text.raw.isEmpty() && text.raw.last().isEmpty())
        text.raw.removeLast();
    text.lines.reserve(text.raw.size());
    text.changed.fill(false, text.raw.size());
    for (const QByteArray &line : std::as_const(text.raw)) {
        const QByteArray content = line.endsWith('\r') ? line.chopped(1) : line;
        text.lines << decodeLine(content, text.legacy);
    }
    return true;
}

using DecodedText = DecodedIniText;

bool loadDecoded(const QString &fileName, const std::optional<QByteArray> &content,
                 DecodedText &decoded)
{
    std::optional<QByteArray> read = readBytes(fileName, content);
    if (!read)
        return false;
    skipBom(*read);
    decoded.legacy = !validUtf8(*read);
    if (decoded.legacy) {
        decoded.text = QString::fromLatin1(*read);
    } else {
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        decoded.text = decoder(*read);
    }
    return true;
}

// A new line goes in the file's own encoding; a text the 8-bit code page cannot hold turns
// the whole file into UTF-8, which keeps every value as it reads.
bool canEncodeLegacy(const QString &line)
{
    for (const QChar c : line) {
        if (c.unicode() > 0xFF)
            return false;
    }
    return true;
}

std::atomic<quint64> g_writes{0};

bool saveText(const QString &fileName, IniText &text)
{
    ++g_writes;
    if (text.legacy) {
        for (int i = 0; i < text.lines.size(); ++i) {
            if (text.changed.at(i) && !canEncodeLegacy(text.lines.at(i))) {
                text.legacy = false;
                text.changed.fill(true);
                break;
            }
        }
    }
    QByteArray bytes;
    if (text.bom)
        bytes += "\xEF\xBB\xBF";
    for (int i = 0; i < text.lines.size(); ++i) {
        if (!text.changed.at(i)) {
            bytes += text.raw.at(i);
            bytes += '\n';
        } else {
            bytes += text.legacy ? text.lines.at(i).toLatin1() : text.lines.at(i).toUtf8();
            bytes += text.eol;
        }
    }
    return writeFileSafely(fileName, bytes);
}

enum class LineKind { Other, Section, Key };

struct IniLine
{
    LineKind kind = LineKind::Other;
    QStringView name;  // section or key name, trimmed
    QStringView value; // key value, trimmed and unquoted
};

QStringView unquote(QStringView value)
{
    if (value.size() >= 2) {
        const QChar first = value.front();
        if ((first == QLatin1Char('"') || first == QLatin1Char('\'')) && value.back() == first)
            return value.mid(1, value.size() - 2);
    }
    return value;
}

// The parts of one line; they view raw, which must outlive them.
IniLine parseLine(QStringView raw)
{
    IniLine line;
    const QStringView text = raw.trimmed();
    if (text.startsWith(QLatin1Char('['))) {
        qsizetype end = text.indexOf(QLatin1Char(']'));
        if (end < 0)
            end = text.size();
        line.kind = LineKind::Section;
        line.name = text.mid(1, end - 1).trimmed();
        return line;
    }
    if (text.startsWith(QLatin1Char(';')))
        return line;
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

// The value of the first occurrence of key in the sections named section, in a decoded text.
std::optional<QString> findValue(const DecodedText &decoded, const QString &section,
                                 const QString &key)
{
    const QStringView sectionName = QStringView(section).trimmed();
    const QStringView keyName = QStringView(key).trimmed();
    bool inSection = false;
    for (QStringView raw : QStringTokenizer(decoded.text, u'\n')) {
        if (raw.endsWith(u'\r'))
            raw.chop(1);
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

// Sets the first occurrence of the key, or adds it at the end of its section (a new section
// at the end of the file).
void setValue(IniText &text, const IniValue &v)
{
    const int keyLine = findKeyLine(text, v.section, v.key);
    if (keyLine >= 0) {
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
    if (!text.lines.isEmpty() && !text.lines.last().trimmed().isEmpty())
        text.append(QString());
    text.append(QLatin1Char('[') + v.section.trimmed() + QLatin1Char(']'));
    text.append(newLine);
}

} // namespace

IniFile::IniFile(const QString &fileName)
    : m_fileName(fileName)
{
}

IniFile IniFile::fromText(const QByteArray &content)
{
    IniFile ini{QString()};
    ini.m_content = content;
    // The text never changes: every read scans this one decoding.
    auto decoded = std::make_shared<DecodedText>();
    if (loadDecoded(QString(), content, *decoded))
        ini.m_decoded = std::move(decoded);
    return ini;
}

IniFile IniFile::snapshot() const
{
    return fromText(readBytes(m_fileName, m_content).value_or(QByteArray()));
}

bool IniFile::refuseWriteInMemory() const
{
    if (!m_content)
        return false;
    qWarning("IniFile: an INI text held in memory is not written");
    return true;
}

QString IniFile::readString(const QString &section, const QString &key,
                            const QString &defaultValue) const
{
    if (m_decoded)
        return findValue(*m_decoded, section, key).value_or(defaultValue);
    DecodedText text;
    if (!loadDecoded(m_fileName, m_content, text))
        return defaultValue;
    return findValue(text, section, key).value_or(defaultValue);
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
    return loadText(m_fileName, m_content, text) && findSectionLine(text, section) >= 0;
}

bool IniFile::valueExists(const QString &section, const QString &key) const
{
    if (m_decoded)
        return findValue(*m_decoded, section, key).has_value();
    DecodedText text;
    return loadDecoded(m_fileName, m_content, text) && findValue(text, section, key).has_value();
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
    const QString wanted = section.trimmed();
    for (const SectionValues &found : readAllSections()) {
        if (sameName(found.first, wanted))
            return found.second;
    }
    return {};
}

QList<IniFile::SectionValues> IniFile::readAllSections() const
{
    QList<SectionValues> sections;
    IniText text;
    if (!loadText(m_fileName, m_content, text))
        return sections;
    // Lower-case names seen: the first occurrence of a section or key wins, and a section
    // that comes again adds its new keys to the first one.
    QHash<QString, qsizetype> sectionIndex;
    QList<QSet<QString>> keysSeen;
    qsizetype current = -1;
    for (const QString &raw : std::as_const(text.lines)) {
        const IniLine line = parseLine(raw);
        if (line.kind == LineKind::Section) {
            // Folded as QString::compare folds when it ignores case.
            const QString lower = line.name.toString().toCaseFolded();
            const auto it = sectionIndex.constFind(lower);
            if (it != sectionIndex.constEnd()) {
                current = *it;
            } else {
                current = sections.size();
                sectionIndex.insert(lower, current);
                sections.append(SectionValues(line.name.toString(), {}));
                keysSeen.append(QSet<QString>());
            }
        } else if (current >= 0 && line.kind == LineKind::Key) {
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
        if (!validKey(v.key) || !validKey(v.section) || v.section.contains(QLatin1Char(']'))
            || !validValue(v.value)) {
            qWarning("IniFile: refused to write [%s] %s in %s", qPrintable(v.section),
                     qPrintable(v.key), qPrintable(m_fileName));
            return false;
        }
    }
    IniText text;
    loadText(m_fileName, m_content, text); // a missing file is created
    for (const IniValue &v : values)
        setValue(text, v);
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
    if (refuseWriteInMemory())
        return false;
    IniText text;
    if (!loadText(m_fileName, m_content, text))
        return true;
    const int keyLine = findKeyLine(text, section, key);
    if (keyLine < 0)
        return true;
    text.removeAt(keyLine);
    return saveText(m_fileName, text);
}

bool IniFile::eraseSection(const QString &section)
{
    if (refuseWriteInMemory())
        return false;
    IniText text;
    if (!loadText(m_fileName, m_content, text))
        return true;
    const qsizetype before = text.lines.size();
    bool inSection = false;
    for (int i = 0; i < text.lines.size();) {
        const IniLine line = parseLine(text.lines.at(i));
        if (line.kind == LineKind::Section)
            inSection = sameName(line.name, section.trimmed());
        if (inSection)
            text.removeAt(i);
        else
            ++i;
    }
    if (text.lines.size() == before)
        return true;
    return saveText(m_fileName, text);
}

quint64 IniFile::writeCount()
{
    return g_writes.load();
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
