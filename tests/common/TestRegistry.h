#pragma once

#include <QObject>

#include <functional>

// Test classes register themselves; one main per test executable runs them all.
// TEST_CLASS=TstX in the environment runs just one class.
namespace kovatest {

bool registerTestClass(const char *name, std::function<QObject *()> factory);
int runRegisteredTests(int argc, char **argv);

// What a test program needs of its process environment, so that it runs the same started from
// the shell as under CTest. A fixture registers it at static initialisation (the macros below);
// main applies it before the application object exists and before anything reads the clock.
// Sets name=value for the whole run, over any value the shell had (e.g. a pinned time zone).
bool registerEnvironment(const char *name, const char *value);
// The offscreen screen is made as large as a desk's (1280 x 1024), so the main window gets its
// design size.
bool registerDeskScreen();
// GUI programs run on the offscreen platform unless QT_QPA_PLATFORM names another one.
void prepareEnvironment(bool gui);

// A temporary program folder with the generated database and language file copied in.
// Returns the folder path with a trailing "/"; empty on failure.
QString buildProgramDir();
// Folder of the program folder the build generated (database, Language, img, HELP).
QString generatedProgramDir();

} // namespace kovatest

#define KOVA_TEST_ENVIRONMENT(Name, Value)                                                 \
    static const bool kovaTestEnvironment_##Name = kovatest::registerEnvironment(#Name, Value)
#define KOVA_TEST_DESK_SCREEN()                                                            \
    static const bool kovaTestDeskScreen = kovatest::registerDeskScreen()

#define KOVA_REGISTER_TEST(Class)                                                          \
    static const bool Class##_registered = kovatest::registerTestClass(                    \
        #Class, [] { return static_cast<QObject *>(new Class); })
