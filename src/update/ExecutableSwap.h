#pragma once

#include <QString>
#include <QStringList>

namespace update {

// The end of an update that brought a new program file. This system has no batch shell, so
// no update.bat is written: the wizard leaves the new program beside the running one as
// "<program>.bak", and after the main window has closed it replaces the program by one rename
// (the old file is kept as "<program>.old" until the next start; nothing is deleted first);
// TmpVersion.ini is removed. Without the complete waiting file the program stays as it is.
// True when the program file was replaced.
bool finishUpdateAtExit(const QString &programFolder, const QString &executableName);

// At start: removes what an update left behind (update.bat of an older version,
// "<program>.bak", "<program>.old" and a staging folder of a run that was killed).
void cleanUpAfterUpdate(const QString &programFolder, const QString &executableName);

// The files the update itself works with beside the program (programFolder ends with "/"):
// no version file may list them, since the update or the next start would overwrite or
// delete what it installed there.
QStringList updateWorkingFiles(const QString &programFolder, const QString &executableName);

} // namespace update
