#include "Transport.h"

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

// A record is one short line; anything longer is not one.
constexpr qint64 kMaxRecordLength = 256;

// The size and hex SHA-256 of the record beside the module; nullopt when it is missing or
// not a record.
std::optional<std::pair<qint64, QByteArray>> readModuleRecord(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QList<QByteArray> fields = file.read(kMaxRecordLength + 1).simplified().split(' ');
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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("cannot load the network module %s: %s", qPrintable(path),
                 qPrintable(file.errorString()));
        return {};
    }
    // One byte more than recorded tells a longer file from the right one.
    const QByteArray bytes = file.read(record->first + 1);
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
    // The loader keeps its own mapping; the descriptor is no longer needed.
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
        void *const handle = loadFromMemory(bytes);
        if (!handle)
            return nullptr;
        entry = reinterpret_cast<ModuleEntry>(::dlsym(handle, kModuleEntry));
        if (!entry) {
            qWarning("the network module in %s has no %s", qPrintable(folder), kModuleEntry);
            ::dlclose(handle);
            return nullptr;
        }
        loaded.insert(record, entry);
    }
    return std::unique_ptr<Transport>(entry());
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
