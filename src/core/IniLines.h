#pragma once

#include "IniFile.h"
#include "IniText.h"

#include <QStringView>

#include <optional>

// The line syntax of an INI file: sections, keys and comments, and finding and setting a key
// in a text by the classic rules (names without case, the first occurrence wins). For IniFile
// only.
namespace core::ini {

enum class LineKind { Other, Section, Key };

struct IniLine
{
    LineKind kind = LineKind::Other;
    QStringView name;  // section or key name, trimmed
    QStringView value; // key value, trimmed and unquoted
};

// The parts of one line; they view raw, which must outlive them.
IniLine parseLine(QStringView raw);
// Section and key names compare without case.
bool sameName(QStringView a, QStringView b);
// The value of the first occurrence of key in the sections named section, in a decoded text.
std::optional<QString> findValue(const DecodedIniText &decoded, const QString &section,
                                 const QString &key);
// Index of the line of the first occurrence of key in the sections named section; -1.
int findKeyLine(const IniText &text, const QString &section, const QString &key);
// Index of the header line of the first section named section; -1.
int findSectionLine(const IniText &text, const QString &section);
// A name or a value a line can hold and read back as the same: no line break, and in a key
// nothing that would make the line a section, a comment or split it at the wrong "=".
bool validKey(const QString &key);
bool validValue(const QString &value);
// Sets the first occurrence of the key, or adds it at the end of its section (a new section
// at the end of the file).
void setValue(IniText &text, const IniValue &v);

} // namespace core::ini
