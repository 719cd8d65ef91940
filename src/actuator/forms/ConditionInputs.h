#pragma once

#include "InputRowSetup.h"

#include <QList>
#include <QString>

// The numeric inputs of the condition page as data: component names, the unit button's Tag
// (Tag x 10 is the parameter of series 1), the default the page shows, and the row that
// holds each input. The form builds, binds, defaults and reads its inputs from this table.
namespace actuator::forms {

// The condition page's numeric inputs, in the order the unit buttons are bound.
enum class ConditionInput {
    Stroke,
    Temperature,
    M,
    V,
    A1,
    A2,
    F,
    PushSpeed,
    Jig,
    Duty,
    L,
    L1,
    Eccentric,
    Lx,
    Ly,
    Lz,
    TransferSpeed,
    ObjectMass,
};

struct ConditionInputInfo
{
    ConditionInput input;
    QString combo;   // CB...
    QString button;  // SB... (TSpeedButtonEx)
    QString label;   // Lbl...
    int tag = 0;     // unit button Tag; parameter id = Tag x 10
    int defaultItem; // entry of the pop-up list shown by default; -1: the text below
    QString defaultText;
    actuator::InputRow row;
    QString caption;    // design caption of the label (the language file replaces it)
    QString designUnit; // design caption of the unit button
    bool signedInput = false; // a minus sign may be typed (Lx, Ly, Lz)

    int paraId() const { return tag * 10; }
};

// All inputs in binding order.
const QList<ConditionInputInfo> &conditionInputs();
const ConditionInputInfo &conditionInput(ConditionInput input);

// The order in which the page shows its defaults and reads them into the unit buttons.
const QList<ConditionInput> &defaultReadOrder();

} // namespace actuator::forms
