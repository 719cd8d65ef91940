#include "GuiMessageService.h"
#include "Globals.h"
#include "history/QtFileDialogService.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    core::setProgramPath(QCoreApplication::applicationDirPath());
    installMessageService(std::make_unique<GuiMessageService>());
    ui::installFileDialogService(std::make_unique<ui::QtFileDialogService>());
    QLabel window(QStringLiteral("KOVA"));
    window.resize(1024, 738);
    window.show();
    return app.exec();
}
