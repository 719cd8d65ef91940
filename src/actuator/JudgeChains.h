#pragma once

#include <QString>

namespace actuator {

class ActuatorSearch;

// A judge chain: true when every judge passed, false after the message of the one that
// stopped the search.
using JudgeChainFunction = bool (*)(ActuatorSearch &);

// The chain of an actuator type; nullptr for a type without chain, or whose chain is not
// built yet (the search then passes every candidate).
JudgeChainFunction judgeChainFor(int typeId);
// The chain's name as the design gives it; empty for a type without chain.
QString judgeChainName(int typeId);

} // namespace actuator
