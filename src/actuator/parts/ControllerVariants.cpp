/*
 * Turns catalogue rows that hold several controller slots into a flat list with one entry per row
 * and controller. FillControllerList completes the candidate query with a motor type and an order,
 * runs it, and passes the rows to expandControllerVariants, which applies the controller choice
 * while walking the slots. candidateGridCells then formats one entry for the grid. The controller
 * choice is not part of the SQL, because the code is derived from each slot's photo value.
 */
#include "ControllerVariants.h"

#include "ActuatorLookups.h"
#include "CatalogueFields.h"
#include "PartNumbers.h"
#include "TDM.h"

namespace actuator {

QString controllerFilterCode(int itemIndex)
{
    // Position 0 stands for no filter, so position 1 maps to list index 0. Callers read the empty
    // result as no restriction, which means a position past the list also lists all controllers.
    if (itemIndex < 1 || itemIndex > int(controllerList().size()))
        return {};
    return QLatin1String(controllerList().at(itemIndex - 1).code);
}

QString controllerDisplayText(const QString &code, const QString &rubkdgText)
{
    return code == TranslatedControllerCode ? rubkdgText : code;
}

QList<QStringList> controllerMemoRows(TDM &dm, const QString &language,
                                      const QString &rubkdgText)
{
    QList<QStringList> rows;
    for (const ControllerListEntry &entry : controllerList()) {
        const QString code = QLatin1String(entry.code);
        rows << QStringList{controllerDisplayText(code, rubkdgText),
                            GetControllerNameByID(dm, language, entry.ControllerID)};
    }
    return rows;
}

QList<ControllerVariant> expandControllerVariants(const ResultSet &rows, int controllerItemIndex)
{
    const QString wanted = controllerFilterCode(controllerItemIndex);
    // A walk of its own, so the caller's dataset keeps its current row.
    ResultSet walker(rows.columns(), rows.rows());
    QList<ControllerVariant> variants;
    for (walker.First(); !walker.Eof(); walker.Next()) {
        // Restarts for each catalogue row and advances just for listed variants. If slots 1 and 3
        // have photos, they get 0 and 1; if the filter lets only slot 3 through, it gets 0 while
        // slot stays 3. Use slot, not this counter, to get back to the Controller_<n> columns.
        int counter = 0;
        for (int n = 1; n <= ControllerSlots; ++n) {
            const QString photo =
                walker.AsString(QStringLiteral("Controller_%1_Photo").arg(n)).trimmed();
            // A slot without a photo value is treated as unused, even if its number or component
            // column is filled.
            if (photo.isEmpty())
                continue;
            const QString code = controllerCode(photo);
            if (!wanted.isEmpty() && code != wanted)
                continue;
            ControllerVariant v;
            v.Size_DB = walker.AsString(QStringLiteral("Size_DB"));
            v.Feed_screw_lead = fieldText(walker, QStringLiteral("Feed_screw_lead"));
            v.Motor_Type_ID = walker.AsInteger(QStringLiteral("Motor_Type_ID"));
            v.code = code;
            v.Model_No = walker.AsString(QStringLiteral("Model_No"));
            v.ControllerNo = walker.AsString(QStringLiteral("Controller_%1_No").arg(n));
            v.variantCounter = counter++;
            v.Component = walker.AsString(QStringLiteral("Component%1").arg(n));
            v.Photo = photo;
            v.ID = walker.AsInteger(QStringLiteral("ID"));
            v.slot = n;
            variants << v;
        }
    }
    return variants;
}

QString controllerListSql(const QString &CandidateSQL, int motorTypeCode)
{
    QString sql = CandidateSQL;
    // The condition is appended with AND, so CandidateSQL must already end inside a WHERE clause.
    // The code is an int, so it can be written into the text without a bound parameter.
    if (motorTypeCode != AllMotorTypes)
        sql += QStringLiteral(" AND Motor_type_ID= ") + QString::number(motorTypeCode);
    return sql + QLatin1Char(' ') + CandidateOrder;
}

bool FillControllerList(TDM &dm, const QString &CandidateSQL, int motorTypeCode,
                        int controllerItemIndex, QList<ControllerVariant> &variants)
{
    // Cleared before anything can fail, so a false return leaves no rows of an earlier search. A
    // true return can still come with an empty list, when no slot matches.
    variants.clear();
    if (CandidateSQL.trimmed().isEmpty())
        return false;
    ResultSet rows;
    if (!dm.GetData(controllerListSql(CandidateSQL, motorTypeCode), rows))
        return false;
    variants = expandControllerVariants(rows, controllerItemIndex);
    return true;
}

QStringList candidateGridCells(const ControllerVariant &variant, const QStringList &MotorTypeNames,
                               const QString &rubkdgText)
{
    // The order is a contract with readers that address cells by column number. The numeric motor
    // type in column 5 repeats column 2 in raw form, since the name there depends on the language
    // and may be empty.
    return {variant.Size_DB,
            variant.Feed_screw_lead,
            motorTypeName(MotorTypeNames, variant.Motor_Type_ID),
            controllerDisplayText(variant.code, rubkdgText),
            variant.Model_No,
            QString::number(variant.Motor_Type_ID),
            variant.ControllerNo,
            QString::number(variant.variantCounter),
            variant.Component,
            variant.Photo,
            QString::number(variant.ID)};
}

} // namespace actuator
