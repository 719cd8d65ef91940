/*
 * Keeps the input page's rows as one ordered list plus a shown flag per row, and works out
 * positions from them on request. A set-up passed to apply changes the flags and the order, and
 * top, totalHeight and visibleRows walk that order afresh, so no stored position can go stale.
 */
#include "InputRowStack.h"

namespace actuator {

namespace {

int indexOf(InputRow row)
{
    return static_cast<int>(row);
}

// Rows that ArrangeInputRows hides before it shows the ones a set-up asks for.
constexpr InputRow loadRows[] = {InputRow::F,  InputRow::PushSpeed,  InputRow::Jig,
                                 InputRow::Duty, InputRow::M, InputRow::TransferSpeed,
                                 InputRow::Eccentric, InputRow::L1, InputRow::ObjectMass,
                                 InputRow::L, InputRow::V, InputRow::Lxyz};

} // namespace

InputRowStack::InputRowStack()
{
    for (const InputRowInfo &info : inputRowTable()) {
        m_order << info.row;
        // Every row stands as designed until the first set-up; the model-number row only
        // shows in calculation mode, which the form decides when it is shown.
        m_shown[indexOf(info.row)] = info.row != InputRow::ModelNumber;
    }
}

void InputRowStack::apply(const InputRowsSetup &setup)
{
    for (InputRow row : loadRows)
        setShown(row, false);
    for (InputRow row : setup.loadRows)
        setShown(row, true);
    if (setup.guideShown)
        setShown(InputRow::Guide, *setup.guideShown);
    if (setup.mountingShown)
        setShown(InputRow::Mounting, *setup.mountingShown);
    // Placements run in sequence because a later one may name a row that an earlier one has moved.
    // Hidden rows are moved too, and keep that place when shown later.
    for (const RowPlacement &p : setup.placements)
        placeBelow(p.row, p.below);
}

void InputRowStack::setShown(InputRow row, bool shown)
{
    m_shown[indexOf(row)] = shown;
}

void InputRowStack::placeBelow(InputRow row, InputRow below)
{
    // Without this return the row would be removed first, its own lookup would give -1, and it
    // would land at the top.
    if (row == below)
        return;
    // Removing comes before the lookup because it shifts the rows behind. With UseHeading, Use,
    // Guide, Mounting, placing Use below Mounting finds Mounting at 2 and inserts at 3.
    m_order.removeOne(row);
    m_order.insert(m_order.indexOf(below) + 1, row);
}

bool InputRowStack::isShown(InputRow row) const
{
    return m_shown[indexOf(row)];
}

int InputRowStack::height(InputRow row) const
{
    return isShown(row) ? inputRowInfo(row).shownHeight : 0;
}

int InputRowStack::top(InputRow row) const
{
    int y = 0;
    for (InputRow r : m_order) {
        if (r == row)
            return y;
        y += height(r);
    }
    return y;
}

int InputRowStack::totalHeight() const
{
    int y = 0;
    for (InputRow r : m_order)
        y += height(r);
    return y;
}

QList<InputRow> InputRowStack::visibleRows() const
{
    QList<InputRow> rows;
    for (InputRow r : m_order) {
        if (isShown(r))
            rows << r;
    }
    return rows;
}

} // namespace actuator
