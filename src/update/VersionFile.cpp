/*
 * Reads the update server's version file into a VersionFile and refuses it whole at the first
 * thing that breaks a rule. readVersionFile loads each section into a map with lower-case keys,
 * takes the count from it, then looks up the entries numbered 1 to that count and hands each value
 * to a parser. Paths and dates go through splitListedPath and ParseListedDate. The result becomes
 * ok only after the last entry has passed, so a caller must test ok before using the lists.
 */
#include "VersionFile.h"

#include "CommonRoutines.h"
#include "IniFile.h"

#include <QHash>
#include <QRegularExpression>

namespace update {

namespace {

// More entries than any real update lists; a larger count is a damaged or hostile file.
constexpr int kMaxCount = 10000;

using SectionValues = QHash<QString, QString>; // lower-case key -> value (first occurrence)

// Lower-casing the keys makes lookups ignore case, so every lookup must pass a lower-case key.
// When a key occurs twice, the first value wins and later ones are dropped.
SectionValues sectionValues(const core::IniFile &ini, const QString &section)
{
    SectionValues values;
    const QList<QPair<QString, QString>> pairs = ini.readSectionValues(section);
    for (const auto &[key, value] : pairs) {
        const QString k = key.toLower();
        if (!values.contains(k))
            values.insert(k, value);
    }
    return values;
}

// Returns a fresh result, so ok stays false and entries already parsed are not passed on with the
// refusal.
VersionFileResult refuse(const QString &key, const QString &detail)
{
    VersionFileResult r;
    r.messageKey = key;
    r.detail = detail;
    return r;
}

const QString kBadFile = QStringLiteral("UpdateErrVersionFile");
const QString kBadPath = QStringLiteral("UpdateErrPath");

bool hasControl(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return true;
    }
    return false;
}

// The count under key of a section; nullopt when missing, no integer or out of range.
std::optional<int> readCount(const SectionValues &values, const QString &key, bool required)
{
    const auto it = values.constFind(key.toLower());
    if (it == values.constEnd())
        return required ? std::nullopt : std::optional<int>(0);
    int count = 0;
    // Each counted entry needs a key of its own, so a count above the number of distinct keys
    // cannot be met and is refused before the loop. The count key is in the map too: with three
    // entries the size is 4, so a count of 4 passes here and fails later, when the fourth entry is
    // looked up.
    if (!core::IniFile::parseInteger(it.value(), &count) || count < 0 || count > kMaxCount
        || count > values.size())
        return std::nullopt;
    return count;
}

bool isSha256(const QString &text)
{
    static const QRegularExpression hex(QStringLiteral("^[0-9a-fA-F]{64}$"));
    return hex.match(text).hasMatch();
}

// One FileName entry; nullopt when it is not three (or four) valid fields.
std::optional<TFileInfo> parseEntry(const QString &value, QString *problemKey)
{
    *problemKey = kBadFile;
    const QString text = core::trimControl(value);
    // Two semicolons make three fields and three make four; the fourth is the optional SHA-256.
    const int fields = int(text.count(QLatin1Char(';'))) + 1;
    if (fields != 3 && fields != 4)
        return std::nullopt;
    TFileInfo info;
    const QString path = GetToken(value, QStringLiteral(";"), 1);
    info.Date = GetToken(value, QStringLiteral(";"), 2).trimmed();
    info.SizeText = GetToken(value, QStringLiteral(";"), 3);
    if (fields == 4) {
        const QString sha = GetToken(value, QStringLiteral(";"), 4).trimmed();
        if (!isSha256(sha))
            return std::nullopt;
        // Stored in lower case so that the same digest has one spelling, however the server wrote
        // it.
        info.Sha256 = sha.toLower().toLatin1();
    }
    // An empty date is accepted and stays empty in the record; only a date that is given must
    // parse.
    if (!info.Date.isEmpty() && !ParseListedDate(info.Date))
        return std::nullopt;
    const std::optional<ListedPath> split = splitListedPath(path);
    // Replaces the general message key, so the user is told about the path and not about a damaged
    // file.
    if (!split) {
        *problemKey = kBadPath;
        return std::nullopt;
    }
    info.Folder = split->folder;
    info.Name = split->name;
    return info;
}

std::optional<TVersionInfo> parseKeptKey(const QString &value)
{
    const QString text = core::trimControl(value);
    if (text.count(QLatin1Char(';')) != 1)
        return std::nullopt;
    TVersionInfo info{GetToken(value, QStringLiteral(";"), 1).trimmed(),
                      GetToken(value, QStringLiteral(";"), 2).trimmed(), QString()};
    // These names must fit the INI syntax: a "]" would end a section header early, a "=" would cut
    // the key short, and a leading "[" would make the key line look like a header.
    const bool bad = info.Section.isEmpty() || info.Key.isEmpty() || hasControl(text)
                     || info.Section.contains(QLatin1Char(']'))
                     || info.Key.contains(QLatin1Char('=')) || info.Key.startsWith(QLatin1Char('['));
    return bad ? std::nullopt : std::optional<TVersionInfo>(info);
}

} // namespace

