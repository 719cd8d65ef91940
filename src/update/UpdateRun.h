#pragma once

#include "HttpFetcher.h"
#include "UpdateHost.h"
#include "UrlSettings.h"
#include "VersionFile.h"

#include <QList>
#include <QString>

namespace update {

class StagedInstall;

struct UpdateSettings
{
    QString installFolder;  // without a trailing "/"
    QString programFolder;  // with a trailing "/"
    QString executableName; // the running program's file name
    UrlSettings url;
    int timeoutMs = 30000;
};

enum class RunOutcome { Done, Failed, Cancelled, Offline };

// One online update: fetches and checks the version file, compares the listed files with
// the install folder, downloads the ones that differ in 2048-byte ranges, checks every file
// and installs them all together. A run that fails or is cancelled leaves the install folder
// as it was (the fetched version file TmpVersion.ini aside).
class UpdateRun
{
public:
    UpdateRun(UpdateHost &host, UpdateSettings settings);
    ~UpdateRun();

    RunOutcome run();
    // Ends a running request at once (Cancel); the run then sees host.cancelled().
    void abort() { m_fetcher.abort(); }

    const QList<TFileInfo> &files() const { return m_files; }
    const TUrlInfo &urlInfo() const { return m_settings.url.urlInfo; }
    // The program's executable was installed as its ".bak" file and update.bat written.
    bool executablePending() const { return m_executablePending; }
    QString versionFilePath() const;
    QString baseUrl() const;

private:
    enum class Step { Ok, Failed, Cancelled };
    Step fetchVersionFile();
    Step applyProxy(quint16 *previousPort);
    Step checkDestinations();
    RunOutcome downloadFiles();
    Step downloadOne(const TFileInfo &file, QByteArray &data);
    Step appendBlock(const struct FetchReply &reply, qint64 start, qint64 take, qint64 length,
                     QByteArray &data);
    Step stageFile(int index, const QByteArray &data, StagedInstall &staging);
    Step fail(const QString &key, const QString &detail);
    bool isExecutable(const TFileInfo &file) const;
    QString destinationOf(const TFileInfo &file) const;

    UpdateHost &m_host;
    UpdateSettings m_settings;
    HttpFetcher m_fetcher;
    VersionFile m_version;
    QList<TFileInfo> m_files;
    QStringList m_destinations;
    bool m_executablePending = false;
};

// The lines of update.bat as the old installer wrote them, for the running executable's name.
QStringList updateBatchLines(const QString &executableName);

// VersionID of table DBVersion of the database file at path, opened read-only; nullopt when
// it is no such database.
std::optional<QString> databaseVersionOf(const QString &path);

} // namespace update
