#pragma once

#include "ActuatorSearch.h"

#include <functional>

// The mass judge of most chains: the mass against the row's limit column, or, where the column
// holds -1 (an empty cell gives no limit), against the catalogue curve the row names. A row
// with neither fails in filter mode and shows its missing text in compute mode.
namespace actuator {

struct CatalogueMassJudge
{
    const char *name = "";
    QString key;
    QString titleLabel; // also the caption of the header line
    QString column;
    QString traceItem;                    // ",<traceItem>=<limit>" on each row line
    QString missing = QStringLiteral(" -"); // the compute pass's text for no limit
    // True: a mass equal to the limit within the tolerance passes; false: only one not above
    // it exactly.
    bool tolerant = true;
    // The curve of the current row; NoCurve 1 where the row has none.
    std::function<TExpressResult()> curve;
};

// limit gets the limit of the last row judged (-1: none given, which the judge fails and
// records as MassLimitUnrated).
bool judgeCatalogueMass(ActuatorSearch &search, const CatalogueMassJudge &judge, double mass,
                        double &limit);

// The same, with the limit stored as both the transfer and the jig mass limit.
bool judgeCatalogueMassStored(ActuatorSearch &search, const CatalogueMassJudge &judge,
                              double mass);

} // namespace actuator
