#include "FileUtils.h"

#include "Globals.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFile>
#include <QRandomGenerator>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <functional>
#include <limits>
#include <utility>

#include <fcntl.h>
#include <signal.h>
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

// Temporary files and folders of a safe save are named <name>.kovasave-<pid>-XXXXXX, so that
// only ours are ever removed as stale, and the process that made one can be asked after.
const QLatin1String kSaveInfix(".kovasave-");

SyncFunction g_sync = [](int fd) { return ::fsync(fd) == 0; };

// The process id a copy's name carries; 0 for a name of another form (an older program's).
pid_t ownerOf(const QString &name)
{
    const qsizetype at = name.lastIndexOf(kSaveInfix);
    if (at < 0)
        return 0;
    const QStringView rest = QStringView(name).mid(at + kSaveInfix.size());
    const qsizetype dash = rest.indexOf(QLatin1Char('-'));
    bool ok = false;
    const qlonglong pid = dash > 0 ? rest.left(dash).toLongLong(&ok) : 0;
    return ok && pid > 0 && pid <= std::numeric_limits<pid_t>::max() ? pid_t(pid) : 0;
}

// A copy is stale when the process that made it has ended (a save killed before its rename),
// or when it is older than a minute (its process id may since belong to another program, or
// it was made on another machine sharing the folder). A younger copy of a running process may
// be another instance's save in progress.
bool isStale(const QFileInfo &entry)
{
    const pid_t owner = ownerOf(entry.fileName());
    if (owner > 0 && owner != ::getpid() && ::kill(owner, 0) != 0 && errno == ESRCH)
        return true;
    return entry.lastModified().toUTC() < QDateTime::currentDateTimeUtc().addSecs(-60);
}

// A staging folder holds only files; anything else in it is not ours, and the folder stays.
bool removeStagingFolder(const QString &path)
{
    QDir dir(path);
    const QFileInfoList entries =
        dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        if (!entry.isFile() || entry.isSymLink() || !QFile::remove(entry.absoluteFilePath()))
            return false;
    }
    return dir.rmdir(path);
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
                    + QByteArray::number(qint64(::getpid())) + '-'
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

QString saveCopyName(const QString &fileName)
{
    const quint32 random = QRandomGenerator::global()->bounded(0x1000000u);
    return fileName + kSaveInfix + QString::number(qint64(::getpid())) + QLatin1Char('-')
           + QString::number(random, 16).rightJustified(6, QLatin1Char('0'));
}

int removeStaleSaveCopies(const QString &folder)
{
    const QDir dir(normalizePath(folder));
    const QFileInfoList copies =
        dir.entryInfoList({QLatin1Char('*') + kSaveInfix + QLatin1Char('*')},
                          QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System
                              | QDir::NoDotAndDotDot);
    int removed = 0;
    for (const QFileInfo &copy : copies) {
        if (copy.isSymLink() || !isStale(copy))
            continue;
        const bool gone = copy.isDir() ? removeStagingFolder(copy.absoluteFilePath())
                                       : QFile::remove(copy.absoluteFilePath());
        if (gone)
            ++removed;
        else
            qWarning("cannot remove the stale copy %s", qPrintable(copy.absoluteFilePath()));
    }
    return removed;
}

int removeStaleSaveCopiesBelow(const QString &folder)
{
    int removed = removeStaleSaveCopies(folder);
    QDirIterator it(normalizePath(folder), QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo sub = it.nextFileInfo();
        if (!sub.isSymLink() && !sub.fileName().contains(kSaveInfix))
            removed += removeStaleSaveCopies(sub.absoluteFilePath());
    }
    return removed;
}

SyncFunction setSyncFunction(SyncFunction sync)
{
    return std::exchange(g_sync, sync);
}

namespace {

// The safe save of writeFileSafely around one writer of the open temporary file.
bool saveThrough(const QString &path, const std::function<bool(int fd)> &write)
{
    const QFileInfo target(normalizePath(path));
    removeStaleSaveCopies(target.absolutePath());
    QByteArray tempPath;
    const int fd = openTemporary(target, &tempPath);
    if (fd < 0) {
        qWarning("cannot write %s: %s", qPrintable(path), std::strerror(errno));
        return false;
    }
    // A short write (full disk) or a failed sync must fail the save: the old file stays.
    const bool written = write(fd);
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

} // namespace

bool writeFileSafely(const QString &path, const QByteArray &content)
{
    return saveThrough(path, [&content](int fd) { return writeAll(fd, content); });
}

bool writeFileSafely(const QString &path, const std::function<bool(QIODevice &)> &write)
{
    return saveThrough(path, [&write](int fd) {
        QFile file;
        if (!file.open(fd, QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
            return false;
        const bool written = write(file) && file.flush();
        if (!written && errno == 0)
            errno = EIO;
        return written;
    });
}

namespace {
std::atomic<quint64> g_programFilesInstalls{0};
} // namespace

quint64 programFilesInstalls()
{
    return g_programFilesInstalls.load();
}

void countProgramFilesInstall()
{
    ++g_programFilesInstalls;
}

} // namespace core
