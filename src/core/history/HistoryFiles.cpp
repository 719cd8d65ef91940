#include "HistoryFiles.h"

#include "FileUtils.h"
#include "Globals.h"
#include "HistoryScrambler.h"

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
    if (dataFolder.isEmpty() || !QDir().mkpath(dataFolder))
        return ProgramPath + name;
    return dataFolder + QLatin1Char('/') + name;
}

bool historyFileTooLarge(const QString &path)
{
    return QFileInfo(core::normalizePath(path)).size() > kMaxHistoryFileBytes;
}

std::optional<QByteArray> readWholeFile(const QString &fileName)
{
    QFile file(core::normalizePath(fileName));
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("history file %s cannot be read: %s", qPrintable(fileName),
                 qPrintable(file.errorString()));
        return std::nullopt;
    }
    // Asked of the open file, so a file that grew after the question is refused too.
    if (file.size() > kMaxHistoryFileBytes) {
        qWarning("history file %s is larger than %lld bytes", qPrintable(fileName),
                 kMaxHistoryFileBytes);
        return std::nullopt;
    }
    // Read in steps of the size the file gave, not of the limit: a buffer of the limit for
    // every open made each open of a 10 KB file allocate and clear 1 MiB. Reading on to the
    // end keeps a file that grew after the question within the limit.
    const qint64 step = file.size() + 1;
    QByteArray content;
    while (content.size() <= kMaxHistoryFileBytes) {
        const QByteArray part = file.read(qMin(step, kMaxHistoryFileBytes + 1 - content.size()));
        if (part.isEmpty())
            break;
        content += part;
    }
    if (content.size() > kMaxHistoryFileBytes) {
        qWarning("history file %s is larger than %lld bytes", qPrintable(fileName),
                 kMaxHistoryFileBytes);
        return std::nullopt;
    }
    if (file.error() != QFileDevice::NoError) {
        qWarning("history file %s cannot be read: %s", qPrintable(fileName),
                 qPrintable(file.errorString()));
        return std::nullopt;
    }
    return content;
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
