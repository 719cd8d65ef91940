// Reading what the user typed into a bound field, and the exit check of its value against
// the unit's limits.
#include "units/UnitBinding.h"

#include "units/UnitFieldText.h"

#include "ComponentList.h"
#include "NumberFormat.h"
#include "TUnitManage.h"
#include "UnitRules.h"
#include "units/TSpeedButtonEx.h"

#include <QComboBox>
#include <QLabel>
#include <QTextEdit>

namespace units = core::units;
using unitfield::currentPop;
using unitfield::setControlText;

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
        // A value typed at a limit the range message shows rounded stands for the limit.
        if (const TSinglePop *pop = currentPop(para, button); pop && typed && combo->isEditable()) {
            if (const std::optional<double> limit =
                    limitStoodFor(*para, button, units::checkInput(text, *pop)))
                button->CurNum = *limit;
        }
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

QString UnitBinding::CaptionOf(QComboBox *Combo, const QString &Caption)
{
    if (!Caption.trimmed().isEmpty())
        return Caption;
    if (auto *label = qobject_cast<QLabel *>(Combo->property(kCaptionLabel).value<QObject *>()))
        return label->text();
    return Caption;
}

bool UnitBinding::CheckInput(const QString &GivenCaption, QComboBox *Combo,
                             const ComponentList &Form)
{
    const QString Caption = CaptionOf(Combo, GivenCaption);
    const QString text = Combo->currentText();
    TSpeedButtonEx *button = ButtonOf(Combo, Form);
    const TSinglePop *pop = button ? currentPop(ParaOf(button), button) : nullptr;
    if (!pop) {
        // Not bound to a unit: only the number itself can be checked.
        if (units::readNumber(text.trimmed()))
            return true;
        TUnitManage::ShowConvertError(text, m_texts);
        ReturnFocus(Combo);
        return false;
    }
    const units::InputCheck check = units::checkInput(text, *pop, ExactShown(button, text));
    // A text that is not a number is reported and checked as 0; the check fails either way.
    if (!check.number)
        TUnitManage::ShowConvertError(text, m_texts);
    if (check.outcome == units::InputCheck::Outcome::OutOfRange) {
        TUnitManage::ShowRangeMessage(Caption, button->text(), check.maxText, check.minText,
                                      check.rangeMode, m_texts);
        ReturnFocus(Combo);
        return false;
    }
    if (check.rewrite)
        keepChecked(button, Combo, text, check);
    return check.number;
}

std::optional<double> UnitBinding::limitStoodFor(const TSinglePara &para,
                                                const TSpeedButtonEx *button,
                                                const units::InputCheck &check)
{
    using Stands = units::InputCheck::Stands;
    const int D = button->DefaultItemIndex;
    if (check.outcome != units::InputCheck::Outcome::Accepted || !units::validUnit(para, D)
        || (check.stands != Stands::LowerLimit && check.stands != Stands::UpperLimit))
        return std::nullopt;
    // The default unit holds the limit as it was set, not converted back.
    const TSinglePop &pop = para.Pops.at(D);
    return check.stands == Stands::UpperLimit ? pop.InputMax : pop.InputMin;
}

void UnitBinding::keepChecked(TSpeedButtonEx *button, QComboBox *combo, const QString &text,
                              const units::InputCheck &check)
{
    using Stands = units::InputCheck::Stands;
    const std::optional<double> exact = ExactValue(button, text);
    const TSinglePara *para = ParaOf(button);
    // The value the field stands for, in the default unit: none where it is read from the
    // text as typed later on.
    std::optional<double> kept;
    if (check.stands == Stands::Exact && check.roundedText != text)
        kept = exact;
    else if (check.stands == Stands::Shown && (exact || check.roundedText != text))
        kept = readValue(button, check.value);
    else if (para)
        kept = limitStoodFor(*para, button, check);
    if (check.roundedText != text)
        setControlText(combo, check.roundedText, true);
    if (!kept)
        return;
    // What the field now shows is what the tools compute with; a text the program wrote
    // keeps its exact value behind the digits it is rounded to, and a value shown at a
    // limit stands for the limit.
    if (exact || check.stands != Stands::Shown)
        remember(button, check.roundedText, *kept);
    if (combo->isEditable()) {
        button->CurNum = *kept;
        if (para)
            button->DefNum = units::defNumAfterRead(*para, button->DefaultItemIndex,
                                                    button->CurNum, button->DefNum);
    }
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
