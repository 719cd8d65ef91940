#pragma once

#include "ActuatorSearch.h"
#include "Explanations.h"
#include "LoadRateTable.h"

namespace actuator::forms {

// What the load-rate table and the explanations of its marks read from a checked model: the
// conditions and the allowable values the compute pass left in the search.
actuator::LoadRateInput loadRateInputOf(const actuator::ActuatorSearch &search);
actuator::ExplanationInput explanationInputOf(const actuator::ActuatorSearch &search);

} // namespace actuator::forms
