// Binding a unit button to its field and parameter, and showing values in the button's unit.
// Reading and checking what the user typed is in UnitBindingInput.cpp, the exit checks that
// watch the focus in UnitBindingWatch.cpp.
#include "units/UnitBinding.h"

#include "units/UnitFieldText.h"

#include "language/HintHook.h"

#include "CommonGui.h"
#include "ComponentList.h"
#include "NumberFormat.h"
#include "TUnitManage.h"
#include "UnitRules.h"
#include "units/TSpeedButtonEx.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTextEdit>

namespace units = core::units;
using unitfield::currentPop;
using unitfield::setControlText;

namespace {

// The parameter the rules are given for a button whose own is not loaded.
const TSinglePara NoPara{};

} // namespace

// Writes a text into whichever kind of field the button is bound to. A null control is accepted,
// so callers pass InputControl() and ResultControl() without testing them. keepSelection matters
// only for a drop-down list that cannot be edited: when the text is not among its entries, true
// leaves the selection alone and false clears it.
void unitfield::setControlText(QWidget *control, const QString &text, bool keepSelection)
{
    if (!control)
        return;
    // Without the blocker a change handler could read the rounded text just written back into
    // CurNum.
    const QSignalBlocker blocker(control);
    if (auto *combo = qobject_cast<QComboBox *>(control)) {
        if (combo->isEditable()) {
            combo->setEditText(text);
        } else {
            const int index = combo->findText(text);
            if (index >= 0 || !keepSelection)
                combo->setCurrentIndex(index);
        }
    } else if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        // A result shown again with the same text is not drawn again; an input keeps
        // setText's fresh undo history.
        if (edit->isReadOnly())
            ui::showText(edit, text);
        else
            edit->setText(text);
    } else if (auto *rich = qobject_cast<QTextEdit *>(control)) {
        rich->setPlainText(text);
    } else if (auto *label = qobject_cast<QLabel *>(control)) {
        label->setText(text);
    }
}

const TSinglePop *unitfield::currentPop(const TSinglePara *para, const TSpeedButtonEx *button)
{
    // validUnit guards the at() below, which must not be given an index outside the list. The
    // pointer returned points into the parameter's own list, so use it at once and do not store
    // it.
    if (!para || !units::validUnit(*para, button->ItemIndex))
        return nullptr;
    return &para->Pops.at(button->ItemIndex);
}

UnitBinding::UnitBinding(TUnitManage &manage, UnitTexts texts, HintSink hintSink)
    : m_manage(&manage)
    , m_texts(std::move(texts))
    , m_hint(std::move(hintSink))
{
}

TSpeedButtonEx *UnitBinding::ButtonOf(const QWidget *Control, const ComponentList &Form)
{
    // The cast gives null both for a null component and for one that is not a unit button.
    return qobject_cast<TSpeedButtonEx *>(Form.at(tagOf(Control)));
}

TSinglePara *UnitBinding::ParaOf(const TSpeedButtonEx *Button) const
{
    if (!Button || !Button->IsBound())
        return nullptr;
    return m_manage->FindPara(Button->ParaSeriesID(), Button->ParaID());
}

QString UnitBinding::UnitText(const TSpeedButtonEx *Button) const
{
    const TSinglePara *para = ParaOf(Button);
    const TSinglePop *pop = currentPop(para, Button);
    if (!pop)
        return QString();
    const QString text = m_texts.unitName(para->CategoryID, pop->SubCategoryID);
    // Without a language text the catalogue's symbol is better than a blank button.
    return text.isEmpty() ? pop->UnitItem.UnitName : text;
}

double UnitBinding::ShownFactor(const TSpeedButtonEx *Button) const
{
    const TSinglePara *para = ParaOf(Button);
    if (!para)
        return 1.0;
    const int C = Button->ItemIndex;
    const int D = Button->DefaultItemIndex;
    if (C == D || !units::validUnit(*para, C) || !units::validUnit(*para, D))
        return 1.0;
    // The units of lengths, speeds and angles have no offset: the value of 1 is the factor.
    return units::showValue(*para, C, D, 1.0) - units::showValue(*para, C, D, 0.0);
}

// Converts from the unit the button shows to the default unit. The unit is taken from ItemIndex,
// so a caller reading a text of another unit must set ItemIndex first, as ReadRestoredText does.
double UnitBinding::readValue(const TSpeedButtonEx *Button, double value) const
{
    const TSinglePara *para = ParaOf(Button);
    return units::readRule(para ? *para : NoPara, Button->ItemIndex, Button->DefaultItemIndex,
                           value);
}

