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

namespace {

// Entries of folder named name without regard to case, the exact spelling first.
QStringList matchingEntries(const QString &folder, const QString &name)
{
    QStringList found;
    if (name.isEmpty())
        return found;
    const QDir dir(folder);
    if (QFileInfo::exists(dir.filePath(name)))
        found << dir.filePath(name);
    const QStringList entries =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                      QDir::Name);
    for (const QString &entry : entries) {
        if (entry != name && entry.compare(name, Qt::CaseInsensitive) == 0)
            found << dir.filePath(entry);
    }
    return found;
}

// Walks the parts below folder; where several spellings exist, each is tried in turn.
QString findParts(const QString &folder, const QStringList &parts, int index)
{
    if (index == parts.size())
        return folder;
    for (const QString &candidate : matchingEntries(folder, parts.at(index))) {
        if (index + 1 < parts.size() && !QFileInfo(candidate).isDir())
            continue;
        const QString found = findParts(candidate, parts, index + 1);
        if (!found.isEmpty())
            return found;
    }
    return {};
}

} // namespace

QString findFileNoCase(const QString &folder, const QString &name)
{
    const QStringList found = matchingEntries(normalizePath(folder), name);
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
