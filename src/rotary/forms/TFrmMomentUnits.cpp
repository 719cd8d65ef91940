/*
 * Ties the calculator's inputs and results to their unit buttons and keeps the list in step with
 * them. BindUnits gives a parameter the same number on whichever page it appears. A click on one
 * button moves all buttons with that number to the next unit, then converts the matching list
 * column and refreshes grid and totals. convertListUnits uses the same column conversion to carry
 * a whole list between the current and the default units.
 */
#include "TFrmMoment.h"

#include "InertiaListModel.h"
#include "MomentFormCommon.h"

#include "TUnitManage.h"
#include "UnitRules.h"
#include "units/TSpeedButtonEx.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

// The calculator's units: each input's unit button, and the list columns and column titles
// that follow a button when its unit changes.

namespace {

// The number is 100 plus the position: "I" gives 100, "h" 105 and "Ib" 109. An unknown name gives
// 99, for which columnOfPara returns an empty string.
int paraOf(const QString &x)
{
    static const QStringList order = {"I", "d1", "d2", "a", "b", "h", "m1", "m2", "p", "Ib"};
    return 100 + int(order.indexOf(x));
}

// The list column a parameter's texts are kept in, and its grid column.
QString columnOfPara(int para)
{
    // The order must match the list in paraOf, so that 106 leads back to "m1".
    static const char *const names[] = {"I", "d1", "d2", "a", "b", "h", "m1", "m2", "p", "Ib"};
    if (para == 3110)
        return QStringLiteral("Result_m");
    if (para == 3111)
        return QStringLiteral("Result_I");
    return para >= 100 && para <= 109 ? QLatin1String(names[para - 100]) : QString();
}

// Converts a list column between two units (pop numbers) of para; false when the units are
// the same or one is not para's, and the column stays as it is.
bool convertColumn(rotary::InertiaList &list, const QString &column, const TSinglePara &para,
                   int from, int to)
{
    // This test also protects the at() calls below, which need an index inside Pops.
    if (from == to || !core::units::validUnit(para, from) || !core::units::validUnit(para, to))
        return false;
    const TSinglePop fromPop = para.Pops.at(from);
    const TSinglePop toPop = para.Pops.at(to);
    list.convertColumn(
        column, [&](double x) { return TUnitManage::ConvertUnit(fromPop, toPop, x); },
        toPop.Avail_DecPoint);
    return true;
}

} // namespace

void TFrmMoment::BindUnits()
{
    // Positions of the entries preselected in the combo boxes; a name neither listed here nor
    // handled in the loop starts at 0.
    const QHash<QString, int> entries = {{"d1", 4}, {"d2", 1}, {"a", 1}, {"b", 2},
                                         {"h", 4},  {"m2", 3}, {"Ib", 4}};
    for (auto &[key, in] : m_inputs) {
        if (!in.button)
            continue;
        const QString &x = key.second;
        // Each parameter is its own scheme item (100 to 109 share their tens).
        m_units.BindInput(3, paraOf(x), paraOf(x), in.combo, in.button, components());
        setTag(in.button, paraOf(x));
        int entry = 0;
        if (x == QLatin1String("I"))
            entry = key.first == 1 ? 5 : 0;
        else if (x == QLatin1String("m1"))
            entry = in.combo->count() - 1;
        else
            entry = entries.value(x, 0);
        {
            const QSignalBlocker block(in.combo);
            // A position past the end falls back to the last entry: 4 in a list of three becomes
            // 2.
            in.combo->setCurrentIndex(qBound(0, entry, in.combo->count() - 1));
        }
        // The entry was set silently, so its value has to be read by hand.
        m_units.ReadInput(in.combo, components());
        QComboBox *combo = in.combo;
        TSpeedButtonEx *button = in.button;
        QLabel *label = in.label;
        // Runs at each change of the text. An emptied field is not read, but the shown result is
        // dropped and registering locked all the same.
        connect(combo, &QComboBox::editTextChanged, this, [this, combo] {
            if (!combo->currentText().trimmed().isEmpty())
                m_units.ReadInput(combo, components());
            Edt_m->clear();
            Edt_I->clear();
            Btndenglu->setEnabled(false);
        });
        // Picking the entry that is already current leaves the text unchanged, so editTextChanged
        // would miss it.
        connect(combo, &QComboBox::activated, this, [this, combo] {
            m_units.ReadInput(combo, components());
        });
        UnitBinding::WatchExit(combo, [this, combo, label] {
            m_units.CheckInput(label->text(), combo, components());
        });
        connect(button, &TSpeedButtonEx::clicked, this, [this, button] { unitButtonClick(button); });
    }
    QComboBox *ratio = input(9, QStringLiteral("AB")).combo;
    ratio->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    // The ratio has no unit button and needs its own exit check; the number is thrown away, since
    // only the message and the focus matter here.
    UnitBinding::WatchExit(ratio, [this] {
        double value = 0.0;
        readGearRatio(&value);
    });
    // 3110 and 3111 are the numbers columnOfPara maps to the result columns.
    m_units.BindResult(3, 3110, 3110, Edt_m, BtnMM_in, components());
    m_units.BindResult(3, 3111, 3111, Edt_I, BtnMU_in, components());
    for (TSpeedButtonEx *b : {BtnMM_in, BtnMU_in})
        connect(b, &TSpeedButtonEx::clicked, this, [this, b] { unitButtonClick(b); });
}

