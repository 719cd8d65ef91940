#pragma once

#include "UnitTexts.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

class ComponentList;
class QComboBox;
class QLabel;
class QObject;
class QWidget;
class TSpeedButtonEx;
class TUnitManage;
struct TSinglePara;
namespace core::units {
struct InputCheck;
}

// The widget side of the unit buttons: binds an input combo box or a result field to a
// unit button and a parameter of the units manager, shows values, reads and checks what
// the user typed. The rules themselves are the GUI-free ones of core::units; this class
// only moves texts between them and the widgets.
//
// A field finds its button through its Tag, the button's index in the form's component
// list (set by the bind operations). Texts set here never run the fields' change
// handlers (signals are blocked while the code writes), so a handler runs only for
// what the user does.
//
// A UnitBinding is a small value (manager pointer, text source, hint sink); copy it
// freely. The manager must outlive every button bound through it.
class UnitBinding
{
public:
    using HintSink = std::function<void(const QString &text)>;

    UnitBinding(TUnitManage &manage, UnitTexts texts, HintSink hintSink = {});

    // Binds Button to parameter (SeriesID, ParaID) and the input combo box; the combo
    // lists the common values of the current unit (the scheme's unit when a scheme is
    // set, else the default unit), the first selected and read into CurNum. False when
    // the parameter or its common values are missing, or the button is not on Form.
    bool BindInput(int SeriesID, int ParaID, QComboBox *Combo, TSpeedButtonEx *Button,
                   const ComponentList &Form);
    // The same with the scheme item given, for a tool whose parameter ids do not follow the
    // tens rule (the rotary table numbers its parameters 1, 2, 3, ...).
    bool BindInput(int SeriesID, int ItemID, int ParaID, QComboBox *Combo,
                   TSpeedButtonEx *Button, const ComponentList &Form);
    // Binds Button to a result field (QLineEdit, QTextEdit or QLabel); ItemID is the
    // scheme item of the field.
    bool BindResult(int SeriesID, int ItemID, int ParaID, QWidget *Edit,
                    TSpeedButtonEx *Button, const ComponentList &Form);

    bool RefreshButton(TSpeedButtonEx *Button);
    void FillPopList(TSpeedButtonEx *Button);
    void FillItemNums(TSpeedButtonEx *Button);
    // Next unit (only with unit freedom); CurNum stays, the fields show it in the new unit.
    void NextUnit(TSpeedButtonEx *Button);
    // CurNum := X (default unit); the bound fields show it in the current unit.
    void ShowValue(TSpeedButtonEx *Button, double X);
    // The same, with a one-line result field showing the text from its start (as a long
    // value is read) rather than its end.
    void ShowValueFromStart(TSpeedButtonEx *Button, double X);
    // Reads a combo box or rich edit into its button's CurNum. In a combo box a text that
    // is not a number is reported with "MSGConvertError" and read as 0 (false returned); in
    // a rich edit it leaves CurNum as it was (logged, false returned).
    bool ReadInput(QWidget *Control, const ComponentList &Form);
    // The exit check: rounds the text to the unit's decimals and checks the rounded value
    // against the unit's limits. Accepted: the text shows the rounded value and true. A
    // value out of range: a message titled Caption (the input's label), the focus back in
    // the combo, the text left for correction, false. A text that is not a number: the
    // conversion message, then the same check of 0 (inside: the text becomes 0 with the
    // unit's decimals), and false in every case.
    bool CheckInput(const QString &Caption, QComboBox *Combo, const ComponentList &Form);
    // Lists Values (default unit) in the button's combo instead of the parameter's common
    // values, shown in the current unit, now and after every unit change. Selects the entry
    // whose text is KeepText, else the one equal to CurNum, else the first (no change
    // handler runs); returns its index, -1
    // for an empty list. The caller reads the selection as the user's change would.
    int SetListValues(TSpeedButtonEx *Button, const QList<double> &Values,
                      const QString &KeepText);
    // X (default unit) as a list entry of the button's current unit.
    QString ListText(const TSpeedButtonEx *Button, double X) const;
    // Records that Text, written into the button's field by the program, stands for X.
    static void RememberText(TSpeedButtonEx *Button, const QString &Text, double X)
    {
        remember(Button, Text, X);
    }
    // The exact value behind a text the program wrote into the button's field; none for
    // any other text.
    static std::optional<double> ExactValue(const TSpeedButtonEx *Button, const QString &text);
    // The same value in the button's current unit, unrounded; none for any other text.
    std::optional<double> ExactShown(const TSpeedButtonEx *Button, const QString &text) const;

