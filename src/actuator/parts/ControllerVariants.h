#pragma once

#include "ControllerCatalogue.h"
#include "ResultSet.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

class TDM;

// Controller variants of actuator types 2 and 24: one catalogue row offers up to seven
// controllers, and the candidate grid and the model-number picker list one row per row and
// controller, optionally only the controllers of one code.
namespace actuator {

// Order of the candidate grids: by size, lead and motor type.
inline const QString CandidateOrder
    = QStringLiteral("ORDER BY Size_DB,Feed_screw_lead,Motor_Type_ID ASC");

// The controller codes the controller choice offers at positions 1..5 (shared with the other
// tools' controller changes).
using core::ControllerListEntry;
using core::controllerList;
using core::memoPictureCode;

// Code of a controller choice position: "" for 0 (every controller) or a position outside
// 1..5, else "RUBK6", "RUBK1", "RUBKDG", "RUBKO" or "RUBO6".
QString controllerFilterCode(int itemIndex);

// The one code that shows a language text instead of itself (form item
// "LblRUBKDG_Name.Caption" of the actuator form).
inline const QString TranslatedControllerCode = QStringLiteral("RUBKDG");

// Shown text of a controller code: the code, or rubkdgText for the translated one.
QString controllerDisplayText(const QString &code, const QString &rubkdgText);

// Rows of the controller memo view in list order: column 0 the display text of the code,
// column 1 its name in the language (empty when table Controller_Name has none).
QList<QStringList> controllerMemoRows(TDM &dm, const QString &language,
                                      const QString &rubkdgText);

// One row of a controller-variant grid.
struct ControllerVariant
{
    QString Size_DB;
    QString Feed_screw_lead;  // as the screen shows it
    int Motor_Type_ID = 0;
    QString code;             // controller code from the photo value
    QString Model_No;
    QString ControllerNo;     // Controller_<n>_No
    int variantCounter = 0;   // running number of the variants listed for its catalogue row
    QString Component;        // Component<n>
    QString Photo;            // trimmed Controller_<n>_Photo
    int ID = 0;
    int slot = 0;             // n, 1..7
};

// Expands the rows of a candidate query into controller variants: per row every slot with a
// photo value; with a controller position 1..5 chosen only the variants of that code. No cap
// on the number of rows.
QList<ControllerVariant> expandControllerVariants(const ResultSet &rows, int controllerItemIndex);

// SQL of the candidate grid of types 2 and 24: the candidate query, the motor-type condition
// unless all types (2) are chosen, and the grid order.
QString controllerListSql(const QString &CandidateSQL, int motorTypeCode);

// The candidate grid of types 2 and 24 as data rows. False when the query fails (variants is
// then empty, so no stale row can be taken). ResultModelNo of the search is the Model_No of the
// grid's current row; with no row it is empty.
bool FillControllerList(TDM &dm, const QString &CandidateSQL, int motorTypeCode,
                        int controllerItemIndex, QList<ControllerVariant> &variants);

// The eleven cells of a candidate-grid row: size, lead, motor-type name, controller text
// (visible), then Model_No, Motor_Type_ID, ControllerNo, counter, Component, photo, ID.
QStringList candidateGridCells(const ControllerVariant &variant, const QStringList &MotorTypeNames,
                               const QString &rubkdgText);

} // namespace actuator
