#pragma once

#include "HistoryWriter.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace core::history {

// Where versions before this one kept the plain copy of a history file while opening it:
// "History.ini" in the program folder, or in the user's application data folder when that
// folder cannot be written. Opening reads the file into memory now; only a copy such a
// version left behind is still looked for here (and the gripper's chart picture is written
// to this folder, one the user can write).
QString historyIniPath();

// Deletes a History.ini an earlier version left behind (it ended between copy and delete),
// so that no tool of any version restores old values from it. Call once at start-up. False
// when one exists and cannot be deleted.
bool deleteLeftoverHistoryIni();

// The largest history file the program reads. The saved selections of the three tools are 7
// to 14 KB (their end-to-end tests' files); 1 MiB leaves a margin of seventy times and keeps a
// file at the limit quick to open. A larger file is no selection of ours, and reading it held
// the window for minutes.
inline constexpr qint64 kMaxHistoryFileBytes = 1024 * 1024;

// Whether the file at path is larger than kMaxHistoryFileBytes, asked without reading it.
bool historyFileTooLarge(const QString &path);

// The whole content of a file; nullopt (the cause logged) when it cannot be read or is larger
// than kMaxHistoryFileBytes (refused before it is read).
std::optional<QByteArray> readWholeFile(const QString &fileName);

// The plain text of a stored (scrambled) history file: read once, whole, with the size
// check on the open file, and unscrambled in memory. nullopt (the cause logged) as
// readWholeFile.
std::optional<QByteArray> readStoredHistory(const QString &storedFile);

// Adds key lines to the end of a stored (scrambled) history file: the content is
// unscrambled, the lines appended and the whole scrambled again, and written through a
// temporary file in one step, so a failure (logged) leaves the file as it was.
bool appendHistoryKeys(const QString &fileName, const HistoryKeys &keys);

} // namespace core::history
