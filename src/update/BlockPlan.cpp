/*
 * Works out which byte ranges fetch an update file, which URL they come from and where the file
 * lands on disk. blockPlan() cuts a length into consecutive ranges, updateFileUrl() joins encoded
 * parts, and destinationPath() follows existing names without regard to case. An empty path from
 * destinationPath() is a refusal, so callers must test for it before writing.
 */
#include "BlockPlan.h"

#include "FileUtils.h"

#include <QDir>
#include <QFileInfo>

namespace update {

QList<BlockRange> blockPlan(qint64 length)
{
    QList<BlockRange> blocks;
    for (qint64 p = 0; p < length;) {
        const qint64 rest = length - p;
        // A length of 5000 gives takes of 2048, 2048 and 904, starting at 0, 2048 and 4096.
        if (rest >= kBlockSize) {
            blocks.append({p, p + kBlockSize, kBlockSize});
            p += kBlockSize;
        } else {
            blocks.append({p, length, rest});
            p = length;
        }
    }
    return blocks;
}

namespace {

QString encodedParts(const QString &path)
{
    QString normal = path;
    normal.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QStringList parts;
    for (const QString &part : normal.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        parts.append(QString::fromLatin1(QUrl::toPercentEncoding(part)));
    return parts.join(QLatin1Char('/'));
}

bool inside(const QString &path, const QString &folder)
{
    // The added slash keeps /opt/app2 from counting as inside /opt/app.
    return path == folder || path.startsWith(folder.endsWith(QLatin1Char('/'))
                                                 ? folder : folder + QLatin1Char('/'));
}

} // namespace

QUrl updateFileUrl(const QString &baseUrl, const QString &filePath, const QString &folder,
                   const QString &name)
{
    QString text = QString::fromUtf8(QUrl(baseUrl.trimmed()).toEncoded());
    if (!text.endsWith(QLatin1Char('/')))
        text += QLatin1Char('/');
    for (const QString &part : {encodedParts(filePath), encodedParts(folder)}) {
        if (!part.isEmpty())
            text += part + QLatin1Char('/');
    }
    text += QString::fromLatin1(QUrl::toPercentEncoding(name));
    return QUrl::fromEncoded(text.toUtf8(), QUrl::StrictMode);
}

QString destinationPath(const QString &installFolder, const QString &folder, const QString &name)
{
    const QString root = QFileInfo(installFolder).canonicalFilePath();
    // canonicalFilePath() is empty for a path that does not exist, so a missing install folder is
    // refused here.
    if (root.isEmpty() || name.isEmpty())
        return {};
    // Linux names have case; an existing "data" folder takes a listed "Data".
    QString joined = QDir::cleanPath(installFolder);
    QStringList parts = folder.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    parts.append(name);
    for (const QString &part : parts) {
        const QString found = core::findFileNoCase(joined, part);
        joined = found.isEmpty() ? joined + QLatin1Char('/') + part : QDir::cleanPath(found);
    }
    // The nearest existing folder on the way decides where the file really lands.
    QString probe = QFileInfo(joined).absolutePath();
    // The file system root is its own parent, which ends the climb.
    while (!QFileInfo::exists(probe) && probe != QFileInfo(probe).absolutePath())
        probe = QFileInfo(probe).absolutePath();
    const QString real = QFileInfo(probe).canonicalFilePath();
    if (real.isEmpty() || !inside(real, root))
        return {};
    // The folder check above covers only the parent; a link as the last part could still lead
    // elsewhere.
    const QFileInfo target(joined);
    if (target.isSymLink() || target.isDir())
        return {};
    return joined;
}

} // namespace update
