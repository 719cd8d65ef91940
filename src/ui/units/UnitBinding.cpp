#include "units/UnitBinding.h"

#include "language/HintHook.h"
#include "units/LeavingButton.h"

#include "CommonGui.h"
#include "ComponentList.h"
#include "NumberFormat.h"
#include "TUnitManage.h"
#include "UnitRules.h"
#include "units/TSpeedButtonEx.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QScopedValueRollback>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTextEdit>

#include <memory>

namespace units = core::units;

namespace {

const TSinglePara NoPara{};

// True while a check gives the focus back to the field it found wrong. The field that loses
// the focus then is not checked: two wrong fields would hand the focus to each other for
// ever, each with its message. That field is checked when the user leaves it next time.
bool g_returningFocus = false;

void returnFocus(QWidget *field)
{
    const QScopedValueRollback<bool> returning(g_returningFocus, true);
    field->setFocus();
}

// Runs a handler when its watched widget loses the focus to another field of the same
// window (not when another window or a popup takes it, nor when a check takes it back).
// When the focus goes to a button that leaves the page, the leave handler runs instead; the
// enter handler runs when the widget gets the focus from the engineer. A field whose form is
// closing or which is being destroyed runs neither: nobody left it, and the handlers would
// show a message over a closing form or touch a half-destroyed field.
class FocusOutFilter : public QObject
{
public:
    FocusOutFilter(QWidget *watched, std::function<void()> handler, std::function<void()> enter,
                   std::function<void()> leave)
        : QObject(watched)
        , m_type(watched->metaObject())
        , m_handler(std::move(handler))
        , m_enter(std::move(enter))
        , m_leave(std::move(leave))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn && !g_returningFocus) {
            m_enter();
        } else if (event->type() == QEvent::FocusOut) {
            const auto reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason
                && !g_returningFocus && !goingAway(watched)) {
                if (ui::focusGoesToLeavingButton())
                    m_leave();
                else
                    m_handler();
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool goingAway(QObject *watched) const
    {
        // In ~QWidget (which clears the focus) the field's own class is already gone, and
        // with it the meta-object it had.
        if (watched->metaObject() != m_type)
            return true;
        // A form is hidden when it is closed or freed, which moves the focus out of it.
        for (const QWidget *w = static_cast<QWidget *>(watched); w; w = w->parentWidget()) {
            if (dynamic_cast<const ComponentOwner *>(w))
                return w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide);
        }
        return false;
    }

    const QMetaObject *m_type;
    std::function<void()> m_handler;
    std::function<void()> m_enter;
    std::function<void()> m_leave;
};

// Writes a field's text the way the code of a form does: no change handler runs. A
// drop-down list (no typing) can show only its entries: it selects the entry with that
// text, or keeps its selection when keepSelection, else shows none.
void setControlText(QWidget *control, const QString &text, bool keepSelection)
{
    if (!control)
        return;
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

const TSinglePop *currentPop(const TSinglePara *para, const TSpeedButtonEx *button)
{
    if (!para || !units::validUnit(*para, button->ItemIndex))
        return nullptr;
    return &para->Pops.at(button->ItemIndex);
}

} // namespace

UnitBinding::UnitBinding(TUnitManage &manage, UnitTexts texts, HintSink hintSink)
    : m_manage(&manage)
    , m_texts(std::move(texts))
    , m_hint(std::move(hintSink))
{
}

