#include "HistoryReader.h"

#include "IniFile.h"
#include "NumberFormat.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <limits>
#include <optional>

namespace core::history {

HistoryReader::HistoryReader(const QString &fileName)
    : m_fileName(fileName)
{
}

HistoryReader HistoryReader::fromText(const QByteArray &plainText)
{
    HistoryReader reader{QString()};
    reader.m_text = plainText;
    return reader;
}

bool HistoryReader::exists() const
{
    return m_text || QFileInfo(m_fileName).isFile();
}

namespace {

// The text read last, parsed once, and the look-up tables of its sections, made once.
struct ParsedHistoryText
{
    QByteArray text;
    QList<core::IniFile::SectionValues> sections;
    // Lower-case section name -> lower-case key -> stored value.
    QHash<QString, QHash<QString, QString>> lowered;
};
thread_local std::optional<ParsedHistoryText> t_lastHistoryText;

// The sections of an INI text. Opening a history reads one file three times (is it this
// tool's, the restore, the tool's own keys): the text read last is parsed once.
QList<core::IniFile::SectionValues> parsedSections(const QByteArray &text)
{
    std::optional<ParsedHistoryText> &last = t_lastHistoryText;
    if (!last || last->text != text)
        last = ParsedHistoryText{text, core::IniFile::fromText(text).readAllSections(), {}};
    return last->sections;
}

} // namespace

const QList<core::IniFile::SectionValues> &HistoryReader::allSections() const
{
    if (!m_allSections) {
        if (m_text) {
            m_allSections = parsedSections(*m_text);
        } else {
            // A file that cannot be opened has no sections, as IniFile reads it.
            QFile file(m_fileName);
            m_allSections = file.open(QIODevice::ReadOnly) ? parsedSections(file.readAll())
                                                           : QList<core::IniFile::SectionValues>();
        }
    }
    return *m_allSections;
}

namespace {

// The entries of section as IniFile::readSectionValues gives them: the first section of that
// name, compared without case.
const core::IniFile::SectionValues *firstSectionNamed(
    const QList<core::IniFile::SectionValues> &sections, const QString &section)
{
    const QString wanted = section.trimmed();
    for (const core::IniFile::SectionValues &found : sections) {
        if (found.first.compare(wanted, Qt::CaseInsensitive) == 0)
            return &found;
    }
    return nullptr;
}

} // namespace

bool HistoryReader::hasSection(const QString &section) const
{
    return firstSectionNamed(allSections(), section) != nullptr;
}

const core::IniFile::SectionValues *HistoryReader::sectionEntries(const QString &section) const
{
    return firstSectionNamed(allSections(), section);
}

const QHash<QString, QString> &HistoryReader::sectionValues(const QString &section) const
{
    // A restore asks for one section a few thousand times: no lower-case copy for each.
    if (m_lastSection.isNull() || section != m_lastSection) {
        m_lastSection = section;
        m_lastName = section.trimmed().toLower();
    }
    const QString &name = m_lastName;
    auto found = m_sections.constFind(name);
    if (found != m_sections.constEnd())
        return *found;
    // A reader of the text parsed last shares its tables with the other readers of it: the
    // restore and the tool's own keys look the same section up.
    const QList<core::IniFile::SectionValues> &sections = allSections();
    std::optional<ParsedHistoryText> &last = t_lastHistoryText;
    const bool shared = last && !sections.isEmpty()
                        && last->sections.constData() == sections.constData();
    if (shared) {
        if (const auto made = last->lowered.constFind(name); made != last->lowered.constEnd())
            return *m_sections.insert(name, *made);
    }
    QHash<QString, QString> values;
    if (const core::IniFile::SectionValues *entries = firstSectionNamed(sections, section)) {
        for (const auto &entry : entries->second)
            values.insert(entry.first.toLower(), entry.second);
    }
    if (shared)
        last->lowered.insert(name, values);
    return *m_sections.insert(name, values);
}

bool HistoryReader::valueExists(const QString &section, const QString &key) const
{
    return sectionValues(section).contains(key.trimmed().toLower());
}

QString HistoryReader::readString(const QString &section, const QString &key,
                                  const QString &defaultValue) const
{
    const QHash<QString, QString> &values = sectionValues(section);
    const auto found = values.constFind(key.trimmed().toLower());
    return found == values.constEnd() ? defaultValue : unescapeValue(*found);
}

int HistoryReader::readInteger(const QString &section, const QString &key,
                               int defaultValue) const
{
    int value = 0;
    if (!core::IniFile::parseInteger(readString(section, key, QString()), &value))
        return defaultValue;
    return value;
}

double HistoryReader::readFloat(const QString &section, const QString &key,
                                double defaultValue) const
{
    double value = 0.0;
    if (!core::NumberFormat::strToFloat(readString(section, key, QString()), &value))
        return defaultValue;
    return value;
}

bool HistoryReader::readBool(const QString &section, const QString &key,
                             bool defaultValue) const
{
    bool value = false;
    if (!parseBool(readString(section, key, QString()), &value))
        return defaultValue;
    return value;
}

HistoryReader::Section HistoryReader::section(const QString &section) const
{
    Section found;
    found.m_values = sectionValues(section);
    return found;
}

QString HistoryReader::Section::readString(const QString &lowerKey,
                                           const QString &defaultValue) const
{
    const auto found = m_values.constFind(lowerKey);
    return found == m_values.constEnd() ? defaultValue : unescapeValue(*found);
}

QString HistoryReader::unescapeValue(const QString &stored)
{
    // Most values hold no escape: they are given back as they are, without a copy.
    if (!stored.contains(QLatin1Char('\\')))
        return stored;
    QString text;
    text.reserve(stored.size());
    for (qsizetype i = 0; i < stored.size(); ++i) {
        const QChar c = stored.at(i);
        const QChar next = i + 1 < stored.size() ? stored.at(i + 1) : QChar();
        if (c != QLatin1Char('\\') || next.isNull()) {
            text += c;
            continue;
        }
        if (next == QLatin1Char('\\'))
            text += QLatin1Char('\\');
        else if (next == QLatin1Char('n'))
            text += QLatin1Char('\n');
        else if (next == QLatin1Char('r'))
            text += QLatin1Char('\r');
        else {
            text += c;
            continue;
        }
        ++i;
    }
    return text;
}

bool HistoryReader::parseBool(const QString &text, bool *value)
{
    const QString t = text.trimmed();
    bool result = false;
    double number = 0.0;
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        result = true;
    else if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        result = false;
    else if (core::NumberFormat::strToFloat(t, &number))
        result = number != 0.0;
    else
        return false;
    if (value)
        *value = result;
    return true;
}

namespace {

struct GridCounts
{
    qint64 rows = 1;
    qint64 columns = 1;
};

// A stored count as the restore reads it: one that is no number or negative takes 1.
qint64 storedCount(const QString &text)
{
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    if (ok)
        return value < 0 ? 1 : value;
    int parsed = 0;
    if (core::IniFile::parseInteger(text, &parsed))
        return parsed < 0 ? 1 : parsed;
    // Digits beyond the integer range are a count far too large, not a typing slip.
    const QString digits = text.trimmed();
    const bool allDigits = !digits.isEmpty()
                           && std::all_of(digits.begin(), digits.end(),
                                          [](QChar c) { return c.isDigit(); });
    return allDigits ? std::numeric_limits<qint64>::max() : 1;
}

bool gridsFit(const core::IniFile::SectionValues &section)
{
    QHash<QString, GridCounts> grids;
    const QLatin1String rowKey(".rowcount");
    const QLatin1String columnKey(".colcount");
    // Only the grid keys are lowered: a form's section holds thousands of other keys.
    for (const auto &[key, value] : section.second) {
        if (key.endsWith(rowKey, Qt::CaseInsensitive))
            grids[key.chopped(rowKey.size()).toLower()].rows = storedCount(value);
        else if (key.endsWith(columnKey, Qt::CaseInsensitive))
            grids[key.chopped(columnKey.size()).toLower()].columns = storedCount(value);
    }
    for (auto it = grids.cbegin(); it != grids.cend(); ++it) {
        const GridCounts &g = it.value();
        if (g.rows > kMaxGridRows || g.columns > kMaxGridColumns
            || g.rows * g.columns > kMaxGridCells) {
            qWarning("history file: [%s] %s asks for a grid of %lld x %lld cells",
                     qPrintable(section.first), qPrintable(it.key()), g.rows, g.columns);
            return false;
        }
    }
    return true;
}

} // namespace

bool historyFileRestorable(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("history file %s cannot be read", qPrintable(fileName));
        return false;
    }
    return historyTextRestorable(file.readAll());
}

bool historyTextRestorable(const QByteArray &plainText)
{
    return HistoryReader::fromText(plainText).restorable();
}

bool HistoryReader::restorable() const
{
    if (!m_restorable)
        m_restorable = checkRestorable();
    return *m_restorable;
}

bool HistoryReader::checkRestorable() const
{
    QByteArray fileText;
    if (!m_text) {
        QFile file(m_fileName);
        if (!file.open(QIODevice::ReadOnly)) {
            qWarning("history file %s cannot be read", qPrintable(m_fileName));
            return false;
        }
        fileText = file.readAll();
    }
    if ((m_text ? *m_text : fileText).contains('\0')) {
        qWarning("history file holds a NUL byte");
        return false;
    }
    const QList<core::IniFile::SectionValues> &sections = allSections();
    return std::all_of(sections.cbegin(), sections.cend(), gridsFit);
}

} // namespace core::history
