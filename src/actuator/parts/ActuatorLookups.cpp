/*
 * Reads single facts about a catalogue model from the Actuator and Controller_Name tables: motor
 * type, drive, controller name and PDF path. Motor type and drive can come from a query or from a
 * row already read, and in both cases no matching row gives 0. The functions returning an optional
 * keep a failed query apart from that 0, and the controller functions do so through ok. Values are
 * bound as query parameters, while column names are built into the SQL text from literals or
 * checked arguments.
 */
#include "ActuatorLookups.h"

#include "CatalogueFields.h"
#include "PartNumbers.h"
#include "TDM.h"

#include <QtGlobal>

namespace actuator {

namespace {

// nullopt means the query failed; 0 can mean that it ran without finding the model, which callers
// cannot tell from a stored 0. The column name goes into the SQL text because a placeholder can
// only stand for a value, so pass literals, as the callers here do.
std::optional<int> modelColumn(TDM &dm, const char *column, const QString &ModelNo, int TypeID,
                               int ID)
{
    ResultSet rows;
    const QString sql = QStringLiteral("SELECT %1 FROM Actuator WHERE Model_NO=? AND TypeID=? "
                                       "AND ID=?")
                            .arg(QLatin1String(column));
    if (!dm.GetData(sql, {ModelNo, TypeID, ID}, rows))
        return std::nullopt;
    return rows.IsEmpty() ? 0 : rows.AsInteger(QLatin1String(column));
}

// A column of the model's row, as modelColumn's query reads it: the row must be of the type.
int columnOfRow(const ResultSet &row, const char *column, int TypeID)
{
    const QString typeColumn = QStringLiteral("TypeID");
    if (row.IsEmpty() || row.isNull(typeColumn) || row.AsInteger(typeColumn) != TypeID)
        return 0;
    return row.AsInteger(QLatin1String(column));
}

// Only logs: the callers return the id unchanged, so code that uses it as an index must still
// check the range, as motorTypeName does.
void warnOutOfRange(const QString &ModelNo, int id)
{
    if (id < 0 || id >= MotorTypeCount)
        qWarning("Actuator %s: Motor_type_ID %d is outside 0..5", qPrintable(ModelNo), id);
}

// Lets a function report its outcome and return in one statement; ok may be null when the caller
// does not need it.
QString setResult(bool *ok, bool value, QString text = {})
{
    if (ok)
        *ok = value;
    return text;
}

} // namespace

QString motorTypeName(const QStringList &MotorTypeNames, int motorTypeId)
{
    if (motorTypeId < 0 || motorTypeId >= MotorTypeNames.size())
        return {};
    return MotorTypeNames.at(motorTypeId);
}

std::optional<int> GetModelMotorType(TDM &dm, const QString &ModelNo, int TypeID, int ID)
{
    const std::optional<int> id = modelColumn(dm, "Motor_type_ID", ModelNo, TypeID, ID);
    if (id)
        warnOutOfRange(ModelNo, *id);
    return id;
}

int motorTypeOfRow(const ResultSet &modelRow, int TypeID)
{
    const int id = columnOfRow(modelRow, "Motor_type_ID", TypeID);
    // 0 may mean that the row is empty or of another type, so the model number is read only for a
    // nonzero id.
    if (id != 0)
        warnOutOfRange(modelRow.AsString(QStringLiteral("Model_No")), id);
    return id;
}

int driveIdOfRow(const ResultSet &modelRow, int TypeID)
{
    return columnOfRow(modelRow, "Drive_ID", TypeID);
}

std::optional<int> GetDriveID(TDM &dm, const QString &ModelNo, int TypeID, int ID)
{
    return modelColumn(dm, "Drive_ID", ModelNo, TypeID, ID);
}

// False covers both a failed query and a missing model.
bool openModelRowForChange(TDM &dm, int ResultModelID, const QString &ResultModelNo,
                           int TypeID, ResultSet &row)
{
    const QString sql = QStringLiteral(
        "Select * From Actuator where ID=? AND Model_No=? AND TypeID=?");
    return dm.GetData(sql, {ResultModelID, ResultModelNo, TypeID}, row) && !row.IsEmpty();
}

QString GetControllerName(TDM &dm, const QString &language, int ResultModelID,
                          const QString &ResultModelNo, int TypeID, int Index, bool *ok)
{
    // Both arguments become part of column names, so they are checked before the SQL is built.
    if (!isLanguageName(language) || Index < 1 || Index > ControllerSlots) {
        qWarning("GetControllerName: no such language column or controller (%s, %d)",
                 qPrintable(language), Index);
        return setResult(ok, false);
    }
    const QString column = QStringLiteral("Controller_Name_") + language;
    // The tables are joined on the Japanese name whatever language is asked for; Index 2 compares
    // with Controller_2_Name_Japanese. A NULL there matches no row, and ok is still true.
    const QString sql
        = QStringLiteral("Select b.%1 From Actuator a,Controller_Name b where"
                         " a.ID=? AND a.Model_No=? AND a.TypeID=?"
                         " AND b.Controller_Name_Japanese=a.Controller_%2_Name_Japanese")
              .arg(column)
              .arg(Index);
    ResultSet rows;
    if (!dm.GetData(sql, {ResultModelID, ResultModelNo, TypeID}, rows))
        return setResult(ok, false);
    return setResult(ok, true, rows.AsString(column));
}

QString GetControllerNameByID(TDM &dm, const QString &language, int ControllerID, bool *ok)
{
    if (!isLanguageName(language)) {
        qWarning("GetControllerNameByID: no such language column (%s)", qPrintable(language));
        return setResult(ok, false);
    }
    const QString column = QStringLiteral("Controller_Name_") + language;
    ResultSet rows;
    if (!dm.GetData(QStringLiteral("Select * From Controller_Name where ControllerID=?"),
                    {ControllerID}, rows))
        return setResult(ok, false);
    // ok tells only that the query ran; it is true also when no row has this ID.
    return setResult(ok, true, rows.AsString(column));
}

QString ModelPdfFile(TDM &dm, const QString &programPath, const QString &ResultModelNo,
                     int ResultModelID, const QString &language)
{
    ResultSet row;
    if (!dm.GetData(QStringLiteral("SELECT * FROM Actuator WHERE MODEL_NO=? AND ID=?"),
                    {ResultModelNo, ResultModelID}, row))
        return {};
    return ModelPdfFile(row, programPath, language);
}

QString ModelPdfFile(const ResultSet &row, const QString &programPath, const QString &language)
{
    if (row.IsEmpty())
        return {};
    const QString name = pdfFileName(row.AsString(QStringLiteral("PDF_Name_Japanese")).trimmed(),
                                     language);
    // The name comes from the catalogue; it names a file of the img folder, never a path.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return {};
    // programPath must end with a separator, as the folder name is appended directly. Whether the
    // file exists is not checked here.
    return programPath + QStringLiteral("img/") + name;
}

} // namespace actuator
