#pragma once

#include "LoadRateLayout.h"

#include <QString>

#include <array>
#include <functional>

// The load-rate table of the result: each operating value against the allowable range of the
// chosen model, its rate in percent and an OK/NG mark, for the twelve fixed rows.
namespace actuator {

// What the table reads: the conditions (base units) and the allowable values the judge chain
// computed for the model. An allowable of -1 means the catalogue gives none.
struct LoadRateInput
{
    int TypeID = 0;
    int Use_in = 0;   // 0 positioning, 1 pushing, 2 transfer
    int Guide_in = 0; // 0 with external guide, 1 without
    int Ms_in = 0;    // 0 horizontal, 2 wall, 3 vertical up, 4 vertical down

    double a1_in = 0.0;
    double a2_in = 0.0;
    double V_in = 0.0;
    double m_in = 0.0;
    double F_in = 0.0;
    double m_jig_in = 0.0;
    double yadangsudu_in = 0.0;        // pushing speed
    double bansongsudu_in = 0.0;       // transfer speed
    double bansongwuzhiliang_in = 0.0; // transferred-object mass
    double Lx_in = 0.0;
    double Ly_in = 0.0;
    double Lz_in = 0.0;

    double AllowAccelMax = -1.0;
    double AllowAccelMin = -1.0;
    double AllowDecelMax = -1.0;
    double AllowDecelMin = -1.0;
    double AllowSpeedMax = -1.0;
    double AllowSpeedMin = -1.0;
    double AllowMassMax = -1.0;
    double AllowMassMin = -1.0;
    double AllowJigMassMax = -1.0;
    double AllowJigMassMin = -1.0;
    double AllowSideLoadMax = -1.0;
    double AllowSideLoadMin = -1.0;
    double AllowPushSpeedMax = -1.0;
    double AllowPushSpeedMin = -1.0;
    double AllowPushForceMax = -1.0;
    double AllowPushForceMin = -1.0;
    double AllowThrustMax = -1.0;
    double AllowThrustMin = -1.0;
    double RequiredThrust = -1.0;
    double AllowTransferSpeedMax = -1.0;
    double AllowTransferSpeedMin = -1.0;
    double AllowTransferredMassMax = -1.0;
    double AllowTransferredMassMin = -1.0;
    double AllowLzMax = -1.0;
    double AllowLyMax = -1.0;
    double AllowLxMax = -1.0;
    // Rows 4 and 7 show "-" for an upper end of -1; with this set it means nothing rates the
    // model to carry the mass (the search drops it), and the row fails instead of passing.
    bool MassLimitUnrated = false;
    // Rows (bit n for row n) whose missing limit the search drops the model on: each shows
    // "-" and fails whatever upper end it holds, where a limit merely not judged shows "-"
    // and passes.
    unsigned UnratedRows = 0;
    int StMaxCount = 0;
};

// The fields of a row that show a number through the row's unit buttons.
enum class LoadRateField { Value, Max, Min };

// Text a row's unit button shows for a value given in base units (in the button's current
// unit, with its decimals). The rates are computed from these texts, so the shown decimals
// count, as on the printed table.
using LoadRateFormat = std::function<QString(int row, LoadRateField field, double baseValue)>;

// Fixed text of the value in its base unit with the given decimals (the screen separator).
LoadRateFormat fixedInBaseUnit(int decimals);

struct LoadRateRow
{
    bool visible = false;
    bool evaluated = false; // rate and mark were computed (a visible row with value and max)
    QString valueText;      // the value field; "-" for a load factor that cannot be formed
    QString maxText;        // the upper end as its unit button shows it; "-1" when none is given
    QString minText;        // the lower end as its unit button shows it (rows 3, 6, 9, 10)
    bool rangeDash = false; // the range shows "-"
    QString rangeLow;       // range text before the joiner
    QString rangeHigh;      // range text after the joiner
    QString rateText;       // rate with one decimal and "%", or "-"
    double rate = 0.0;      // percent, as computed from the shown texts
    bool ng = false;        // the row fails; its mark is an enabled "NG"
    bool unitEnabled = true;

    // "-" or low + joiner + high; the joiner is the language text between the two ends.
    QString rangeText(const QString &joiner) const;
};

struct LoadRateTable
{
    LoadRateLayout layout;
    std::array<LoadRateRow, kLoadRateRows + 1> rows{}; // index 1..12; index 0 unused
    double loadFactor = 0.0;

    const LoadRateRow &row(int n) const { return rows.at(n); }
    // True when any shown row is NG: the verdict under the table covers all twelve rows.
    bool AnyRowNG() const;
};

// Sum of the overhang ratios for the load-factor row; -1 when an allowable overhang the sum
// needs is missing (-1) or not positive, so that such a row cannot pass.
double LoadFactor(const LoadRateInput &input);

// True when an allowable overhang the sum needs is a real limit of 0 or below (not -1): the
// load factor row then fails, where a missing allowable leaves it "-" and OK.
bool LoadFactorUnbounded(const LoadRateInput &input);

// Fills the whole table from the conditions and allowable values; changes neither.
LoadRateTable buildLoadRateTable(const LoadRateInput &input, const LoadRateFormat &format);

} // namespace actuator
