/*
 * Decides which input rows the page shows and how they are stacked for a given type, checked use,
 * guide choice and mounting item. A table of cases drives this: inputRowsSetup takes the case that
 * serves the type and use, and offeredUses reads the same table to find which uses a type has,
 * from which useButtonsSetup derives the button layout. A second table gives each row its panel
 * and height. Adding a type or a use therefore starts with the case table, and the rest follows
 * from it.
 */
#include "InputRowSetup.h"

#include <QtGlobal>

namespace actuator {

namespace {

// Which checked use a row of the layout table serves.
enum class UseMatch { Positioning, Pushing, Transfer, PositioningOnly };

// One layout, shared by the listed types for one use. In a placement the first row goes under the
// second, so {V, M} puts V below M. Rows set to be shown and rows to be moved are separate lists:
// a row can be visible without having a placement.
struct RowCase
{
    QList<int> types;
    UseMatch use;
    bool guideShown;
    bool mountingShown;
    // L in this list is shown only without guide and with the first mounting item.
    QList<InputRow> loadRows;
    QList<RowPlacement> placements;
};

using R = InputRow;

const QList<RowCase> &rowCases()
{
    // Each of the 29 types has a case that serves positioning, and no type has two cases serving
    // the same use, so the order of the cases does not affect the result. Keep it that way when
    // adding one, because inputRowsSetup stops at the first match. Transfer exists for types 11,
    // 12, 18 and 19 only.
    static const QList<RowCase> cases = {
        {{1, 4, 13}, UseMatch::Positioning, true, true, {R::M, R::V, R::L},
         {{R::Mounting, R::Guide}, {R::M, R::LoadHeading}, {R::V, R::M}, {R::L, R::V}}},
        {{1, 4}, UseMatch::Pushing, true, true,
         {R::F, R::PushSpeed, R::Jig, R::Duty, R::V, R::L},
         {{R::Mounting, R::Guide}, {R::PushSpeed, R::F}, {R::Jig, R::PushSpeed}, {R::L, R::V}}},
        {{13}, UseMatch::Pushing, true, true, {R::F, R::Jig, R::Duty, R::V, R::L},
         {{R::Mounting, R::Guide}, {R::Jig, R::F}, {R::L, R::V}}},
        {{5, 6}, UseMatch::Positioning, true, true, {R::M, R::V, R::L},
         {{R::Mounting, R::Guide}}},
        {{5, 6}, UseMatch::Pushing, true, true, {R::F, R::Jig, R::Duty, R::V, R::L},
         {{R::Jig, R::F}, {R::Mounting, R::Guide}}},
        {{11, 12, 18, 19}, UseMatch::Positioning, false, true, {R::M, R::V, R::Eccentric},
         {{R::Eccentric, R::V}, {R::Mounting, R::Use}}},
        {{11, 12, 18, 19}, UseMatch::Pushing, false, true,
         {R::F, R::PushSpeed, R::Jig, R::Duty, R::V, R::Eccentric},
         {{R::Mounting, R::Use}, {R::Jig, R::F}, {R::Eccentric, R::V}, {R::PushSpeed, R::F}}},
        // The jig row goes 20 pixels under the heading's top, which is directly under the
        // 24-pixel heading; the others follow one below the other.
        {{11, 12, 18, 19}, UseMatch::Transfer, false, false,
         {R::Jig, R::V, R::Eccentric, R::L1, R::ObjectMass, R::TransferSpeed},
         {{R::Jig, R::LoadHeading}, {R::V, R::Jig}, {R::Eccentric, R::V}, {R::L1, R::Eccentric},
          {R::ObjectMass, R::L1}, {R::TransferSpeed, R::ObjectMass}}},
        {{14, 3, 8, 9, 20, 21, 22}, UseMatch::Positioning, false, true, {R::M, R::V, R::Lxyz},
         {{R::Mounting, R::Use}}},
        {{14, 3, 8, 9, 20, 21, 22}, UseMatch::Pushing, false, true,
         {R::F, R::Jig, R::Duty, R::V, R::Lxyz}, {{R::Jig, R::F}, {R::Mounting, R::Use}}},
        {{2, 10, 15, 24}, UseMatch::PositioningOnly, false, true, {R::M, R::V, R::Lxyz},
         {{R::Mounting, R::Use}}},
        {{7, 16, 17, 23, 25}, UseMatch::PositioningOnly, false, true,
         {R::Duty, R::M, R::V, R::Lxyz}, {{R::Mounting, R::Use}}},
        {{26}, UseMatch::PositioningOnly, true, true, {R::M, R::V, R::Lxyz}, {}},
        {{27, 28, 29}, UseMatch::PositioningOnly, false, true, {R::M, R::V, R::Lxyz}, {}},
    };
    return cases;
}

bool serves(UseMatch match, ActuatorUse use)
{
    // This asks which layout to use for a checked button, not which buttons a type offers.
    // PositioningOnly therefore also answers to pushing, and offeredUses has to treat it
    // separately.
    switch (match) {
    case UseMatch::Positioning:
        return use == ActuatorUse::Positioning;
    case UseMatch::Pushing:
        return use == ActuatorUse::Pushing;
    case UseMatch::Transfer:
        return use == ActuatorUse::Transfer;
    case UseMatch::PositioningOnly:
        // Pushing checked from an earlier type is replaced by positioning.
        return use != ActuatorUse::Transfer;
    }
    return false;
}

InputRowInfo info(InputRow row, const char *panel, int height, bool always)
{
    return {row, QString::fromLatin1(panel), height, always};
}

} // namespace

// The position in this table is the row's enum value, since inputRowInfo indexes it directly.
// Entries must stay in the order of InputRow; inserting one out of place would give later rows the
// wrong panel and height without any error.
const QList<InputRowInfo> &inputRowTable()
{
    // The stroke and acceleration rows hold two inputs one above the other; the overhang row
    // holds three.
    static const QList<InputRowInfo> table = {
        info(R::UseHeading, "PlUseCondition", 24, true),
        info(R::Use, "Plyongtu", 24, true),
        info(R::Guide, "PlYESNO", 24, false),
        info(R::Mounting, "Planzhuangzishi", 24, false),
        info(R::Stroke, "PlStroke", 48, true),
        info(R::LoadHeading, "PLfuhetiaojian", 24, true),
        info(R::F, "Plyadangli", 24, false),
        info(R::PushSpeed, "Plyadangsudu", 24, false),
        info(R::Jig, "Plzhijuzhiliang", 24, false),
        info(R::Duty, "PLZhanKongbi", 24, false),
        info(R::M, "Plbansongzhiliang", 24, false),
        info(R::TransferSpeed, "Plbansongsudu", 24, false),
        info(R::Eccentric, "Plpianxinjuli", 24, false),
        info(R::L1, "PlL1", 24, false),
        info(R::ObjectMass, "Plbansongwuzhiliang", 24, false),
        info(R::L, "Plzhongxinjuli", 24, false),
        info(R::V, "Plsudu", 24, false),
        info(R::Lxyz, "Pllxlylz", 87, false),
        info(R::OtherHeading, "Panel31", 24, true),
        info(R::Acceleration, "PnlOtherCondition1", 48, true),
        info(R::Voltage, "PnlOtherCondition3", 24, true),
        info(R::ModelNumber, "PnlModel_No", 24, false),
    };
    return table;
}

const InputRowInfo &inputRowInfo(InputRow row)
{
    const int index = static_cast<int>(row);
    // Checked in debug builds only, so callers have to pass a real row.
    Q_ASSERT(index >= 0 && index < inputRowCount);
    return inputRowTable().at(index);
}

QString inputRowPanel(InputRow row)
{
    return inputRowInfo(row).panel;
}

InputRowsSetup inputRowsSetup(int typeId, ActuatorUse checkedUse, bool withoutGuide,
                              int mountingIndex)
{
    // Stays at its defaults when no case fits, for example type 1 while transfer is still checked
    // from an earlier type. The page passes through that state until setupUseButtons checks
    // positioning.
    InputRowsSetup setup;
    for (const RowCase &c : rowCases()) {
        if (!c.types.contains(typeId) || !serves(c.use, checkedUse))
            continue;
        setup.guideShown = c.guideShown;
        setup.mountingShown = c.mountingShown;
        // Tells the caller to check positioning and disable pushing. Type 2 with pushing checked
        // gets its positioning layout together with this flag.
        setup.positioningOnly = c.use == UseMatch::PositioningOnly;
        setup.placements = c.placements;
        // Type 1 for positioning without guide shows M, V and L on the first mounting item, but
        // only M and V on the second. An index of -1, as after a refilled list, hides L too.
        const bool showL = withoutGuide && mountingIndex == 0;
        for (InputRow row : c.loadRows) {
            if (row != R::L || showL)
                setup.loadRows << row;
        }
        break;
    }
    return setup;
}

QList<ActuatorUse> offeredUses(int typeId)
{
    QList<ActuatorUse> uses;
    for (ActuatorUse use : {ActuatorUse::Positioning, ActuatorUse::Pushing, ActuatorUse::Transfer}) {
        for (const RowCase &c : rowCases()) {
            // Using serves alone would list pushing for the positioning-only types. Type 2 gives
            // positioning, type 1 gives positioning and pushing, type 11 gives all three, and an
            // unknown type gives an empty list.
            const bool offered = c.use == UseMatch::PositioningOnly
                                     ? use == ActuatorUse::Positioning
                                     : serves(c.use, use);
            if (c.types.contains(typeId) && offered) {
                uses << use;
                // One matching case is enough; going on could add the same use twice.
                break;
            }
        }
    }
    return uses;
}

UseButtonsSetup useButtonsSetup(int typeId)
{
    UseButtonsSetup setup;
    // Three buttons need fixed positions to fit in the row: the label runs from 1 to 69 and the
    // first button starts at 74. Types with transfer keep whatever use was checked before.
    if (offeredUses(typeId).contains(ActuatorUse::Transfer)) {
        setup.transferShown = true;
        setup.useLabelLeft = 1;
        setup.useLabelWidth = 68;
        setup.positioningLeft = 74;
        setup.pushingLeft = 153;
        setup.slot4Picture = transferMountingPicture;
    } else {
        // Applies even to types that offer pushing, so pushing checked for type 1 does not carry
        // over to type 4.
        setup.checkPositioning = true;
        setup.alignWithGuideRow = true;
    }
    return setup;
}

ControllerTextKeys controllerTextKeys(int typeId)
{
    // These types name their controller a driver.
    static const QList<int> driverTypes = {5, 6, 7, 16, 17, 18, 19, 25};
    // The choice goes by type number, not by supply voltage: type 23 sits in an AC box and still
    // takes the keys without the 2. All six keys switch together, so the texts on the page stay
    // consistent.
    if (driverTypes.contains(typeId)) {
        return {QStringLiteral("sbChange2.Caption"), QStringLiteral("sbChange2.Hint"),
                QStringLiteral("Lblpinfan12.Caption"), QStringLiteral("Lblpinfan32.Caption"),
                QStringLiteral("SGModel2.Hint"), QStringLiteral("Lblpinfanshuoming2.Caption")};
    }
    return {QStringLiteral("sbChange.Caption"), QStringLiteral("sbChange.Hint"),
            QStringLiteral("Lblpinfan1.Caption"), QStringLiteral("Lblpinfan3.Caption"),
            QStringLiteral("SGModel.Hint"), QStringLiteral("Lblpinfanshuoming.Caption")};
}

} // namespace actuator
