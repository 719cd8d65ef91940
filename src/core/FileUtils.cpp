#include "FileUtils.h"

#include "Globals.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace core {

QString normalizePath(const QString &path)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return p;
}

namespace {

// The exact spelling of name in folder, when it exists.
QString exactEntry(const QString &folder, const QString &name)
{
    if (name.isEmpty())
        return {};
    const QString path = QDir(folder).filePath(name);
    return QFileInfo::exists(path) ? path : QString();
}

// Entries of folder named name without regard to case in another spelling, in name order.
QStringList otherSpellings(const QString &folder, const QString &name)
{
    QStringList found;
    if (name.isEmpty())
        return found;
    const QDir dir(folder);
    const QStringList entries =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                      QDir::Name);
    for (const QString &entry : entries) {
        if (entry != name && entry.compare(name, Qt::CaseInsensitive) == 0)
            found << dir.filePath(entry);
    }
    return found;
}

// Walks the parts below folder; where several spellings exist, each is tried in turn, the
// exact spelling first. The folder is listed only when the exact spelling leads nowhere.
QString findParts(const QString &folder, const QStringList &parts, int index)
{
    if (index == parts.size())
        return folder;
    const auto tryCandidate = [&](const QString &candidate) -> QString {
        if (index + 1 < parts.size() && !QFileInfo(candidate).isDir())
            return {};
        return findParts(candidate, parts, index + 1);
    };
    const QString exact = exactEntry(folder, parts.at(index));
    if (!exact.isEmpty()) {
        const QString found = tryCandidate(exact);
        if (!found.isEmpty())
            return found;
    }
    for (const QString &candidate : otherSpellings(folder, parts.at(index))) {
        const QString found = tryCandidate(candidate);
        if (!found.isEmpty())
            return found;
    }
    return {};
}

} // namespace

QString findFileNoCase(const QString &folder, const QString &name)
{
    const QString exact = exactEntry(normalizePath(folder), name);
    if (!exact.isEmpty())
        return exact;
    const QStringList found = otherSpellings(normalizePath(folder), name);
    return found.isEmpty() ? QString() : found.first();
}

QString findFileBelow(const QString &folder, const QString &relativePath)
{
    const QStringList parts = normalizePath(relativePath).split(QLatin1Char('/'),
                                                                Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return {};
    return findParts(normalizePath(folder), parts, 0);
}

QString findProgramFile(const QString &relativePath)
{
    return findFileBelow(ProgramPath, relativePath);
}

namespace {

// Temporary files of a safe save are named <file>.kovasave-XXXXXX, so that only ours are
// ever removed as stale.
const QLatin1String kSaveInfix(".kovasave-");

SyncFunction g_sync = [](int fd) { return ::fsync(fd) == 0; };

// A save killed between writing and renaming leaves its complete copy behind. A copy younger
// than a minute may belong to a save of another instance that is still running.
void removeStaleCopies(const QFileInfo &target)
{
    const QDir dir = target.absoluteDir();
    const QStringList stale = dir.entryList({target.fileName() + kSaveInfix + QLatin1Char('*')},
                                            QDir::Files | QDir::Hidden | QDir::System);
    const QDateTime oldest = QDateTime::currentDateTimeUtc().addSecs(-60);
    for (const QString &name : stale) {
        if (QFileInfo(dir.filePath(name)).lastModified().toUTC() > oldest)
            continue;
        if (!QFile::remove(dir.filePath(name)))
            qWarning("cannot remove the stale copy %s", qPrintable(dir.filePath(name)));
    }
}

// Opens a new temporary file beside target with target's permissions; -1 on failure.
int openTemporary(const QFileInfo &target, QByteArray *tempPath)
{
    struct stat old = {};
    const QByteArray targetPath = QFile::encodeName(target.absoluteFilePath());
    const bool hadFile = ::stat(targetPath.constData(), &old) == 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const quint32 random = QRandomGenerator::global()->bounded(0x1000000u);
        *tempPath = targetPath + QByteArray(kSaveInfix.data(), kSaveInfix.size())
                    + QByteArray::number(random, 16).rightJustified(6, '0');
        const int fd =
            ::open(tempPath->constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            if (hadFile)
                ::fchmod(fd, old.st_mode & 07777);
            return fd;
        }
        if (errno != EEXIST)
            return -1;
    }
    return -1;
}

bool writeAll(int fd, const QByteArray &content)
{
    qint64 written = 0;
    while (written < content.size()) {
        const ssize_t n =
            ::write(fd, content.constData() + written, size_t(content.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        written += n;
    }
    return true;
}

} // namespace

SyncFunction setSyncFunction(SyncFunction sync)
{
    return std::exchange(g_sync, sync);
}

bool writeFileSafely(const QString &path, const QByteArray &content)
{
    const QFileInfo target(normalizePath(path));
    removeStaleCopies(target);
    QByteArray tempPath;
    const int fd = openTemporary(target, &tempPath);
    if (fd < 0) {
        qWarning("cannot write %s: %s", qPrintable(path), std::strerror(errno));
        return false;
    }
    // A short write (full disk) or a failed sync must fail the save: the old file stays.
    const bool written = writeAll(fd, content);
    const int writeError = errno;
    const bool synced = written && g_sync(fd);
    const int syncError = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !synced || !closed) {
        qWarning("cannot write %s: %s", qPrintable(path),
                 std::strerror(!written ? writeError : !synced ? syncError : errno));
        ::unlink(tempPath.constData());
        return false;
    }
    if (::rename(tempPath.constData(), QFile::encodeName(target.absoluteFilePath()).constData())
        != 0) {
        qWarning("cannot replace %s: %s", qPrintable(path), std::strerror(errno));
        ::unlink(tempPath.constData());
        return false;
    }
    return true;
}

} // namespace core
