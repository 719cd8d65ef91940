#pragma once

#include "TInputValue.h"

#include <QString>

#include <functional>

namespace actuator {

// The input block that starts the trace of every chain run: the conditions with their
// labels (text gives a control's caption or text) and units.
void traceInputValue(const TInputValue &in, const std::function<QString(const QString &)> &text);

} // namespace actuator
