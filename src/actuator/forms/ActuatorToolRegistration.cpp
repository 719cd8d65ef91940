/*
 * Hooks the actuator form, its three dialogs and its history replay into the main window, and
 * leaves a callback that takes the main window back to page 0.
 */
#include "ActuatorToolRegistration.h"

#include "ActuatorHistory.h"
#include "TFrmActuator.h"
#include "TFrmCalculateRatio.h"
#include "TFrmElectricActuator.h"
#include "TFrmStyleImg_Actuator.h"

#include "history/FormHistoryWriter.h"
#include "mainwindow/TFrmMainShell.h"
#include "mainwindow/ToolFormRegistry.h"

#include <QStackedWidget>

namespace actuator::forms {

void registerActuatorTool()
{
    ui::registerToolForm<TFrmActuator>(ui::ToolKind::Actuator, FrmActuator, [](TFrmActuator &form) {
        return ui::formHistoryLayout(form, ActuatorHistory::toolKeys(form));
    });
    ui::registerToolDialog(FrmCalculateRatio);
    ui::registerToolDialog(FrmElectricActuator);
    ui::registerToolDialog(FrmStyleImg_Actuator);
    installActuatorHistoryReplay();
    // The hidden tool form stays until the main window frees it with the next tool.
    TFrmActuator::setReturnToMainPage([] {
        // Tested when the callback runs, not when it is registered, so a missing main window makes
        // it do nothing.
        if (FrmMainShell)
            FrmMainShell->nbMainShell->setCurrentIndex(0);
    });
}

} // namespace actuator::forms
