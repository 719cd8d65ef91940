/*
 * Turns an installer's numeric language code into a language name through a fixed table, while the
 * caller's look-up decides whether that language is enabled. An unknown code gives no value, which
 * callers can tell from a known but disabled one: that gives English.
 */
#include "InstallerLanguage.h"

namespace terms {

namespace {

struct CodeLanguage
{
    int code;
    const char *language;
    const char *flag; // System.ini key enabling it; null: always enabled
};

constexpr CodeLanguage kInstallerCodes[] = {
    {1028, "ChineseTraditional", "ChineseTraditional"},
    {1031, "German", "German"},
    {1033, "English", nullptr},
    {1034, "Spanish", "Spanish"},
    {1036, "French", "Parleyvoo"},
    {1040, "Italian", "Italian"},
    {1041, "Japanese", "Japanese"},
    {1042, "Korean", "Korean"},
    {1044, "Portuguese", "Portuguese"},
    {1049, "Russian", "Russia"},
    {2052, "Chinese", "Chinese"},
};

const CodeLanguage *entryOf(int code)
{
    for (const CodeLanguage &entry : kInstallerCodes) {
        if (entry.code == code)
            return &entry;
    }
    return nullptr;
}

} // namespace

std::optional<QString> installerLanguage(int code,
                                         const std::function<bool(const QString &key)> &flagOn)
{
    const CodeLanguage *entry = entryOf(code);
    if (!entry)
        return std::nullopt;
    // An empty flagOn counts as the key being off: 1036 then gives English, not French. 1033 has
    // no key, so flagOn is not asked.
    const bool enabled = !entry->flag || (flagOn && flagOn(QLatin1String(entry->flag)));
    return enabled ? QLatin1String(entry->language) : QStringLiteral("English");
}

} // namespace terms
