#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <optional>

// The settings file System.ini (section "System") and the common globals read from it.

// Key DisplayAgree: the terms-of-use screen is shown at start when true.
extern bool DisplayAgree;
// Key AreaProduct (0..3, see GetAreaName); the application object keeps its own copy.
extern int AreaProduct;
// Key DefaultLanguage; the application object keeps its own copy.
extern QString DefaultLanguage;
// Last-write time of System.ini as the program found it at start, "yyyy-MM-dd hh:mm" (local).
extern QString IniFileTime;
// The user's desktop folder, where save dialogs start.
extern QString DesktopPath;
// Keys InstallLanPath and StartNum, as the terms-of-use screen reads and writes them.
extern QString InstallLanPath;
extern int StartNum;
// Program-wide date and time formats for every printed date (Qt format strings).
extern QString ShortDateFormat;
extern QString ShortTimeFormat;

namespace core {

// ProgramPath + "System.ini".
QString systemIniPath();

// The address set up for a product-page key ("RUX-P_English") in section ProductPage of
// System.ini; empty when none is. The program knows no addresses of its own. An address is
// read once and kept while the file stays as it was (size, times, no write by the program).
QString productPageAddress(const QString &key);

// Every key of section System with its default, in the order of the shipped file.
QList<QPair<QString, QString>> systemIniDefaults();

// Writes System.ini with every default when the file does not exist. False when it is
// missing and cannot be written.
bool ensureSystemIni();

// The largest System.ini the program reads. Real files are a few KB; a larger one is damaged
// or hostile, and reading it would keep start-up busy for many seconds.
constexpr qint64 kMaxSystemIniBytes = 4 * 1024 * 1024;
// Whether System.ini is there but no regular file or larger than kMaxSystemIniBytes
// (start-up then ends with its message): a link to a device or a FIFO would hold it for ever.
bool systemIniUnreadable();

// Start of the common unit: sets ProgramPath to programFolder and reads System.ini
// (ReadSystemIni). A missing file or key gives the defaults; so does a file that is too large,
// which is left unread.
void startCommonUnit(const QString &programFolder);

// Remembers the desktop folder in DesktopPath: the user's desktop when that folder exists,
// else the home folder (never the program folder, where file dialogs would start otherwise).
void rememberDesktopPath();
// The folder rememberDesktopPath takes, given the two candidates.
QString desktopOrHome(const QString &desktop, const QString &home);

// Where file dialogs (save, open, the HTML export, the preview's saves) start: the folder the
// user chose last (key LastFolder of section System), or DesktopPath when none is kept or it
// no longer exists.
QString lastUsedFolder();
// Keeps the folder of path (a file, or a folder when it is one) as LastFolder. False, with
// System.ini as it was, when it cannot be written; an empty path keeps nothing.
bool rememberUsedFolder(const QString &path);

// Takes over the installer's language file at path: returns its first line (the decimal
// language identifier) and deletes the file, so no later start reads it again. A file whose
// first line is no number is not the installer's and stays where it is. nullopt when there is
// no such file or it cannot be read.
std::optional<QString> takeInstallerLanguageLine(const QString &path);

} // namespace core

// Reads AreaProduct (default 0), DefaultLanguage (default "English") and DisplayAgree
// (default true) from section System of System.ini, in this order.
void ReadSystemIni();

// Sets the program-wide date and time formats, then stores the last-write time of
// FileName in IniFileTime as local "yyyy-MM-dd hh:mm". A missing file leaves IniFileTime.
void SaveFileTime(const QString &FileName);

// Sets the last-access and last-write time of FileName to the local minute TimeText
// ("yyyy-MM-dd hh:mm", seconds 0). False, with the cause logged, when the text is not such
// a time or the file cannot be opened; the file then keeps its times. (The creation time
// cannot be set on every system and is left alone.)
bool RestoreFileTime(const QString &FileName, const QString &TimeText);
