#include "FontWarmUp.h"

#include <dlfcn.h>

#include <thread>

namespace app {

namespace {

// Joins a read still running when the program ends before any window painted.
struct AheadThread
{
    std::thread thread;
    ~AheadThread()
    {
        if (thread.joinable())
            thread.join();
    }
};

AheadThread &ahead()
{
    static AheadThread instance;
    return instance;
}

} // namespace

void startFontConfigurationAhead()
{
    if (ahead().thread.joinable())
        return;
    // Only the font configuration Qt itself links is warmed: the library already loaded with
    // Qt's, else nothing (a platform without it has nothing to warm).
    void *library = dlopen("libfontconfig.so.1", RTLD_NOW | RTLD_NOLOAD);
    if (!library)
        return;
    using Init = int (*)();
    const auto init = reinterpret_cast<Init>(dlsym(library, "FcInit"));
    if (!init) {
        dlclose(library);
        return;
    }
    // The configuration is made once per process; Qt's own call to it then finds it ready.
    ahead().thread = std::thread([library, init] {
        init();
        dlclose(library);
    });
}

void awaitFontConfiguration()
{
    if (ahead().thread.joinable())
        ahead().thread.join();
}

} // namespace app
