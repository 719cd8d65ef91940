// The baseline of bench_startup: a bare Qt Widgets program that shows one empty main window of
// the given size (bench_startup_bare WIDTH HEIGHT), writes "shown" when it is exposed and
// painted, and ends.
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QWindow>

#include <cstdio>

namespace {

class PaintWatch : public QObject
{
public:
    bool painted = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    QMainWindow window;
    window.resize(arguments.value(1, QStringLiteral("1024")).toInt(),
                  arguments.value(2, QStringLiteral("738")).toInt());
    PaintWatch watch;
    window.installEventFilter(&watch);
    window.show();
    while (!(watch.painted && window.windowHandle() && window.windowHandle()->isExposed()))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    std::puts("shown");
    std::fflush(stdout);
    return 0;
}
