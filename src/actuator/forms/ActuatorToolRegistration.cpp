#include "ActuatorToolRegistration.h"

#include "ActuatorHistory.h"
#include "TFrmActuator.h"
#include "TFrmCalculateRatio.h"
#include "TFrmElectricActuator.h"
#include "TFrmStyleImg_Actuator.h"

#include "Globals.h"
#include "mainwindow/TFrmMainShell.h"
#include "mainwindow/ToolFormRegistry.h"

#include <QStackedWidget>

namespace actuator::forms {

void registerActuatorTool()
{
    // A history file of the same mode opens on the form already built: showing it again
    // resets it and restores every control from the file.
    ui::registerToolForm<TFrmActuator>(ui::ToolKind::Actuator, FrmActuator, [](QWidget *form) {
        const auto *actuator = qobject_cast<TFrmActuator *>(form);
        return actuator && actuator->builtForToolType() == ToolType;
    });
    ui::registerToolDialog(FrmCalculateRatio);
    ui::registerToolDialog(FrmElectricActuator);
    ui::registerToolDialog(FrmStyleImg_Actuator);
    installActuatorHistoryReplay();
    // The hidden tool form stays until the main window frees it with the next tool.
    TFrmActuator::setReturnToMainPage([] {
        if (FrmMainShell)
            FrmMainShell->nbMainShell->setCurrentIndex(0);
    });
}

} // namespace actuator::forms
