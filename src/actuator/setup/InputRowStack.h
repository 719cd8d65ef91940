#pragma once

#include "InputRowSetup.h"

#include <QList>

#include <array>

namespace actuator {

// The rows of the input page as a stack of panels: their order top to bottom and their
// heights. A hidden row has height 0 and takes no space. A row moved below another stays
// there for later set-ups until another placement moves it, so the order depends on the
// set-ups seen before; rows never moved keep the default order. The form lays its panels
// out from top() and height().
class InputRowStack
{
public:
    InputRowStack();

    // Applies one set-up: every load row is hidden, then the set-up's load rows are shown,
    // guide and mounting rows set where it says so, and its placements applied in order.
    void apply(const InputRowsSetup &setup);

    void setShown(InputRow row, bool shown);
    // Moves row directly below below.
    void placeBelow(InputRow row, InputRow below);

    bool isShown(InputRow row) const;
    int height(InputRow row) const;
    int top(InputRow row) const;
    int totalHeight() const;

    // All rows top to bottom, hidden ones included.
    const QList<InputRow> &order() const { return m_order; }
    // The rows that take space, top to bottom.
    QList<InputRow> visibleRows() const;

private:
    QList<InputRow> m_order;
    std::array<bool, inputRowCount> m_shown{};
};

} // namespace actuator