TSpeedButtonEx *UnitBinding::ButtonOf(const QWidget *Control, const ComponentList &Form)
{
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

double UnitBinding::readValue(const TSpeedButtonEx *Button, double value) const
{
    const TSinglePara *para = ParaOf(Button);
    return units::readRule(para ? *para : NoPara, Button->ItemIndex, Button->DefaultItemIndex,
                           value);
}

void UnitBinding::bindButton(TSpeedButtonEx *Button, int SeriesID, int ParaID, int ItemID)
{
    Button->m_bound = true;
    Button->m_seriesId = SeriesID;
    Button->m_paraId = ParaID;

    // One hint handler per component: a form's ApplyForm later replaces this one, as the
    // unit buttons' own hint gives way to the form's hint line.
    ui::setHintHandler(Button, [binding = *this](QObject *sender) mutable {
        binding.UnitButtonMouseMove(sender);
    });
    Button->setToolTip(m_texts.msg(QStringLiteral("UnitButtonHint")));

    Button->m_itemId = ItemID;
    if (!ParaOf(Button)) {
        qWarning("UnitBinding: parameter %d of series %d is not loaded", ParaID, SeriesID);
        return;
    }
    std::tie(Button->ItemIndex, Button->DefaultItemIndex) = schemeUnits(Button, Button->ItemIndex);
}

std::pair<int, int> UnitBinding::schemeUnits(const TSpeedButtonEx *Button, int Fallback) const
{
    const TSinglePara *para = ParaOf(Button);
    if (!para)
        return {Button->ItemIndex, Button->DefaultItemIndex};
    int category = -1;
    int sub = -1;
    const bool schemeApplies =
        m_manage->DefaultSchemeID != 0
        && m_manage->GetSchemeUnit(m_manage->DefaultSchemeID, Button->ParaSeriesID(),
                                   Button->SchemeItemID(), category, sub);
    const units::UnitChoice choice = units::chooseUnits(*para, Fallback, Button->DefaultItemIndex,
                                                        schemeApplies, category, sub);
    return {choice.ItemIndex, choice.DefaultItemIndex};
}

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
    Button->ItemIndex = unit;
    Button->setText(UnitText(Button));
    const bool converted = unit != SavedItemIndex;
    if (auto *combo = qobject_cast<QComboBox *>(Button->InputControl())) {
        const QString text = combo->currentText();
        // A drop-down list keeps its entry, now shown in the unit of the button.
        FillPopList(Button);
        FillItemNums(Button);
        if (combo->isEditable()) {
            if (converted && units::readNumber(text)) {
                ShowValue(Button, Button->CurNum);
            } else {
                setControlText(combo, text, true);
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
        if (converted && units::readNumber(text))
            ShowValue(Button, Button->CurNum);
    }
}

void UnitBinding::ShowRestored(const ComponentList &Form)
{
    for (QObject *component : Form.all()) {
        auto *button = qobject_cast<TSpeedButtonEx *>(component);
        if (button && button->IsBound())
            ShowRestored(button, button->ItemIndex);
    }
}

bool UnitBinding::BindInput(int SeriesID, int ParaID, QComboBox *Combo, TSpeedButtonEx *Button,
                            const ComponentList &Form)
{
    // Scheme items are the input parameter ids divided by ten.
    return BindInput(SeriesID, ParaID / 10, ParaID, Combo, Button, Form);
}

bool UnitBinding::BindInput(int SeriesID, int ItemID, int ParaID, QComboBox *Combo,
                            TSpeedButtonEx *Button, const ComponentList &Form)
{
    Button->m_input = Combo;
    bindButton(Button, SeriesID, ParaID, ItemID);
    const int index = Form.indexOf(Button);
    setTag(Combo, index);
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
    Button->setText(UnitText(Button));
    const int index = Form.indexOf(Button);
    setTag(Edit, index);
    RefreshButton(Button);
    if (index < 0) {
        qWarning("UnitBinding: unit button %s is not in the form's component list",
                 qPrintable(Button->objectName()));
        return false;
    }
    return ParaOf(Button) != nullptr;
}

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
            Button->CurNum = Button->m_exact.value(combo->itemText(0),
                                                   readValue(Button, pop->NumPopData.first()));
            Button->DefNum = Button->CurNum;
            setControlText(combo, combo->itemText(0), true);
        }
    }
    if (Button->ResultControl() && !pop->NumPopData.isEmpty()) {
        const double first = pop->NumPopData.first();
        Button->CurNum = readValue(Button, first);
        setControlText(Button->ResultControl(), core::NumberFormat::formatGeneral(first, 4),
                       false);
    }
    return ok;
}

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
            texts << units::listEntryText(para, C, D, value);
            exact << value;
        }
    } else {
        texts = units::popListTexts(*pop);
        exact = units::exactListValues(para, C, D);
    }
    const QSignalBlocker blocker(combo);
    const int selected = combo->currentIndex();
    combo->clear();
    combo->addItems(texts);
    Button->m_exact.clear();
    for (int k = 0; k < texts.size() && k < exact.size(); ++k) {
        if (!Button->m_exact.contains(texts.at(k))) // two entries alike: the first one counts
            remember(Button, texts.at(k), exact.at(k));
    }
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
    Button->ItemIndex = units::nextUnitIndex(Button->ItemIndex, int(para->Pops.size()));
    Button->setText(UnitText(Button));
    const QString shown = units::unitChangeRule(*para, Button->ItemIndex,
                                                Button->DefaultItemIndex, Button->CurNum);
    Button->m_exact.clear();
    if (Button->InputControl()) {
        FillPopList(Button);
        setControlText(Button->InputControl(), shown, true);
    }
    setControlText(Button->ResultControl(), shown, false);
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
    remember(Button, shown, X);
}

