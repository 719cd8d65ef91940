/*
 * Reads and writes the program's settings in System.ini and fills the globals below from them. The
 * path is built from ProgramPath on each call, so startCommonUnit sets that folder before it tests
 * the file and reads it. LastFolder is looked up afresh each time it is asked for, while
 * product-page addresses stay in memory until the state of the file changes. The remaining
 * functions save and put back a file's modification time as text, and take over the language
 * number an installer left behind.
 */
#include "SystemIni.h"

#include "FileUtils.h"
#include "Globals.h"
#include "IniFile.h"
#include "RegularFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextStream>

#include <sys/stat.h>

bool DisplayAgree = true;
int AreaProduct = 0;
QString DefaultLanguage = QStringLiteral("English");
QString IniFileTime;
QString DesktopPath;
QString InstallLanPath;
int StartNum = 0;
QString ShortDateFormat = QStringLiteral("yyyy-MM-dd");
QString ShortTimeFormat = QStringLiteral("hh:mm");

namespace {
const QString kSystem = QStringLiteral("System");
// Shared by SaveFileTime and RestoreFileTime, so the text of one can be parsed by the other. It
// holds no seconds: a file time of 10:15:42 is put back as 10:15:00.
const QString kTimeFormat = QStringLiteral("yyyy-MM-dd hh:mm");
} // namespace

namespace core {

QString systemIniPath()
{
    return ProgramPath + QStringLiteral("System.ini");
}

namespace {

// The file as a look-up found it: a write by this program, an edit by hand, the settings
// giving the file its old time back or an update replacing it changes one of these.
struct FileVersion
{
    // Part of the comparison, so a changed ProgramPath also counts as another version.
    QString path;
    bool exists = false;
    quint64 device = 0;
    quint64 inode = 0; // a file replaced by a rename is another one
    qint64 size = -1;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0; // the status change, which a restored modification time does not undo
    // Tells two versions apart even when a write leaves the size and the times equal.
    quint64 writes = 0;

    // One number for both parts of the time: 5 s and 20 ns give 5000000020.
    static qint64 nanoseconds(const timespec &t)
    {
        return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
    }

    static FileVersion of(const QString &path)
    {
        FileVersion v;
        v.path = path;
        v.writes = IniFile::writeCount();
        struct stat st{};
        // stat follows links, so the values are those of the file a link names. When it fails for
        // whatever reason, the file counts as missing and the other fields keep their defaults.
        v.exists = ::stat(QFile::encodeName(path).constData(), &st) == 0;
        if (v.exists) {
            v.device = quint64(st.st_dev);
            v.inode = quint64(st.st_ino);
            v.size = qint64(st.st_size);
            v.modifiedNs = nanoseconds(st.st_mtim);
            v.changedNs = nanoseconds(st.st_ctim);
        }
        return v;
    }

    // Compares member by member, so a field added above takes part without a change here.
    bool operator==(const FileVersion &) const = default;
};

// Product-page addresses as read from one version of System.ini: every result page asks for
// one, and reading the file for it each time was a large part of a model check.
struct ProductPageAddresses
{
    FileVersion version;
    QHash<QString, QString> byKey;
};

} // namespace

QString productPageAddress(const QString &key)
{
    if (key.isEmpty())
        return {};
    static ProductPageAddresses kept;
    // Taken before the file is read further down. If the file changes in between, the new address
    // is kept under the old version and dropped at the next call; the other way round, an old
    // address could pass as current.
    const FileVersion now = FileVersion::of(systemIniPath());
    // The kept version starts with an empty path, so the first call comes through here too. All
    // addresses go at once, because the version does not tell which key has changed.
    if (!(now == kept.version)) {
        kept.version = now;
        kept.byKey.clear();
    }
    const auto found = kept.byKey.constFind(key);
    if (found != kept.byKey.cend())
        return *found;
    const QString address = IniFile(now.path)
                                .readString(QStringLiteral("ProductPage"), key, QString())
                                .trimmed();
    // An empty address is kept as well, so a key without one costs no further reading until the
    // file changes.
    kept.byKey.insert(key, address);
    return address;
}

QList<QPair<QString, QString>> systemIniDefaults()
{
    return {
        {QStringLiteral("AreaProduct"), QStringLiteral("0")},
        {QStringLiteral("DefaultLanguage"), QStringLiteral("English")},
        {QStringLiteral("DisplayAgree"), QStringLiteral("1")},
        {QStringLiteral("Version"), QString()},
        // The program folder ships with the developer's trace window off; a missing key
        // still reads 0 (window on), as the settings reader says.
        {QStringLiteral("TESTDATAVISIBLE"), QStringLiteral("1")},
        {QStringLiteral("StartPointModulus"), QStringLiteral("0.8")},
        {QStringLiteral("StartSelectModulus"), QStringLiteral("0.6")},
        {QStringLiteral("Chinese"), QStringLiteral("1")},
        {QStringLiteral("English"), QStringLiteral("1")},
        {QStringLiteral("German"), QStringLiteral("1")},
        {QStringLiteral("Italian"), QStringLiteral("1")},
        {QStringLiteral("Japanese"), QStringLiteral("1")},
        {QStringLiteral("Korean"), QStringLiteral("1")},
        {QStringLiteral("French"), QStringLiteral("1")},
        {QStringLiteral("Portuguese"), QStringLiteral("1")},
        {QStringLiteral("Spanish"), QStringLiteral("1")},
        {QStringLiteral("Russian"), QStringLiteral("0")},
        {QStringLiteral("ChineseTraditional"), QStringLiteral("1")},
        {QStringLiteral("Parleyvoo"), QStringLiteral("1")},
        {QStringLiteral("Russia"), QStringLiteral("1")},
        {QStringLiteral("UnitFreedom"), QStringLiteral("1")},
        {QStringLiteral("DefaultSchemeID"), QStringLiteral("0")},
        {QStringLiteral("InstallLanPath"), QString()},
        {QStringLiteral("StartNum"), QStringLiteral("0")},
    };
}

bool ensureSystemIni()
{
    const QString path = systemIniPath();
    // An existing file is left as it is even when keys are missing from it; the readers bring
    // their own defaults for those.
    if (QFileInfo::exists(path))
        return true;
    QByteArray text = "[System]\n";
    for (const auto &[key, value] : systemIniDefaults())
        text += (key + QLatin1Char('=') + value + QLatin1Char('\n')).toUtf8();
    return writeFileSafely(path, text);
}

bool systemIniUnreadable()
{
    const RegularFileError state = regularFileState(systemIniPath(), kMaxSystemIniBytes);
    // A missing file is no obstacle, as its readers then use defaults. What remains is NotRegular,
    // TooLarge and ReadFailed.
    return state != RegularFileError::None && state != RegularFileError::CannotOpen;
}

void startCommonUnit(const QString &programFolder)
{
    // Must come first, since the check and the reading both find the file through ProgramPath.
    setProgramPath(programFolder);
    // When the reading is skipped, the globals keep their initial values, which equal the defaults
    // ReadSystemIni would use.
    if (!systemIniUnreadable())
        ReadSystemIni();
}

QString desktopOrHome(const QString &desktop, const QString &home)
{
    if (!desktop.isEmpty() && QFileInfo(desktop).isDir())
        return desktop;
    return home;
}

QString lastUsedFolder()
{
    const QString kept = IniFile(systemIniPath())
                             .readString(QStringLiteral("System"), QStringLiteral("LastFolder"),
                                         QString());
    if (!kept.isEmpty() && QFileInfo(kept).isDir())
        return kept;
    return DesktopPath;
}

bool rememberUsedFolder(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    // A path that does not exist yet counts as a file: for a new /data/out/list.html the folder
    // /data/out is kept.
    const QString folder = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
    IniFile ini(systemIniPath());
    // An unchanged folder is not written again, which leaves the times of the file alone and the
    // kept product-page addresses valid.
    if (ini.readString(QStringLiteral("System"), QStringLiteral("LastFolder"), QString()) == folder)
        return true;
    return ini.writeString(QStringLiteral("System"), QStringLiteral("LastFolder"), folder);
}

void rememberDesktopPath()
{
    DesktopPath = desktopOrHome(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation),
                                QDir::homePath());
}

} // namespace core

