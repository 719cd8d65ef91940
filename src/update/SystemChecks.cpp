/*
 * Answers two questions about the machine: whether a folder is writable local storage, and whether
 * the network is known to be down. The second asks a transport made for that one call.
 */
#include "SystemChecks.h"

#include "Transport.h"

#include <QFileInfo>
#include <QStorageInfo>

namespace update {

bool isFixedLocalFolder(const QString &folder)
{
    const QFileInfo info(folder);
    if (folder.isEmpty() || !info.isDir() || !info.isWritable())
        return false;
    const QStorageInfo storage(folder);
    if (!storage.isValid() || storage.isReadOnly())
        return false;
    static const QList<QByteArray> network{"nfs", "nfs4", "cifs", "smb3", "smbfs", "ncpfs",
                                           "afs", "9p", "fuse.sshfs", "sshfs", "davfs",
                                           "fuse.davfs2"};
    // A type that is not in the list counts as local.
    return !network.contains(storage.fileSystemType().toLower());
}

bool isKnownOffline()
{
    const std::unique_ptr<Transport> transport = makeTransport();
    return transport && transport->knownOffline();
}

} // namespace update