void UnitBinding::ShowValueFromStart(TSpeedButtonEx *Button, double X)
{
    auto *edit = qobject_cast<QLineEdit *>(Button->ResultControl());
    if (!edit) {
        ShowValue(Button, X);
        return;
    }
    Button->CurNum = X;
    const TSinglePara *para = ParaOf(Button);
    const QString shown = units::showRule(para ? *para : NoPara, Button->ItemIndex,
                                          Button->DefaultItemIndex, X);
    setControlText(Button->InputControl(), shown, false);
    const QSignalBlocker blocker(edit);
    ui::showFromStart(edit, shown);
    remember(Button, shown, X);
}

void UnitBinding::remember(TSpeedButtonEx *Button, const QString &text, double value)
{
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
    if (!combo || !ParaOf(Button))
        return -1;
    FillPopList(Button);
    int kept = combo->findText(KeepText);
    // The text kept may be that of another unit, left from before a unit change: the entry
    // of the same value stays chosen then.
    if (kept < 0)
        kept = int(Values.indexOf(Button->CurNum));
    const int selected = combo->count() == 0 ? -1 : (kept >= 0 ? kept : 0);
    const QSignalBlocker blocker(combo);
    combo->setCurrentIndex(selected);
    combo->setEditText(combo->itemText(selected));
    return selected;
}

bool UnitBinding::ReadInput(QWidget *Control, const ComponentList &Form)
{
    if (auto *combo = qobject_cast<QComboBox *>(Control)) {
        TSpeedButtonEx *button = ButtonOf(combo, Form);
        if (!button)
            return false;
        const QString text = combo->currentText();
        // A text the program wrote and the user left alone keeps the value behind it.
        if (const std::optional<double> exact = ExactValue(button, text)) {
            button->CurNum = *exact;
            if (const TSinglePara *para = ParaOf(button))
                button->DefNum = units::defNumAfterRead(*para, button->DefaultItemIndex,
                                                        button->CurNum, button->DefNum);
            return true;
        }
        const std::optional<double> typed = units::readNumber(text);
        // A text that is not a number is reported and counts as 0, so the value the tools
        // compute with never stays behind what the field shows.
        if (!typed)
            TUnitManage::ShowConvertError(text, m_texts);
        double value = typed.value_or(0.0);
        const int selected = combo->currentIndex();
        if (!combo->isEditable() && selected >= 0) {
            // The selected entry of the current unit's list, converted like typed text:
            // the de-duplicated ItemNums of the default unit need not line up with it.
            const TSinglePop *pop = currentPop(ParaOf(button), button);
            if (pop && pop->NumPopData.size() == combo->count())
                value = pop->NumPopData.at(selected);
            else
                core::NumberFormat::strToFloat(combo->itemText(selected), &value);
        }
        button->CurNum = readValue(button, value);
        const TSinglePara *para = ParaOf(button);
        if (para)
            button->DefNum = units::defNumAfterRead(*para, button->DefaultItemIndex,
                                                    button->CurNum, button->DefNum);
        return typed.has_value();
    }
    if (auto *rich = qobject_cast<QTextEdit *>(Control)) {
        TSpeedButtonEx *button = ButtonOf(rich, Form);
        if (!button)
            return false;
        const std::optional<double> typed = units::readNumber(rich->toPlainText());
        if (!typed) {
            qWarning("UnitBinding: %s does not hold a number", qPrintable(rich->objectName()));
            return false;
        }
        button->CurNum = readValue(button, *typed);
        return true;
    }
    return false;
}

