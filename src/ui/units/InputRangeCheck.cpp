/*
 * Judges the text of a combo box against the limits of the unit its button shows, and reports a
 * refusal in a message without writing to the combo or the button. The check and the range message
 * both start from currentUnit, so the unit on the button at the time of the call decides which
 * limits apply. The limits themselves belong to the bound parameter, which is looked up again on
 * each call.
 */
#include "InputRangeCheck.h"

#include "MessageService.h"
#include "NumberFormat.h"
#include "TUnitManage.h"
#include "UnitRules.h"
#include "forms/FormTexts.h"
#include "units/TSpeedButtonEx.h"

#include <QComboBox>

namespace units = core::units;

InputRangeCheck::InputRangeCheck(const UnitBinding &binding)
    : m_binding(binding)
{
}

const TSinglePop *InputRangeCheck::currentUnit(const TSpeedButtonEx *button) const
{
    const TSinglePara *para = m_binding.ParaOf(button);
    if (!para || !units::validUnit(*para, button->ItemIndex))
        return nullptr;
    return &para->Pops.at(button->ItemIndex);
}

bool InputRangeCheck::check(QComboBox *combo, TSpeedButtonEx *button,
                            const QString &caption) const
{
    const TSinglePop *pop = currentUnit(button);
    // An unbound button, a parameter that is not loaded or a unit number outside its list leaves
    // no limits to judge by, so even a text that is no number passes here.
    if (!pop)
        return true;
    // The exit check without its rewrite: a start point keeps its exact value behind the
    // whole number it shows.
    const units::InputCheck check
        = units::checkInput(combo->currentText(), *pop,
                            m_binding.ExactShown(button, combo->currentText()));
    // Comes before the range test, so a text that is no number brings up the conversion message
    // alone.
    if (!check.number) {
        TUnitManage::ShowConvertError(combo->currentText(), m_binding.texts());
        return false;
    }
    if (check.outcome == units::InputCheck::Outcome::OutOfRange) {
        TUnitManage::ShowRangeMessage(UnitBinding::CaptionOf(combo, caption), button->text(),
                                      check.maxText, check.minText,
                                      check.rangeMode, m_binding.texts());
        return false;
    }
    return true;
}

void InputRangeCheck::showRange(TSpeedButtonEx *button, const QString &caption) const
{
    const TSinglePop *pop = currentUnit(button);
    if (!pop) {
        ShowMessageBox(ui::messageText(QStringLiteral("MSG0017")), caption, MsgDlgType::Warning,
                       MsgButtons::OK, ui::msgButtonCaptions(), 1, true);
        return;
    }
    TUnitManage::ShowRangeMessage(caption, button->text(),
                                  units::limitText(pop->InputMax, pop->Avail_DecPoint, true),
                                  units::limitText(pop->InputMin, pop->Avail_DecPoint, false),
                                  pop->Confine + 1, m_binding.texts());
}

void InputRangeCheck::setRange(TSpeedButtonEx *button, std::optional<double> min,
                               std::optional<double> max) const
{
    // The 0.0 of an end without a value is only a filler; the two flags say which ends count. A
    // minimum of 5 alone goes out as 5.0, 0.0, true, false.
    TUnitManage::SetParaRange(m_binding.ParaOf(button), -1, min.value_or(0.0), max.value_or(0.0),
                              min.has_value(), max.has_value());
}