// Stores the identity of the parameter first, because ParaOf and schemeUnits below find the
// parameter through these fields. The input or result widget is set by the caller beforehand.
void UnitBinding::bindButton(TSpeedButtonEx *Button, int SeriesID, int ParaID, int ItemID)
{
    Button->m_bound = true;
    Button->m_seriesId = SeriesID;
    Button->m_paraId = ParaID;

    // One hint handler per component: a form's ApplyForm later replaces this one, as the
    // unit buttons' own hint gives way to the form's hint line.
    ui::setHintHandler(Button, [binding = *this](QObject *sender) mutable {
        // Runs on the handler's own copy of the binding, so the binding used for the call may go
        // out of scope; the manager it points to may not.
        binding.UnitButtonMouseMove(sender);
    });
    Button->setToolTip(m_texts.msg(QStringLiteral("UnitButtonHint")));

    // Must be set before schemeUnits runs, which asks the scheme for the unit of this item.
    Button->m_itemId = ItemID;
    if (!ParaOf(Button)) {
        qWarning("UnitBinding: parameter %d of series %d is not loaded", ParaID, SeriesID);
        return;
    }
    // schemeUnits returns a finished pair before either field is assigned, so both numbers are
    // worked out from the old indexes.
    std::tie(Button->ItemIndex, Button->DefaultItemIndex) = schemeUnits(Button, Button->ItemIndex);
}

std::pair<int, int> UnitBinding::schemeUnits(const TSpeedButtonEx *Button, int Fallback) const
{
    const TSinglePara *para = ParaOf(Button);
    if (!para)
        return {Button->ItemIndex, Button->DefaultItemIndex};
    int category = -1;
    int sub = -1;
    // A DefaultSchemeID of 0 means no scheme is set: the lookup is then skipped, and category and
    // sub stay at -1.
    const bool schemeApplies =
        m_manage->DefaultSchemeID != 0
        && m_manage->GetSchemeUnit(m_manage->DefaultSchemeID, Button->ParaSeriesID(),
                                   Button->SchemeItemID(), category, sub);
    const units::UnitChoice choice = units::chooseUnits(*para, Fallback, Button->DefaultItemIndex,
                                                        schemeApplies, category, sub);
    return {choice.ItemIndex, choice.DefaultItemIndex};
}

// Works in a fixed order: choose the unit to show, read the field's text in the unit it was saved
// in, switch the button, then rebuild the list and the text. A button whose parameter is not
// loaded is left as it is.
void UnitBinding::ShowRestored(TSpeedButtonEx *Button, int SavedItemIndex)
{
    const TSinglePara *para = ParaOf(Button);
    if (!para)
        return;
    // The units the user picked with the buttons are his to keep while the buttons may switch
    // units; a scheme that fixes the units shows its own, whatever the file was saved under.
    int unit = SavedItemIndex;
    if (!m_manage->UnitFreedom || !units::validUnit(*para, SavedItemIndex))
        unit = schemeUnits(Button, Button->DefaultItemIndex).first;
    if (!units::validUnit(*para, unit))
        return;
    // Has to come before the switch of ItemIndex and the refill of the list, while the combo still
    // holds the text from the file.
    ReadRestoredText(Button, SavedItemIndex);
    Button->ItemIndex = unit;
    Button->setText(UnitText(Button));
    const bool converted = unit != SavedItemIndex;
    if (auto *combo = qobject_cast<QComboBox *>(Button->InputControl())) {
        // Taken before FillPopList, whose clear() also empties the text of an editable combo.
        const QString text = combo->currentText();
        // A drop-down list keeps its entry, now shown in the unit of the button.
        FillPopList(Button);
        FillItemNums(Button);
        if (combo->isEditable()) {
            // Only a number can be converted; an empty field or a word is put back unchanged even
            // when the unit differs.
            if (converted && units::readNumber(text)) {
                ShowValue(Button, Button->CurNum);
            } else {
                setControlText(combo, text, true);
                // FillPopList has rebuilt the table of exact values, so the link is made again: a
                // field showing 12.35 for a saved 12.3456 still reads back as 12.3456.
                if (units::readNumber(text))
                    remember(Button, text, Button->CurNum);
            }
        }
    }
    if (QWidget *field = Button->ResultControl()) {
        QString text;
        if (auto *edit = qobject_cast<QLineEdit *>(field))
            text = edit->text();
        else if (auto *rich = qobject_cast<QTextEdit *>(field))
            text = rich->toPlainText();
        else if (auto *label = qobject_cast<QLabel *>(field))
            text = label->text();
        // The text only tells whether the field held a number; the figure shown comes from CurNum.
        // A result left blank therefore stays blank.
        if (converted && units::readNumber(text))
            ShowValue(Button, Button->CurNum);
    }
}

