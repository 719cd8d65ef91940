#pragma once

#include "ActuatorLookups.h"
#include "ControllerVariants.h"
#include "PartNumbers.h"
#include "ResultSet.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

class TDM;

// Data of the model-number picker of calculation mode: the models that fit the conditions
// entered so far, narrowed by motor type, size, guide and (types 2 and 24) controller.
namespace actuator {

// What the picker shows for an actuator type.
bool pickerShowsGuide(int TypeID);      // guide choice: types 11, 12, 15, 18, 19
bool pickerShowsController(int TypeID); // controller choice: types 2 and 24
int pickerColumnCount(int TypeID);      // cells per row: 10 for types 2 and 24, else 5
int pickerVisibleColumns(int TypeID);   // 5 for types 2 and 24, else 4
int pickerIdColumn(int TypeID);         // column of the row's ID: 9 for types 2 and 24, else 4

// The picker's filter choices. A size item carries its Size_DB text; empty means all sizes.
struct PickerFilter
{
    int motorTypeId = AllMotorTypes;
    QString size;
    int guideItem = 0;      // 0 every guide, 1 Guide_ID 3, 2 Guide_ID 4
    int controllerItem = 0; // 0 every controller, 1..5 the controller list positions
};

// One model of the picker's grid (for types 2 and 24 one controller variant of it).
struct PickerRow
{
    QString Model_No;
    QString Size_DB;
    QString Feed_screw_lead;
    int Motor_Type_ID = 0;
    int ID = 0;
    bool variant = false; // the fields below are set (types 2 and 24)
    QString code;
    QString ControllerNo;
    int variantCounter = 0;
    QString Component;
    QString Photo;
};

// The cells of a row in the type's layout: Model_No, Size_DB, lead, motor-type name and
// either ID (column 4) or the controller text, ControllerNo, counter, Component, photo and ID.
QStringList pickerCells(const PickerRow &row, int TypeID, const QStringList &MotorTypeNames,
                        const QString &rubkdgText);

// Rows of a query result in the plain layout.
QList<PickerRow> pickerRows(const ResultSet &rows);
// Controller variants as picker rows.
QList<PickerRow> pickerRows(const QList<ControllerVariant> &variants);

// The query of the picker's opening: the candidate text with the grid order. Empty when
// there is no candidate.
QString pickerOpeningSql(const QString &CandidateSQL);

// The query of a refresh with the filter's conditions; texts go into params.
QString pickerFilterSql(const QString &CandidateSQL, int TypeID, const PickerFilter &filter,
                        QVariantList &params);

// The opening: runs the candidate query into rows (the filter lists are built from it).
// False with rows empty when there is no candidate or the query fails.
bool openPicker(TDM &dm, const QString &CandidateSQL, ResultSet &rows);

// A refresh after a filter change: plain rows for most types, controller variants for types
// 2 and 24. False (no row) when there is no candidate or the query fails.
bool refreshPicker(TDM &dm, const QString &CandidateSQL, int TypeID, const PickerFilter &filter,
                   QList<PickerRow> &rows);

// Motor-type filter entries: AllMotorTypes first, then every other id of the rows once, in
// row order.
QList<int> pickerMotorTypes(const ResultSet &rows);

struct PickerSizeItem
{
    QString text; // shown
    QString size; // Size_DB it filters on; empty for all sizes
};

// Size filter entries: allText first, then every Size_DB of the rows once (compared without
// case), in row order. For types 13 and 14 the "10L" size shows addText after its text.
QList<PickerSizeItem> pickerSizes(const ResultSet &rows, int TypeID, const QString &allText,
                                  const QString &addText);

// What the opener takes from the chosen row: the model number into the model field, the ID
// into ResultModelID and, for types 2 and 24, the controller variant.
struct PickedModel
{
    QString Model_No;
    int ID = 0;
    PickedController controller;
};

// OK closes the picker only on a row with a model number.
bool pickerAccepts(const PickerRow *row);
PickedModel pickedModel(const PickerRow &row);

} // namespace actuator
