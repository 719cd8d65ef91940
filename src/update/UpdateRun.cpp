#include "UpdateRun.h"

#include "BlockPlan.h"
#include "FileUtils.h"
#include "IniFile.h"
#include "LocalFiles.h"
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

const QString kErrDownload = QStringLiteral("UpdateErrDownload");
const QString kErrLength = QStringLiteral("UpdateErrLength");
const QString kErrRange = QStringLiteral("UpdateErrRange");
const QString kErrVerify = QStringLiteral("UpdateErrVerify");
const QString kErrInstall = QStringLiteral("UpdateErrInstall");
// Each file is gathered in memory before it is written; a length beyond this is no file of
// ours but a damaged or hostile answer.
constexpr qint64 kMaxFileLength = qint64(1) << 30;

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

bool writeNewFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const bool ok = file.write(data) == data.size() && file.flush();
    file.close();
    return ok && QFileInfo(path).size() == data.size();
}

} // namespace

QStringList updateBatchLines(const QString &executableName)
{
    QStringList lines{QStringLiteral("@ECHO off"), QStringLiteral("ping -n 30 127.1>nul")};
    for (int i = 0; i < 5; ++i)
        lines.append(QStringLiteral("if Exist %1 del %1").arg(executableName));
    lines.append(QStringLiteral("if Exist TmpVersion.ini del TmpVersion.ini"));
    lines.append(QStringLiteral("ReName *.bak %1").arg(executableName));
    return lines;
}

std::optional<QString> databaseVersionOf(const QString &path)
{
    const QString name = QStringLiteral("update-check-") + QUuid::createUuid().toString();
    std::optional<QString> version;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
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
    QSqlDatabase::removeDatabase(name);
    return version;
}

UpdateRun::UpdateRun(UpdateHost &host, UpdateSettings settings)
    : m_host(host), m_settings(std::move(settings))
{
    m_fetcher.setTimeoutMs(m_settings.timeoutMs);
}

UpdateRun::~UpdateRun() = default;

QString UpdateRun::versionFilePath() const
{
    return m_settings.installFolder + QStringLiteral("/TmpVersion.ini");
}

QString UpdateRun::baseUrl() const
{
    QString url = m_settings.url.urlInfo.Url.trimmed();
    if (!url.endsWith(QLatin1Char('/')))
        url += QLatin1Char('/');
    return url;
}

UpdateRun::Step UpdateRun::fail(const QString &key, const QString &detail)
{
    qWarning("update failed: %s %s", qPrintable(key), qPrintable(detail));
    m_host.showMessage(key, detail);
    return Step::Failed;
}

RunOutcome UpdateRun::run()
{
    m_host.setStatus(0, {});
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
        m_files = {TFileInfo{databaseFolder(), databaseName(), {}, {}, m_version.dataBaseVersion,
                             false, {}},
                   TFileInfo{{}, systemIniName(), {}, {}, m_version.iniFileVersion, false, {}}};
        m_files.append(m_version.files);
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
    local.lastWrite = [](const QString &path) -> std::optional<QDateTime> {
        const QDateTime t = QFileInfo(path).lastModified();
        return t.isValid() ? std::optional<QDateTime>(t) : std::nullopt;
    };
    if (MarkCurrentFiles(m_files, m_settings.installFolder, local) == 0) {
        if (!m_host.askDownloadAll())
            return RunOutcome::Failed;
        for (TFileInfo &f : m_files)
            f.Current = false;
    }
    return downloadFiles();
}

UpdateRun::Step UpdateRun::applyProxy(quint16 *previousPort)
{
    const std::optional<QNetworkProxy> proxy = proxyFor(m_settings.url.urlInfo, *previousPort);
    if (!proxy)
        return fail(QStringLiteral("UpdateErrProxyPort"), m_settings.url.urlInfo.ProxyPort);
    m_fetcher.setProxy(*proxy);
    if (proxy->type() == QNetworkProxy::HttpProxy)
        *previousPort = proxy->port();
    return Step::Ok;
}

UpdateRun::Step UpdateRun::fetchVersionFile()
{
    const QUrl url = updateFileUrl(baseUrl(), m_settings.url.filePath, {},
                                   QStringLiteral("VLK_VERSION.ini"));
    quint16 port = 0;
    for (;;) {
        if (m_host.cancelled())
            return Step::Cancelled;
        if (applyProxy(&port) == Step::Ok) {
            const FetchReply reply = m_fetcher.get(url);
            if (reply.aborted || m_host.cancelled())
                return Step::Cancelled;
            if (reply.ok && reply.status == 200
                && core::writeFileSafely(versionFilePath(), reply.body))
                return Step::Ok;
            qWarning("version file %s: %s", qPrintable(url.toString()), qPrintable(reply.error));
        }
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

bool UpdateRun::isExecutable(const TFileInfo &file) const
{
    return !m_settings.executableName.isEmpty()
           && file.Name.compare(m_settings.executableName, Qt::CaseInsensitive) == 0;
}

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
    for (const TFileInfo &file : std::as_const(m_files)) {
        const QString destination = destinationOf(file);
        if (destination.isEmpty()
            || destination.compare(staging, Qt::CaseInsensitive) == 0
            || destination.startsWith(staging + QLatin1Char('/'), Qt::CaseInsensitive))
            return fail(QStringLiteral("UpdateErrPath"), file.Folder + QLatin1Char('/') + file.Name);
        if (m_destinations.contains(destination))
            return fail(QStringLiteral("UpdateErrVersionFile"), file.Name);
        m_destinations.append(destination);
    }
    return Step::Ok;
}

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
        QByteArray data;
        Step step = downloadOne(file, data);
        if (step == Step::Ok)
            step = stageFile(i, data, staging);
        if (step != Step::Ok)
            return step == Step::Cancelled ? RunOutcome::Cancelled : RunOutcome::Failed;
        database = database || isDatabase(file);
        executable = executable || isExecutable(file);
        m_host.fileStaged(i);
    }
    if (m_host.cancelled())
        return RunOutcome::Cancelled;
    if (database)
        m_host.releaseDatabase();
    const bool installed = staging.install();
    if (database)
        m_host.reopenDatabase();
    if (!installed) {
        fail(kErrInstall, m_settings.installFolder);
        return RunOutcome::Failed;
    }
    if (executable) {
        QByteArray text = updateBatchLines(m_settings.executableName).join(QStringLiteral("\r\n")).toUtf8();
        text += "\r\n";
        if (core::writeFileSafely(m_settings.programFolder + QStringLiteral("update.bat"), text))
            m_executablePending = true;
        else
            qWarning("cannot write update.bat in %s", qPrintable(m_settings.programFolder));
    }
    return RunOutcome::Done;
}

