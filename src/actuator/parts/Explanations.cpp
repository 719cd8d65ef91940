/*
 * Chooses the language message that explains a load-rate row by running a decision table over
 * actuator type, use, mounting and mass limits. The caller first fills ExplanationInput, including
 * motor type and drive through readExplanationModel, then asks explanationKey for a button.
 * Transfer mass and jig mass have their own rule chains, in which the guided types are asked first
 * and may leave the decision to the general rules after them. Within a chain the first rule that
 * matches wins, so the order of the tests matters.
 */
#include "Explanations.h"

#include "ActuatorLookups.h"
#include "FloatCompare.h"

#include <initializer_list>
#include <optional>

namespace actuator {

namespace {

using Key = std::optional<int>; // no value: the rule does not decide, the next one does

bool isType(int TypeID, std::initializer_list<int> types)
{
    for (int t : types) {
        if (t == TypeID)
            return true;
    }
    return false;
}

bool vertical(int Ms_in)
{
    return Ms_in == 3 || Ms_in == 4;
}

// Masses against limits are compared within the tolerance of the catalogue comparisons.
bool above(double mass, double limit)
{
    // A mass equal to its limit within the tolerance counts as within it, so rounding noise does
    // not switch the message.
    return mass > limit && !core::sameValue(mass, limit);
}

int byMotor(const ExplanationInput &in, int set, int notSet)
{
    // Motor type 0 covers a row that was not found as well as a stored 0; both take the notSet
    // key.
    return in.motorTypeId != 0 ? set : notSet;
}

// Transfer mass, types 11/12 and 18/19 in positioning use; the types differ only in the
// vertical keys.
Key guidedTransferMass(const ExplanationInput &in)
{
    const double m = in.m_in;
    const bool types11_12 = isType(in.TypeID, {11, 12});
    // Pushing and transfer are left to the general rules, which end at key 5 for these types.
    if (in.Use_in != 0)
        return {};
    if (vertical(in.Ms_in)) {
        // For types 18/19 the table limit is tested before the moment limit, so a mass above both
        // gives 5. A mass above neither is undecided and ends at 5 in transferMassKey.
        if (!types11_12)
            return above(m, in.TableMassVertical) ? 5 : above(m, in.MomentMass) ? Key(17) : Key();
        // Types 11/12 are always decided here. With a table limit of 10 and a moment limit of 15,
        // a mass of 8 gives 17, 12 gives 5 or 4, and 20 gives 19 or 18, the first of each pair
        // when the motor type is set.
        if (!above(m, in.TableMassVertical))
            return 17;
        return above(m, in.MomentMass) ? byMotor(in, 19, 18) : byMotor(in, 5, 4);
    }
    // The table limit has priority over the moment limit. Wall mounting (2) skips this block and
    // stays undecided.
    if (in.Ms_in == 0) {
        if (above(m, in.TableMassHorizontal))
            return 5;
        if (above(m, in.MomentMass))
            return 20;
    }
    return {};
}

int transferMassKey(const ExplanationInput &in)
{
    const int t = in.TypeID;
    if (isType(t, {1, 4}) && vertical(in.Ms_in))
        return byMotor(in, 5, 4);
    if (isType(t, {11, 12, 18, 19})) {
        // Tests whether a key is present, not its value; an empty one falls through to the rules
        // below.
        if (const Key key = guidedTransferMass(in))
            return *key;
    }
    if (isType(t, {2, 10, 24}))
        return byMotor(in, 5, 4);
    if (isType(t, {13, 14, 15}))
        return 4;
    // Drive 1 matters just for horizontal and wall mounting; the vertical mountings of these types
    // reach the final 5.
    if (isType(t, {16, 17}) && (in.Ms_in == 0 || in.Ms_in == 2))
        return in.driveId == 1 ? 29 : 5;
    if (isType(t, {3, 8, 9, 20, 21, 22}) && vertical(in.Ms_in))
        return 4;
    return 5;
}

// Jig weight, types 11/12 (motorKeys) and 18/19 (no motor-type distinction). In pushing and
// transfer use the jig mass is the load, so it is the mass compared with the limits.
Key guidedJigMass(const ExplanationInput &in, bool motorKeys)
{
    const double j = in.m_jig_in;
    // Key for a jig mass above the table limit but not above the moment limit.
    const int plain = motorKeys ? byMotor(in, 10, 13) : 10;
    // With limits 10 and 15, a jig mass of 8 gives 21, 12 gives the plain key, and 20 gives 23, or
    // 22 for types 11/12 without a motor type.
    if (in.Use_in == 1 && vertical(in.Ms_in)) {
        if (!above(j, in.TableMassVertical))
            return 21;
        if (above(j, in.MomentMass))
            return motorKeys ? byMotor(in, 23, 22) : 23;
        return plain;
    }
    // Key 24 covers both ends and 10 the middle: with limits 10 and 15, masses of 8 and 20 give 24
    // and a mass of 12 gives 10.
    if (in.Use_in == 1 && in.Ms_in == 0)
        return !above(j, in.TableMassHorizontal) || above(j, in.MomentMass) ? 24 : 10;
    // Transfer compares with the vertical table limit whatever the mounting is.
    if (in.Use_in == 2) {
        if (!above(j, in.TableMassVertical))
            return 25;
        if (above(j, in.MomentMass))
            return motorKeys ? byMotor(in, 25, 26) : 25;
        return plain;
    }
    // Reached in positioning and in wall-mounted pushing; jigMassKey then ends at 10 for these
    // types.
    return {};
}

int jigMassKey(const ExplanationInput &in)
{
    const int t = in.TypeID;
    if (isType(t, {1, 4}) && vertical(in.Ms_in))
        return byMotor(in, 10, 13);
    if (isType(t, {11, 12, 18, 19})) {
        if (const Key key = guidedJigMass(in, isType(t, {11, 12})))
            return *key;
    }
    if (isType(t, {3, 8, 9, 20, 21, 22}) && vertical(in.Ms_in))
        return byMotor(in, 10, 13);
    if (isType(t, {13, 14}))
        return 13;
    return 10;
}

bool tableType(int TypeID)
{
    return isType(TypeID, {3, 8, 9, 14, 20, 21, 22});
}

} // namespace

int explanationNumber(int button, const ExplanationInput &in)
{
    const int t = in.TypeID;
    const bool dutyTypes = isType(t, {7, 16, 17, 23, 25});
    switch (button) {
    case 0:
        return dutyTypes ? 30 : 1;
    case 1:
        return dutyTypes ? 31 : 2;
    case 2:
        return 3;
    case 3:
        return transferMassKey(in);
    case 4:
        return in.Use_in == 1 ? 7 : 6;
    case 5:
        // The remaining types get 35 only in pushing use with the limits crossed. When both limits
        // still have their default of -1 they are equal, so the result is 8.
        if (isType(t, {5, 6, 11, 12, 18, 19}))
            return 16;
        // A lower pushing-force limit above the upper one: the plain comparison is intended.
        if (isType(t, {1, 4}) && in.AllowPushForceMin > in.AllowPushForceMax && in.Use_in == 1)
            return 35;
        return 8;
    case 6:
        return jigMassKey(in);
    case 7:
        return tableType(t) ? (in.Use_in == 1 ? 33 : 28) : 11;
    case 8:
        return tableType(t) && in.Ms_in == 3 ? 9 : 8;
    case 9:
        return 14;
    case 10:
        return 32;
    case 11:
        return in.Use_in == 2 ? 34 : 27;
    default:
        return 0;
    }
}

QString explanationKey(int button, const ExplanationInput &input)
{
    const int n = explanationNumber(button, input);
    // 0 is no message number, so it becomes an empty key. Button 2, for example, gives
    // "MSGExplaintion3"; the spelling is part of the key and must match the language list.
    return n == 0 ? QString() : QStringLiteral("MSGExplaintion%1").arg(n);
}

QString explanationTitleLabel(int button)
{
    // Buttons count from 0 and labels from 1, so button 0 gives "LblName1" and button 11
    // "LblName12".
    if (button < 0 || button >= ExplanationButtons)
        return {};
    return QStringLiteral("LblName%1").arg(button + 1);
}

bool readExplanationModel(TDM &dm, const QString &ResultModelNo, int TypeID, int ResultModelID,
                          ExplanationInput &input)
{
    // Both look-ups run even when the first fails, so a value that could be read is still used. A
    // failed query and a missing row both store 0; the return value tells them apart.
    const std::optional<int> motor = GetModelMotorType(dm, ResultModelNo, TypeID, ResultModelID);
    const std::optional<int> drive = GetDriveID(dm, ResultModelNo, TypeID, ResultModelID);
    input.motorTypeId = motor.value_or(0);
    input.driveId = drive.value_or(0);
    return motor.has_value() && drive.has_value();
}

void readExplanationModel(const ResultSet &modelRow, int TypeID, ExplanationInput &input)
{
    input.motorTypeId = motorTypeOfRow(modelRow, TypeID);
    input.driveId = driveIdOfRow(modelRow, TypeID);
}

} // namespace actuator
