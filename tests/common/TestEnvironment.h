#pragma once

// What a test program needs of its process environment, so that it runs the same started from
// the shell as under CTest. A fixture registers it at static initialisation (the macros below);
// main applies it before the application object exists and before anything reads the clock.
namespace kovatest {

// Sets name=value for the whole run, over any value the shell had (e.g. a pinned time zone).
bool registerEnvironment(const char *name, const char *value);
// The offscreen screen is made as large as a desk's (1280 x 1024), so the main window gets its
// design size.
bool registerDeskScreen();
// Applies what was registered; GUI programs run on the offscreen platform unless
// QT_QPA_PLATFORM names another one.
void prepareEnvironment(bool gui);

} // namespace kovatest

#define KOVA_TEST_ENVIRONMENT(Name, Value)                                                 \
    static const bool kovaTestEnvironment_##Name = kovatest::registerEnvironment(#Name, Value)
#define KOVA_TEST_DESK_SCREEN()                                                            \
    static const bool kovaTestDeskScreen = kovatest::registerDeskScreen()
