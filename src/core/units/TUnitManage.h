#pragma once

#include "ResultSet.h"
#include "UnitRecords.h"

#include <QList>
#include <QString>

class TDM;
struct UnitTexts;

// The units-of-measure manager: unit categories with their conversion factors, the
// parameters with the units each offers (decimals, input limits, range modes, common
// values) and the unit schemes, all read from the product database. One instance lives
// as long as the program. The widget side (unit buttons, checked input) is in the ui
// library and calls the operations here and in UnitRules.
//
// Loaders return false when a query fails; the tables then keep what they held before.
class TUnitManage
{
public:
    // Loads units, common parameters and schemes through dm. With a null dm nothing is
    // loaded and the tables are filled by the caller (tests, tools working in memory).
    explicit TUnitManage(TDM *dm, int LanguageID = 1033);

    // True when the unit categories and the common parameters were read at creation.
    bool Loaded() const { return m_loaded; }

    bool LoadUnits();
    // Appends the common parameters.
    bool LoadParas();
    // Appends the parameters of one series with their common values, once per series:
    // parameter 10 of a series marks it as loaded.
    bool LoadSeries(int SeriesID);
    // Empties the parameters and loads the common ones again.
    bool ReloadParas();
    // Empties the parameters and loads the common ones and those of SeriesID.
    bool ResetSeries(int SeriesID);
    // Reads the whole scheme table; on failure the scheme set stays closed (no schemes).
    bool LoadSchemeDetail();

    // The unit a scheme gives an item. Both outputs are set to -1 first. Returns false
    // only when the scheme table is not available; *found tells whether a row matched.
    bool GetSchemeUnit(int SchemeID, int SeriesID, int ItemID, int &CategoryID,
                       int &SubCategoryID, bool *found = nullptr) const;

    const TSingleUnit *FindCategory(int CategoryID) const;
    const TUnitItem *FindUnitItem(int CategoryID, int SubCategoryID) const;
    // First parameter with ParaID whose series is SeriesID or 0 (common parameters come
    // first and shadow series parameters of the same id). Valid until the next rebuild.
    TSinglePara *FindPara(int SeriesID, int ParaID);
    const TSinglePara *FindPara(int SeriesID, int ParaID) const;

    // Value X of the pop's unit in the category's base unit.
    static double ToBase(const TSinglePop &Pop, double X);
    // Value X of the base unit in the pop's unit (Fahrenheit by name in category 6).
    static double FromBase(const TSinglePop &Pop, double X);
    // FromBase as fixed text with the pop's decimals.
    static QString FormatFromBase(const TSinglePop &Pop, double X);
    static double ConvertUnit(const TSinglePop &FromPop, const TSinglePop &ToPop, double X);

    // Sets range mode (Confine -1 keeps the table's) and limits, given in the default
    // unit, of all units of Para. False when Para is null or has no default unit.
    static bool SetParaRange(TSinglePara *Para, int Confine, double MinValue, double MaxValue,
                             bool SetMin, bool SetMax);

    // The range message box (modes 1..4 as Confine + 1; mode 0 the "(min~max)" form).
    static void ShowRangeMessage(const QString &Caption, const QString &UnitText,
                                 const QString &MaxText, const QString &MinText, int Mode,
                                 const UnitTexts &Lan);
    // The conversion-error box for a text that is not a number.
    static void ShowConvertError(const QString &Text, const UnitTexts &Lan);

    QList<TSingleUnit> Units;  // ascending CategoryID; fixed after creation
    QList<TSinglePara> Paras;  // common parameters first, then series in load order
    int LanguageID = 1033;     // kept; the queries always read LanId 1033
    ResultSet SchemeDetail;    // the whole UnitSchemeDetail table

    // Settings of the application object that the unit buttons follow.
    int DefaultSchemeID = 0;  // 0: no scheme, the buttons start on the default unit
    bool UnitFreedom = true;  // unit buttons may cycle units

private:
    bool appendParas(const QString &sql, bool series);

    TDM *m_dm = nullptr;
    bool m_loaded = false;
};
