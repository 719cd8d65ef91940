#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The text of an INI file as IniFile reads and writes it: its bytes, their encoding and the
// lines they hold. For IniFile only.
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

namespace ini {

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

// The largest INI file read from disk. The program's own are a few KB (System.ini, history
// files, the version file); a larger one is damaged or hostile.
inline constexpr qint64 kMaxIniFileBytes = 4 * 1024 * 1024;

// The bytes of an in-memory INI, or else of the file; nothing when the file cannot be read,
// is no regular file or is larger than kMaxIniFileBytes.
std::optional<QByteArray> readBytes(const QString &fileName,
                                    const std::optional<QByteArray> &content);
// The text of an in-memory INI, or else of the file; false when the file cannot be read.
bool loadText(const QString &fileName, const std::optional<QByteArray> &content,
              IniText &text);
// The same text decoded whole, for reading.
bool loadDecoded(const QString &fileName, const std::optional<QByteArray> &content,
                 DecodedIniText &decoded);
// Writes text to the file through a temporary file renamed into place; false when it fails
// (the old file stays).
bool saveText(const QString &fileName, IniText &text);
// How many times saveText has run in this process.
quint64 writeCount();

} // namespace ini
} // namespace core
