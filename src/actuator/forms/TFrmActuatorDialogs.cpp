// The dialogs the tool opens: from the condition page the duty-ratio dialog and, in
// calculation mode, the model-number picker; from the result page the system picture.
#include "TFrmActuator.h"

#include "Globals.h"

#include "CandidatePage.h"
#include "ConditionPage.h"
#include "PartNumbers.h"
#include "TFrmCalculateRatio.h"
#include "TFrmElectricActuator.h"
#include "TFrmStyleImg_Actuator.h"

#include "widgets/StringGrid.h"

#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QToolButton>

using namespace actuator::forms;

// Runs the duty-ratio dialog modally for the current type and takes its ratio over only when
// exec() returns 1. Any other result leaves the duty input as it was. The dialog lives for one
// call, so the next click builds a new one with the TypeID of that moment.
void TFrmActuator::SBTime_RatioClick()
{
    if (!FrmCalculateRatio)
        FrmCalculateRatio = new TFrmCalculateRatio(InputValue().TypeID, this);
    const int result = FrmCalculateRatio->exec();
    // The main window may have freed the dialog while it was open.
    if (result == 1 && FrmCalculateRatio) {
        QComboBox *duty = inputPage->combo(ConditionInput::Duty);
        {
            // With the combo's signals blocked, setting the text runs none of its change handlers;
            // readInput below then reads the value once. A blank ratio is shown but not read, so
            // the last duty value stays in force.
            const QSignalBlocker block(duty);
            duty->setEditText(FrmCalculateRatio->EdtRatio->text());
        }
        readInput(ConditionInput::Duty);
    }
    // If the dialog is already gone the pointer is null, and deleting null does nothing.
    delete FrmCalculateRatio.data();
    FrmCalculateRatio = nullptr;
}

void TFrmActuator::SBModel_NoClick()
{
    // The conditions are copied from the page first, so the query and the type handed to the
    // dialog match what the page holds now. Only the stroke is checked here; a refused stroke
    // returns before a dialog exists.
    FillInputValue();
    if (!m_units.CheckInput(inputPage->label(ConditionInput::Stroke)->text(),
                            inputPage->combo(ConditionInput::Stroke), m_components))
        return;
    if (!FrmElectricActuator)
        FrmElectricActuator = new TFrmElectricActuator(this);
    // When no query can be built, the dialog gets an empty SQL text.
    FrmElectricActuator->CandidateSQL = m_search->BuildCandidateQuery().value_or(QString());
    FrmElectricActuator->TypeID = InputValue().TypeID;
    FrmElectricActuator->SGSeries->setToolTip(candidatePage->SGSeries->toolTip());
    FrmElectricActuator->btnControllerMemo->setText(candidatePage->btnControllerMemo->text());
    const int result = FrmElectricActuator->exec();
    if (result == 1 && FrmElectricActuator) {
        if (const actuator::PickerRow *row = FrmElectricActuator->currentRow()) {
            const actuator::PickedModel picked = actuator::pickedModel(*row);
            inputPage->REModel_No->setText(picked.Model_No);
            m_search->ResultModelID = picked.ID;
            // For types without a controller choice the three Picked fields keep their earlier
            // values. checkModel later passes them on to find the part numbers, unless ToolType is
            // 0 and the candidate page supplies them.
            if (actuator::choosesControllerVariant(InputValue().TypeID)) {
                PickedControllerNo = picked.controller.ControllerNo;
                PickedComponent = picked.controller.Component;
                PickedControllerPhoto = picked.controller.Photo;
            }
        }
    }
    delete FrmElectricActuator.data();
    FrmElectricActuator = nullptr;
}

void TFrmActuator::sbSilSelectClick()
{
    if (!FrmStyleImg_Actuator)
        FrmStyleImg_Actuator = new TFrmStyleImg_Actuator(this);
    // Only the family comes from this form; the hint keeps its own size and weight.
    QFont hintFont = FrmStyleImg_Actuator->labHint->font();
    hintFont.setFamily(font().family());
    FrmStyleImg_Actuator->labHint->setFont(hintFont);
    // Exceptions never cross the event loop; the guard frees the dialog on every way out.
    const auto release = qScopeGuard([] {
        delete FrmStyleImg_Actuator.data();
        FrmStyleImg_Actuator = nullptr;
    });
    FrmStyleImg_Actuator->exec();
}
