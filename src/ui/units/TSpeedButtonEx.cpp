#include "units/TSpeedButtonEx.h"

TSpeedButtonEx::TSpeedButtonEx(QWidget *parent)
    : QToolButton(parent)
{
    setAutoRaise(true); // the flat look of the unit buttons
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

TSpeedButtonEx::~TSpeedButtonEx() = default;
