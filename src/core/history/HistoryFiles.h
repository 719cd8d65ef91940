#pragma once

#include "HistoryWriter.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace core::history {

// The plain copy of a stored history file that the tools restore from: "History.ini" in
// the program folder, or, when that folder cannot be written (an installed program), in
// the user's application data folder. The main window copies and unscrambles a stored file
// to this path before it opens the tool, and deletes it afterwards.
QString historyIniPath();

// Opening a stored file: writes its unscrambled text to historyIniPath() (replacing any
// copy there) in one step. False (the cause logged) when the stored file cannot be read or
// the copy cannot be written; no partial copy is left behind.
bool copyToHistoryIni(const QString &storedFile);

// Deletes a History.ini left behind by a run that ended between copy and delete, so a new
// selection never restores old values. Call once at start-up. False when one exists and
// cannot be deleted.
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

// Adds key lines to the end of a stored (scrambled) history file: the content is
// unscrambled, the lines appended and the whole scrambled again, and written through a
// temporary file in one step, so a failure (logged) leaves the file as it was.
bool appendHistoryKeys(const QString &fileName, const HistoryKeys &keys);

} // namespace core::history
