#pragma once

#include "ActuatorSearch.h"
#include "Explanations.h"
#include "LoadRateTable.h"

namespace actuator {

// What the load-rate table and the explanations of its marks read from a checked model: the
// conditions and the allowable values the compute pass left in the search.
LoadRateInput loadRateInputOf(const ActuatorSearch &search);
ExplanationInput explanationInputOf(const ActuatorSearch &search);

} // namespace actuator
