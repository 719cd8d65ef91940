/*
 * Holds the decisions of the settings dialog as free functions that keep no state between calls:
 * they judge the arguments they get and return a verdict, text or number. Lookups that need the
 * database or translated names come in as callbacks. Only saveGeneralSettings writes anything, and
 * it does so through IniFile. Area codes and list positions are converted by a pair of functions
 * that must be changed together.
 */
#include "SettingsRules.h"

#include "IniFile.h"
#include "NumberFormat.h"
#include "TUnitManage.h"

namespace settings {

namespace {

constexpr int kSortNoMin = 0;
constexpr int kSortNoMax = 10000;

bool toNumber(const QString &text, double *value)
{
    return core::NumberFormat::strToFloat(text.trimmed(), value);
}

} // namespace

RowCheck checkListRow(const ListRowInput &row, const std::function<bool(int)> &sortNoExists)
{
    if (row.sortNo.trimmed().isEmpty() || row.value.trimmed().isEmpty())
        return {QStringLiteral("MSG0020"), {}};
    int sortNo = 0;
    // The message names 1-10000 although 0 is accepted; the text is the catalogue's.
    if (!core::IniFile::parseInteger(row.sortNo.trimmed(), &sortNo) || sortNo < kSortNoMin
        || sortNo > kSortNoMax)
        return {QStringLiteral("MSG0021"), QStringLiteral("1-10000")};
    double value = 0.0;
    double low = 0.0;
    double high = 0.0;
    const QString range = inputRangeText(row.inputMin, row.inputMax);
    // The limits arrive as text too, so a limit that is no number fails the row like a bad value.
    // With limits 0.5 and 20, both 0.5 and 20 pass and 20.1 is refused.
    if (!toNumber(row.value, &value) || !toNumber(row.inputMin, &low)
        || !toNumber(row.inputMax, &high) || value < low || value > high)
        return {QStringLiteral("MSG0017"), range};
    // An edited row that keeps its number must skip the lookup, which would find the row itself
    // and report it as a duplicate. A missing callback counts as a number already taken.
    const bool sortNoChanged = row.isNew || sortNo != row.sortNoBeforeEdit;
    if (sortNoChanged && (!sortNoExists || sortNoExists(sortNo)))
        return {QStringLiteral("MSG0019"), {}};
    return {};
}

QString inputRangeText(const QString &inputMin, const QString &inputMax)
{
    return inputMin + QStringLiteral(" - ") + inputMax;
}

DeleteVerdict deleteVerdict(int recNumber, int rowCount)
{
    // Tested before the row count, so a protected row that is alone in its list reports Protected,
    // not LastRow. Both ranges include their ends: 104 and 109 are kept, 103 and 110 are not
    // covered.
    if ((recNumber >= 104 && recNumber <= 109) || (recNumber >= 652 && recNumber <= 657))
        return DeleteVerdict::Protected;
    if (rowCount <= 1)
        return DeleteVerdict::LastRow;
    return DeleteVerdict::Delete;
}

int nextSortNo(const QList<int> &sortNos)
{
    // Relies on the numbers being in ascending order; it reads the last one and does not search
    // for the highest.
    return sortNos.isEmpty() ? 1 : sortNos.last() + 1;
}

int chooserWidth(int gridWidth, int rowCount)
{
    // For a grid 500 wide, 16 rows give 359 and 17 rows give 340.
    return rowCount <= 16 ? gridWidth - 141 : gridWidth - 160;
}

int schemeHintRow(int y, int rowHeight)
{
    // With a row height of 18, y from 19 to 35 gives 1, y from 37 to 53 gives 2, and the border at
    // 36 gives 0.
    if (rowHeight < y && y < 2 * rowHeight)
        return 1;
    if (2 * rowHeight < y && y < 3 * rowHeight)
        return 2;
    return 0;
}

QList<UnitChoice> unitChoices(const TUnitManage *units, const QString &categoryId,
                              const QString &ownUnitId, const QString &ownUnitText,
                              const std::function<QString(int, int)> &unitName)
{
    QList<UnitChoice> choices;
    const QString category = categoryId.trimmed();
    if (category.isEmpty())
        return choices;
    // Handled before the table lookup, so this category works even when units is null.
    if (category == QLatin1String("99")) {
        choices.append({ownUnitId.trimmed().toInt(), ownUnitText});
        return choices;
    }
    const TSingleUnit *unit = units ? units->FindCategory(category.toInt()) : nullptr;
    if (!unit)
        return choices;
    // The category table keeps its units in ascending id.
    for (const TUnitItem &item : unit->Items)
        choices.append({item.SubCategoryID, unitName ? unitName(unit->CategoryID,
                                                                item.SubCategoryID)
                                                     : item.UnitName});
    return choices;
}

int choiceIndexOf(const QList<UnitChoice> &choices, const QString &text)
{
    // Only indexes 0 to 100 are searched; a match further down returns -1.
    const int limit = std::min<int>(int(choices.size()), 101);
    for (int i = 0; i < limit; ++i) {
        if (choices.at(i).text == text)
            return i;
    }
    return -1;
}

int areaCodeOf(int itemCount, int itemIndex)
{
    if (itemCount == 1)
        return 1;
    // Three items map 0, 1, 2 to the codes 0, 1, 3, so code 2 has no item.
    if (itemCount == 3)
        return itemIndex == 2 ? 3 : itemIndex;
    return itemIndex;
}

int areaItemOf(int itemCount, int areaCode)
{
    // Searches through areaCodeOf instead of repeating its cases: with three items, code 3 gives
    // item 2, and code 2 falls through to 0.
    for (int i = 0; i < itemCount; ++i) {
        if (areaCodeOf(itemCount, i) == areaCode)
            return i;
    }
    return 0;
}

QString dialogTitle(const QString &baseTitle, const QString &pageCaption)
{
    return baseTitle + QLatin1Char('-') + pageCaption;
}

QString helpTopicOf(int page)
{
    // Pages count from 0 and topics from 1: page 0 gives 3-1-1.htm, and page 7 is clamped to 3 and
    // gives 3-1-4.htm.
    return QStringLiteral("3-1-%1.htm").arg(std::clamp(page, 0, 3) + 1);
}

LanguageRowState languageRowState(const QString &language, bool enabled,
                                  const QString &defaultLanguage)
{
    LanguageRowState state;
    if (!enabled || language.isEmpty())
        return state;
    state.selectable = true;
    state.areaEnabled = true;
    state.defaultChecked = defaultLanguage == language;
    // The box of the current default is ticked but disabled, so the default changes only by
    // ticking another language.
    state.defaultEnabled = !state.defaultChecked;
    return state;
}

bool saveGeneralSettings(const QString &iniPath, const std::optional<QString> &defaultLanguage,
                         int areaProduct)
{
    const QString system = QStringLiteral("System");
    QList<core::IniValue> values;
    // Without a value the key is left out of the write altogether, rather than written empty.
    if (defaultLanguage)
        values.append({system, QStringLiteral("DefaultLanguage"), *defaultLanguage});
    // The area code itself is stored, not the list position: the next start reads it as a
    // code, and with four areas (the shipped lists) both are the same number.
    values.append({system, QStringLiteral("AreaProduct"), QString::number(areaProduct)});
    return core::IniFile(iniPath).writeValues(values);
}

} // namespace settings