void UnitBinding::ReadRestoredText(TSpeedButtonEx *Button, int SavedItemIndex)
{
    auto *combo = qobject_cast<QComboBox *>(Button->InputControl());
    const TSinglePara *para = ParaOf(Button);
    // A drop-down list that cannot be edited is passed over: its text is one of its entries, not
    // something typed.
    if (!combo || !combo->isEditable() || !para || !units::validUnit(*para, SavedItemIndex))
        return;
    const QString text = combo->currentText();
    const std::optional<double> typed = units::readNumber(text);
    // An empty field (an external load switched off) keeps the value it had.
    if (text.trimmed().isEmpty() || !typed
        || units::textShowsValue(text, *para, SavedItemIndex, Button->DefaultItemIndex,
                                 Button->CurNum)) {
        return;
    }
    // readValue converts from the unit in ItemIndex, so the button is put into the saved unit for
    // the reading and set back at the end. Do not return between the two.
    const int current = Button->ItemIndex;
    Button->ItemIndex = SavedItemIndex;
    Button->CurNum = readValue(Button, *typed);
    // A value at a limit as the range message rounds it stands for the limit.
    if (const std::optional<double> limit = limitStoodFor(
            *para, Button, units::checkInput(text, para->Pops.at(SavedItemIndex)))) {
        Button->CurNum = *limit;
    }
    Button->DefNum = units::defNumAfterRead(*para, Button->DefaultItemIndex, Button->CurNum,
                                            Button->DefNum);
    Button->ItemIndex = current;
}

void UnitBinding::ShowRestored(const ComponentList &Form)
{
    for (QObject *component : Form.all()) {
        auto *button = qobject_cast<TSpeedButtonEx *>(component);
        if (button && button->IsBound())
            ShowRestored(button, button->ItemIndex);
    }
}

// The integer division drops the last digit: parameter 123 belongs to scheme item 12.
bool UnitBinding::BindInput(int SeriesID, int ParaID, QComboBox *Combo, TSpeedButtonEx *Button,
                            const ComponentList &Form)
{
    // Scheme items are the input parameter ids divided by ten.
    return BindInput(SeriesID, ParaID / 10, ParaID, Combo, Button, Form);
}

bool UnitBinding::BindInput(int SeriesID, int ItemID, int ParaID, QComboBox *Combo,
                            TSpeedButtonEx *Button, const ComponentList &Form)
{
    // The combo must be known before RefreshButton, which fills the list through InputControl().
    Button->m_input = Combo;
    bindButton(Button, SeriesID, ParaID, ItemID);
    const int index = Form.indexOf(Button);
    setTag(Combo, index);
    // Done before the index is tested, so a button that is not in the component list still shows
    // its unit and values, although the call returns false.
    const bool refreshed = RefreshButton(Button);
    if (index < 0) {
        qWarning("UnitBinding: unit button %s is not in the form's component list",
                 qPrintable(Button->objectName()));
        return false;
    }
    return refreshed;
}

bool UnitBinding::BindResult(int SeriesID, int ItemID, int ParaID, QWidget *Edit,
                             TSpeedButtonEx *Button, const ComponentList &Form)
{
    Button->m_result = Edit;
    bindButton(Button, SeriesID, ParaID, ItemID);
    // RefreshButton returns early when the current unit is not valid; setting the text here makes
    // the button go blank in that case and not keep an old unit.
    Button->setText(UnitText(Button));
    const int index = Form.indexOf(Button);
    setTag(Edit, index);
    RefreshButton(Button);
    if (index < 0) {
        qWarning("UnitBinding: unit button %s is not in the form's component list",
                 qPrintable(Button->objectName()));
        return false;
    }
    // Unlike for an input, missing common values are no failure here: a result field only needs
    // its parameter.
    return ParaOf(Button) != nullptr;
}