    // After a history file has set Button (its CurNum, ItemIndex and caption as they were
    // saved; SavedItemIndex is the unit the file gave): the button takes the unit the scheme
    // of now gives its item, or under unit freedom the unit saved; its caption and list show
    // that unit, and its field the saved value in it. A field's text is rewritten only when
    // the unit changed and the text is a number; either way the text shown reads back as the
    // saved value, not as its rounded digits. A text that does not show the saved value is
    // read first (ReadRestoredText): the value is then the one the text shows.
    void ShowRestored(TSpeedButtonEx *Button, int SavedItemIndex);
    // The same for every bound unit button of Form, each with the unit it holds now.
    void ShowRestored(const ComponentList &Form);
    // After a history file has set Button and the text of its input: a number text that does
    // not show the saved value (CurNum) in the unit it was saved in (SavedItemIndex) is the
    // field's value, read as the engineer's typing is, so that what the field shows is what
    // the tools compute with and what their checks judge. A text that shows the saved value,
    // and one that is empty or no number, leave CurNum as the file gave it. ShowRestored
    // does this first.
    void ReadRestoredText(TSpeedButtonEx *Button, int SavedItemIndex);

    // Shows the unit hint in the hint line when units may be switched.
    void UnitButtonMouseMove(QObject *Sender);

    // What the exit check would say of the combo's text, without a message or a change.
    bool Accepts(QComboBox *Combo, const ComponentList &Form) const;

    // Connects the usual handlers of one input: a change reads it (when the trimmed text
    // is not empty), a click on the button switches the unit, leaving the combo checks it
    // with the label's caption as message title. Leaving it for a button that leaves the
    // page (ui::setLeavesPageUnchecked) checks nothing; a value the check would refuse then
    // gives way to the value the input held when it got the focus.
    void WireInput(QComboBox *Combo, TSpeedButtonEx *Button, QLabel *Label,
                   const ComponentList &Form);
    // The exit check of an input bound to a unit button, for an input whose check is the
    // form's own: Check runs when Combo loses the focus to another field of its window, not
    // when a check gives the focus back to a field it refused. Leaving it for a button that
    // leaves the page checks nothing, and a value the unit's range refuses gives way to the
    // value the input held when it got the focus. Every input of the tools is checked here.
    void WatchInput(QComboBox *Combo, std::function<void()> Check,
                    const ComponentList &Form) const;
    // Runs Handler when Field loses the focus to another field of its window: the exit check
    // of an input whose other handlers are the form's own.
    static void WatchExit(QWidget *Field, std::function<void()> Handler);
    // Gives the focus back to a field a check refused; the field that loses it is not checked.
    static void ReturnFocus(QWidget *Field);

    // The button a field is linked to by its Tag; null when there is none.
    static TSpeedButtonEx *ButtonOf(const QWidget *Control, const ComponentList &Form);
    // The bound parameter, looked up now; null when unbound or no longer loaded.
    TSinglePara *ParaOf(const TSpeedButtonEx *Button) const;
    // The text of the button's current unit (language group "UnitCategory").
    QString UnitText(const TSpeedButtonEx *Button) const;
    // Factor from the base unit to the unit the button shows; 1 when it shows the base unit or
    // none. For figures drawn beside it, such as a chart axis.
    double ShownFactor(const TSpeedButtonEx *Button) const;

    TUnitManage &manage() const { return *m_manage; }
    const UnitTexts &texts() const { return m_texts; }

    // The caption a range message of Combo gives: Caption, or where it is empty the text of
    // the label the field was wired with.
    static QString CaptionOf(QComboBox *Combo, const QString &Caption);
    static constexpr const char *kCaptionLabel = "kovaCaptionLabel";

private:
    void bindButton(TSpeedButtonEx *Button, int SeriesID, int ParaID, int ItemID);
    // The units of Button after the scheme of now: its pop numbers of the current and the
    // default unit; Fallback is the current unit when the scheme names none for its item.
    std::pair<int, int> schemeUnits(const TSpeedButtonEx *Button, int Fallback) const;
    double readValue(const TSpeedButtonEx *Button, double value) const;
    static void remember(TSpeedButtonEx *Button, const QString &text, double value);
    // After an accepted exit check of text: the field shows the rounded text and the button
    // keeps the value it stands for.
    void keepChecked(TSpeedButtonEx *button, QComboBox *combo, const QString &text,
                     const core::units::InputCheck &check);
    // The limit, in the default unit, that an accepted value shown past it stands for.
    static std::optional<double> limitStoodFor(const TSinglePara &para,
                                               const TSpeedButtonEx *button,
                                               const core::units::InputCheck &check);

    TUnitManage *m_manage;
    UnitTexts m_texts;
    HintSink m_hint;
};
