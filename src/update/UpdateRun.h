#pragma once

#include "BlockPlan.h"
#include "Transport.h"
#include "UpdateHost.h"
#include "UrlSettings.h"
#include "VersionFile.h"

#include <QList>
#include <QByteArrayView>
#include <QString>

#include <memory>
#include <optional>

namespace update {

class StagedInstall;

struct UpdateSettings
{
    QString installFolder;  // without a trailing "/"
    QString programFolder;  // with a trailing "/"
    QString executableName; // the running program's file name
    UrlSettings url;
    // A transfer with no progress for this long fails (System.ini [HTTPURL] StallSeconds).
    int stallMs = 30000;
};

// UpToDate: every file was current and the engineer did not want them again.
enum class RunOutcome { Done, UpToDate, Failed, Cancelled, Offline };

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
    void abort()
    {
        if (m_transport)
            m_transport->abort();
    }

    const QList<TFileInfo> &files() const { return m_files; }
    const TUrlInfo &urlInfo() const { return m_settings.url.urlInfo; }
    // The program's new file was installed beside it as its ".bak" file, for the exit step.
    bool executablePending() const { return m_executablePending; }
    QString versionFilePath() const;
    QString baseUrl() const;

private:
    enum class Step { Ok, Failed, Cancelled };
    Step fetchVersionFile();
    Step applyProxy(quint16 *previousPort);
    Step checkDestinations();
    RunOutcome downloadFiles();
    Step downloadOne(const TFileInfo &file, const QString &staged);
    // The bytes of a block's answer that belong to the file; nullopt when the answer is not
    // the asked-for part.
    static std::optional<QByteArrayView> blockPart(const FetchReply &reply,
                                                   const BlockRange &block, qint64 length,
                                                   qint64 received);
    Step checkStaged(int index, const QString &staged);
    // The network module the program loads, whose record must come with it.
    bool isLoadedModule(const QString &destination) const;
    Step stageModuleRecord(StagedInstall &staging, const QString &staged,
                           const QString &destination);
    Step fail(const QString &key, const QString &detail);
    bool isExecutable(const TFileInfo &file) const;
    QString destinationOf(const TFileInfo &file) const;

    UpdateHost &m_host;
    UpdateSettings m_settings;
    // Null when the network module could not be loaded: the run then fails at once.
    std::unique_ptr<Transport> m_transport;
    VersionFile m_version;
    QList<TFileInfo> m_files;
    QStringList m_destinations;
    bool m_executablePending = false;
};

// VersionID of table DBVersion of the database file at path, opened read-only; nullopt when
// it is no such database.
std::optional<QString> databaseVersionOf(const QString &path);

} // namespace update