// Puts the field back to the first common value of the current unit and overwrites CurNum, so a
// value the user typed is lost. Use NextUnit or ShowValue to keep a value.
bool UnitBinding::RefreshButton(TSpeedButtonEx *Button)
{
    const TSinglePara *para = ParaOf(Button);
    const TSinglePop *pop = currentPop(para, Button);
    if (!pop)
        return false;
    Button->setText(UnitText(Button));
    bool ok = true;
    if (auto *combo = qobject_cast<QComboBox *>(Button->InputControl())) {
        FillPopList(Button);
        FillItemNums(Button);
        const QSignalBlocker blocker(combo);
        combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
        if (pop->NumPopData.isEmpty()) {
            qWarning("UnitBinding: parameter %d has no common values in unit %d",
                     para->ParaID, pop->SubCategoryID);
            ok = false;
        } else {
            // Prefers the exact value stored for the first entry, and converts the listed number
            // only when there is none. An entry that reads 0.33 but stands for 0.3333 thus sets
            // CurNum to 0.3333.
            Button->CurNum = Button->m_exact.value(combo->itemText(0),
                                                   readValue(Button, pop->NumPopData.first()));
            Button->DefNum = Button->CurNum;
            setControlText(combo, combo->itemText(0), true);
        }
    }
    if (Button->ResultControl() && !pop->NumPopData.isEmpty()) {
        const double first = pop->NumPopData.first();
        // CurNum is read from the number itself and not from the formatted text below, so the
        // formatting costs it no digits.
        Button->CurNum = readValue(Button, first);
        setControlText(Button->ResultControl(), core::NumberFormat::formatGeneral(first, 4),
                       false);
    }
    return ok;
}

// Rebuilds the entries together with the table that maps each entry's text to its value in the
// default unit. Entry k of texts and value k of exact belong together, so both lists must keep the
// same order.
void UnitBinding::FillPopList(TSpeedButtonEx *Button)
{
    auto *combo = qobject_cast<QComboBox *>(Button->InputControl());
    const TSinglePop *pop = currentPop(ParaOf(Button), Button);
    if (!combo || !pop)
        return;
    const TSinglePara &para = *ParaOf(Button);
    const int C = Button->ItemIndex;
    const int D = Button->DefaultItemIndex;
    QStringList texts;
    QList<double> exact;
    if (Button->m_ownList) {
        for (double value : std::as_const(Button->m_listValues)) {
            // The form's own values are already in the default unit, so each is its own exact
            // value and only its text is converted.
            texts << units::listEntryText(para, C, D, value);
            exact << value;
        }
    } else {
        texts = units::popListTexts(*pop);
        exact = units::exactListValues(para, C, D);
    }
    const QSignalBlocker blocker(combo);
    // Read before clear(), which resets the index to -1.
    const int selected = combo->currentIndex();
    combo->clear();
    combo->addItems(texts);
    Button->m_exact.clear();
    // Stops at the shorter list; an entry without an exact value gets no record and is read from
    // its digits.
    for (int k = 0; k < texts.size() && k < exact.size(); ++k) {
        if (!Button->m_exact.contains(texts.at(k))) // two entries alike: the first one counts
            remember(Button, texts.at(k), exact.at(k));
    }
    // A drop-down list keeps its place by position, as the texts change with the unit: position 2
    // stays 2, but falls back to 0 if only two entries are left. The text of an editable combo is
    // left to the caller.
    if (!combo->isEditable() && combo->count() > 0)
        combo->setCurrentIndex(selected >= 0 && selected < combo->count() ? selected : 0);
}

void UnitBinding::FillItemNums(TSpeedButtonEx *Button)
{
    const TSinglePara *para = ParaOf(Button);
    Button->ItemNums = para ? units::itemNums(*para, Button->DefaultItemIndex) : QStringList();
}

void UnitBinding::NextUnit(TSpeedButtonEx *Button)
{
    if (!m_manage->UnitFreedom)
        return;
    const TSinglePara *para = ParaOf(Button);
    if (!para || para->Pops.isEmpty())
        return;
    // The index moves first, because the caption, the converted text and the list below are all
    // made for the unit it names.
    Button->ItemIndex = units::nextUnitIndex(Button->ItemIndex, int(para->Pops.size()));
    Button->setText(UnitText(Button));
    // Converted from CurNum and not from the text on screen, so clicking through the units again
    // and again adds up no rounding error.
    const QString shown = units::unitChangeRule(*para, Button->ItemIndex,
                                                Button->DefaultItemIndex, Button->CurNum);
    // Texts of the old unit must go, as the same digits mean another value in the new one: a 25
    // stored for 25 mm would be wrong once the field shows centimetres. A button with only a
    // result field has no other clearing here.
    Button->m_exact.clear();
    if (Button->InputControl()) {
        FillPopList(Button);
        setControlText(Button->InputControl(), shown, true);
    }
    setControlText(Button->ResultControl(), shown, false);
    // Comes after FillPopList, which empties the table and would drop this record.
    remember(Button, shown, Button->CurNum);
}

