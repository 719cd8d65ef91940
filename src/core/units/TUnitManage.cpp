/*
 * Reads the unit tables from the product database into memory and converts values between the
 * units of a category. Units has to be filled first, because appendParas copies each unit's
 * factors from it into the parameter's own records and leaves out units it cannot find. LoadUnits
 * replaces its table, while LoadParas and LoadSeries add to the shared Paras list, so the reload
 * functions empty that list beforehand. The conversions need no table, just the factors copied
 * into a TSinglePop.
 */
#include "TUnitManage.h"

#include "MessageService.h"
#include "NumberFormat.h"
#include "TDM.h"
#include "UnitRules.h"
#include "UnitTexts.h"

#include <QSet>

namespace {
// LoadUnits adds each row to the category it started last, so the rows of one category have to
// arrive together; the sort guarantees that.
const char *const UnitsSql =
    "select UnitCategoryId,SubUnitCategoryId,UnitName,MultiPlier,AddNum from UnitCategory "
    "order by UnitCategoryId,SubUnitCategoryId";
// appendParas relies on this order too. SeriesID and NumPopData are not selected, so it must be
// called with series false.
const char *const CommonParasSql =
    "select ParaId,UnitCategoryID,SubUnitCategoryID,IsDefaultUnit,Avail_DecPoint,InputMin,"
    "InputMax,LanId,DefNum, Confine from ParaInfo where ParaType=1 and LanId=1033 "
    "order by ParaId,UnitCategoryID,SubUnitCategoryID";
// The join returns one row per common value: a unit with five values comes back five times with
// the same limits. LoadSeries completes the open comparison at the end with the series number.
const char *const SeriesParasSqlHead =
    "select A.SeriesID,A.ParaId,A.UnitCategoryID,A.SubUnitCategoryID,A.IsDefaultUnit,"
    "A.Avail_DecPoint,A.InputMin,A.InputMax,A.Confine,A.LanId,A.DefNum,B.NumPopData "
    "from ParaInfo as A,CommonValue as B where ParaType=0 and A.ParaId=B.ParaId "
    "and A.UnitCategoryID=B.UnitCategoryID and A.SubUnitCategoryID=B.SubUnitCategoryID "
    "and A.LanId=B.LanId and A.SeriesID=B.SeriesID and A.LanId=1033 and A.SeriesID=";
// Sorting by NumPopData last makes each unit's value list ascending, which defNumAfterRead needs
// to return the smallest fitting value.
const char *const SeriesParasSqlTail =
    " order by A.ParaId,A.UnitCategoryID,A.SubUnitCategoryID,B.NumPopData";
const char *const SchemesSql = "Select * from UnitSchemeDetail";

// Parameter 10 of a series is always present with common values; finding it means the
// series has been loaded.
constexpr int SeriesLoadedMarker = 10;
constexpr int FahrenheitCategory = 6;

// Both category and name have to match, so a unit named F in another category is converted with
// its table factors.
bool isFahrenheit(const TSinglePop &pop)
{
    return pop.CategoryID == FahrenheitCategory
           && (pop.UnitItem.UnitName == QLatin1String("F")
               || pop.UnitItem.UnitName == QLatin1String("degF"));
}
} // namespace

TUnitManage::TUnitManage(TDM *dm, int languageId)
    : LanguageID(languageId)
    , m_dm(dm)
{
    if (!m_dm)
        return;
    // Units come before parameters, since appendParas would skip every unit if the table were
    // empty. The result of the scheme load does not count for Loaded().
    const bool unitsOk = LoadUnits();
    const bool parasOk = LoadParas();
    m_loaded = unitsOk && parasOk;
    LoadSchemeDetail();
}

