#pragma once

#include "UpdateRecords.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace update {

// The names the update treats specially, compared without case.
inline QString databaseFolder() { return QStringLiteral("data"); }
inline QString databaseName() { return QStringLiteral("VLKData.db"); }
inline QString systemIniName() { return QStringLiteral("System.ini"); }
bool isDatabase(const TFileInfo &file);
bool isSystemIni(const TFileInfo &file);

// What the comparison needs to know about the install folder.
struct LocalVersions
{
    QString dbVersion;  // VersionID of the open product database, empty when unknown
    QString iniVersion; // [System] IniFileVersion of the install folder's System.ini
    // Last-write time of an existing file; nullopt when it cannot be read.
    std::function<std::optional<QDateTime>(const QString &path)> lastWrite;
};

// The install folder's file of an entry (names matched without case); empty when missing.
QString existingFile(const QString &installFolder, const TFileInfo &file);

// Marks each entry current or not: a missing file never is; the database and System.ini by
// their version text; any other file when its local last-write minute equals the listed date.
// Returns 0 when every entry is current, else 1.
int MarkCurrentFiles(QList<TFileInfo> &files, const QString &installFolder,
                     const LocalVersions &local);

// The values of keys in the System.ini at iniPath (empty when missing).
QList<TVersionInfo> SaveKeptValues(QList<TVersionInfo> keys, const QString &iniPath);
// Writes every value, empty ones too; false when a write failed.
bool WriteKeptValues(const QList<TVersionInfo> &values, const QString &iniPath);

// Sets the last-write time of path to the listed local minute; false (times unchanged) when
// the date is not valid or the file cannot be changed.
bool SetListedFileTime(const QString &path, const QString &listedDate);

// Rows of the update log: one empty row, then name, size text and date (trimmed) of every
// entry up to lastIndex that is not current, in the grid's five columns.
QList<QStringList> FillLogRows(const QList<TFileInfo> &files, int lastIndex);

} // namespace update
