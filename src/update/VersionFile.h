#pragma once

#include "UpdateRecords.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace update {

// What the version file on the update server says.
struct VersionFile
{
    QString dataBaseVersion;
    QString iniFileVersion;
    QList<TFileInfo> files;        // the FileInfo entries, in order
    QList<TVersionInfo> keptKeys;  // VersionInfo: System.ini values to carry over, values empty
};

struct VersionFileResult
{
    bool ok = false;
    QString messageKey; // language message when not ok
    QString detail;     // the offending key, for the log and the message
    VersionFile file;
};

// Reads and checks a version file with the classic INI rules. The file is refused as a whole
// when it lacks the FileVersion or FileInfo section, a count is no integer or out of range,
// an entry has not three fields (or four, the last a SHA-256), a date is not
// "yyyy-MM-dd hh:mm", or a listed path could leave the install folder.
VersionFileResult readVersionFile(const QString &fileName);

// Splits a listed path ("folder\sub\name", "\" or "/") into its folder ("folder/sub", may be
// empty) and name. nullopt for a path that could point anywhere but below the install folder:
// empty, absolute, with a drive or colon, control characters, an empty, "." or ".." part.
struct ListedPath
{
    QString folder;
    QString name;
};
std::optional<ListedPath> splitListedPath(const QString &path);

// A listed local time "yyyy-MM-dd hh:mm"; nullopt when the text is no such valid time.
std::optional<QDateTime> ParseListedDate(const QString &text);

} // namespace update
