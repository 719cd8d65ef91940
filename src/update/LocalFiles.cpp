/*
 * Compares listed files with the install folder and handles the values and times that go with
 * them. MarkCurrentFiles() sets the Current flags that FillLogRows() reads, so it has to run
 * first. SetListedFileTime() gives a file its listed time, which is what a later comparison checks
 * for ordinary files. SaveKeptValues() fills records from an ini file, and WriteKeptValues() can
 * put them back.
 */
#include "LocalFiles.h"

#include "FileUtils.h"
#include "IniFile.h"
#include "VersionFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace update {

bool isDatabase(const TFileInfo &file)
{
    // Only the name counts; the entry's folder is not looked at.
    return file.Name.compare(databaseName(), Qt::CaseInsensitive) == 0;
}

bool isSystemIni(const TFileInfo &file)
{
    return file.Name.compare(systemIniName(), Qt::CaseInsensitive) == 0;
}

QString existingFile(const QString &installFolder, const TFileInfo &file)
{
    const QString relative = file.Folder.isEmpty() ? file.Name
                                                   : file.Folder + QLatin1Char('/') + file.Name;
    const QString found = core::findFileBelow(installFolder, relative);
    return !found.isEmpty() && QFileInfo(found).isFile() ? found : QString();
}

int MarkCurrentFiles(QList<TFileInfo> &files, const QString &installFolder,
                     const LocalVersions &local)
{
    int result = 0;
    for (TFileInfo &file : files) {
        const QString path = existingFile(installFolder, file);
        if (path.isEmpty()) {
            file.Current = false;
        } else if (isDatabase(file)) {
            file.Current = local.dbVersion == file.Version;
        } else if (isSystemIni(file)) {
            file.Current = local.iniVersion == file.Version;
        } else {
            // Without a lastWrite callback, or when it yields no time, the file counts as not
            // current.
            const std::optional<QDateTime> time = local.lastWrite ? local.lastWrite(path)
                                                                   : std::nullopt;
            // Seconds are dropped, so a file written at 14:05:59 local time matches a listed
            // 14:05.
            file.Current = time && time->toLocalTime().toString(QStringLiteral("yyyy-MM-dd hh:mm"))
                                       == file.Date;
        }
        if (!file.Current)
            result = 1;
    }
    return result;
}

QList<TVersionInfo> SaveKeptValues(QList<TVersionInfo> keys, const QString &iniPath)
{
    const core::IniFile ini(iniPath);
    for (TVersionInfo &key : keys)
        key.Value = ini.readString(key.Section, key.Key, QString());
    return keys;
}

bool WriteKeptValues(const QList<TVersionInfo> &values, const QString &iniPath)
{
    core::IniFile ini(iniPath);
    bool ok = true;
    // The write stands before "&& ok", so one failure does not skip the remaining values.
    for (const TVersionInfo &v : values)
        ok = ini.writeString(v.Section, v.Key, v.Value) && ok;
    return ok;
}

bool SetListedFileTime(const QString &path, const QString &listedDate)
{
    const std::optional<QDateTime> time = ParseListedDate(listedDate);
    if (!time)
        return false;
    // ExistingOnly keeps a missing path from being created as an empty file.
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        return false;
    // The result depends on the modification time alone; a failure to set the access time is
    // ignored.
    const bool modified = file.setFileTime(*time, QFileDevice::FileModificationTime);
    file.setFileTime(*time, QFileDevice::FileAccessTime);
    return modified;
}

QList<QStringList> FillLogRows(const QList<TFileInfo> &files, int lastIndex)
{
    QList<QStringList> rows{QStringList(5)};
    // lastIndex is inclusive: 2 looks at the first three entries, and -1 leaves the empty row
    // alone.
    for (int i = 0; i <= lastIndex && i < files.size(); ++i) {
        const TFileInfo &f = files.at(i);
        if (!f.Current)
            rows.append({QString(), f.Name.trimmed(), f.SizeText.trimmed(), QString(),
                         f.Date.trimmed()});
    }
    return rows;
}

} // namespace update
