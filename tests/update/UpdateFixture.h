#pragma once

#include "UpdateHost.h"
#include "UpdateRun.h"
#include "UpdateTestServer.h"

#include <QMap>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace kovatest {

// A host that answers from a script and records what the run reported.
struct ScriptedHost : update::UpdateHost
{
    bool offline = false;
    QString dbVersion;
    bool downloadAll = false;
    bool cancel = false;
    int proxyAsks = 0;
    std::function<bool(TUrlInfo &)> proxyAnswer;
    std::function<void(int)> onStaged;
    QStringList messages;
    QStringList details;
    QList<int> staged;
    int released = 0;
    int reopened = 0;

    bool isOffline() override { return offline; }
    QString localDbVersion() override { return dbVersion; }
    bool askProxy(TUrlInfo &info) override
    {
        ++proxyAsks;
        return proxyAnswer && proxyAnswer(info);
    }
    bool askDownloadAll() override { return downloadAll; }
    void showMessage(const QString &key, const QString &detail) override
    {
        messages << key;
        details << detail;
    }
    void fileStaged(int index) override
    {
        staged << index;
        if (onStaged)
            onStaged(index);
    }
    void releaseDatabase() override { ++released; }
    void reopenDatabase() override { ++reopened; }
    bool cancelled() override { return cancel; }
};

// An installed program folder and an update server that holds a newer program file, product
// database, System.ini and picture.
class UpdateFixture
{
public:
    UpdateFixture();

    bool ready() const { return m_ready; }
    QString install() const { return m_install; }
    UpdateTestServer &server() { return m_server; }
    ScriptedHost host;
    update::UpdateSettings settings;

    // Version file lines of FileInfo after the count; the count is set from the list.
    void setListed(const QStringList &entries);
    QStringList listed;
    QByteArray newProgram;
    QByteArray newPicture;
    QByteArray oldProgram;

    // Every file and folder below the install folder (TmpVersion.ini aside) with its bytes
    // and time.
    QMap<QString, QString> snapshot() const { return folderSnapshot(m_install); }
    static QMap<QString, QString> folderSnapshot(const QString &folder);
    // Ranges asked for one path, in order.
    QStringList rangesOf(const QString &path) const;

    static bool writeAll(const QString &path, const QByteArray &bytes);
    static QByteArray readAll(const QString &path);
    static QByteArray databaseBytes(const QString &version);
    void publishVersionFile(const QByteArray &dbVersion = "2.0");

private:
    QTemporaryDir m_root;
    QString m_install;
    UpdateTestServer m_server;
    bool m_ready = false;
};

} // namespace kovatest
