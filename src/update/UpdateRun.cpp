/*
 * Runs an online update from the version file to the installed files. run() fetches and reads that
 * file, builds m_files, has checkDestinations() fill m_destinations in the same order, marks what
 * is current and hands over to downloadFiles(). There each file is downloaded block by block into
 * staging and checked, and only when all have passed are they installed together. Steps report Ok,
 * Cancelled or Failed, and the host is asked about cancelling between requests. The transport may
 * be null, which run() tests before anything uses it.
 */
#include "UpdateRun.h"

#include "BlockPlan.h"
#include "ExecutableSwap.h"
#include "FileUtils.h"
#include "IniFile.h"
#include "LocalFiles.h"
#include "RegularFile.h"
#include "StagedInstall.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>

namespace update {

namespace {

// Message keys that fail() hands to the host; the transfer and install steps below share them.
const QString kErrDownload = QStringLiteral("UpdateErrDownload");
const QString kErrLength = QStringLiteral("UpdateErrLength");
const QString kErrRange = QStringLiteral("UpdateErrRange");
const QString kErrVerify = QStringLiteral("UpdateErrVerify");
const QString kErrInstall = QStringLiteral("UpdateErrInstall");
const QString kErrStalled = QStringLiteral("UpdateErrStalled");
// A length beyond this is no file of ours but a damaged or hostile answer.
constexpr qint64 kMaxFileLength = qint64(1) << 30;
// A version file lists names and dates: megabytes of it are no version file.
constexpr qint64 kMaxVersionFileLength = qint64(4) << 20;

// Both ends are inclusive, as in the header: a range 0 to 1023 holds 1024 bytes.
struct ContentRange
{
    qint64 first = -1;
    qint64 last = -1;
    qint64 total = -1;
};

// "bytes first-last/total"; total -1 for "*".
std::optional<ContentRange> parseContentRange(const QByteArray &text)
{
    static const QRegularExpression form(
        QStringLiteral("^bytes\\s+(\\d+)-(\\d+)/(\\d+|\\*)$"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = form.match(QString::fromLatin1(text));
    if (!m.hasMatch())
        return std::nullopt;
    ContentRange r{m.captured(1).toLongLong(), m.captured(2).toLongLong(),
                   m.captured(3) == QLatin1String("*") ? -1 : m.captured(3).toLongLong()};
    return r.last >= r.first ? std::optional<ContentRange>(r) : std::nullopt;
}

} // namespace

std::optional<QString> databaseVersionOf(const QString &path)
{
    // A name of its own for each call keeps this connection apart from the program's open database
    // and from other checks.
    const QString name = QStringLiteral("update-check-") + QUuid::createUuid().toString();
    std::optional<QString> version;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        // Opened read-only, SQLite neither changes the file being checked nor creates one that is
        // missing.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (QFileInfo(path).isFile() && db.open()) {
            QSqlQuery query(db);
            if (query.exec(QStringLiteral("SELECT VersionID FROM DBVersion")) && query.next())
                version = query.value(0).toString();
            else
                qWarning("no database version in %s", qPrintable(path));
        }
        db.close();
    }
    // removeDatabase needs the connection to be out of use, so db and query live in the inner
    // block and are gone by now.
    QSqlDatabase::removeDatabase(name);
    return version;
}

// The settings are moved into m_settings, so the body must read the member and not the parameter.
UpdateRun::UpdateRun(UpdateHost &host, UpdateSettings settings)
    : m_host(host), m_settings(std::move(settings)), m_transport(makeTransport())
{
    if (m_transport)
        m_transport->setStallMs(m_settings.stallMs);
}

UpdateRun::~UpdateRun() = default;

QString UpdateRun::versionFilePath() const
{
    return m_settings.installFolder + QStringLiteral("/TmpVersion.ini");
}

// The slash is added only when absent: "a/b" and "a/b/" both give "a/b/".
QString UpdateRun::baseUrl() const
{
    QString url = m_settings.url.urlInfo.Url.trimmed();
    if (!url.endsWith(QLatin1Char('/')))
        url += QLatin1Char('/');
    return url;
}

// Logs and shows a failure in one place and returns Failed, so that a step can end with "return
// fail(...)".
UpdateRun::Step UpdateRun::fail(const QString &key, const QString &detail)
{
    qWarning("update failed: %s %s", qPrintable(key), qPrintable(detail));
    m_host.showMessage(key, detail);
    return Step::Failed;
}

RunOutcome UpdateRun::run()
{
    m_host.setStatus(0, {});
    if (!m_transport) {
        fail(QStringLiteral("UpdateErrNetwork"), transportModuleName());
        return RunOutcome::Failed;
    }
    if (m_host.isOffline()) {
        m_host.showMessage(QStringLiteral("MSG0065"), {});
        return RunOutcome::Offline;
    }
    m_host.setStatus(1, {});
    Step step = fetchVersionFile();
    if (step == Step::Ok) {
        const VersionFileResult read = readVersionFile(versionFilePath());
        if (!read.ok) {
            fail(read.messageKey, read.detail);
            return RunOutcome::Failed;
        }
        m_version = read.file;
        // The database and System.ini are not in the version file's list, so they are put in front
        // as entries 0 and 1. The index passed to fileStaged() counts them too.
        m_files = {TFileInfo{databaseFolder(), databaseName(), {}, {}, m_version.dataBaseVersion,
                             false, {}},
                   TFileInfo{{}, systemIniName(), {}, {}, m_version.iniFileVersion, false, {}}};
        m_files.append(m_version.files);
        // Done before any file is requested, so a list with one bad destination is refused as a
        // whole.
        step = checkDestinations();
    }
    if (step != Step::Ok)
        return step == Step::Cancelled ? RunOutcome::Cancelled : RunOutcome::Failed;

    m_host.setStatus(2, {});
    LocalVersions local;
    local.dbVersion = m_host.localDbVersion();
    local.iniVersion = core::IniFile(m_settings.installFolder + QLatin1Char('/') + systemIniName())
                           .readString(QStringLiteral("System"), QStringLiteral("IniFileVersion"),
                                       QString());
    // A missing file has no valid modification time and comes back as nullopt.
    local.lastWrite = [](const QString &path) -> std::optional<QDateTime> {
        const QDateTime t = QFileInfo(path).lastModified();
        return t.isValid() ? std::optional<QDateTime>(t) : std::nullopt;
    };
    // With 0 the host decides. If it agrees to download everything, Current is cleared on every
    // entry, because downloadFiles() skips those that have it set.
    if (MarkCurrentFiles(m_files, m_settings.installFolder, local) == 0) {
        if (!m_host.askDownloadAll())
            return RunOutcome::UpToDate;
        for (TFileInfo &f : m_files)
            f.Current = false;
    }
    return downloadFiles();
}

// previousPort is read and written: it goes into proxyFor() and takes the port of an HTTP proxy
// that was accepted. It must not be null.
UpdateRun::Step UpdateRun::applyProxy(quint16 *previousPort)
{
    const std::optional<ProxySetting> proxy = proxyFor(m_settings.url.urlInfo, *previousPort);
    if (!proxy)
        return fail(QStringLiteral("UpdateErrProxyPort"), m_settings.url.urlInfo.ProxyPort);
    m_transport->setProxy(*proxy);
    if (proxy->kind == ProxySetting::Kind::Http)
        *previousPort = proxy->port;
    return Step::Ok;
}

// Tries until the file is saved, the run is cancelled, the answer is too long or the host declines
// the proxy dialog. A bad proxy setting and a failed request both lead to that dialog, and the
// next round uses what was entered.
UpdateRun::Step UpdateRun::fetchVersionFile()
{
    const QUrl url = updateFileUrl(baseUrl(), m_settings.url.filePath, {},
                                   QStringLiteral("VLK_VERSION.ini"));
    // Lives outside the loop so that a later try still knows the port of an earlier one.
    quint16 port = 0;
    for (;;) {
        if (m_host.cancelled())
            return Step::Cancelled;
        if (applyProxy(&port) == Step::Ok) {
            const FetchReply reply = m_transport->get(url, kMaxVersionFileLength);
            if (reply.aborted || m_host.cancelled())
                return Step::Cancelled;
            if (reply.overflow)
                return fail(QStringLiteral("UpdateErrVersionFile"), url.toString());
            // reply.ok covers every status below 400, so 200 is asked for as well: only a complete
            // answer may become the version file.
            if (reply.ok && reply.status == 200
                && core::writeFileSafely(versionFilePath(), reply.body))
                return Step::Ok;
            qWarning("version file %s: %s", qPrintable(url.toString()), qPrintable(reply.error));
        }
        // The dialog works on a copy, so declining leaves the settings as they were. After a yes
        // only the six proxy values are taken over; a changed Url would be dropped.
        TUrlInfo asked = m_settings.url.urlInfo;
        if (!m_host.askProxy(asked))
            return Step::Failed;
        TUrlInfo &mine = m_settings.url.urlInfo;
        mine.UseProxy = asked.UseProxy;
        mine.ProxyAddress = asked.ProxyAddress;
        mine.ProxyPort = asked.ProxyPort;
        mine.UserLogin = asked.UserLogin;
        mine.UserName = asked.UserName;
        mine.UserPassword = asked.UserPassword;
    }
}

// Only the name counts, not the folder. An empty executableName matches no file.
bool UpdateRun::isExecutable(const TFileInfo &file) const
{
    return !m_settings.executableName.isEmpty()
           && file.Name.compare(m_settings.executableName, Qt::CaseInsensitive) == 0;
}

// programFolder is joined without a separator, so it has to end in one. An empty result from
// destinationPath() is refused by checkDestinations().
QString UpdateRun::destinationOf(const TFileInfo &file) const
{
    // The running program cannot be replaced while it runs: its new file waits beside it
    // until the program has ended.
    if (isExecutable(file))
        return m_settings.programFolder + m_settings.executableName + QStringLiteral(".bak");
    return destinationPath(m_settings.installFolder, file.Folder, file.Name);
}

UpdateRun::Step UpdateRun::checkDestinations()
{
    m_destinations.clear();
    // The staging folder is emptied once the files are in place: nothing may be installed there.
    const QString staging = QDir::cleanPath(m_settings.installFolder) + QLatin1Char('/')
                            + StagedInstall::stagingName();
    // Nor may a listed file take the place of a file the update itself works with.
    QStringList working =
        updateWorkingFiles(m_settings.programFolder, m_settings.executableName);
    working.append(versionFilePath());
    for (QString &path : working)
        path = QDir::cleanPath(path);
    for (const TFileInfo &file : std::as_const(m_files)) {
        const QString destination = destinationOf(file);
        // The slash after staging limits the prefix test to the folder's contents:
        // ".kova-update/a" is refused, ".kova-update-notes/a" is not. The program's own entry
        // skips the working-file test because destinationOf(), not the list, chose its place.
        if (destination.isEmpty()
            || destination.compare(staging, Qt::CaseInsensitive) == 0
            || destination.startsWith(staging + QLatin1Char('/'), Qt::CaseInsensitive)
            || (!isExecutable(file)
                && working.contains(QDir::cleanPath(destination), Qt::CaseInsensitive)))
            return fail(QStringLiteral("UpdateErrPath"), file.Folder + QLatin1Char('/') + file.Name);
        // Of two entries with one destination the second would replace the first during install().
        // This also stops the list from naming the database or System.ini again.
        if (m_destinations.contains(destination))
            return fail(QStringLiteral("UpdateErrVersionFile"), file.Name);
        m_destinations.append(destination);
    }
    return Step::Ok;
}

// The installed files stay untouched until install(). Each return before it destroys staging,
// which removes whatever was downloaded so far.
RunOutcome UpdateRun::downloadFiles()
{
    StagedInstall staging(m_settings.installFolder);
    if (!staging.begin()) {
        fail(kErrInstall, m_settings.installFolder);
        return RunOutcome::Failed;
    }
    int toDownload = 0;
    for (const TFileInfo &f : std::as_const(m_files))
        toDownload += f.Current ? 0 : 1;
    m_host.filesPlanned(toDownload);
    bool database = false;
    bool executable = false;
    for (int i = 0; i < m_files.size(); ++i) {
        if (m_host.cancelled())
            return RunOutcome::Cancelled;
        const TFileInfo &file = m_files.at(i);
        if (file.Current)
            continue;
        const QString staged = staging.stage(m_destinations.at(i));
        Step step = downloadOne(file, staged);
        if (step == Step::Ok)
            step = checkStaged(i, staged);
        // Staged right after its module, so both belong to the same install and are rolled back
        // together.
        if (step == Step::Ok && isLoadedModule(m_destinations.at(i)))
            step = stageModuleRecord(staging, staged, m_destinations.at(i));
        if (step != Step::Ok)
            return step == Step::Cancelled ? RunOutcome::Cancelled : RunOutcome::Failed;
        database = database || isDatabase(file);
        executable = executable || isExecutable(file);
        m_host.fileStaged(i);
    }
    // The last chance to cancel: from here the install runs to its end or is rolled back.
    if (m_host.cancelled())
        return RunOutcome::Cancelled;
    // The connection is closed only when the database itself is being replaced, and is reopened
    // whether or not the install succeeded.
    if (database)
        m_host.releaseDatabase();
    const bool installed = staging.install();
    core::countProgramFilesInstall();
    if (database)
        m_host.reopenDatabase();
    if (!installed) {
        fail(kErrInstall, m_settings.installFolder);
        return RunOutcome::Failed;
    }
    // The new program file waits beside the running one; the exit step puts it in place.
    m_executablePending = executable;
    return RunOutcome::Done;
}

UpdateRun::Step UpdateRun::downloadOne(const TFileInfo &file, const QString &staged)
{
    const QUrl url = updateFileUrl(baseUrl(), m_settings.url.filePath, file.Folder, file.Name);
    m_host.setStatus(3, file.Name);
    const FetchReply head = m_transport->head(url);
    if (head.aborted || m_host.cancelled())
        return Step::Cancelled;
    if (!head.ok) {
        qWarning("HEAD %s: %s", qPrintable(url.toString()), qPrintable(head.error));
        return fail(head.stalled ? kErrStalled : kErrDownload, file.Name);
    }
    // A length of -1 means that the server named none. Without one there is no block plan and
    // nothing to compare the result with.
    if (head.contentLength < 0 || head.contentLength > kMaxFileLength)
        return fail(kErrLength, file.Name);
    const qint64 length = head.contentLength;
    // A file changed on the server between two requests comes back whole (200) and is caught.
    // A weak tag never matches in If-Range and would turn every block into the whole file.
    const bool strongTag = !head.etag.isEmpty() && !head.etag.startsWith("W/");
    const QByteArray validator = strongTag ? head.etag : head.lastModified;
    m_host.bytesPlanned(length);

    // Each block goes straight to the staged file and into the running hash: nothing that
    // arrived is held or read again, so a block costs the same at any size of file.
    QFile out(staged);
    if (!out.open(QIODevice::WriteOnly))
        return fail(kErrInstall, file.Name);
    QCryptographicHash sha(QCryptographicHash::Sha256);
    qint64 received = 0;
    for (const BlockRange &block : blockPlan(length)) {
        if (m_host.cancelled())
            return Step::Cancelled;
        // The range asks for end - start + 1 bytes; a server that ignores ranges may send
        // the whole file once, in answer to the first.
        qint64 most = block.end - block.start + 1;
        // For a file of 5000 bytes and a first block 0 to 1023, most rises from 1024 to 5000.
        // Later blocks keep their own size as the limit.
        if (block.start == 0)
            most = qMax(most, length);
        const FetchReply reply = m_transport->get(url, most, block.header(), validator);
        if (reply.aborted || m_host.cancelled())
            return Step::Cancelled;
        if (reply.overflow)
            return fail(kErrRange, file.Name);
        if (!reply.ok) {
            qWarning("GET %s %s: %s", qPrintable(url.toString()), block.header().constData(),
                     qPrintable(reply.error));
            return fail(reply.stalled ? kErrStalled : kErrDownload, file.Name);
        }
        const std::optional<QByteArrayView> part = blockPart(reply, block, length, received);
        if (!part)
            return fail(kErrRange, file.Name);
        if (out.write(part->data(), part->size()) != part->size())
            return fail(kErrInstall, file.Name);
        sha.addData(*part);
        received += part->size();
        m_host.bytesReceived(received);
        // A whole file sent in answer to the first block ends the loop here, and the remaining
        // blocks are not requested.
        if (received == length)
            break;
    }
    // Flushed first, because buffered bytes would not yet count as written and a full disk may
    // only show now.
    if (!out.flush() || out.size() != length)
        return fail(kErrInstall, file.Name);
    out.close();
    if (received != length)
        return fail(kErrVerify, file.Name);
    // toHex() gives lower-case digits, so the listed digest must be lower-case too. Without a
    // listed digest the length and range checks have to do.
    if (!file.Sha256.isEmpty() && sha.result().toHex() != file.Sha256)
        return fail(kErrVerify, file.Name);
    return Step::Ok;
}

// Returns the part of a reply that belongs to the block, or nullopt when the reply does not fit
// it. The view points into reply.body, so it may be used only while the reply lives.
std::optional<QByteArrayView> UpdateRun::blockPart(const FetchReply &reply,
                                                    const BlockRange &block, qint64 length,
                                                    qint64 received)
{
    // Blocks are written one after another without seeking, so each must start exactly where the
    // last one ended.
    if (received != block.start)
        return std::nullopt;
    const QByteArrayView body(reply.body);
    if (reply.status == 206) {
        const std::optional<ContentRange> range = parseContentRange(reply.contentRange);
        // With a length of 5000 and a block from 1024 taking 1024 bytes, the range must start at
        // 1024, reach at least 2047 and name 5000 as total. An unknown total (-1) never matches.
        // The body must be as long as its range says; bytes beyond take are cut off below.
        if (!range || range->first != block.start || range->total != length
            || range->last < block.start + block.take - 1
            || body.size() != range->last - range->first + 1)
            return std::nullopt;
        return body.first(block.take);
    }
    // A server that ignores ranges sends the whole file; that is good once, from the start.
    if (reply.status == 200 && block.start == 0 && body.size() == length)
        return body;
    return std::nullopt;
}

// Compares full paths, so a file of the module's name in another folder is treated as an ordinary
// file.
bool UpdateRun::isLoadedModule(const QString &destination) const
{
    return QDir::cleanPath(destination).compare(
               QDir::cleanPath(m_settings.programFolder + transportModuleName()),
               Qt::CaseInsensitive)
           == 0;
}

UpdateRun::Step UpdateRun::stageModuleRecord(StagedInstall &staging, const QString &staged,
                                             const QString &destination)
{
    // The program loads the network module only when it matches the record beside it: a new
    // module brings a record of the bytes that arrived, installed with it or not at all. A
    // record makes any bytes loadable, so it is written only for a module that loads: a
    // module cut short or damaged on the server (with no SHA-256 listed to catch it) would
    // crash the next update, and no update could then mend it.
    const core::RegularFileRead module = core::readRegularFile(staged, kMaxModuleLength);
    if (!module.ok())
        return fail(kErrInstall, transportModuleName());
    if (const QString fault = transportModuleFault(module.bytes); !fault.isEmpty()) {
        qWarning("the downloaded network module would not load: %s", qPrintable(fault));
        return fail(kErrVerify, transportModuleName());
    }
    const QByteArray record = moduleRecord(module.bytes);
    QFile out(staging.stage(destination + transportModuleRecordSuffix()));
    // write() may only fill the buffer, so flush() is tested as well before the record counts as
    // staged.
    if (!out.open(QIODevice::WriteOnly) || out.write(record) != record.size() || !out.flush())
        return fail(kErrInstall, transportModuleName());
    return Step::Ok;
}

// Works on the staged copy after downloadOne() has compared its digest. That order matters:
// carrying values into System.ini changes its bytes, and they would no longer match.
UpdateRun::Step UpdateRun::checkStaged(int index, const QString &staged)
{
    const TFileInfo &file = m_files.at(index);
    if (isExecutable(file)) {
        const QFile::Permissions running =
            QFile::permissions(m_settings.programFolder + m_settings.executableName);
        // A newly written file is not executable. It takes over the running program's permissions,
        // and the owner's read, write and execute rights are added in any case.
        QFile::setPermissions(staged, running | QFile::ExeOwner | QFile::ReadOwner
                                          | QFile::WriteOwner);
    }
    // An empty optional differs from every string, so a file that cannot be read as a database
    // fails even when Version is empty.
    if (isDatabase(file) && databaseVersionOf(staged) != file.Version)
        return fail(kErrVerify, file.Name);
    if (isSystemIni(file)) {
        if (!core::IniFile(staged).sectionExists(QStringLiteral("System")))
            return fail(kErrVerify, file.Name);
        const QString oldIni = m_settings.installFolder + QLatin1Char('/') + systemIniName();
        // The old System.ini is still in its place, since nothing is installed yet; its values for
        // the kept keys go into the new copy.
        if (!WriteKeptValues(SaveKeptValues(m_version.keptKeys, oldIni), staged))
            return fail(kErrInstall, file.Name);
    }
    // Comes last because writing the kept values would set a new time. The rename in install()
    // preserves it.
    if (!file.Date.isEmpty())
        SetListedFileTime(staged, file.Date);
    return Step::Ok;
}

} // namespace update
