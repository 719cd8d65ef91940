#include "HistoryReader.h"

#include "IniFile.h"
#include "NumberFormat.h"

#include <QFileInfo>

namespace core::history {

HistoryReader::HistoryReader(const QString &fileName)
    : m_fileName(fileName)
{
}

bool HistoryReader::exists() const
{
    return QFileInfo(m_fileName).isFile();
}

const QHash<QString, QString> &HistoryReader::sectionValues(const QString &section) const
{
    const QString name = section.trimmed().toLower();
    auto found = m_sections.constFind(name);
    if (found != m_sections.constEnd())
        return *found;
    QHash<QString, QString> values;
    const auto entries = core::IniFile(m_fileName).readSectionValues(section);
    for (const auto &entry : entries)
        values.insert(entry.first.toLower(), entry.second);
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

QString HistoryReader::unescapeValue(const QString &stored)
{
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

} // namespace core::history
