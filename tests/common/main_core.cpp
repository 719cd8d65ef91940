/*
 * Runs the registered tests under a core application, once the registered environment has been
 * applied.
 */
#include "TestEnvironment.h"
#include "TestRegistry.h"

#include <QCoreApplication>
#include <QStandardPaths>

int main(int argc, char **argv)
{
    kovatest::prepareEnvironment(false);
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    return kovatest::runRegisteredTests(argc, argv);
}
