// What every test file includes, precompiled once for each kind of test program (see
// Precompile.cmake). QtTest's header brings its Gui, Widgets and Network parts where the program
// links those modules. Only library headers belong here: a header of this program would rebuild
// every test whenever it changed.
#pragma once

#include <functional>
#include <memory>

#include <QList>
#include <QObject>
#include <QString>
#include <QTest>
