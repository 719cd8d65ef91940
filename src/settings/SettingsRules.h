#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class TUnitManage;

// The rules of the settings dialog that need no window: the checks of a common-value row, which
// list rows may be deleted, the unit choices of a scheme item, the area code of an area item,
// and the small layout rules of its pages.
namespace settings {

// The first failing check of a row (a message key and the text shown after the message), or
// nothing when the row may be stored.
struct RowCheck
{
    QString messageKey;
    QString suffix;

    bool ok() const { return messageKey.isEmpty(); }
};

// A common-value row as typed, with the range of its unit as the unit table gives it.
struct ListRowInput
{
    QString sortNo;
    QString value;
    QString inputMin;
    QString inputMax;
    bool isNew = false;
    int sortNoBeforeEdit = 0; // of an edited row, when its editing began
};

// The checks before a row is stored, in this order: an empty field "MSG0020"; a SortNo outside
// 0..10000 (or no integer) "MSG0021" with "1-10000"; a value outside InputMin..InputMax
// (inclusive, as numbers; or no number) "MSG0017" with "min - max"; a SortNo already used in
// the list "MSG0019", asked only for a new row or a changed SortNo. sortNoExists answers true
// also when it cannot tell.
RowCheck checkListRow(const ListRowInput &row, const std::function<bool(int)> &sortNoExists);

// The text of a unit's input range as the page shows it.
QString inputRangeText(const QString &inputMin, const QString &inputMax);

enum class DeleteVerdict { Delete, Protected, LastRow };

// Rows 104..109 and 652..657 hold the entries that defaults point at and are never deleted; the
// only row of a list stays too.
DeleteVerdict deleteVerdict(int recNumber, int rowCount);

// SortNo of a row appended after lastSortNo; 1 on an empty list.
int nextSortNo(const QList<int> &sortNos);

// Width of the unit chooser laid over the detail grid: room for the scroll bar once the grid
// has more than 16 rows.
int chooserWidth(int gridWidth, int rowCount);

// Row of the scheme grid whose hint the mouse at y shows (1 or 2, the built-in rows); 0 on a
// border or elsewhere. rowHeight is the grid's default row height.
int schemeHintRow(int y, int rowHeight = 18);

struct UnitChoice
{
    int unitId = 0;
    QString text;
};

// The units a scheme item can take: every unit of its category in unit-id order, or for the
// fixed category "99" only the item's own unit. unitName gives the shown name of a unit.
QList<UnitChoice> unitChoices(const TUnitManage *units, const QString &categoryId,
                              const QString &ownUnitId, const QString &ownUnitText,
                              const std::function<QString(int, int)> &unitName);
// The choice to select: the first of the first 101 whose text equals text; -1 when none.
int choiceIndexOf(const QList<UnitChoice> &choices, const QString &text);

// The area code of item itemIndex of itemCount area items: with one item 1, with three the
// third is 3, otherwise the index itself.
int areaCodeOf(int itemCount, int itemIndex);
// The area item that shows areaCode, the inverse of areaCodeOf; 0 when none does.
int areaItemOf(int itemCount, int areaCode);

// The dialog's save of section System of the settings file at iniPath: the default language
// (when one is given: the "default" box was ticked) and the area code, in one replace of the
// file, so a crash leaves both old or both new. False when the file cannot be written.
bool saveGeneralSettings(const QString &iniPath, const std::optional<QString> &defaultLanguage,
                         int areaProduct);

// Title of the dialog for the caption of the active page's button.
QString dialogTitle(const QString &baseTitle, const QString &pageCaption);
// Help page of a notebook page (0 GeneralMaster .. 3 About).
QString helpTopicOf(int page);

// The state of the default-language box for a row of the language list.
struct LanguageRowState
{
    bool selectable = false;
    bool defaultChecked = false;
    bool defaultEnabled = false;
    bool areaEnabled = false;
};
LanguageRowState languageRowState(const QString &language, bool enabled,
                                  const QString &defaultLanguage);

} // namespace settings