UpdateRun::Step UpdateRun::downloadOne(const TFileInfo &file, QByteArray &data)
{
    const QUrl url = updateFileUrl(baseUrl(), m_settings.url.filePath, file.Folder, file.Name);
    m_host.setStatus(3, file.Name);
    const FetchReply head = m_fetcher.head(url);
    if (head.aborted || m_host.cancelled())
        return Step::Cancelled;
    if (!head.ok) {
        qWarning("HEAD %s: %s", qPrintable(url.toString()), qPrintable(head.error));
        return fail(kErrDownload, file.Name);
    }
    if (head.contentLength < 0 || head.contentLength > kMaxFileLength)
        return fail(kErrLength, file.Name);
    const qint64 length = head.contentLength;
    // A file changed on the server between two requests comes back whole (200) and is caught.
    // A weak tag never matches in If-Range and would turn every block into the whole file.
    const bool strongTag = !head.etag.isEmpty() && !head.etag.startsWith("W/");
    const QByteArray validator = strongTag ? head.etag : head.lastModified;
    m_host.bytesPlanned(length);
    data.clear();
    data.reserve(qMin<qint64>(length, 64 << 20));
    for (const BlockRange &block : blockPlan(length)) {
        if (m_host.cancelled())
            return Step::Cancelled;
        const FetchReply reply = m_fetcher.get(url, block.header(), validator);
        if (reply.aborted || m_host.cancelled())
            return Step::Cancelled;
        if (!reply.ok) {
            qWarning("GET %s %s: %s", qPrintable(url.toString()), block.header().constData(),
                     qPrintable(reply.error));
            return fail(kErrDownload, file.Name);
        }
        const Step step = appendBlock(reply, block.start, block.take, length, data);
        if (step != Step::Ok)
            return fail(kErrRange, file.Name);
        m_host.bytesReceived(data.size());
        if (data.size() == length)
            break;
    }
    if (data.size() != length)
        return fail(kErrVerify, file.Name);
    if (!file.Sha256.isEmpty()
        && QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex() != file.Sha256)
        return fail(kErrVerify, file.Name);
    return Step::Ok;
}

UpdateRun::Step UpdateRun::appendBlock(const FetchReply &reply, qint64 start, qint64 take,
                                       qint64 length, QByteArray &data)
{
    if (reply.status == 206) {
        const std::optional<ContentRange> range = parseContentRange(reply.contentRange);
        if (!range || range->first != start || range->total != length
            || range->last < start + take - 1 || reply.body.size() < take
            || data.size() != start)
            return Step::Failed;
        data.append(reply.body.left(take));
        return Step::Ok;
    }
    // A server that ignores ranges sends the whole file; that is good once, from the start.
    if (reply.status == 200 && start == 0 && reply.body.size() == length) {
        data = reply.body;
        return Step::Ok;
    }
    return Step::Failed;
}

UpdateRun::Step UpdateRun::stageFile(int index, const QByteArray &data, StagedInstall &staging)
{
    const TFileInfo &file = m_files.at(index);
    const QString staged = staging.stage(m_destinations.at(index));
    if (!writeNewFile(staged, data))
        return fail(kErrInstall, file.Name);
    if (isExecutable(file)) {
        const QFile::Permissions running =
            QFile::permissions(m_settings.programFolder + m_settings.executableName);
        QFile::setPermissions(staged, running | QFile::ExeOwner | QFile::ReadOwner
                                          | QFile::WriteOwner);
    }
    if (isDatabase(file) && databaseVersionOf(staged) != file.Version)
        return fail(kErrVerify, file.Name);
    if (isSystemIni(file)) {
        if (!core::IniFile(staged).sectionExists(QStringLiteral("System")))
            return fail(kErrVerify, file.Name);
        const QString oldIni = m_settings.installFolder + QLatin1Char('/') + systemIniName();
        if (!WriteKeptValues(SaveKeptValues(m_version.keptKeys, oldIni), staged))
            return fail(kErrInstall, file.Name);
    }
    if (!file.Date.isEmpty())
        SetListedFileTime(staged, file.Date);
    return Step::Ok;
}

} // namespace update