void TFrmMoment::unitButtonClick(TSpeedButtonEx *button)
{
    const int para = button->ParaID();
    TSinglePara *bound = m_units.ParaOf(button);
    if (!bound)
        return;
    // Taken before the buttons move, because the column has to be converted from this unit.
    const int before = button->ItemIndex;
    QList<TSpeedButtonEx *> same;
    // The search covers the whole form, so buttons on pages not in view change as well.
    for (TSpeedButtonEx *b : findChildren<TSpeedButtonEx *>()) {
        if (b->ParaID() == para)
            same << b;
    }
    for (TSpeedButtonEx *b : same)
        m_units.NextUnit(b);
    const int after = button->ItemIndex;
    // The title is set ahead of the early return below, so it follows the button even when no
    // column is converted.
    setColumnTitle(para);
    const QString column = columnOfPara(para);
    if (column.isEmpty() || !convertColumn(m_list, column, *bound, before, after))
        return;
    m_model->reload();
    UpdateTotals();
}

void TFrmMoment::setColumnTitle(int para)
{
    const QString column = columnOfPara(para);
    const int grid = int(InertiaListModel::gridColumns().indexOf(column));
    if (grid < 0)
        return;
    const TSpeedButtonEx *button = buttonOfPara(para);
    if (!button)
        return;
    QString title = m_model->title(grid);
    const int cut = title.lastIndexOf(QLatin1Char('|'));
    // The part after the last bar is the unit: "Mass|kg" becomes "Mass|g", and a title without a
    // bar, "Mass", also becomes "Mass|g".
    title = (cut >= 0 ? title.left(cut + 1) : title + QLatin1Char('|')) + m_units.UnitText(button);
    m_model->setTitle(grid, title);
}

// Buttons with one number change unit together in unitButtonClick, so the last one found can speak
// for them; null when there is none.
TSpeedButtonEx *TFrmMoment::buttonOfPara(int para) const
{
    TSpeedButtonEx *button = nullptr;
    for (TSpeedButtonEx *b : findChildren<TSpeedButtonEx *>()) {
        if (b->ParaID() == para)
            button = b;
    }
    return button;
}

// Changes only the list passed in, neither the buttons nor the grid. With the current unit at 2
// and the default at 0, toCatalogue converts from 2 to 0, and false converts from 0 to 2. A
// parameter without a bound button is skipped and keeps its column.
void TFrmMoment::convertListUnits(rotary::InertiaList &list, bool toCatalogue) const
{
    for (int para : momentform::kListParas) {
        const TSpeedButtonEx *button = buttonOfPara(para);
        const TSinglePara *bound = button ? m_units.ParaOf(button) : nullptr;
        if (!bound)
            continue;
        const int C = button->ItemIndex;
        const int D = button->DefaultItemIndex;
        convertColumn(list, columnOfPara(para), *bound, toCatalogue ? C : D, toCatalogue ? D : C);
    }
}
