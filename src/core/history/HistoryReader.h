#pragma once

#include "IniFile.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>

namespace core::history {

// Reads the plain text of a history file with the INI rules of IniFile
// (section and key names without case, the first occurrence wins) and gives back the
// values exactly as HistoryWriter stored them. A value that is missing or cannot be read
// as the asked type gives the default: a damaged file never stops a restore.
class HistoryReader
{
public:
    explicit HistoryReader(const QString &fileName);
    // The same rules on the plain text of a history file held in memory.
    static HistoryReader fromText(const QByteArray &plainText);

    bool exists() const;
    // The text read from memory (fromText); empty for a reader of a file.
    QByteArray text() const { return m_text.value_or(QByteArray()); }
    // Whether the text has the section (with or without keys), names compared without case.
    bool hasSection(const QString &section) const;
    // historyTextRestorable for this text, from the same reading of it the values come from;
    // found once (the main window's check and the form's restore ask it of one reading).
    bool restorable() const;
    bool valueExists(const QString &section, const QString &key) const;

    QString readString(const QString &section, const QString &key,
                       const QString &defaultValue) const;
    // A decimal integer (or hexadecimal after "$" or "0x"), blanks ignored.
    int readInteger(const QString &section, const QString &key, int defaultValue) const;
    // A number written with either decimal separator, whatever the machine that wrote it.
    double readFloat(const QString &section, const QString &key, double defaultValue) const;
    // "True" or "False" in any letter case, or a number (0 false, any other true).
    bool readBool(const QString &section, const QString &key, bool defaultValue) const;

    // The inverse of HistoryWriter::escapeValue once the INI rules have removed the quotes:
    // "\\", "\r" and "\n" become "\", CR and LF; any other "\" stays as it is.
    static QString unescapeValue(const QString &stored);

    // The stored values of one section, found once for many look-ups (the cells of a grid).
    class Section
    {
    public:
        // readString of HistoryReader, for a key already trimmed and in lower case.
        QString readString(const QString &lowerKey, const QString &defaultValue) const;

    private:
        friend class HistoryReader;
        QHash<QString, QString> m_values;
    };
    Section section(const QString &section) const;
    // The entries of the first section of that name as the file holds them, in file order;
    // null when there is none.
    const core::IniFile::SectionValues *sectionEntries(const QString &section) const;
    static bool parseBool(const QString &text, bool *value);

private:
    bool checkRestorable() const;
    const QHash<QString, QString> &sectionValues(const QString &section) const;
    // Every section as IniFile reads it, read once.
    const QList<core::IniFile::SectionValues> &allSections() const;

    QString m_fileName;
    std::optional<QByteArray> m_text; // set: read this text, not the file
    mutable std::optional<QList<core::IniFile::SectionValues>> m_allSections;
    mutable std::optional<bool> m_restorable;
    // Lower-case section name -> lower-case key -> stored value; filled on first use.
    mutable QHash<QString, QHash<QString, QString>> m_sections;
    // The section asked last, as asked and as m_sections names it.
    mutable QString m_lastSection;
    mutable QString m_lastName;
};

// What a grid of a form holds at most; a history file that asks for more is damaged.
inline constexpr int kMaxGridRows = 10000;
inline constexpr int kMaxGridColumns = 100;
inline constexpr int kMaxGridCells = 100000;

// Whether the plain text of a history file may be restored into a form: no NUL byte (a
// value with one would be cut short on its way into SQL) and no grid (<name>.RowCount,
// <name>.ColCount in any section) larger than a grid holds. A count that is no number or
// negative is not damage: the restore gives it the default. False (the cause logged) for a
// damaged or unreadable file; nothing is restored from it.
bool historyFileRestorable(const QString &fileName);
// The same check on the plain text of a history file.
bool historyTextRestorable(const QByteArray &plainText);

} // namespace core::history
