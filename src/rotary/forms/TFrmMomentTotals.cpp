/*
 * Shows the list's mass and inertia sums, tests them on OK and converts them to base units. The
 * later steps read the texts of the two total fields, not the list, so UpdateTotals has to run
 * after the list changes.
 */
#include "TFrmMoment.h"

#include "MomentFormCommon.h"

#include "NumberFormat.h"
#include "TUnitManage.h"
#include "units/TSpeedButtonEx.h"

#include <QLineEdit>

// The calculator's totals: the sums of the list, and what OK hands back in base units.

void TFrmMoment::UpdateTotals()
{
    const rotary::InertiaTotals totals = m_list.totals();
    EdtHeji_m->setText(rotary::InertiaList::totalText(totals.mass));
    EdtHeji_I->setText(rotary::InertiaList::totalText(totals.inertia));
}

void TFrmMoment::BtnOkClick()
{
    double inertia = 0.0;
    double mass = 0.0;
    // Both totals must parse and be above zero; a total of 0 brings the warning and the form stays
    // open.
    const bool ok = core::NumberFormat::strToFloat(EdtHeji_I->text(), &inertia) && inertia > 0
                    && core::NumberFormat::strToFloat(EdtHeji_m->text(), &mass) && mass > 0;
    if (!ok) {
        momentform::warn(QStringLiteral("Rotary_MSG10"));
        return;
    }
    IsOK = true;
    close();
}

std::optional<double> TFrmMoment::totalBase(QLineEdit *edit, TSpeedButtonEx *button) const
{
    double shown = 0.0;
    if (!core::NumberFormat::strToFloat(edit->text(), &shown))
        return std::nullopt;
    const TSinglePara *para = m_units.ParaOf(button);
    // Without a bound parameter or a valid unit index there is nothing to convert by, so the shown
    // number is returned unchanged.
    if (!para || button->ItemIndex < 0 || button->ItemIndex >= para->Pops.size())
        return shown;
    return TUnitManage::ToBase(para->Pops.at(button->ItemIndex), shown);
}

std::optional<double> TFrmMoment::totalInertiaBase() const
{
    // The totals are read in the unit of the matching result button.
    return totalBase(EdtHeji_I, BtnMU_in);
}

std::optional<double> TFrmMoment::totalMassBase() const
{
    return totalBase(EdtHeji_m, BtnMM_in);
}
