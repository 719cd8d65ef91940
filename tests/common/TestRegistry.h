#pragma once

#include <QObject>

#include <functional>

// Test classes register themselves; one main per test executable runs them all.
// TEST_CLASS=TstX in the environment runs just one class.
namespace kovatest {

bool registerTestClass(const char *name, std::function<QObject *()> factory);
int runRegisteredTests(int argc, char **argv);

// A temporary program folder with the generated database and language file copied in.
// Returns the folder path with a trailing "/"; empty on failure.
QString buildProgramDir();
// Folder of the program folder the build generated (database, Language, img, HELP).
QString generatedProgramDir();

} // namespace kovatest

#define KOVA_REGISTER_TEST(Class)                                                          \
    static const bool Class##_registered = kovatest::registerTestClass(                    \
        #Class, [] { return static_cast<QObject *>(new Class); })
