#include "Transport.h"

#include <QCoreApplication>
#include <QLibrary>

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

} // namespace

std::unique_ptr<Transport> makeTransport()
{
    if (const TransportMaker maker = installedMaker())
        return maker();
    return loadTransportModule(QCoreApplication::applicationDirPath());
}

std::unique_ptr<Transport> loadTransportModule(const QString &folder)
{
    // Never unloaded (QLibrary's destructor leaves it loaded): the transports it made run its
    // code.
    QLibrary library(folder + QLatin1Char('/') + transportModuleName());
    if (!library.load()) {
        qWarning("cannot load the network module: %s", qPrintable(library.errorString()));
        return nullptr;
    }
    const auto entry = reinterpret_cast<ModuleEntry>(library.resolve(kModuleEntry));
    if (!entry) {
        qWarning("the network module %s has no %s", qPrintable(library.fileName()),
                 kModuleEntry);
        return nullptr;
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

} // namespace update
