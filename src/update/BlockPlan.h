#pragma once

#include <QByteArray>
#include <QList>
#include <QUrl>

namespace update {

// One byte-range request of a download. The request asks "bytes=start-end" with the end
// written as the old client wrote it (start + 2048 for a full block, which the inclusive end
// of HTTP makes one byte more than taken); take is how many bytes the block adds.
struct BlockRange
{
    qint64 start = 0;
    qint64 end = 0;
    qint64 take = 0;

    QByteArray header() const { return "bytes=" + QByteArray::number(start) + '-'
                                       + QByteArray::number(end); }
};

constexpr qint64 kBlockSize = 2048;

// The blocks of a file of length bytes, in order; none for an empty file.
QList<BlockRange> blockPlan(qint64 length);

// The server folder of the update files: baseUrl (a "/" added when missing) + filePath.
// Folder parts of filePath and folder may be separated by "\" or "/"; every part is
// percent-encoded.
QUrl updateFileUrl(const QString &baseUrl, const QString &filePath, const QString &folder,
                   const QString &name);

// installFolder + folder + name, joined with "/"; empty when the result would not lie inside
// the install folder once links are resolved (a listed folder that is a link to elsewhere).
QString destinationPath(const QString &installFolder, const QString &folder, const QString &name);

} // namespace update
