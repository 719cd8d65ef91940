#pragma once

#include "UpdateRecords.h"

#include <QString>

namespace update {

// What an update run needs from whoever shows it: the wizard, or a test's script. Every call
// comes from the run on the GUI thread.
class UpdateHost
{
public:
    virtual ~UpdateHost() = default;

    // Known to be offline; unknown counts as online.
    virtual bool isOffline() { return false; }
    // VersionID of the open product database; empty when unknown.
    virtual QString localDbVersion() { return {}; }
    // Status line: kind 0..3 and an extra text (the file name for kind 3).
    virtual void setStatus(int kind, const QString &extra) { Q_UNUSED(kind) Q_UNUSED(extra) }
    // The proxy dialog; true when confirmed, with the six proxy values of info changed.
    virtual bool askProxy(TUrlInfo &info) { Q_UNUSED(info) return false; }
    // Every file is current: download everything again?
    virtual bool askDownloadAll() { return false; }
    // A keyed message of a failure; detail names the file or key.
    virtual void showMessage(const QString &key, const QString &detail)
    {
        Q_UNUSED(key) Q_UNUSED(detail)
    }
    virtual void filesPlanned(int count) { Q_UNUSED(count) }
    virtual void bytesPlanned(qint64 length) { Q_UNUSED(length) }
    virtual void bytesReceived(qint64 position) { Q_UNUSED(position) }
    // Entry index of the file list was downloaded and checked.
    virtual void fileStaged(int index) { Q_UNUSED(index) }
    // Around replacing the product database: close and reopen its connection.
    virtual void releaseDatabase() {}
    virtual void reopenDatabase() {}
    // The engineer confirmed Cancel.
    virtual bool cancelled() { return false; }
};

} // namespace update