void UnitBinding::ShowValue(TSpeedButtonEx *Button, double X)
{
    Button->CurNum = X;
    const TSinglePara *para = ParaOf(Button);
    const QString shown = units::showRule(para ? *para : NoPara, Button->ItemIndex,
                                          Button->DefaultItemIndex, X);
    setControlText(Button->InputControl(), shown, false);
    setControlText(Button->ResultControl(), shown, false);
    // Lets the rounded text read back as X: 12.3456 shown as 12.35 is still 12.3456 for the
    // computation.
    remember(Button, shown, X);
}

void UnitBinding::ShowValueFromStart(TSpeedButtonEx *Button, double X)
{
    auto *edit = qobject_cast<QLineEdit *>(Button->ResultControl());
    // Other kinds of result field, or none at all, take the ordinary way.
    if (!edit) {
        ShowValue(Button, X);
        return;
    }
    Button->CurNum = X;
    const TSinglePara *para = ParaOf(Button);
    const QString shown = units::showRule(para ? *para : NoPara, Button->ItemIndex,
                                          Button->DefaultItemIndex, X);
    setControlText(Button->InputControl(), shown, false);
    // showFromStart does not pass through setControlText, so the signals are blocked here.
    const QSignalBlocker blocker(edit);
    ui::showFromStart(edit, shown);
    remember(Button, shown, X);
}

void UnitBinding::remember(TSpeedButtonEx *Button, const QString &text, double value)
{
    // Inserting a text again replaces its value, so the latest value written under the same digits
    // counts.
    Button->m_exact.insert(text, value);
}

QString UnitBinding::ListText(const TSpeedButtonEx *Button, double X) const
{
    const TSinglePara *para = ParaOf(Button);
    return units::listEntryText(para ? *para : NoPara, Button->ItemIndex,
                                Button->DefaultItemIndex, X);
}

std::optional<double> UnitBinding::ExactValue(const TSpeedButtonEx *Button, const QString &text)
{
    // The match is by exact characters: after 12.35 was stored, 12.350 finds nothing. Searching
    // with constFind keeps a stored 0 apart from a missing text.
    const auto it = Button->m_exact.constFind(text);
    if (it == Button->m_exact.cend())
        return std::nullopt;
    return *it;
}

std::optional<double> UnitBinding::ExactShown(const TSpeedButtonEx *Button,
                                              const QString &text) const
{
    const std::optional<double> exact = ExactValue(Button, text);
    const TSinglePara *para = ParaOf(Button);
    if (!exact || !para)
        return std::nullopt;
    return units::showValue(*para, Button->ItemIndex, Button->DefaultItemIndex, *exact);
}

int UnitBinding::SetListValues(TSpeedButtonEx *Button, const QList<double> &Values,
                               const QString &KeepText)
{
    Button->m_ownList = true;
    Button->m_listValues = Values;
    auto *combo = qobject_cast<QComboBox *>(Button->InputControl());
    // The values are already stored at this point, so -1 here does not undo the call: a later
    // FillPopList lists them once a combo and a parameter are there.
    if (!combo || !ParaOf(Button))
        return -1;
    FillPopList(Button);
    int kept = combo->findText(KeepText);
    // The text kept may be that of another unit, left from before a unit change: the entry
    // of the same value stays chosen then.
    if (kept < 0)
        kept = int(Values.indexOf(Button->CurNum));
    // Entries follow the order of Values, so an index in one fits the other. With 100, 200, 300
    // and CurNum 200, a KeepText from another unit is not found, indexOf gives 1 and the second
    // entry is chosen. That comparison is exact, so a rounded CurNum would lead to the first
    // entry.
    const int selected = combo->count() == 0 ? -1 : (kept >= 0 ? kept : 0);
    const QSignalBlocker blocker(combo);
    combo->setCurrentIndex(selected);
    // For an empty list selected is -1 and itemText gives an empty string, which clears the field.
    combo->setEditText(combo->itemText(selected));
    return selected;
}

void UnitBinding::UnitButtonMouseMove(QObject *)
{
    // The sink is optional, and calling an empty std::function would throw.
    if (m_manage->UnitFreedom && m_hint)
        m_hint(m_texts.msg(QStringLiteral("UnitButtonHint")));
}

