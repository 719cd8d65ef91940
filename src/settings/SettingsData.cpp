/*
 * Turns the requests of the settings pages into SQL, run through the one TDM it was given and must
 * not outlive. The loaders query into a local result set and clear the caller's list only once the
 * query has succeeded, so after a failure the list still holds its former entries. Adding,
 * renaming and deleting a scheme each run in a savepoint; the other writes run directly in
 * whatever transaction the caller has open. Values are bound by position, so the order of each
 * argument list has to follow the question marks of its statement.
 */
#include "SettingsData.h"

#include "CommonRoutines.h"
#include "DialogTransaction.h"
#include "NumberFormat.h"
#include "ResultSet.h"
#include "TDM.h"

namespace settings {

namespace {

// The list rows the settings page adds carry the language id of the catalogue's own rows.
constexpr int kListLanguageId = 1033;

QString fieldText(const ResultSet &rows, const QString &name)
{
    return rows.FieldByName(name).toString();
}

} // namespace

SettingsData::SettingsData(TDM &dm)
    : m_dm(dm)
{ }

// SeriesItems also holds the parameters that loadParameters reads, so a series can occupy many
// rows there. DISTINCT folds them by the pair of id and tag: ten rows with the same pair become
// one entry, while one id with two different tags would give two.
bool SettingsData::loadSeries(QList<SeriesEntry> &series) const
{
    ResultSet rows;
    // DISTINCT returned the series in id order in the original database.
    if (!m_dm.GetData(QStringLiteral("SELECT distinct SeriesID, SeriesTag FROM SeriesItems "
                                     "ORDER BY SeriesID"),
                      rows))
        return false;
    series.clear();
    for (rows.First(); !rows.Eof(); rows.Next())
        series.append({rows.AsInteger(QStringLiteral("SeriesID")),
                       fieldText(rows, QStringLiteral("SeriesTag"))});
    return true;
}

bool SettingsData::loadSchemes(QList<SchemeEntry> &schemes) const
{
    ResultSet rows;
    // The filter leaves out ids up to 1, the same ids that deleteScheme refuses, so what this list
    // offers can also be deleted.
    if (!m_dm.GetData(QStringLiteral("SELECT SchemeID, SchemeName, Memol FROM UnitSchemeMaster "
                                     "where SchemeID > 1 ORDER BY SchemeID"),
                      rows))
        return false;
    schemes.clear();
    for (rows.First(); !rows.Eof(); rows.Next())
        schemes.append({rows.AsInteger(QStringLiteral("SchemeID")),
                        fieldText(rows, QStringLiteral("SchemeName")),
                        fieldText(rows, QStringLiteral("Memol"))});
    return true;
}

// Detail rows carry only ids; the tag comes from SeriesDetail. The join has to match both item and
// series, because matching the item alone would also bring in rows of other series that use the
// same ItemID. A detail row without a partner in SeriesDetail drops out of the result.
bool SettingsData::loadSchemeUnits(int schemeId, int seriesId, QList<SchemeUnitEntry> &units) const
{
    ResultSet rows;
    if (!m_dm.GetData(
            QStringLiteral("SELECT a.SchemeID, a.SeriesID, a.ItemID, a.UnitCategoryID, "
                           "a.SubUnitCategoryID, b.ItemName AS ItemName , b.ItemTag FROM "
                           "UnitSchemeDetail AS a, SeriesDetail AS b WHERE (a.ItemID=b.ItemID) "
                           "AND (a.SchemeID=?) AND (b.SeriesID=a.SeriesID) and (b.SeriesID=?) "
                           "ORDER BY a.SchemeID, a.SeriesID, a.ItemID"),
            {schemeId, seriesId}, rows))
        return false;
    units.clear();
    for (rows.First(); !rows.Eof(); rows.Next())
        units.append({rows.AsInteger(QStringLiteral("ItemID")),
                      fieldText(rows, QStringLiteral("ItemTag")),
                      rows.AsInteger(QStringLiteral("UnitCategoryID")),
                      rows.AsInteger(QStringLiteral("SubUnitCategoryID"))});
    return true;
}

bool SettingsData::setSchemeUnit(int schemeId, int seriesId, int itemId, int unitId) const
{
    // The new unit is bound first because SET precedes WHERE, so the order differs from the
    // parameters of this method. All three ids are needed to address one item: leaving out the
    // series would change every series of the scheme that has this ItemID.
    return m_dm.Execute(QStringLiteral("UPDATE UnitSchemeDetail SET SubUnitCategoryID=? WHERE "
                                       "(SchemeID=?) AND (ItemID=?) and (SeriesID=?)"),
                        {unitId, schemeId, itemId, seriesId});
}

// Works in three steps inside one savepoint: insert the master row, read back its id, then fill
// the detail rows from the defaults in SeriesDetail. A failure in a later step also removes the
// master row, so no scheme is left without its units.
std::optional<int> SettingsData::addScheme(const QString &name, const QString &memo) const
{
    int newId = 0;
    const bool ok = runInSavepoint(m_dm, QStringLiteral("scheme_add"), [&] {
        if (!m_dm.Execute(QStringLiteral("INSERT INTO UnitSchemeMaster(SchemeName, Memol) "
                                         "VALUES (?, ?)"),
                          {name, memo}))
            return false;
        ResultSet rows;
        // The highest id is the scheme just inserted (the key only grows).
        if (!m_dm.GetData(QStringLiteral("SELECT SchemeID FROM UnitSchemeMaster ORDER BY "
                                         "SchemeID DESC"),
                          rows)
            || rows.IsEmpty())
            return false;
        rows.First();
        newId = rows.AsInteger(QStringLiteral("SchemeID"));
        // One INSERT ... SELECT copies the defaults of all series at once: with 40 rows in
        // SeriesDetail the new scheme gets 40 detail rows. loadSchemeUnits later reads these rows
        // and setSchemeUnit only updates them, so an item not copied here would not appear for the
        // scheme.
        return m_dm.Execute(
            QStringLiteral("INSERT INTO UnitSchemeDetail (SchemeID, SeriesID, ItemID, "
                           "UnitCategoryID, SubUnitCategoryID) SELECT ? AS SchemeID, SeriesID AS "
                           "SeriesID, ItemID AS ItemID, DefUnitCategoryID AS UnitCategoryID, "
                           "DefSubUnitCategoryID AS SubUnitCategoryID FROM SeriesDetail"),
            {newId});
    });
    if (!ok)
        return std::nullopt;
    return newId;
}

// Has no lower bound on the id, unlike loadSchemes, so it can also read a built-in scheme. An
// empty result stands both for an unknown id and for a failed query.
std::optional<SchemeEntry> SettingsData::readScheme(int schemeId) const
{
    ResultSet rows;
    if (!m_dm.GetData(QStringLiteral("SELECT SchemeID, SchemeName, Memol FROM UnitSchemeMaster "
                                     "WHERE SchemeID=?"),
                      {schemeId}, rows)
        || rows.IsEmpty())
        return std::nullopt;
    rows.First();
    return SchemeEntry{schemeId, fieldText(rows, QStringLiteral("SchemeName")),
                       fieldText(rows, QStringLiteral("Memol"))};
}

bool SettingsData::renameScheme(int schemeId, const QString &name, const QString &memo) const
{
    return runInSavepoint(m_dm, QStringLiteral("scheme_rename"), [&] {
        return m_dm.Execute(QStringLiteral("UPDATE UnitSchemeMaster SET SchemeName=?, Memol=? "
                                           "WHERE SchemeID=?"),
                            {name, memo, schemeId});
    });
}

bool SettingsData::deleteScheme(int schemeId) const
{
    // The built-in schemes are never deleted, whatever the caller asks.
    if (schemeId <= 1)
        return false;
    // The detail rows go first, so that none refers to a master row already gone. If the second
    // DELETE fails, the savepoint brings the detail rows back.
    return runInSavepoint(m_dm, QStringLiteral("scheme_delete"), [&] {
        return m_dm.Execute(QStringLiteral("DELETE FROM UnitSchemeDetail WHERE SchemeID=?"),
                            {schemeId})
               && m_dm.Execute(QStringLiteral("DELETE FROM UnitSchemeMaster WHERE SchemeID=?"),
                               {schemeId});
    });
}

bool SettingsData::isSeriesInArea(const QString &displayName, int area) const
{
    // The column comes from the fixed table of area names, never from the user.
    const QString column = GetAreaName(area);
    if (column.isEmpty())
        return false;
    ResultSet rows;
    // SQL parameters can stand for values but not for column names, so the column is joined into
    // the text while the module name is bound. The same name then reads the field back.
    if (!m_dm.GetData(QStringLiteral("SELECT ") + column
                          + QStringLiteral(" FROM Series where SeriesName= ?"),
                      {displayName}, rows)
        || rows.IsEmpty())
        return false;
    rows.First();
    // Yes/No columns hold -1 for yes.
    return rows.AsInteger(column) != 0;
}

bool SettingsData::loadParameters(int seriesId, QList<ParameterEntry> &parameters) const
{
    ResultSet rows;
    if (!m_dm.GetData(QStringLiteral("SELECT SeriesID, ParaID, ItemTag FROM SeriesItems WHERE "
                                     "SeriesID =? order by ParaID"),
                      {seriesId}, rows))
        return false;
    parameters.clear();
    for (rows.First(); !rows.Eof(); rows.Next())
        parameters.append({rows.AsInteger(QStringLiteral("ParaID")),
                           fieldText(rows, QStringLiteral("ItemTag"))});
    return true;
}

// The inner join keeps only units that have a row in UnitCategory for the same category and unit.
// The limits are turned into text here and parsed back into numbers by checkListRow, so both
// conversions have to agree on the number format.
bool SettingsData::loadParaUnits(int seriesId, int paraId, QList<ParaUnitEntry> &units) const
{
    ResultSet rows;
    if (!m_dm.GetData(
            QStringLiteral("SELECT A.UnitCategoryID, A.SubUnitCategoryID, A.InputMin, "
                           "A.InputMax, B.UnitName, B.UnitNameExt FROM ParaInfo A, UnitCategory "
                           "B WHERE (A.SeriesID=?) AND (A.ParaID=?) AND "
                           "(A.UnitCategoryID=B.UnitCategoryID) AND "
                           "(A.SubUnitCategoryID=B.SubUnitCategoryID) order by "
                           "A.SubUnitCategoryID"),
            {seriesId, paraId}, rows))
        return false;
    units.clear();
    for (rows.First(); !rows.Eof(); rows.Next())
        units.append({rows.AsInteger(QStringLiteral("UnitCategoryID")),
                      rows.AsInteger(QStringLiteral("SubUnitCategoryID")),
                      core::NumberFormat::floatToStr(rows.AsFloat(QStringLiteral("InputMin"))),
                      core::NumberFormat::floatToStr(rows.AsFloat(QStringLiteral("InputMax")))});
    return true;
}

// The order by SortNo is part of the contract: CommonValueList takes the last row as the highest
// number when it appends. An empty list is a success with no rows, not a failure.
bool SettingsData::loadList(const ListKey &key, QList<ListEntry> &rows) const
{
    ResultSet data;
    if (!m_dm.GetData(QStringLiteral("SELECT * FROM CommonValue WHERE SeriesID= ? and (ParaID=?) "
                                     "AND (UnitCategoryID=?) AND (SubUnitCategoryID=?) ORDER BY "
                                     "SortNo"),
                      {key.seriesId, key.paraId, key.categoryId, key.unitId}, data))
        return false;
    rows.clear();
    for (data.First(); !data.Eof(); data.Next())
        rows.append({data.AsInteger(QStringLiteral("RecNumber")),
                     data.AsInteger(QStringLiteral("SortNo")),
                     core::NumberFormat::floatToStr(data.AsFloat(QStringLiteral("NumPopData")))});
    return true;
}

// Looks in the database rather than in the loaded rows, within the one list that the four ids of
// key select; the same SortNo may exist in another list. It does not exclude the row being edited,
// so checkListRow asks only when the number is new or has changed.
bool SettingsData::sortNoExists(const ListKey &key, int sortNo) const
{
    ResultSet rows;
    if (!m_dm.GetData(QStringLiteral("select * from CommonValue where SeriesID=? AND ParaID=? "
                                     "and UnitCategoryID=? and SubUnitCategoryID=? and SortNo=?"),
                      {key.seriesId, key.paraId, key.categoryId, key.unitId, sortNo}, rows))
        return true;
    return !rows.IsEmpty();
}

std::optional<int> SettingsData::insertListRow(const ListKey &key, int sortNo, double value) const
{
    if (!m_dm.Execute(QStringLiteral("INSERT INTO CommonValue (SeriesID, ParaID, UnitCategoryID, "
                                     "SubUnitCategoryID, LanID, SortNo, NumPopData, ParaDisName) "
                                     "VALUES (?, ?, ?, ?, ?, ?, ?, '')"),
                      {key.seriesId, key.paraId, key.categoryId, key.unitId, kListLanguageId,
                       sortNo, value}))
        return std::nullopt;
    // SQLite keeps the last inserted rowid per connection, so this query has to follow the INSERT
    // directly; another insert in between would return the wrong row.
    ResultSet rows;
    if (!m_dm.GetData(QStringLiteral("SELECT last_insert_rowid() AS RecNumber"), rows)
        || rows.IsEmpty())
        return std::nullopt;
    rows.First();
    return rows.AsInteger(QStringLiteral("RecNumber"));
}

// Addresses the row by RecNumber because SortNo is itself one of the values being changed. The
// list the row belongs to stays the same.
bool SettingsData::updateListRow(int recNumber, int sortNo, double value) const
{
    return m_dm.Execute(QStringLiteral("UPDATE CommonValue SET SortNo=?, NumPopData=? WHERE "
                                       "RecNumber=?"),
                        {sortNo, value, recNumber});
}

bool SettingsData::deleteListRow(int recNumber) const
{
    return m_dm.Execute(QStringLiteral("DELETE FROM CommonValue WHERE RecNumber=?"), {recNumber});
}

} // namespace settings
