/*
 * Runs the registered tests under a widget application, once environment and screen platform are
 * set.
 */
#include "TestEnvironment.h"
#include "TestRegistry.h"

#include <QApplication>
#include <QStandardPaths>

int main(int argc, char **argv)
{
    kovatest::prepareEnvironment(true);
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    return kovatest::runRegisteredTests(argc, argv);
}
