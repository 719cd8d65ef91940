#include "GuiMessageService.h"
#include "Globals.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    core::setProgramPath(QCoreApplication::applicationDirPath());
    installMessageService(std::make_unique<GuiMessageService>());
    QLabel window(QStringLiteral("KOVA"));
    window.resize(1024, 738);
    window.show();
    return app.exec();
}
