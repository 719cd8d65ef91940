#pragma once

#include "units/UnitBinding.h"

#include <QString>

#include <optional>

class QComboBox;
class TSpeedButtonEx;
struct TSinglePop;

// Range checks of inputs bound to unit buttons that leave the inputs' texts as typed, for a
// calculation that checks its inputs again before it runs.
class InputRangeCheck
{
public:
    explicit InputRangeCheck(const UnitBinding &binding);

    // The exit check of the input: false after the conversion or range message titled caption.
    // An input without a unit is accepted.
    bool check(QComboBox *combo, TSpeedButtonEx *button, const QString &caption) const;
    // The range message of the button's current unit, titled caption.
    void showRange(TSpeedButtonEx *button, const QString &caption) const;
    // Sets the limits (default unit) of the button's parameter in all its units; an end
    // without a value keeps its limit, the range mode stays.
    void setRange(TSpeedButtonEx *button, std::optional<double> min,
                  std::optional<double> max) const;

private:
    const TSinglePop *currentUnit(const TSpeedButtonEx *button) const;

    UnitBinding m_binding;
};