bool TUnitManage::LoadUnits()
{
    ResultSet rows;
    if (!m_dm || !m_dm->GetData(QLatin1String(UnitsSql), rows))
        return false;
    QList<TSingleUnit> units;
    QSet<int> met;
    // Every row reads the same columns: their names are looked up once.
    const int categoryColumn = rows.columnIndex(QStringLiteral("UnitCategoryId"));
    const int subColumn = rows.columnIndex(QStringLiteral("SubUnitCategoryId"));
    const int nameColumn = rows.columnIndex(QStringLiteral("UnitName"));
    const int multiplierColumn = rows.columnIndex(QStringLiteral("MultiPlier"));
    const int addColumn = rows.columnIndex(QStringLiteral("AddNum"));
    for (rows.First(); !rows.Eof(); rows.Next()) {
        const int categoryId = rows.AsIntegerAt(categoryColumn);
        if (!met.contains(categoryId)) {
            met.insert(categoryId);
            units.append(TSingleUnit{categoryId, {}});
        }
        TUnitItem item;
        item.SubCategoryID = rows.AsIntegerAt(subColumn);
        item.UnitName = rows.AsStringAt(nameColumn).left(255);
        item.MultiPlier = rows.AsFloatAt(multiplierColumn);
        item.AddNum = rows.AsFloatAt(addColumn);
        units.last().Items.append(item);
    }
    Units = units;
    return true;
}

bool TUnitManage::LoadParas()
{
    return appendParas(QLatin1String(CommonParasSql), false);
}

bool TUnitManage::LoadSeries(int SeriesID)
{
    // FindPara also accepts parameters of series 0, so this test works only while no common
    // parameter has the id 10.
    if (FindPara(SeriesID, SeriesLoadedMarker))
        return true;
    return appendParas(QLatin1String(SeriesParasSqlHead) + QString::number(SeriesID)
                           + QLatin1String(SeriesParasSqlTail),
                       true);
}

bool TUnitManage::ReloadParas()
{
    // appendParas only adds, so without clearing every common parameter would stand in the list
    // twice. Pointers obtained from FindPara are invalid from here on.
    Paras.clear();
    return LoadParas();
}

bool TUnitManage::ResetSeries(int SeriesID)
{
    // Clearing also removes parameter 10 of the series; otherwise LoadSeries would return without
    // a query. Parameters of other series go too.
    Paras.clear();
    const bool common = LoadParas();
    const bool series = LoadSeries(SeriesID);
    return common && series;
}

bool TUnitManage::appendParas(const QString &sql, bool series)
{
    ResultSet rows;
    if (!m_dm || !m_dm->GetData(sql, rows))
        return false;
    QList<TSinglePara> paras;
    QSet<int> metParas;
    QSet<int> metSubs;
    bool currentPopKept = false; // a row of a unit missing from UnitCategory is skipped
    // Every row reads the same columns: their names are looked up once.
    const auto column = [&rows](const char *name) {
        return rows.columnIndex(QLatin1String(name));
    };
    const int paraColumn = column("ParaId");
    const int categoryColumn = column("UnitCategoryID");
    const int subColumn = column("SubUnitCategoryID");
    const int lanColumn = column("LanId");
    const int seriesColumn = column("SeriesID");
    const int defaultColumn = column("IsDefaultUnit");
    const int decimalsColumn = column("Avail_DecPoint");
    const int minColumn = column("InputMin");
    const int maxColumn = column("InputMax");
    const int confineColumn = column("Confine");
    const int defNumColumn = column("DefNum");
    const int popDataColumn = column("NumPopData");
    for (rows.First(); !rows.Eof(); rows.Next()) {
        const int paraId = rows.AsIntegerAt(paraColumn);
        const int categoryId = rows.AsIntegerAt(categoryColumn);
        const int subId = rows.AsIntegerAt(subColumn);
        // The category is taken from the parameter's first row and units are told apart by subunit
        // alone, so its rows must share one category.
        if (!metParas.contains(paraId)) {
            metParas.insert(paraId);
            TSinglePara para;
            para.ParaID = paraId;
            para.LanId = rows.AsIntegerAt(lanColumn);
            para.CategoryID = categoryId;
            para.SeriesID = series ? rows.AsIntegerAt(seriesColumn) : 0;
            paras.append(para);
            metSubs.clear();
            currentPopKept = false;
        }
        TSinglePara &para = paras.last();
        // First row of this unit: decimals, limits and range mode are taken here once. Later rows
        // of the same unit repeat them and contribute just their common value below.
        if (!metSubs.contains(subId)) {
            metSubs.insert(subId);
            const TUnitItem *item = FindUnitItem(categoryId, subId);
            currentPopKept = item != nullptr;
            if (!item) {
                qWarning("TUnitManage: parameter %d (series %d) offers unit %d/%d, which the "
                         "unit table lacks; the unit is skipped",
                         paraId, para.SeriesID, categoryId, subId);
            } else {
                TSinglePop pop;
                pop.IsDefaultUnit = rows.AsIntegerAt(defaultColumn);
                pop.Avail_DecPoint = rows.AsIntegerAt(decimalsColumn);
                pop.InputMin = rows.AsFloatAt(minColumn);
                pop.InputMax = rows.AsFloatAt(maxColumn);
                pop.Confine = rows.AsIntegerAt(confineColumn);
                pop.DefNum = rows.AsFloatAt(defNumColumn);
                pop.UnitItem = *item;
                pop.CategoryID = para.CategoryID;
                pop.SubCategoryID = subId;
                para.Pops.append(pop);
            }
        }
        // Without the currentPopKept test, values of a skipped unit would go to the unit before
        // it, or last() would be called on an empty list.
        if (series && currentPopKept)
            para.Pops.last().NumPopData.append(rows.AsFloatAt(popDataColumn));
    }
    // Growing the list can move its records, so a pointer from FindPara must not be kept across a
    // load.
    Paras.append(paras);
    return true;
}