void ReadSystemIni()
{
    const core::IniFile ini(core::systemIniPath());
    AreaProduct = ini.readInteger(kSystem, QStringLiteral("AreaProduct"), 0);
    DefaultLanguage = ini.readString(kSystem, QStringLiteral("DefaultLanguage"),
                                     QStringLiteral("English"));
    DisplayAgree = ini.readBool(kSystem, QStringLiteral("DisplayAgree"), true);
}

void SaveFileTime(const QString &FileName)
{
    // Both formats are set before the file is looked at, so they hold even when it is missing.
    ShortTimeFormat = QStringLiteral("hh:mm");
    ShortDateFormat = QStringLiteral("yyyy-MM-dd");
    const QFileInfo info(core::normalizePath(FileName));
    if (!info.exists())
        return;
    IniFileTime = info.lastModified().toLocalTime().toString(kTimeFormat);
}

bool RestoreFileTime(const QString &FileName, const QString &TimeText)
{
    // A text in the right form can still fail here: 2023-02-30 10:00 names no real day.
    QDateTime time = QDateTime::fromString(TimeText.trimmed(), kTimeFormat);
    if (!time.isValid()) {
        qWarning("RestoreFileTime: \"%s\" is not a time", qPrintable(TimeText));
        return false;
    }
    time.setTimeSpec(Qt::LocalTime);
    QFile file(core::normalizePath(FileName));
    // ExistingOnly keeps a missing file from being created by the open. The file has to be open,
    // because setFileTime works on an open file.
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly)) {
        qWarning("RestoreFileTime: cannot open %s: %s", qPrintable(FileName),
                 qPrintable(file.errorString()));
        return false;
    }
    // The second call is made only when the first succeeds, so false can also mean that the
    // modification time was set and the access time was not.
    const bool ok = file.setFileTime(time, QFileDevice::FileModificationTime)
                    && file.setFileTime(time, QFileDevice::FileAccessTime);
    if (!ok)
        qWarning("RestoreFileTime: cannot set the time of %s", qPrintable(FileName));
    return ok;
}

namespace core {

std::optional<QString> takeInstallerLanguageLine(const QString &path)
{
    const QString file = normalizePath(path);
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return std::nullopt;
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning("installer language file %s cannot be read", qPrintable(file));
        return std::nullopt;
    }
    QTextStream text(&in);
    const QString firstLine = text.readLine();
    text.readLine(); // the second line carries nothing the program uses
    in.close();
    // The path comes from a settings file anyone may edit: only a file that looks like the
    // installer's (a language number first) is consumed, never some other file it names.
    int code = 0;
    if (!IniFile::parseInteger(firstLine.trimmed(), &code)) {
        qWarning("%s holds no language number; it is left in place", qPrintable(file));
        // The text is returned although the file stays, so nullopt keeps its one meaning of
        // nothing read; CheckInstallLanguage parses the line again and stops there.
        return firstLine;
    }
    // A failed delete does not spoil the result. The file is then found again at the next start,
    // where a StartNum other than 0 makes CheckInstallLanguage ignore it.
    if (!QFile::remove(file))
        qWarning("installer language file %s cannot be deleted", qPrintable(file));
    return firstLine;
}

} // namespace core
