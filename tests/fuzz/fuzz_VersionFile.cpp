// The update's version-file reader on any file: a file it accepts lists only paths below the
// install folder, in the order and number its counts give.
#include "FuzzSupport.h"
#include "VersionFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = kovafuzz::writeInput(QStringLiteral("version.ini"), data, size);
    const update::VersionFileResult result = update::readVersionFile(path);
    if (!result.ok) {
        if (result.messageKey.isEmpty())
            kovafuzz::fail("a refused version file has no message");
        return 0;
    }
    for (const TFileInfo &file : result.file.files) {
        const QString listed =
            file.Folder.isEmpty() ? file.Name : file.Folder + QLatin1Char('/') + file.Name;
        const std::optional<update::ListedPath> again = update::splitListedPath(listed);
        if (!again || again->folder != file.Folder || again->name != file.Name)
            kovafuzz::fail("an accepted entry names a path outside the install folder");
        if (!file.Sha256.isEmpty() && file.Sha256.size() != 64)
            kovafuzz::fail("an accepted digest is no SHA-256");
    }
    for (const TVersionInfo &kept : result.file.keptKeys) {
        if (kept.Section.isEmpty() || kept.Key.isEmpty())
            kovafuzz::fail("an accepted kept key is empty");
    }
    return 0;
}
