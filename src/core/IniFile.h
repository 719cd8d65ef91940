#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace core {

struct DecodedIniText;

// One key's new value, for IniFile::writeValues.
struct IniValue
{
    QString section;
    QString key;
    QString value;
};

// An INI file read and written key by key with the classic INI rules, which System.ini,
// History.ini and the version file were made for (QSettings differs: it escapes, splits
// "," values into lists and rewrites the whole file):
// - section and key names are compared without case; the first occurrence wins;
// - values are trimmed, and one pair of surrounding quotes ('...' or "...") is removed;
// - no escape characters; lines starting with ";" are comments;
// - a missing file or key gives the default; an integer that is not a valid integer gives
//   the default; a Boolean is an integer, true when not zero;
// - a write changes only its own line and keeps every other line as it stands; the new
//   text goes to a temporary file in the same folder that is renamed into place, so a
//   failed write leaves the old file as it was.
// There is no cache of a file: every call opens it. A text held in memory is decoded once.
class IniFile
{
public:
    explicit IniFile(const QString &fileName);
    // An INI text held in memory (a history file unscrambled without a copy on disk): it
    // reads as the same bytes in a file would; every write is refused.
    static IniFile fromText(const QByteArray &content);
    // The file's text as it is now, held in memory, for many reads in a row that need not open
    // the file each time; as fromText, it refuses writes. A missing file reads as empty.
    IniFile snapshot() const;

    QString fileName() const { return m_fileName; }

    QString readString(const QString &section, const QString &key,
                       const QString &defaultValue) const;
    int readInteger(const QString &section, const QString &key, int defaultValue) const;
    bool readBool(const QString &section, const QString &key, bool defaultValue) const;

    bool sectionExists(const QString &section) const;
    bool valueExists(const QString &section, const QString &key) const;
    // Section names in file order; keys of a section in file order (first occurrences).
    QStringList readSections() const;
    QStringList readSection(const QString &section) const;
    // Key/value pairs of a section in file order (first occurrence of each key).
    QList<QPair<QString, QString>> readSectionValues(const QString &section) const;
    // Every section (first spelling, file order) with its key/value pairs as
    // readSectionValues gives them, read in one pass.
    using SectionValues = QPair<QString, QList<QPair<QString, QString>>>;
    QList<SectionValues> readAllSections() const;

    // Writes return false when the file cannot be written (the old file stays) or when the
    // key or value would break the line structure (a line break, "=" or "[" in a key).
    bool writeString(const QString &section, const QString &key, const QString &value);
    bool writeInteger(const QString &section, const QString &key, int value);
    bool writeBool(const QString &section, const QString &key, bool value); // "1" / "0"
    // The keys of one save, written in order in one replace of the file: a crash leaves all
    // of them or none. Refused whole (nothing written) when any of them would be refused.
    bool writeValues(const QList<IniValue> &values);
    bool deleteKey(const QString &section, const QString &key);
    bool eraseSection(const QString &section);

    // Integer text as the platform reads it: optional sign, decimal digits, or hexadecimal
    // after "$" or "0x". False when the text is not such an integer or out of range.
    static bool parseInteger(const QString &text, int *value);

    // How many times this process has written an INI file (any file, failed writes too), so
    // that a value kept from one can tell it may have changed.
    static quint64 writeCount();

private:
    bool refuseWriteInMemory() const;

    QString m_fileName;
    std::optional<QByteArray> m_content; // set: the text is this, not the file's
    // The decoding of m_content, made once, shared by copies.
    std::shared_ptr<const DecodedIniText> m_decoded;
};

} // namespace core
