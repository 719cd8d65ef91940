#include "HistoryFiles.h"

#include "FileUtils.h"
#include "Globals.h"
#include "HistoryScrambler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace core::history {

QString historyIniPath()
{
    const QString name = QStringLiteral("History.ini");
    const QFileInfo programFolder(ProgramPath);
    if (programFolder.isDir() && programFolder.isWritable())
        return ProgramPath + name;
    const QString dataFolder =
        QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (dataFolder.isEmpty() || !QDir().mkpath(dataFolder))
        return ProgramPath + name;
    return dataFolder + QLatin1Char('/') + name;
}

bool deleteLeftoverHistoryIni()
{
    const QString path = historyIniPath();
    if (!QFileInfo::exists(path))
        return true;
    if (QFile::remove(path))
        return true;
    qWarning("cannot delete the left-over %s", qPrintable(path));
    return false;
}

bool appendHistoryKeys(const QString &fileName, const HistoryKeys &keys)
{
    QFile file(core::normalizePath(fileName));
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("history file %s cannot be read: %s", qPrintable(fileName),
                 qPrintable(file.errorString()));
        return false;
    }
    const QByteArray stored = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        qWarning("history file %s cannot be read", qPrintable(fileName));
        return false;
    }
    file.close();
    const QByteArray plain = appendKeyLines(unscrambled(stored), keys);
    return core::writeFileSafely(fileName, scrambled(plain));
}

} // namespace core::history
