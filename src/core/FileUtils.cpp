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
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning("cannot write %s: %s", qPrintable(path), qPrintable(file.errorString()));
        return false;
    }
    if (file.write(content) != content.size()) {
        qWarning("cannot write %s: %s", qPrintable(path), qPrintable(file.errorString()));
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        qWarning("cannot replace %s: %s", qPrintable(path), qPrintable(file.errorString()));
        return false;
    }
    return true;
}

} // namespace core
