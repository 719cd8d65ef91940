#pragma once

#include "CurveTypes.h"
#include "ResultSet.h"

#include <QString>

#include <optional>
#include <span>

namespace actuator {

// One catalogue chart of a size and screw lead: the picture and curve that hold it.
struct SizeLeadChart
{
    const char *size; // Size_DB as the catalogue writes it ("6", "10L", "25")
    double lead;      // Feed_screw_lead, mm
    int picture;
    int curve;
};

// The key of the chart of the current row's size and lead, page 1, at x; nullopt when the
// table has none. Sizes match as text (without case) or, when both are numbers, by value.
std::optional<TExpressKey> chartBySizeAndLead(const ResultSet &row, const QString &series,
                                              std::span<const SizeLeadChart> charts, double x);

} // namespace actuator
