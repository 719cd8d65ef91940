#pragma once

#include <QString>

namespace update {

// The end of an update that brought a new program file, in place of running update.bat:
// after the main window has closed, the waiting "<program>.bak" replaces the program by one
// rename (the old file is kept as "<program>.old" until the next start; nothing is deleted
// first), TmpVersion.ini and update.bat are removed. Without the complete waiting file the
// program stays as it is. restart is set when update.bat asks to start the program again.
// True when the program file was replaced.
bool finishUpdateAtExit(const QString &programFolder, const QString &executableName,
                        bool *restart);

// At start: removes what an update left behind (update.bat, "<program>.bak", "<program>.old"
// and a staging folder of a run that was killed).
void cleanUpAfterUpdate(const QString &programFolder, const QString &executableName);

} // namespace update
