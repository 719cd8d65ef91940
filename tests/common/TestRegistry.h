#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>

// Test classes register themselves; one main per test executable runs them all.
// TEST_CLASS=TstX in the environment runs just one class (TstX,TstY: those classes);
// TEST_CLASS_SKIP=TstX,TstY runs every class but those.
namespace kovatest {

bool registerTestClass(const char *name, std::function<QObject *()> factory);
int runRegisteredTests(int argc, char **argv);

// A temporary program folder with the generated database and language file copied in.
// Returns the folder path with a trailing "/"; empty on failure.
QString buildProgramDir();
// Folder of the program folder the build generated (database, Language, img, HELP).
QString generatedProgramDir();

// A file's bytes; empty when it cannot be read.
QByteArray readAll(const QString &path);
// A file's bytes, or "<unreadable>" so that a comparison shows the file was missing.
QByteArray contentOf(const QString &path);
// Writes bytes as the whole file, making its folder first; false when any of it failed.
bool writeAll(const QString &path, const QByteArray &bytes);

} // namespace kovatest

#define KOVA_REGISTER_TEST(Class)                                                          \
    static const bool Class##_registered = kovatest::registerTestClass(                    \
        #Class, [] { return static_cast<QObject *>(new Class); })
