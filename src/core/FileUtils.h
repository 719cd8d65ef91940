#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

// File helpers of the program folder. Paths use "/" inside the program; stored paths with
// "\" (history files, System.ini written on other systems) are read too.
namespace core {

// Turns every "\" into "/".
QString normalizePath(const QString &path);

// The existing entry of folder whose name equals name without regard to case, as a full
// path; an exact match is preferred. Empty when there is none.
QString findFileNoCase(const QString &folder, const QString &name);

// Resolves a path relative to the program folder ("img/Main_English.bmp",
// "HELP\\English\\3.htm"), ignoring the case of every folder and file name on the way.
// Empty when no such file or folder exists.
QString findProgramFile(const QString &relativePath);
// The same below any folder.
QString findFileBelow(const QString &folder, const QString &relativePath);

// Writes content to a temporary file in the same folder (<name>.kovasave-<pid>-XXXXXX, with
// the old file's permissions), syncs it to disk and renames it into place, so a crash or a
// full disk never leaves a half-written file where a good one stood. Stale copies of any save
// in that folder are removed first (removeStaleSaveCopies). False (the old file unchanged, no
// copy left) when any step fails, a failed sync too; the cause is logged.
bool writeFileSafely(const QString &path, const QByteArray &content);
// The same with the content streamed by write into the temporary file, so a large file need
// not be held in memory first; write answers false when it failed, and the old file stays.
bool writeFileSafely(const QString &path, const std::function<bool(QIODevice &)> &write);

// A new name for a temporary copy or staging folder of fileName (a full path or a name) in
// the form the stale-copy clean-up knows.
QString saveCopyName(const QString &fileName);

// Removes the temporary copies and staging folders of killed saves directly in folder: those
// whose process has ended, and any older than a minute (a younger one of a running process may
// be a save in progress). A staging folder goes only when it holds nothing but files. Returns
// how many were removed; a failure is logged.
int removeStaleSaveCopies(const QString &folder);
// The same in folder and every folder below it (symbolic links not followed).
int removeStaleSaveCopiesBelow(const QString &folder);

// The sync step of writeFileSafely (fsync); tests replace it to make it fail. Returns the
// previous one.
using SyncFunction = bool (*)(int fd);
SyncFunction setSyncFunction(SyncFunction sync);

// How often the update has installed files into the program folder. What is kept of a file of
// the program folder between uses (where a picture is, what it shows) is current while the
// count stays; the update counts each install, also one it had to take back.
quint64 programFilesInstalls();
void countProgramFilesInstall();

} // namespace core
