#pragma once

#include "CommonRecords.h"
#include "NoLimit.h"

#include <QString>

#include <array>
#include <optional>

class ResultSet;

namespace gripper {

class GripperSearch;

// What the table does with a row's OK/NG mark; Keep: the row does not count in the verdict
// and shows the black "OK" of a row without one.
enum class Mark { Keep, Ok, Ng };

// One row of the seven-row load-factor table. Values and allowables are in base units; a
// missing one is written "-" and its unit button disabled. Rates are ready texts.
struct LoadRow
{
    std::optional<double> value;
    std::optional<double> allowable;
    QString valueText;     // "-" or the value with fixed decimals where the row shows a text
    QString allowableText; // likewise for the allowable
    QString rate = QStringLiteral("-");
    Mark mark = Mark::Keep;
    bool valueButtonEnabled = true;
    bool allowableButtonEnabled = false;
};

enum LoadRowIndex : int { RowForce = 0, RowOverhang, RowFv, RowPitch, RowYaw, RowRoll, RowSpeed };

// Which external loads the engineer switched on (page 1's check boxes).
struct LoadSwitches
{
    bool vertical = false;
    bool pitch = false;
    bool yaw = false;
    bool roll = false;
};

struct LoadFactorTable
{
    std::array<LoadRow, 7> rows;
    bool FLPassed = false;
    bool FAPassed = false;
    bool FBPassed = false;
    bool SpeedPassed = false;
    // The figures behind rows 1 and 2.
    std::optional<double> Freq;
    double F100 = 0.0;
    double Fjud = core::NoLimit;
    std::optional<double> P;
    double LH = 0.0;
    double OVH = core::NoLimit;
    // Overall verdict over all seven rows (an NG mark anywhere).
    bool anyNg() const;
};

// The load-factor table of the shown model, the one current row of search.QueryData. The
// three force judges run on that row without a new query. calculateMode: tool type 5. RUVN
// has no external loads; its caller passes all switches off.
LoadFactorTable computeLoadFactors(GripperSearch &search, const TGurippaCondition &cond,
                                   bool calculateMode, const LoadSwitches &loads);

// Limits of the characteristics panel for the shown row.
struct PanelLimits
{
    double speedMin = 5.0, speedMax = 0.0;           // V: 5 .. OC_SP_MAX
    double distanceMin = 0.5, distanceMax = 0.0;     // S: 0.5 (or Sp + 0.5) .. STR_ALL
    double pushSpeedMin = 0.0, pushSpeedMax = 0.0;   // Vp: OA_SP_MIN_ALL .. OA_SP_MAX_ALL
    double pushStartMin = 0.0, pushStartMax = 0.0;   // Sp: 0 .. S - 0.5
};
PanelLimits panelLimits(const ResultSet &row, bool pushing, double distanceS, double pushStartSp);

} // namespace gripper
