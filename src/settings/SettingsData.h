#pragma once

#include <QList>
#include <QString>

#include <optional>

class TDM;

namespace settings {

struct SeriesEntry
{
    int seriesId = 0;
    QString seriesTag; // language id of the module name
};

struct SchemeEntry
{
    int schemeId = 0;
    QString name;
    QString memo;
};

struct SchemeUnitEntry
{
    int itemId = 0;
    QString itemTag;
    int categoryId = 0;
    int unitId = 0;
};

struct ParameterEntry
{
    int paraId = 0;
    QString itemTag;
};

struct ParaUnitEntry
{
    int categoryId = 0;
    int unitId = 0;
    QString inputMin; // as the catalogue field reads as text
    QString inputMax;
};

// One common-value list: a parameter of a series in one unit.
struct ListKey
{
    int seriesId = 0;
    int paraId = 0;
    int categoryId = 0;
    int unitId = 0;
};

struct ListEntry
{
    int recNumber = 0;
    int sortNo = 0;
    QString value;
};

// The statements of the settings dialog. Every value is bound; failures are logged and
// returned as false or nothing. All of it runs inside the dialog's transaction, and the scheme
// operations inside a savepoint of their own, so a failed step leaves no half of it behind.
class SettingsData
{
public:
    explicit SettingsData(TDM &dm);

    bool loadSeries(QList<SeriesEntry> &series) const;
    // The user schemes (ids above 1) in id order.
    bool loadSchemes(QList<SchemeEntry> &schemes) const;
    bool loadSchemeUnits(int schemeId, int seriesId, QList<SchemeUnitEntry> &units) const;
    // Changes only the unit of the item; its category stays.
    bool setSchemeUnit(int schemeId, int seriesId, int itemId, int unitId) const;
    // The new scheme's id, with one row per item of every series in its default unit.
    std::optional<int> addScheme(const QString &name, const QString &memo) const;
    std::optional<SchemeEntry> readScheme(int schemeId) const;
    bool renameScheme(int schemeId, const QString &name, const QString &memo) const;
    bool deleteScheme(int schemeId) const;
    // Whether the module named displayName (compared with Series.SeriesName) is sold in area;
    // false for an unknown area or module.
    bool isSeriesInArea(const QString &displayName, int area) const;

    bool loadParameters(int seriesId, QList<ParameterEntry> &parameters) const;
    bool loadParaUnits(int seriesId, int paraId, QList<ParaUnitEntry> &units) const;
    bool loadList(const ListKey &key, QList<ListEntry> &rows) const;
    // True also when the query fails: a row is then never stored on a guess.
    bool sortNoExists(const ListKey &key, int sortNo) const;
    std::optional<int> insertListRow(const ListKey &key, int sortNo, double value) const;
    bool updateListRow(int recNumber, int sortNo, double value) const;
    bool deleteListRow(int recNumber) const;

private:
    TDM &m_dm;
};

} // namespace settings
