/*
 * Collects finished lines in a string list and joins them into bytes only in toBytes(). Values
 * pass through escapeValue() on their way in; section names, keys and addLine() text are taken
 * unescaped, so callers must keep line breaks out of them. appendKeyLines() uses a temporary
 * writer to add such lines to existing text.
 */
#include "HistoryWriter.h"

#include "NumberFormat.h"

namespace core::history {

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

bool quotedAtBothEnds(const QString &value)
{
    // A lone quote is both first and last character, yet no pair.
    if (value.size() < 2)
        return false;
    const QChar first = value.front();
    return (first == QLatin1Char('"') || first == QLatin1Char('\'')) && value.back() == first;
}

} // namespace

void HistoryWriter::addSection(const QString &name)
{
    m_lines << QLatin1Char('[') + name + QLatin1Char(']');
}

void HistoryWriter::addValue(const QString &key, const QString &value)
{
    m_lines << key + QLatin1Char('=') + escapeValue(value);
}

void HistoryWriter::addValues(const HistoryKeys &keys)
{
    for (const auto &entry : keys)
        addValue(entry.first, entry.second);
}

void HistoryWriter::addLine(const QString &line)
{
    Q_ASSERT(!line.contains(QLatin1Char('\n')) && !line.contains(QLatin1Char('\r')));
    m_lines << line;
}

void HistoryWriter::addDecimalSeparator()
{
    m_lines << QStringLiteral("DecimalSeparator=") + core::NumberFormat::decimalSeparator();
}

QByteArray HistoryWriter::toBytes() const
{
    QString text;
    for (const QString &line : m_lines)
        text += line + kLineEnd;
    return text.toUtf8();
}

QString HistoryWriter::escapeValue(const QString &value)
{
    QString escaped;
    escaped.reserve(value.size());
    for (const QChar c : value) {
        if (c == QLatin1Char('\\'))
            escaped += QLatin1String("\\\\");
        else if (c == QLatin1Char('\r'))
            escaped += QLatin1String("\\r");
        else if (c == QLatin1Char('\n'))
            escaped += QLatin1String("\\n");
        else
            escaped += c;
    }
    // Tested after escaping, when a CR or LF at the end is already a backslash and a letter and
    // needs no quotes. A value with a leading blank, or 'a' in single quotes, is wrapped.
    if (escaped.trimmed() != escaped || quotedAtBothEnds(escaped))
        return QLatin1Char('"') + escaped + QLatin1Char('"');
    return escaped;
}

QByteArray appendKeyLines(const QByteArray &plainText, const HistoryKeys &keys)
{
    HistoryWriter lines;
    lines.addValues(keys);
    QByteArray text = plainText;
    // Keeps the first key from joining an unfinished last line; empty text gets no blank line in
    // front.
    if (!text.isEmpty() && !text.endsWith('\n'))
        text += kLineEnd.toUtf8();
    return text + lines.toBytes();
}

} // namespace core::history
