/*
 * Holds the fixed description of the condition page's numeric inputs and the order in which they
 * are read. conditionInput finds an entry by the number of its enum value, so the table has to
 * list the inputs in exactly the order of ConditionInput; the read order is a separate list and
 * free to differ.
 */
#include "ConditionInputs.h"

namespace actuator::forms {

using actuator::InputRow;
using I = ConditionInput;

const QList<ConditionInputInfo> &conditionInputs()
{
    // Fields run as in ConditionInputInfo: PushSpeed has tag 27, so paraId gives 270, and shows
    // list item 0 by default. Duty alone has item -1 and brings its own text, "60". The trailing
    // true marks the three axes that accept a minus sign.
    static const QList<ConditionInputInfo> table = {
        {I::Stroke, "CBStroke", "SBStroke", "LblStroke", 1, 0, {}, InputRow::Stroke,
         "Stroke", "mm"},
        {I::Temperature, "CBTemperature", "SBTemperature", "LblTemperature", 2, 1, {},
         InputRow::Stroke, "Ambient temperature", "degC"},
        {I::M, "CBm", "SBm", "Lblm", 3, 0, {}, InputRow::M, "Transfer mass", "kg"},
        {I::V, "CBV", "SBV", "LblV", 4, 1, {}, InputRow::V, "Speed", "mm/s"},
        {I::A1, "CBa1", "SBa1", "Lbla1", 5, 2, {}, InputRow::Acceleration, "Acceleration",
         "mm/s2"},
        {I::A2, "CBa2", "SBa2", "Lbla2", 6, 2, {}, InputRow::Acceleration, "Deceleration",
         "mm/s2"},
        {I::F, "CBF", "SBF", "LblF", 7, 4, {}, InputRow::F, "Pushing force", "N"},
        {I::PushSpeed, "CByadangsudu", "SByadangsudu", "Lblyadangsudu", 27, 0, {},
         InputRow::PushSpeed, "Pushing speed", "mm/s"},
        {I::Jig, "CBm_jig", "SBm_jig", "Lblm_jig", 9, 2, {}, InputRow::Jig, "Jig mass", "kg"},
        {I::Duty, "CBTime_Ratio", "SBTimRatio", "LblTime_Ratio", 10, -1, "60", InputRow::Duty,
         "Duty ratio", "%"},
        {I::L, "CBL", "SBL", "LblL", 26, 0, {}, InputRow::L, "Centre-of-gravity distance L",
         "mm"},
        {I::L1, "CBL1", "SBL1", "LblL1", 11, 4, {}, InputRow::L1, "Distance L1", "mm"},
        {I::Eccentric, "CBpianxinjuli", "SBpianxinjuli", "Lblpianxinjuli", 24, 0, {},
         InputRow::Eccentric, "Eccentric distance", "mm"},
        {I::Lx, "CBLx", "SBLx", "LblLx", 12, 0, {}, InputRow::Lxyz, "Lx", "mm", true},
        {I::Ly, "CBLy", "SBLy", "LblLy", 13, 0, {}, InputRow::Lxyz, "Ly", "mm", true},
        {I::Lz, "CBLz", "SBLz", "LblLz", 14, 0, {}, InputRow::Lxyz, "Lz", "mm", true},
        {I::TransferSpeed, "CBbansongsudu", "SBbansongsudu", "Lblbansongsudu", 23, 3, {},
         InputRow::TransferSpeed, "Transfer speed", "m/min"},
        {I::ObjectMass, "CBbansongwuzhiliang", "SBbansongwuzhiliang", "Lblbansongwuzhiliang", 25,
         3, {}, InputRow::ObjectMass, "Mass of transferred object", "kg"},
    };
    return table;
}

const ConditionInputInfo &conditionInput(ConditionInput input)
{
    // An input added to the enum but not at the same place in the table would get another input's
    // entry or an index past the end.
    return conditionInputs().at(int(input));
}

const QList<ConditionInput> &defaultReadOrder()
{
    static const QList<ConditionInput> order = {
        I::Stroke, I::Temperature, I::M,  I::V,  I::A1, I::A2, I::F,
        I::Jig,    I::Lx,          I::Ly, I::Lz, I::L,  I::PushSpeed,
        I::TransferSpeed, I::ObjectMass, I::L1, I::Eccentric, I::Duty,
    };
    return order;
}

} // namespace actuator::forms
