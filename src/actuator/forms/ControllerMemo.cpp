/*
 * Fills the shared chooser form with controller rows worded in the current language and runs it
 * modally, provided both global objects exist.
 */
#include "ControllerMemo.h"

#include "ActuatorTexts.h"
#include "ControllerVariants.h"
#include "forms/TFrmGurippaChange.h"

#include "TBaseClass.h"

namespace actuator::forms {

void showControllerMemo()
{
    if (!FrmGurippaChange || !BaseClass)
        return;
    FrmGurippaChange->fillMemoView(actuator::controllerMemoRows(
        *BaseClass->dataModule(), languageName(), itemText(QStringLiteral("LblRUBKDG_Name.Caption"))));
    FrmGurippaChange->exec();
}

} // namespace actuator::forms
