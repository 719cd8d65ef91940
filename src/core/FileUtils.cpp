#include "FileUtils.h"

#include "Globals.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace core {

QString normalizePath(const QString &path)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return p;
}

QString findFileNoCase(const QString &folder, const QString &name)
{
    if (name.isEmpty())
        return {};
    const QDir dir(normalizePath(folder));
    if (QFileInfo::exists(dir.filePath(name)))
        return dir.filePath(name);
    const QStringList entries =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                      QDir::Name);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return {};
}

QString findFileBelow(const QString &folder, const QString &relativePath)
{
    const QStringList parts = normalizePath(relativePath).split(QLatin1Char('/'),
                                                                Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return {};
    QString current = normalizePath(folder);
    for (const QString &part : parts) {
        current = findFileNoCase(current, part);
        if (current.isEmpty())
            return {};
    }
    return current;
}

QString findProgramFile(const QString &relativePath)
{
    return findFileBelow(ProgramPath, relativePath);
}

bool writeFileSafely(const QString &path, const QByteArray &content)
{
    QSaveFile file(normalizePath(path));
    // Unbuffered, so a short write (full disk) is seen here: with Qt's write buffer the
    // loss shows up only at commit, which then still renames the truncated file into place.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        qWarning("cannot write %s: %s", qPrintable(path), qPrintable(file.errorString()));
        return false;
    }
    qint64 written = 0;
    while (written < content.size()) {
        const qint64 n = file.write(content.constData() + written, content.size() - written);
        if (n <= 0) {
            qWarning("cannot write %s: %s", qPrintable(path), qPrintable(file.errorString()));
            file.cancelWriting();
            return false;
        }
        written += n;
    }
    if (!file.commit()) {
        qWarning("cannot replace %s: %s", qPrintable(path), qPrintable(file.errorString()));
        return false;
    }
    return true;
}

} // namespace core