bool TUnitManage::LoadSchemeDetail()
{
    ResultSet rows;
    if (!m_dm || !m_dm->GetData(QLatin1String(SchemesSql), rows)) {
        SchemeDetail.Close();
        return false;
    }
    SchemeDetail = rows;
    return true;
}

bool TUnitManage::GetSchemeUnit(int SchemeID, int SeriesID, int ItemID, int &CategoryID,
                                int &SubCategoryID, bool *found) const
{
    CategoryID = -1;
    SubCategoryID = -1;
    if (found)
        *found = false;
    const int scheme = SchemeDetail.columnIndex(QStringLiteral("SchemeID"));
    const int item = SchemeDetail.columnIndex(QStringLiteral("ItemID"));
    const int series = SchemeDetail.columnIndex(QStringLiteral("SeriesID"));
    const int category = SchemeDetail.columnIndex(QStringLiteral("UnitCategoryID"));
    const int sub = SchemeDetail.columnIndex(QStringLiteral("SubUnitCategoryID"));
    // A missing column has to stop the search here: QList::value gives an empty QVariant for a
    // negative index, which reads as 0 and could match an id of 0.
    if (!SchemeDetail.Active() || scheme < 0 || item < 0 || series < 0 || category < 0
        || sub < 0)
        return false;
    for (const QVariantList &row : SchemeDetail.rows()) {
        if (row.value(scheme).toInt() == SchemeID && row.value(item).toInt() == ItemID
            && row.value(series).toInt() == SeriesID) {
            CategoryID = row.value(category).toInt();
            SubCategoryID = row.value(sub).toInt();
            if (found)
                *found = true;
            break;
        }
    }
    // Also reached without a match: the outputs are then still -1 and *found is false, so callers
    // must not take true as a hit.
    return true;
}

const TSingleUnit *TUnitManage::FindCategory(int CategoryID) const
{
    for (const TSingleUnit &unit : Units) {
        if (unit.CategoryID == CategoryID)
            return &unit;
    }
    return nullptr;
}

const TUnitItem *TUnitManage::FindUnitItem(int CategoryID, int SubCategoryID) const
{
    const TSingleUnit *unit = FindCategory(CategoryID);
    if (!unit)
        return nullptr;
    for (const TUnitItem &item : unit->Items) {
        if (item.SubCategoryID == SubCategoryID)
            return &item;
    }
    return nullptr;
}

TSinglePara *TUnitManage::FindPara(int SeriesID, int ParaID)
{
    for (TSinglePara &para : Paras) {
        if (para.ParaID == ParaID && (para.SeriesID == SeriesID || para.SeriesID == 0))
            return &para;
    }
    return nullptr;
}

const TSinglePara *TUnitManage::FindPara(int SeriesID, int ParaID) const
{
    return const_cast<TUnitManage *>(this)->FindPara(SeriesID, ParaID);
}

double TUnitManage::ToBase(const TSinglePop &Pop, double X)
{
    // With the degF factors 5/9 and 160/9, 212 gives 1060/9 - 160/9 = 100.
    return X * Pop.UnitItem.MultiPlier - Pop.UnitItem.AddNum;
}

