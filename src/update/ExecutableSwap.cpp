/*
 * Puts a waiting program file in place at exit and clears the leftovers at the next start.
 * finishUpdateAtExit() renames the .bak file over the program and keeps the old one as .old;
 * cleanUpAfterUpdate() deletes both of these and the staging folder. Cleaning before finishing
 * would throw the waiting program away. Paths are joined without a separator, so programFolder
 * must end with a slash.
 */
#include "ExecutableSwap.h"

#include "StagedInstall.h"
#include "Transport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <unistd.h>

namespace update {

namespace {

void removeIfThere(const QString &path)
{
    if (QFileInfo::exists(path) && !QFile::remove(path))
        qWarning("cannot delete %s", qPrintable(path));
}

} // namespace

QStringList updateWorkingFiles(const QString &programFolder, const QString &executableName)
{
    const QString program = programFolder + executableName;
    // KOVA.exe.bak is the Windows installation's waiting file, still removed at start.
    return {programFolder + QStringLiteral("update.bat"), program + QStringLiteral(".bak"),
            program + QStringLiteral(".old"), programFolder + QStringLiteral("KOVA.exe.bak"),
            programFolder + QStringLiteral("TmpVersion.ini"),
            programFolder + transportModuleName() + transportModuleRecordSuffix()};
}

bool finishUpdateAtExit(const QString &programFolder, const QString &executableName)
{
    const QString program = programFolder + executableName;
    const QString waiting = program + QStringLiteral(".bak");
    const QString kept = program + QStringLiteral(".old");
    bool replaced = false;
    // An empty file counts as no waiting program.
    if (QFileInfo(waiting).isFile() && QFileInfo(waiting).size() > 0) {
        // link() fails when the new name already exists, so an earlier .old has to go first.
        removeIfThere(kept);
        // A second name for the old program first; the rename then swaps atomically, so
        // there is never a moment without a program file.
        const QByteArray oldName = QFile::encodeName(program);
        // The copy stands in when no hard link can be made, as on file systems without them.
        if (::link(oldName.constData(), QFile::encodeName(kept).constData()) != 0)
            QFile::copy(program, kept);
        // rename() replaces only the directory entry; a process still running the old file keeps
        // its contents.
        replaced = std::rename(QFile::encodeName(waiting).constData(), oldName.constData()) == 0;
        if (!replaced)
            qWarning("cannot put the new program file %s in place", qPrintable(waiting));
    }
    removeIfThere(programFolder + QStringLiteral("TmpVersion.ini"));
    return replaced;
}

void cleanUpAfterUpdate(const QString &programFolder, const QString &executableName)
{
    removeIfThere(programFolder + QStringLiteral("update.bat"));
    removeIfThere(programFolder + executableName + QStringLiteral(".bak"));
    removeIfThere(programFolder + executableName + QStringLiteral(".old"));
    const QString staging = programFolder + StagedInstall::stagingName();
    if (QFileInfo(staging).isDir())
        QDir(staging).removeRecursively();
}

} // namespace update
