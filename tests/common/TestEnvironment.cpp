/*
 * Collects environment settings at static initialisation and applies them in one call from main.
 * The registering functions only write to function-local statics, which are built on first use, so
 * registrations from several source files may run in any order. prepareEnvironment must follow
 * them and precede the application object, which reads the platform name.
 */
#include "TestEnvironment.h"

#include <QByteArray>
#include <QtGlobal>

#include <ctime>
#include <utility>
#include <vector>

namespace kovatest {

namespace {
std::vector<std::pair<QByteArray, QByteArray>> &environment()
{
    static std::vector<std::pair<QByteArray, QByteArray>> variables;
    return variables;
}

bool &deskScreen()
{
    static bool wanted = false;
    return wanted;
}
} // namespace

bool registerEnvironment(const char *name, const char *value)
{
    environment().emplace_back(name, value);
    return true;
}

bool registerDeskScreen()
{
    deskScreen() = true;
    return true;
}

void prepareEnvironment(bool gui)
{
    for (const auto &[name, value] : environment())
        qputenv(name.constData(), value);
    // The C library reads TZ once; read it again now that it may have changed.
    tzset();
    if (!gui)
        return;
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    // A platform other than plain offscreen named in the environment wins, even over a registered
    // desk screen.
    if (deskScreen() && (platform.isEmpty() || platform == "offscreen"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" KOVA_DESK_SCREEN_FILE);
    else if (platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

} // namespace kovatest