double TUnitManage::FromBase(const TSinglePop &Pop, double X)
{
    // Only the way out of the base unit knows Fahrenheit by name; the way in uses the
    // table's factors (5/9 and 160/9 for degF).
    if (isFahrenheit(Pop))
        return X * 1.8 + 32.0;
    // Algebraic inverse of ToBase, so MultiPlier must not be 0. With a factor of 25.4 and no
    // offset, 50.8 gives 2.
    return (X + Pop.UnitItem.AddNum) / Pop.UnitItem.MultiPlier;
}

QString TUnitManage::FormatFromBase(const TSinglePop &Pop, double X)
{
    return core::NumberFormat::formatFixed(FromBase(Pop, X), Pop.Avail_DecPoint);
}

double TUnitManage::ConvertUnit(const TSinglePop &FromPop, const TSinglePop &ToPop, double X)
{
    // Both units must belong to the same category, since the value passes through one base unit.
    // With factors 25.4 and 10 and no offsets, 2 becomes 50.8 and then 5.08.
    return FromBase(ToPop, ToBase(FromPop, X));
}

// Changes Para in place. SetMin and SetMax act separately, so one limit can be replaced while the
// other keeps its value in every unit.
bool TUnitManage::SetParaRange(TSinglePara *Para, int Confine, double MinValue,
                               double MaxValue, bool SetMin, bool SetMax)
{
    if (!Para)
        return false;
    const int def = core::units::defaultUnitIndex(*Para);
    if (def < 0)
        return false;
    QList<TSinglePop> &pops = Para->Pops;
    if (Confine != -1) {
        for (TSinglePop &pop : pops)
            pop.Confine = Confine;
    }
    if (SetMin)
        pops[def].InputMin = MinValue;
    if (SetMax)
        pops[def].InputMax = MaxValue;
    // Pop 0 is the source for the remaining units, so it must get its limits before the loop. If
    // it is the default unit, that has just happened.
    if (def != 0) {
        if (SetMin)
            pops[0].InputMin = ToBase(pops[def], MinValue);
        if (SetMax)
            pops[0].InputMax = ToBase(pops[def], MaxValue);
    }
    for (int d = 1; d < pops.size(); ++d) {
        // The default unit keeps the limits exactly as given; converting them there and back could
        // change the last binary digits.
        if (d == def)
            continue;
        if (SetMin)
            pops[d].InputMin = ConvertUnit(pops[0], pops[d], pops[0].InputMin);
        if (SetMax)
            pops[d].InputMax = ConvertUnit(pops[0], pops[d], pops[0].InputMax);
    }
    return true;
}

void TUnitManage::ShowRangeMessage(const QString &Caption, const QString &UnitText,
                                   const QString &MaxText, const QString &MinText, int Mode,
                                   const UnitTexts &Lan)
{
    const QString text = core::units::rangeMessageText(
        Mode, Lan.msg(QStringLiteral("MSG0017")), Lan.msg(QStringLiteral("MSG0015")),
        Lan.msg(QStringLiteral("MSG0014")), UnitText, MaxText, MinText);
    // Each valid mode yields a bracket or a comparison sign, so an empty text can only mean a mode
    // outside 0 to 4.
    if (text.isEmpty()) {
        qWarning("TUnitManage: range message mode %d does not exist", Mode);
        return;
    }
    const QString captions = Lan.msg(QStringLiteral("MSGYES")) + QLatin1Char(';')
                             + Lan.msg(QStringLiteral("MSGNO")) + QLatin1Char(';')
                             + Lan.msg(QStringLiteral("MSGOK"));
    ShowMessageBox(text, Caption, MsgDlgType::Warning, MsgButtons::OK, captions, 1, true);
}

// The typed text is put directly in front of the message, so a space between them has to come from
// the language text.
void TUnitManage::ShowConvertError(const QString &Text, const UnitTexts &Lan)
{
    ShowMessageBox(Text.trimmed() + Lan.msg(QStringLiteral("MSGConvertError")),
                   Lan.msg(QStringLiteral("MSG001")), MsgDlgType::Warning, MsgButtons::OK,
                   Lan.captionList(), 1, true);
}