std::optional<ListedPath> splitListedPath(const QString &path)
{
    // Refusing every colon rules out drive prefixes such as "C:" and also NTFS stream names such
    // as "a.txt:b".
    if (path.isEmpty() || hasControl(path) || path.contains(QLatin1Char(':')))
        return std::nullopt;
    QString normal = path;
    // Both separators are unified before the split, so "..\x" cannot pass as one harmless-looking
    // part.
    normal.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QStringList parts = normal.split(QLatin1Char('/'));
    for (const QString &part : parts) {
        // An empty part comes from a leading, trailing or doubled separator, so this one test also
        // refuses "/x", "\\server\x" and "folder/".
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return std::nullopt;
    }
    // "a\b\c.txt" gives folder "a/b" and name "c.txt"; a bare "c.txt" gives an empty folder.
    return ListedPath{parts.mid(0, parts.size() - 1).join(QLatin1Char('/')), parts.last()};
}

std::optional<QDateTime> ParseListedDate(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}$"));
    if (!form.match(text).hasMatch())
        return std::nullopt;
    // The pattern has fixed every position, so the offsets are sound, but not the ranges:
    // "2024-02-30 10:00" matches it and is refused only because QDate finds no such day.
    const QDate date(text.mid(0, 4).toInt(), text.mid(5, 2).toInt(), text.mid(8, 2).toInt());
    const QTime time(text.mid(11, 2).toInt(), text.mid(14, 2).toInt());
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    const QDateTime local(date, time);
    return local.isValid() ? std::optional<QDateTime>(local) : std::nullopt;
}

VersionFileResult readVersionFile(const QString &fileName)
{
    const core::IniFile ini(fileName);
    const QStringList sections = ini.readSections();
    auto has = [&sections](const QString &name) {
        return sections.contains(name, Qt::CaseInsensitive);
    };
    if (!has(QStringLiteral("FileVersion")) || !has(QStringLiteral("FileInfo")))
        return refuse(kBadFile, QStringLiteral("[FileVersion]/[FileInfo]"));

    VersionFileResult result;
    const SectionValues versions = sectionValues(ini, QStringLiteral("FileVersion"));
    result.file.dataBaseVersion = versions.value(QStringLiteral("databaseversion"),
                                                 QStringLiteral("1.0"));
    result.file.iniFileVersion = versions.value(QStringLiteral("inifileversion"),
                                                QStringLiteral("1.0"));

    const SectionValues info = sectionValues(ini, QStringLiteral("FileInfo"));
    const std::optional<int> fileCount = readCount(info, QStringLiteral("FileCount"), true);
    if (!fileCount)
        return refuse(kBadFile, QStringLiteral("FileCount"));
    for (int n = 1; n <= *fileCount; ++n) {
        const QString key = QStringLiteral("FileName[%1]").arg(n);
        QString problem;
        const auto it = info.constFind(key.toLower());
        // A gap in the numbering leaves problem empty, which the refusal below turns into the
        // general bad-file key; parseEntry always sets it.
        const std::optional<TFileInfo> entry =
            it == info.constEnd() ? std::nullopt : parseEntry(it.value(), &problem);
        if (!entry)
            return refuse(problem.isEmpty() ? kBadFile : problem, key);
        result.file.files.append(*entry);
    }

    const SectionValues kept = sectionValues(ini, QStringLiteral("VersionInfo"));
    // This count is optional: without the section or the key it reads as 0 and the loop is
    // skipped, whereas a malformed count still refuses the file.
    const std::optional<int> infoCount = readCount(kept, QStringLiteral("InfoCount"), false);
    if (!infoCount)
        return refuse(kBadFile, QStringLiteral("InfoCount"));
    for (int n = 1; n <= *infoCount; ++n) {
        const QString key = QStringLiteral("InfoString[%1]").arg(n);
        const auto it = kept.constFind(key.toLower());
        const std::optional<TVersionInfo> entry =
            it == kept.constEnd() ? std::nullopt : parseKeptKey(it.value());
        if (!entry)
            return refuse(kBadFile, key);
        result.file.keptKeys.append(*entry);
    }
    result.ok = true;
    return result;
}

} // namespace update
