// The baseline of bench_startup: a bare Qt Widgets program that shows one main window of the
// given size with a line of text in it (bench_startup_bare WIDTH HEIGHT), writes "shown" when it is exposed and
// painted, and ends.
#include "WindowShown.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include <cstdio>

int main(int argc, char **argv)
{
    // bench_startup hands down its offscreen screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral(KOVA_BARE_WINDOW_TEXT)));
    window.resize(arguments.value(1, QStringLiteral("1024")).toInt(),
                  arguments.value(2, QStringLiteral("738")).toInt());
    if (!benchwindow::showAndWait(window))
        return 1;
    std::puts("shown");
    std::fflush(stdout);
    return 0;
}
