#include "LanguageIndexCache.h"

#include "FileUtils.h"
#include "RegularFile.h"
#include "TXMLLan.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtEndian>

namespace core::languagecache {

namespace {

// Marks an entry of this layout; a new layout takes a new mark, so old entries are misses.
const QByteArray kEntryMark = QByteArrayLiteral("KOVA language index 4\n");

// An index holds each text of the file once more, in UTF-16, with its names: a few times the
// file's own bytes at most.
constexpr qint64 kMaxEntryBytes = 8 * TXMLLan::kMaxFileBytes;

// A 64-bit hash over the bytes read eight at a time. Each step maps the state one to one for a
// given word, so two texts that differ in one word always differ; other changes collide by
// chance (one in 2^64 per seed). A cryptographic digest is not needed to tell a changed file,
// and cost start-up about ten times as much.
quint64 wordHash(QByteArrayView bytes, quint64 seed)
{
    constexpr quint64 kOdd = 0x9e3779b97f4a7c15ull;
    quint64 hash = seed ^ (quint64(bytes.size()) * kOdd);
    const char *at = bytes.data();
    qsizetype left = bytes.size();
    for (; left >= 8; at += 8, left -= 8) {
        hash = (hash ^ qFromLittleEndian<quint64>(at)) * kOdd;
        hash ^= hash >> 32;
    }
    quint64 tail = 0;
    for (qsizetype i = 0; i < left; ++i)
        tail |= quint64(uchar(at[i])) << (8 * i);
    hash = (hash ^ tail) * kOdd;
    hash ^= hash >> 29;
    hash *= 0xbf58476d1ce4e5b9ull;
    return hash ^ (hash >> 32);
}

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
    QByteArray digest;
    for (const quint64 seed : {0x4b4f5641ull, 0x6c616e67ull}) {
        const quint64 hash = qToLittleEndian(wordHash(fileBytes, seed));
        digest.append(reinterpret_cast<const char *>(&hash), sizeof hash);
    }
    return digest;
}

std::optional<LanguageIndex> find(const QString &path, const QByteArray &digest)
{
    const QString entry = entryPath(path);
    if (entry.isEmpty())
        return std::nullopt;
    // Never more than an index of the largest language file could be, and only from a regular
    // file: a link to a device or a FIFO in the cache is a miss, and the entry is written anew.
    const RegularFileRead read = readRegularFile(entry, kMaxEntryBytes);
    if (!read.ok())
        return std::nullopt;
    // The mark, the file's digest, the index's own digest (a damaged entry is never read as
    // an index), the index.
    const QByteArray &bytes = read.bytes;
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
