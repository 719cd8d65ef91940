/*
 * Collects new files in a staging folder and swaps them into the install folder by renames.
 * begin() comes first, stage() hands out one path per file for the caller to write, and install()
 * walks m_items in order, moving each old file aside and the new one in. A failed step calls
 * rollBack() for the items before it. The destructor discards the staging folder, so a caller may
 * leave early.
 */
#include "StagedInstall.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace update {

StagedInstall::StagedInstall(const QString &installFolder)
    : m_installFolder(QDir::cleanPath(installFolder))
    , m_staging(m_installFolder + QLatin1Char('/') + stagingName())
{
}

StagedInstall::~StagedInstall()
{
    discard();
}

bool StagedInstall::begin()
{
    // A folder of a run that was killed halfway holds nothing anybody needs.
    QDir(m_staging).removeRecursively();
    if (!QDir().mkpath(m_staging)) {
        qWarning("cannot create the staging folder %s", qPrintable(m_staging));
        return false;
    }
    return true;
}

QString StagedInstall::stage(const QString &destination)
{
    // The number is the count of items so far (0.new, then 1.new), so files of the same name bound
    // for different folders do not collide.
    const QString path = m_staging + QStringLiteral("/%1.new").arg(m_items.size());
    m_items.append({path, destination, QString(), false});
    return path;
}

bool StagedInstall::install()
{
    for (auto it = m_items.begin(); it != m_items.end(); ++it) {
        const QString folder = QFileInfo(it->destination).absolutePath();
        QStringList missing;
        // Climbs to the nearest existing folder, so missing runs from the outermost new folder to
        // the innermost.
        for (QString f = folder; !QFileInfo::exists(f); f = QFileInfo(f).absolutePath())
            missing.prepend(f);
        m_createdFolders.append(missing);
        if (!QDir().mkpath(folder)) {
            qWarning("cannot create %s", qPrintable(folder));
            rollBack(it);
            return false;
        }
        if (QFileInfo::exists(it->destination)) {
            it->backup = it->staged + QStringLiteral(".old");
            if (!QFile::rename(it->destination, it->backup)) {
                qWarning("cannot move %s aside", qPrintable(it->destination));
                it->backup.clear();
                rollBack(it);
                return false;
            }
        }
        if (!QFile::rename(it->staged, it->destination)) {
            qWarning("cannot move %s into place", qPrintable(it->destination));
            if (!it->backup.isEmpty())
                QFile::rename(it->backup, it->destination);
            rollBack(it);
            return false;
        }
        it->moved = true;
    }
    m_items.clear();
    m_createdFolders.clear();
    discard();
    return true;
}

void StagedInstall::rollBack(QList<Item>::iterator end)
{
    // Goes backwards from end, which is not included: install() has dealt with the failing item
    // itself.
    for (auto it = end; it != m_items.begin();) {
        --it;
        if (!it->moved)
            continue;
        QFile::rename(it->destination, it->staged);
        if (!it->backup.isEmpty() && !QFile::rename(it->backup, it->destination))
            qWarning("cannot put %s back", qPrintable(it->destination));
        it->moved = false;
    }
    // Deepest first, since rmdir removes only empty folders; one that holds something else stays.
    for (auto f = m_createdFolders.crbegin(); f != m_createdFolders.crend(); ++f)
        QDir().rmdir(*f);
    m_createdFolders.clear();
}

void StagedInstall::discard()
{
    if (!m_staging.isEmpty() && QFileInfo::exists(m_staging))
        QDir(m_staging).removeRecursively();
}

} // namespace update
