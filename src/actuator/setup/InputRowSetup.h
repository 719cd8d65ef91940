#pragma once

#include "MountingSetup.h"

#include <QList>
#include <QString>

#include <optional>

// Which rows of condition inputs the input page shows for an actuator type and use, and where
// rows move; the use buttons and the controller texts of the result page per type.
namespace actuator {

// The rows of page "InputValue" in their default order, top to bottom.
enum class InputRow {
    UseHeading,
    Use,
    Guide,
    Mounting,
    Stroke,
    LoadHeading,
    F,             // pushing force
    PushSpeed,
    Jig,           // jig mass
    Duty,          // duty ratio
    M,             // transfer mass
    TransferSpeed,
    Eccentric,     // eccentric distance
    L1,
    ObjectMass,    // mass of the transferred object
    L,             // centre-of-gravity distance
    V,             // speed
    Lxyz,          // overhangs Lx, Ly, Lz
    OtherHeading,
    Acceleration,
    Voltage,
    ModelNumber,   // calculation mode only
};
inline constexpr int inputRowCount = 22;

struct InputRowInfo
{
    InputRow row;
    QString panel;       // component name of the row's panel
    int shownHeight = 0; // height when the row is shown, pixels
    bool alwaysShown = false;
};

// The rows in default order.
const QList<InputRowInfo> &inputRowTable();
const InputRowInfo &inputRowInfo(InputRow row);
QString inputRowPanel(InputRow row);

// "Put row directly below below" (row's top := below's top + 24).
struct RowPlacement
{
    InputRow row;
    InputRow below;
    bool operator==(const RowPlacement &) const = default;
};

// What ArrangeInputRows does for one type and state of the page.
struct InputRowsSetup
{
    // Shown state of the guide and mounting rows; nullopt leaves the row as it was.
    std::optional<bool> guideShown;
    std::optional<bool> mountingShown;
    // Load rows to show (all others are hidden), in table order.
    QList<InputRow> loadRows;
    // Applied in this order after the rows are shown.
    QList<RowPlacement> placements;
    // The type offers positioning only: RdoUse2 is disabled and RdoUse1 gets checked.
    bool positioningOnly = false;
};

// The set-up for a type, the checked use button, the guide choice (withoutGuide: RdoNo
// checked) and the mounting list's item index. A use the type does not offer shows no load
// rows and leaves guide and mounting rows alone.
InputRowsSetup inputRowsSetup(int typeId, ActuatorUse checkedUse, bool withoutGuide,
                              int mountingIndex);

// The uses a type offers (transfer only for 11, 12, 18, 19; positioning only for the types
// without pushing); empty outside 1..29.
QList<ActuatorUse> offeredUses(int typeId);

// What SetupUseButtons does for a type.
struct UseButtonsSetup
{
    bool transferShown = false;
    // Transfer types: fixed places of LblUse (left, width), RdoUse1 and RdoUse2, and the
    // transfer picture loaded into slot 4.
    int useLabelLeft = 0;
    int useLabelWidth = 0;
    int positioningLeft = 0;
    int pushingLeft = 0;
    int slot4Picture = 0;
    // Other types: RdoUse1 is checked, and LblUse, RdoUse1, RdoUse2 take the left (and for
    // the label the width) of LblMs, RdoIn and RdoNo so that the use row lines up with the
    // guide row.
    bool checkPositioning = false;
    bool alignWithGuideRow = false;
};
UseButtonsSetup useButtonsSetup(int typeId);

// Language items of form element "FrmActuator" (chooserGridHint: of "FrmGurippaChange")
// that ApplyControllerTexts sets for a type.
struct ControllerTextKeys
{
    QString changeCaption;       // sbChange.Caption
    QString changeHint;          // sbChange.Hint
    QString setPartNumberLabel;  // Lblpinfan1.Caption
    QString controllerLabel;     // Lblpinfan3.Caption
    QString chooserGridHint;     // FrmGurippaChange.SGModel.Hint
    QString partNumberNote;      // Lblpinfanshuoming.Caption
};
ControllerTextKeys controllerTextKeys(int typeId);

} // namespace actuator
