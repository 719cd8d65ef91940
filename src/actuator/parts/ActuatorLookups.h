#pragma once

#include "ResultSet.h"

#include <QString>
#include <QStringList>

#include <optional>

class TDM;

// Small catalogue look-ups of the actuator result: the motor type and drive of a model, the
// model's row for the controller change, and controller display names. Every text goes into
// SQL as a bound parameter; a language name only after isLanguageName accepted it.
namespace actuator {

// Motor types the language group knows (MotorType0 .. MotorType5); 2 also means "all types"
// in the candidate filters.
inline constexpr int MotorTypeCount = 6;
inline constexpr int AllMotorTypes = 2;

// Name of a motor type from the language list; empty for an id outside the list, so a
// catalogue value out of range shows nothing instead of reading past the list.
QString motorTypeName(const QStringList &MotorTypeNames, int motorTypeId);

// Motor_type_ID of the model row (ModelNo, TypeID, ID); 0 when there is no such row, nullopt
// when the query fails. The value is returned as stored; use motorTypeName to show it.
std::optional<int> GetModelMotorType(TDM &dm, const QString &ModelNo, int TypeID, int ID);

// Drive_ID of the model row, with the same rules.
std::optional<int> GetDriveID(TDM &dm, const QString &ModelNo, int TypeID, int ID);

// The same two values taken from the model's row of table Actuator as read already (by
// MODEL_NO and ID, as a model check reads it): 0 when the row is empty or of another type.
int motorTypeOfRow(const ResultSet &modelRow, int TypeID);
int driveIdOfRow(const ResultSet &modelRow, int TypeID);

// Reads the model's row (ID, Model_No, TypeID) into row; the controller change and its
// chooser read the controller columns from it. False when the query fails or finds no row.
bool openModelRowForChange(TDM &dm, int ResultModelID, const QString &ResultModelNo,
                           int TypeID, ResultSet &row);

// Display name of controller Index (1..7) of the result model in the given language, through
// the model's Controller_<Index>_Name_Japanese and table Controller_Name; empty when the model,
// the controller or its name in that language is missing. *ok is false when the query fails.
QString GetControllerName(TDM &dm, const QString &language, int ResultModelID,
                          const QString &ResultModelNo, int TypeID, int Index,
                          bool *ok = nullptr);

// Display name of a controller of table Controller_Name by its ControllerID; empty when
// there is none. *ok is false when the query fails.
QString GetControllerNameByID(TDM &dm, const QString &language, int ControllerID,
                              bool *ok = nullptr);

// Catalogue PDF of the result model: <programPath>img/ + pdfFileName of its
// PDF_Name_Japanese, read from the row (ResultModelNo, ResultModelID). Empty when the row is
// missing, names no PDF or the query fails; whether the file exists is the opener's concern.
QString ModelPdfFile(TDM &dm, const QString &programPath, const QString &ResultModelNo,
                     int ResultModelID, const QString &language);
// The same from the model's row of table Actuator as read already (empty row: empty).
QString ModelPdfFile(const ResultSet &modelRow, const QString &programPath,
                     const QString &language);

} // namespace actuator