bool UnitBinding::CheckInput(const QString &Caption, QComboBox *Combo, const ComponentList &Form)
{
    const QString text = Combo->currentText();
    TSpeedButtonEx *button = ButtonOf(Combo, Form);
    const TSinglePop *pop = button ? currentPop(ParaOf(button), button) : nullptr;
    if (!pop) {
        // Not bound to a unit: only the number itself can be checked.
        if (units::readNumber(text.trimmed()))
            return true;
        TUnitManage::ShowConvertError(text, m_texts);
        returnFocus(Combo);
        return false;
    }
    const units::InputCheck check = units::checkInput(text, *pop, ExactShown(button, text));
    // A text that is not a number is reported and checked as 0; the check fails either way.
    if (!check.number)
        TUnitManage::ShowConvertError(text, m_texts);
    if (check.outcome == units::InputCheck::Outcome::OutOfRange) {
        TUnitManage::ShowRangeMessage(Caption, button->text(), check.maxText, check.minText,
                                      check.rangeMode, m_texts);
        returnFocus(Combo);
        return false;
    }
    if (check.rewrite && check.roundedText != text) {
        const std::optional<double> exact = ExactValue(button, text);
        setControlText(Combo, check.roundedText, true);
        // What the field now shows is what the tools compute with; a text the program wrote
        // keeps its exact value behind the digits it is rounded to.
        if (exact)
            remember(button, check.roundedText, *exact);
        if (Combo->isEditable()) {
            button->CurNum = exact.value_or(readValue(button, check.value));
            if (const TSinglePara *para = ParaOf(button))
                button->DefNum = units::defNumAfterRead(*para, button->DefaultItemIndex,
                                                        button->CurNum, button->DefNum);
        }
    }
    return check.number;
}

void UnitBinding::UnitButtonMouseMove(QObject *)
{
    if (m_manage->UnitFreedom && m_hint)
        m_hint(m_texts.msg(QStringLiteral("UnitButtonHint")));
}

void UnitBinding::WireInput(QComboBox *Combo, TSpeedButtonEx *Button, QLabel *Label,
                            const ComponentList &Form)
{
    UnitBinding binding = *this;
    const ComponentList *form = &Form;
    const auto read = [binding, Combo, form]() mutable {
        if (!Combo->currentText().trimmed().isEmpty())
            binding.ReadInput(Combo, *form);
    };
    if (Combo->isEditable())
        QObject::connect(Combo, &QComboBox::editTextChanged, Combo, read);
    else
        QObject::connect(Combo, &QComboBox::currentIndexChanged, Combo, read);
    QObject::connect(Button, &QToolButton::clicked, Button,
                     [binding, Button]() mutable { binding.NextUnit(Button); });
    const QPointer<QLabel> label = Label;
    WatchInput(Combo, [binding, Combo, label, form]() mutable {
        binding.CheckInput(label ? label->text() : QString(), Combo, *form);
    }, Form);
}

void UnitBinding::WatchInput(QComboBox *Combo, std::function<void()> Check,
                             const ComponentList &Form) const
{
    UnitBinding binding = *this;
    const ComponentList *form = &Form;
    // Cancel and Back take no value along: one the check would refuse gives way to the value
    // the field held when the engineer entered it, shown in the unit the button has now.
    struct Entered
    {
        QString text;
        int unit = 0;
        double value = 0.0;
        double defNum = 0.0;
    };
    const auto entered = std::make_shared<Entered>();
    // The button is looked up when it is needed: a form may bind its inputs after wiring them.
    const auto enter = [entered, Combo, form] {
        if (const TSpeedButtonEx *button = ButtonOf(Combo, *form))
            *entered = {Combo->currentText(), button->ItemIndex, button->CurNum, button->DefNum};
    };
    enter();
    const auto leave = [binding, Combo, form, entered]() mutable {
        TSpeedButtonEx *button = ButtonOf(Combo, *form);
        if (!button || binding.Accepts(Combo, *form))
            return;
        if (button->ItemIndex == entered->unit || entered->text.trimmed().isEmpty())
            setControlText(Combo, entered->text, true);
        else
            binding.ShowValue(button, entered->value);
        button->CurNum = entered->value;
        button->DefNum = entered->defNum;
    };
    Combo->installEventFilter(new FocusOutFilter(Combo, std::move(Check), enter, leave));
}

bool UnitBinding::Accepts(QComboBox *Combo, const ComponentList &Form) const
{
    const QString text = Combo->currentText();
    TSpeedButtonEx *button = ButtonOf(Combo, Form);
    const TSinglePop *pop = button ? currentPop(ParaOf(button), button) : nullptr;
    if (!pop)
        return units::readNumber(text.trimmed()).has_value();
    const units::InputCheck check = units::checkInput(text, *pop, ExactShown(button, text));
    return check.number && check.outcome != units::InputCheck::Outcome::OutOfRange;
}

void UnitBinding::WatchExit(QWidget *Field, std::function<void()> Handler)
{
    // Leaving for Back or Cancel checks nothing.
    Field->installEventFilter(new FocusOutFilter(Field, std::move(Handler), [] {}, [] {}));
}

void UnitBinding::ReturnFocus(QWidget *Field)
{
    returnFocus(Field);
}
