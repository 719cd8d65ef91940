#include "Transport.h"

#include "ModuleCheck.h"
#include "RegularFile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QHash>
#include <QMutex>

#include <optional>
#include <utility>

#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

namespace update {

namespace {

TransportMaker &installedMaker()
{
    static TransportMaker maker = nullptr;
    return maker;
}

// The module's one entry: a new transport, which the caller owns.
using ModuleEntry = Transport *(*)();
constexpr char kModuleEntry[] = "kovaMakeTransport";

// In the trial load's child: the transport made and set up as an update does before its
// first request, then let go.
void tryTransport(void *entry)
{
    const std::unique_ptr<Transport> transport(reinterpret_cast<ModuleEntry>(entry)());
    if (!transport)
        ::_exit(6);
    transport->setStallMs(1000);
    transport->setProxy(ProxySetting{});
}

// A record is one short line; anything longer is not one.
constexpr qint64 kMaxRecordLength = 256;

// The size and hex SHA-256 of the record beside the module; nullopt when it is missing or
// not a record.
std::optional<std::pair<qint64, QByteArray>> readModuleRecord(const QString &path)
{
    const core::RegularFileRead read = core::readRegularFile(path, kMaxRecordLength);
    if (!read.ok())
        return std::nullopt;
    const QList<QByteArray> fields = read.bytes.simplified().split(' ');
    if (fields.size() != 2 || fields.at(1).size() != 64)
        return std::nullopt;
    bool ok = false;
    const qint64 size = fields.at(0).toLongLong(&ok);
    if (!ok || size <= 0 || size > kMaxModuleLength)
        return std::nullopt;
    return std::make_pair(size, fields.at(1).toLower());
}

// The module's bytes, read once, when they are what its record says; empty otherwise (logged).
QByteArray readCheckedModule(const QString &folder)
{
    const QString path = folder + QLatin1Char('/') + transportModuleName();
    const auto record = readModuleRecord(path + transportModuleRecordSuffix());
    if (!record) {
        qWarning("cannot load the network module %s: no valid record beside it",
                 qPrintable(path));
        return {};
    }
    // Read up to one byte more than recorded, which tells a longer file from the right one;
    // only a regular file (a FIFO or a device in its place would hold the update for ever).
    const core::RegularFileRead read = core::readRegularFile(path, record->first);
    if (!read.ok()) {
        qWarning("cannot load the network module %s: %s", qPrintable(path),
                 qPrintable(read.reason));
        return {};
    }
    const QByteArray &bytes = read.bytes;
    if (bytes.size() != record->first || moduleRecord(bytes) != QByteArray::number(record->first)
                                                                     + ' ' + record->second
                                                                     + '\n') {
        qWarning("cannot load the network module %s: it is not the file its record describes",
                 qPrintable(path));
        return {};
    }
    return bytes;
}

// Loads the checked bytes from an anonymous in-memory file: what the loader maps is exactly
// what was checked, whatever happens to the file in the folder meanwhile.
void *loadFromMemory(const QByteArray &bytes)
{
    const int fd = ::memfd_create("kova_network", MFD_CLOEXEC);
    if (fd < 0) {
        qWarning("cannot load the network module: no in-memory file");
        return nullptr;
    }
    qint64 written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (n <= 0)
            break;
        written += n;
    }
    void *handle = nullptr;
    if (written == bytes.size()) {
        const QByteArray name = "/proc/self/fd/" + QByteArray::number(fd);
        handle = ::dlopen(name.constData(), RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            qWarning("cannot load the network module: %s", ::dlerror());
    } else {
        qWarning("cannot load the network module: the in-memory copy failed");
    }
    // The loader knows the module by the name "/proc/self/fd/<n>" and hands the loaded one
    // back to a later dlopen of that name: with the descriptor closed, the next module
    // copied to a reused number would come back as this one (and a trial load in a child,
    // which inherits the loaded list, would test the wrong library). A loaded module is never
    // unloaded, so its descriptor stays open with it and its name is never reused.
    if (!handle)
        ::close(fd);
    return handle;
}

} // namespace

QByteArray moduleRecord(const QByteArray &bytes)
{
    return QByteArray::number(bytes.size()) + ' '
           + QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex() + '\n';
}

std::unique_ptr<Transport> makeTransport()
{
    if (const TransportMaker maker = installedMaker())
        return maker();
    return loadTransportModule(QCoreApplication::applicationDirPath());
}

std::unique_ptr<Transport> loadTransportModule(const QString &folder)
{
    const QByteArray bytes = readCheckedModule(folder);
    if (bytes.isEmpty())
        return nullptr;
    // A module of the same bytes is loaded once: each load from memory is a copy of its own.
    // Never unloaded: the transports it made run its code.
    static QMutex mutex;
    static QHash<QByteArray, ModuleEntry> loaded;
    const QMutexLocker lock(&mutex);
    const QByteArray record = moduleRecord(bytes);
    ModuleEntry entry = loaded.value(record);
    if (!entry) {
        // The record proves which bytes these are, not that they are a whole library: one cut
        // or changed and recorded anew would crash this process inside the loader.
        if (const QString fault = transportModuleFault(bytes); !fault.isEmpty()) {
            qWarning("cannot load the network module in %s: %s", qPrintable(folder),
                     qPrintable(fault));
            return nullptr;
        }
        void *const handle = loadFromMemory(bytes);
        if (!handle)
            return nullptr;
        entry = reinterpret_cast<ModuleEntry>(::dlsym(handle, kModuleEntry));
        if (!entry) {
            qWarning("the network module in %s has no %s", qPrintable(folder), kModuleEntry);
            // Kept loaded, descriptor and all: unloading a library that ran its constructors
            // is not worth the risk, and its name must stay its own.
            return nullptr;
        }
        loaded.insert(record, entry);
    }
    return std::unique_ptr<Transport>(entry());
}

QString transportModuleFault(const QByteArray &bytes)
{
    return moduleLoadFault(bytes, kModuleEntry, tryTransport);
}

void setTransportMaker(TransportMaker maker)
{
    installedMaker() = maker;
}

QString transportModuleName()
{
    return QStringLiteral(KOVA_NETWORK_MODULE);
}

QString transportModuleRecordSuffix()
{
    return QStringLiteral(".sha256");
}

} // namespace update
