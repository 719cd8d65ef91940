#include "LanguageIndexCache.h"

#include "FileUtils.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace core::languagecache {

namespace {

// Marks an entry of this layout; a new layout takes a new mark, so old entries are misses.
const QByteArray kEntryMark = QByteArrayLiteral("KOVA language index 2\n");

} // namespace

QString entryPath(const QString &path)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (folder.isEmpty())
        return {};
    // By the file's name: program folders made and removed again (by tests, say) leave no
    // entries behind, and the digest tells another folder's file of that name.
    return folder + QStringLiteral("/language/") + QFileInfo(path).fileName()
           + QStringLiteral(".index");
}

QByteArray digestOf(const QByteArray &fileBytes)
{
    return QCryptographicHash::hash(fileBytes, QCryptographicHash::Md5);
}

std::optional<LanguageIndex> find(const QString &path, const QByteArray &digest)
{
    const QString entry = entryPath(path);
    QFile file(entry);
    if (entry.isEmpty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The mark, the file's digest, the index's own digest (a damaged entry is never read as
    // an index), the index.
    const QByteArray bytes = file.readAll();
    const QByteArray head = kEntryMark + digest;
    const qsizetype indexAt = head.size() + digest.size();
    if (!bytes.startsWith(head) || bytes.size() < indexAt)
        return std::nullopt;
    const QByteArray index = bytes.mid(indexAt);
    if (digestOf(index) != bytes.mid(head.size(), digest.size()))
        return std::nullopt;
    return LanguageIndex::deserialized(index);
}

void store(const QString &path, const QByteArray &digest, const LanguageIndex &index)
{
    const QString entry = entryPath(path);
    if (entry.isEmpty() || !QDir().mkpath(QFileInfo(entry).absolutePath()))
        return;
    const QByteArray bytes = index.serialized();
    if (!writeFileSafely(entry, kEntryMark + digest + digestOf(bytes) + bytes))
        qInfo("the texts of %s are not kept for the next start", qPrintable(path));
}

} // namespace core::languagecache
