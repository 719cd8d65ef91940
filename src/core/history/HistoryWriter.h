#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace core::history {

// Key/value lines a tool adds after the control states ("TypeId", "13"), in order.
using HistoryKeys = QList<QPair<QString, QString>>;

// Builds the plain text of a history file: "[Form]" section lines and "key=value" lines,
// each ended by CR LF, in UTF-8. Values are stored so that HistoryReader gives back exactly
// what was written (see escapeValue).
class HistoryWriter
{
public:
    void addSection(const QString &name);
    void addValue(const QString &key, const QString &value);
    void addValues(const HistoryKeys &keys);
    // A fixed line written as it stands (no line break in it).
    void addLine(const QString &line);
    // The closing line of a form's section: "DecimalSeparator=" and the separator that the
    // numbers of this file were written with.
    void addDecimalSeparator();

    bool isEmpty() const { return m_lines.isEmpty(); }
    QByteArray toBytes() const;

    // A value in its stored form. A line break would end the line and cut the text, and
    // the INI reader trims blanks and strips one pair of quotes, so: "\" is written "\\",
    // CR "\r", LF "\n", and a value with blanks at either end or quotes at both ends is
    // wrapped in one extra pair of double quotes.
    static QString escapeValue(const QString &value);

private:
    QStringList m_lines;
};

// The same lines appended to the plain text of a history file (which ends with a line
// break, as HistoryWriter writes it).
QByteArray appendKeyLines(const QByteArray &plainText, const HistoryKeys &keys);

} // namespace core::history
