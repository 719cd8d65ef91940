/*
 * Finds, reads and extends stored history files, keeping their plain text in memory only.
 * readStoredHistory and appendHistoryKeys both load through readWholeFile, so the size limit and
 * the logging of a failed read lie in one place. Exceptions end in those two functions, where they
 * are logged and become nullopt or false.
 */
#include "HistoryFiles.h"

#include "FileUtils.h"
#include "Globals.h"
#include "HistoryScrambler.h"
#include "RegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <exception>

namespace core::history {

QString historyIniPath()
{
    const QString name = QStringLiteral("History.ini");
    const QFileInfo programFolder(ProgramPath);
    if (programFolder.isDir() && programFolder.isWritable())
        return ProgramPath + name;
    const QString dataFolder =
        QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    // writableLocation only names a folder, which may not exist yet, so it is created first. If
    // that fails the program folder is returned even though it is not writable: the caller still
    // gets a path, and the failure shows when it is used.
    if (dataFolder.isEmpty() || !QDir().mkpath(dataFolder))
        return ProgramPath + name;
    return dataFolder + QLatin1Char('/') + name;
}

bool historyFileTooLarge(const QString &path)
{
    // A file of exactly 1048576 bytes still passes. A missing file has size 0 here and so is not
    // too large; the later read reports it.
    return QFileInfo(core::normalizePath(path)).size() > kMaxHistoryFileBytes;
}

std::optional<QByteArray> readWholeFile(const QString &fileName)
{
    // Only a regular file, read to the limit and one byte more: the size a file reports is
    // no bound (a link to a device reports none, a file may grow while it is read).
    core::RegularFileRead read =
        core::readRegularFile(core::normalizePath(fileName), kMaxHistoryFileBytes);
    if (!read.ok()) {
        qWarning("history file %s cannot be read: %s", qPrintable(fileName),
                 qPrintable(read.reason));
        return std::nullopt;
    }
    return std::move(read.bytes);
}

std::optional<QByteArray> readStoredHistory(const QString &storedFile)
{
    try {
        const std::optional<QByteArray> stored = readWholeFile(storedFile);
        if (stored)
            return unscrambled(*stored);
    } catch (const std::exception &error) {
        qWarning("history file %s: %s", qPrintable(storedFile), error.what());
    }
    return std::nullopt;
}

bool deleteLeftoverHistoryIni()
{
    const QString path = historyIniPath();
    if (!QFileInfo::exists(path))
        return true;
    if (QFile::remove(path))
        return true;
    qWarning("cannot delete the left-over %s", qPrintable(path));
    return false;
}

namespace {

bool appendUnguarded(const QString &fileName, const HistoryKeys &keys)
{
    const std::optional<QByteArray> stored = readWholeFile(fileName);
    if (!stored)
        return false;
    // The new lines cannot be scrambled alone and put at the end: the key registers at that point
    // depend on the bytes before it, so the whole text is scrambled again from the seeds.
    const QByteArray plain = appendKeyLines(unscrambled(*stored), keys);
    return core::writeFileSafely(fileName, scrambled(plain));
}

} // namespace

bool appendHistoryKeys(const QString &fileName, const HistoryKeys &keys)
{
    try {
        return appendUnguarded(fileName, keys);
    } catch (const std::exception &error) {
        qWarning("history file %s: %s", qPrintable(fileName), error.what());
    }
    return false;
}

} // namespace core::history
