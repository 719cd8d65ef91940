/*
 * Supplies the rows, filter lists and result of the model picker. Opening runs the bare candidate
 * query, and its rows feed pickerMotorTypes and pickerSizes; each filter change then goes through
 * refreshPicker, which builds a narrowed query and converts the answer into PickerRow entries.
 * Types with a controller choice take a detour through the controller variants and use a wider
 * cell layout. pickerAccepts should be asked before pickedModel, since the latter takes a
 * reference and does not check the model number.
 */
#include "ModelPicker.h"

#include "ActuatorLookups.h"
#include "CatalogueFields.h"
#include "TDM.h"

namespace actuator {

namespace {

const QString TenL = QStringLiteral("10L");

} // namespace

bool pickerShowsGuide(int TypeID)
{
    return TypeID == 11 || TypeID == 12 || TypeID == 15 || TypeID == 18 || TypeID == 19;
}

bool pickerShowsController(int TypeID)
{
    return choosesControllerVariant(TypeID);
}

int pickerColumnCount(int TypeID)
{
    // The count, the visible columns and the ID column describe the layout that pickerCells
    // builds, so they must change together. The ID is the last cell: 9 of 10, or 4 of 5.
    return pickerShowsController(TypeID) ? 10 : 5;
}

int pickerVisibleColumns(int TypeID)
{
    return pickerShowsController(TypeID) ? 5 : 4;
}

int pickerIdColumn(int TypeID)
{
    return pickerShowsController(TypeID) ? 9 : 4;
}

QStringList pickerCells(const PickerRow &row, int TypeID, const QStringList &MotorTypeNames,
                        const QString &rubkdgText)
{
    QStringList cells{row.Model_No, row.Size_DB, row.Feed_screw_lead,
                      motorTypeName(MotorTypeNames, row.Motor_Type_ID)};
    // The first four cells are shared; the plain layout ends with the ID as its fifth cell, which
    // the visible column count of 4 leaves out.
    if (!pickerShowsController(TypeID)) {
        cells << QString::number(row.ID);
        return cells;
    }
    cells << controllerDisplayText(row.code, rubkdgText) << row.ControllerNo
          << QString::number(row.variantCounter) << row.Component << row.Photo
          << QString::number(row.ID);
    return cells;
}

QList<PickerRow> pickerRows(const ResultSet &rows)
{
    // Walks a separate result set, so the current row of the caller's rows does not move.
    ResultSet walker(rows.columns(), rows.rows());
    QList<PickerRow> list;
    for (walker.First(); !walker.Eof(); walker.Next()) {
        PickerRow row;
        row.Model_No = walker.AsString(QStringLiteral("Model_No"));
        row.Size_DB = walker.AsString(QStringLiteral("Size_DB"));
        row.Feed_screw_lead = fieldText(walker, QStringLiteral("Feed_screw_lead"));
        row.Motor_Type_ID = walker.AsInteger(QStringLiteral("Motor_Type_ID"));
        row.ID = walker.AsInteger(QStringLiteral("ID"));
        list << row;
    }
    return list;
}

QList<PickerRow> pickerRows(const QList<ControllerVariant> &variants)
{
    QList<PickerRow> list;
    list.reserve(variants.size());
    for (const ControllerVariant &v : variants) {
        PickerRow row;
        row.Model_No = v.Model_No;
        row.Size_DB = v.Size_DB;
        row.Feed_screw_lead = v.Feed_screw_lead;
        row.Motor_Type_ID = v.Motor_Type_ID;
        row.ID = v.ID;
        // Marks the controller fields as valid; pickedModel relies on it to decide whether to hand
        // over a controller.
        row.variant = true;
        row.code = v.code;
        row.ControllerNo = v.ControllerNo;
        row.variantCounter = v.variantCounter;
        row.Component = v.Component;
        row.Photo = v.Photo;
        list << row;
    }
    return list;
}

QString pickerOpeningSql(const QString &CandidateSQL)
{
    const QString sql = CandidateSQL.trimmed();
    if (sql.isEmpty())
        return {};
    // The candidate text ends with ")", so the order follows it directly; any other ending
    // gets a blank, so the text stays valid SQL.
    return sql.endsWith(QLatin1Char(')')) ? sql + CandidateOrder
                                          : sql + QLatin1Char(' ') + CandidateOrder;
}

QString pickerFilterSql(const QString &CandidateSQL, int TypeID, const PickerFilter &filter,
                        QVariantList &params)
{
    // Values left from an earlier call would no longer match the placeholders in the new text.
    params.clear();
    QString sql = CandidateSQL.trimmed();
    if (sql.isEmpty())
        return {};
    // The conditions are joined with AND, so the candidate text must already have a WHERE clause
    // that can be extended.
    if (filter.motorTypeId != AllMotorTypes)
        sql += QStringLiteral(" AND Motor_type_ID=") + QString::number(filter.motorTypeId);
    if (!filter.size.isEmpty()) {
        // The size is text and is bound, while the motor type is an int and is written directly.
        // Each placeholder needs its value added in the same order.
        sql += QStringLiteral(" AND Size_DB=?");
        params << filter.size;
    }
    if (!pickerShowsController(TypeID) && pickerShowsGuide(TypeID)) {
        // List positions are not Guide_ID values: item 1 selects 3 and item 2 selects 4. Any other
        // item adds no condition.
        if (filter.guideItem == 1)
            sql += QStringLiteral(" AND Guide_ID=3 ");
        else if (filter.guideItem == 2)
            sql += QStringLiteral(" AND Guide_ID=4 ");
    }
    return sql + QLatin1Char(' ') + CandidateOrder;
}

bool openPicker(TDM &dm, const QString &CandidateSQL, ResultSet &rows)
{
    const QString sql = pickerOpeningSql(CandidateSQL);
    if (sql.isEmpty()) {
        // Drops the rows of an earlier opening, so the filter lists cannot be built from them.
        rows.Close();
        return false;
    }
    return dm.GetData(sql, rows);
}

bool refreshPicker(TDM &dm, const QString &CandidateSQL, int TypeID, const PickerFilter &filter,
                   QList<PickerRow> &rows)
{
    rows.clear();
    QVariantList params;
    const QString sql = pickerFilterSql(CandidateSQL, TypeID, filter, params);
    if (sql.isEmpty())
        return false;
    ResultSet result;
    if (!dm.GetData(sql, params, result))
        return false;
    // The controller choice is applied after the query because one catalogue row can hold several
    // controllers, of which some may match and others not.
    rows = pickerShowsController(TypeID)
               ? pickerRows(expandControllerVariants(result, filter.controllerItem))
               : pickerRows(result);
    return true;
}

QList<int> pickerMotorTypes(const ResultSet &rows)
{
    // The entry for all types shares its id with motor type 2, so rows of type 2 add no second
    // entry.
    QList<int> ids{AllMotorTypes};
    ResultSet walker(rows.columns(), rows.rows());
    for (walker.First(); !walker.Eof(); walker.Next()) {
        const int id = walker.AsInteger(QStringLiteral("Motor_type_ID"));
        if (!ids.contains(id))
            ids << id;
    }
    return ids;
}

QList<PickerSizeItem> pickerSizes(const ResultSet &rows, int TypeID, const QString &allText,
                                  const QString &addText)
{
    // The first entry has an empty size, which pickerFilterSql reads as no size condition.
    QList<PickerSizeItem> items{{allText, QString()}};
    ResultSet walker(rows.columns(), rows.rows());
    for (walker.First(); !walker.Eof(); walker.Next()) {
        const QString size = walker.AsString(QStringLiteral("Size_DB"));
        bool known = false;
        // The entry for all sizes is skipped by its empty size, and not by its text, so a size
        // that happens to read like allText is still added. With rows "10L", "10l" and "6", the
        // list gets "10L" and "6".
        for (const PickerSizeItem &item : items)
            known = known
                || (!item.size.isEmpty() && item.size.compare(size, Qt::CaseInsensitive) == 0);
        if (!known && !size.isEmpty())
            items << PickerSizeItem{size, size};
    }
    // The sizes sort as text ("10" < "10L" < "6"), so the 10L entry is found by its text,
    // not by its place in the list.
    if (TypeID == 13 || TypeID == 14) {
        for (PickerSizeItem &item : items) {
            // Just the shown text is extended; size keeps the stored value, because the filter
            // compares it with Size_DB.
            if (item.size.compare(TenL, Qt::CaseInsensitive) == 0)
                item.text += addText;
        }
    }
    return items;
}

bool pickerAccepts(const PickerRow *row)
{
    // A null pointer means no row is chosen and is refused like a row without a model number.
    return row && !row->Model_No.isEmpty();
}

PickedModel pickedModel(const PickerRow &row)
{
    PickedModel picked;
    picked.Model_No = row.Model_No;
    picked.ID = row.ID;
    // For a plain row the controller stays default-constructed, so the opener gets no variant
    // data.
    if (row.variant)
        picked.controller = PickedController{row.ControllerNo, row.Component, row.Photo};
    return picked;
}

} // namespace actuator
