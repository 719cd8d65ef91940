// The INI reader and writer on any file: reads never fail, and a write of one key changes
// that key only.
#include "FuzzSupport.h"
#include "IniFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = kovafuzz::writeInput(QStringLiteral("System.ini"), data, size);
    core::IniFile ini(path);
    const QList<core::IniFile::SectionValues> sections = ini.readAllSections();
    for (const auto &section : sections) {
        for (const auto &[key, value] : section.second) {
            // The first occurrence of a key is the one every look-up gives.
            if (ini.readString(section.first, key, QStringLiteral("\x01")) != value)
                kovafuzz::fail("readString differs from readAllSections");
            ini.readInteger(section.first, key, 0);
        }
    }
    const QString section = sections.isEmpty() ? QStringLiteral("System") : sections.first().first;
    if (section.contains(QLatin1Char(']')) || section.trimmed().isEmpty()
        || section.trimmed().startsWith(QLatin1Char(';')) || section.contains(QLatin1Char('=')))
        return 0;
    if (!ini.writeString(section, QStringLiteral("StartNum"), QStringLiteral("1")))
        return 0;
    if (ini.readString(section, QStringLiteral("StartNum"), QString()) != QLatin1String("1"))
        kovafuzz::fail("a written value does not read back");
    // Every other section reads as before.
    const QList<core::IniFile::SectionValues> after = ini.readAllSections();
    for (const auto &old : sections) {
        if (old.first.compare(section, Qt::CaseInsensitive) == 0)
            continue;
        bool found = false;
        for (const auto &now : after)
            found = found || (now.first == old.first && now.second == old.second);
        if (!found)
            kovafuzz::fail("a write changed another section");
    }
    return 0;
}
