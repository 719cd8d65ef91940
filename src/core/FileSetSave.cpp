#include "FileSetSave.h"

#include "FileUtils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace core {

namespace {

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

QString withoutTrailingSlash(const QString &path)
{
    QString p = normalizePath(path);
    while (p.size() > 1 && p.endsWith(QLatin1Char('/')))
        p.chop(1);
    return p;
}

bool writeStaged(const QString &staging, const FileSet &files)
{
    for (const auto &file : files) {
        if (!writeFileSafely(staging + QLatin1Char('/') + file.first, file.second))
            return false;
    }
    // The staged names must be on disk before the exchange makes them the folder's.
    const int fd = ::open(encoded(staging).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
    return true;
}

// Removes the staging folder with the files (and links) in it; one that holds anything else
// stays for the stale-copy clean-up to report.
void removeStaging(const QString &staging)
{
    QDir dir(staging);
    for (const QFileInfo &entry :
         dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        QFile::remove(entry.absoluteFilePath());
    if (dir.exists() && !dir.rmdir(staging))
        qWarning("cannot remove the staging folder %s", qPrintable(staging));
}

// Links every other file of folder into staging, so the exchanged folder keeps them. False when
// folder holds anything but plain files (a subfolder cannot be linked) or a link fails.
bool linkOtherFiles(const QString &folder, const QString &staging, const QSet<QString> &skipped)
{
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        if (!entry.isFile() || entry.isSymLink())
            return false;
    }
    for (const QFileInfo &entry : entries) {
        if (skipped.contains(entry.fileName()))
            continue;
        const QString link = staging + QLatin1Char('/') + entry.fileName();
        if (::link(encoded(entry.absoluteFilePath()).constData(), encoded(link).constData())
            != 0) {
            qWarning("cannot link %s for the save: %s", qPrintable(entry.absoluteFilePath()),
                     std::strerror(errno));
            return false;
        }
    }
    return true;
}

bool exchange(const QString &a, const QString &b)
{
#ifdef RENAME_EXCHANGE
    if (::renameat2(AT_FDCWD, encoded(a).constData(), AT_FDCWD, encoded(b).constData(),
                    RENAME_EXCHANGE)
        == 0)
        return true;
    qWarning("cannot exchange %s: %s", qPrintable(b), std::strerror(errno));
#else
    Q_UNUSED(a);
    Q_UNUSED(b);
#endif
    return false;
}

// After the exchange the staging folder holds the old one. A file there that the new folder
// lacks and the set did not remove came in while the save ran: it goes back.
void finishExchange(const QString &folder, const QString &staging, const QStringList &removed)
{
    const QFileInfoList old = QDir(staging).entryInfoList(
        QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : old) {
        const QString target = folder + QLatin1Char('/') + entry.fileName();
        if (!removed.contains(entry.fileName()) && !QFileInfo::exists(target)
            && ::rename(encoded(entry.absoluteFilePath()).constData(), encoded(target).constData())
                   != 0)
            qWarning("cannot keep %s: %s", qPrintable(target), std::strerror(errno));
    }
    removeStaging(staging);
}

// Without the exchange: the staged files one after another, the removed ones last.
bool moveInOrder(const QString &folder, const QString &staging, const FileSet &files,
                 const QStringList &removed)
{
    for (const auto &file : files) {
        const QString target = folder + QLatin1Char('/') + file.first;
        if (::rename(encoded(staging + QLatin1Char('/') + file.first).constData(),
                     encoded(target).constData())
            != 0) {
            qWarning("cannot replace %s: %s", qPrintable(target), std::strerror(errno));
            return false;
        }
    }
    for (const QString &name : removed) {
        const QString path = folder + QLatin1Char('/') + name;
        if (QFileInfo::exists(path) && !QFile::remove(path))
            qWarning("cannot delete %s", qPrintable(path));
    }
    return true;
}

} // namespace

bool writeFileSetSafely(const QString &folderPath, const FileSet &files,
                        const QStringList &removed)
{
    QString folder = withoutTrailingSlash(folderPath);
    // A linked folder is saved where it leads: the exchange would swap the link itself.
    if (const QFileInfo linked(folder); linked.isSymLink() && linked.exists())
        folder = linked.canonicalFilePath();
    const QFileInfo info(folder);
    const QString parent = info.absolutePath();
    removeStaleSaveCopies(parent);
    const bool existed = info.exists();
    if (existed && !info.isDir()) {
        qWarning("cannot save into %s: not a folder", qPrintable(folder));
        return false;
    }
    QString staging = parent + QStringLiteral("/.") + saveCopyName(info.fileName());
    const bool besideFolder = QDir().mkdir(staging);
    if (!besideFolder) {
        if (!existed) {
            qWarning("cannot create the folder %s", qPrintable(folder));
            return false;
        }
        // The folder's own folder cannot be written: stage inside it, and move file by file.
        removeStaleSaveCopies(folder);
        staging = folder + QStringLiteral("/.") + saveCopyName(info.fileName());
        if (!QDir().mkdir(staging)) {
            qWarning("cannot write into %s", qPrintable(folder));
            return false;
        }
    } else if (existed) {
        struct stat old = {};
        if (::stat(encoded(folder).constData(), &old) == 0)
            ::chmod(encoded(staging).constData(), old.st_mode & 07777);
    }
    if (!writeStaged(staging, files)) {
        removeStaging(staging);
        return false;
    }
    if (!existed) {
        if (::rename(encoded(staging).constData(), encoded(folder).constData()) == 0)
            return true;
        qWarning("cannot create the folder %s: %s", qPrintable(folder), std::strerror(errno));
        removeStaging(staging);
        return false;
    }
    QSet<QString> skipped(removed.cbegin(), removed.cend());
    for (const auto &file : files)
        skipped.insert(file.first);
    if (besideFolder && linkOtherFiles(folder, staging, skipped) && exchange(staging, folder)) {
        finishExchange(folder, staging, removed);
        return true;
    }
    const bool moved = moveInOrder(folder, staging, files, removed);
    removeStaging(staging);
    return moved;
}

} // namespace core
