// The exit checks of bound fields: what runs when the engineer leaves a field for another of
// its window, for a button that leaves the page, or comes back to it.
#include "units/UnitBinding.h"

#include "units/LeavingButton.h"
#include "units/UnitFieldText.h"

#include "ComponentList.h"
#include "units/TSpeedButtonEx.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QPointer>
#include <QScopedValueRollback>

#include <memory>

using unitfield::setControlText;

namespace {

// True while a check gives the focus back to the field it found wrong. The field that loses
// the focus then is not checked: two wrong fields would hand the focus to each other for
// ever, each with its message. That field is checked when the user leaves it next time.
bool g_returningFocus = false;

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

} // namespace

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
    // Every range message of the field names it, whoever asks for the check.
    if (Label)
        Combo->setProperty(kCaptionLabel, QVariant::fromValue(static_cast<QObject *>(Label)));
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

void UnitBinding::WatchExit(QWidget *Field, std::function<void()> Handler)
{
    // Leaving for Back or Cancel checks nothing.
    Field->installEventFilter(new FocusOutFilter(Field, std::move(Handler), [] {}, [] {}));
}

void UnitBinding::ReturnFocus(QWidget *Field)
{
    const QScopedValueRollback<bool> returning(g_returningFocus, true);
    Field->setFocus();
}
