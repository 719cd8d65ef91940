#pragma once

#include <QList>

#include <array>

// Which of the twelve load-rate rows a type and use show, and the order in which the rows and
// the notice panel stand in the table.
namespace actuator {

constexpr int kLoadRateRows = 12;
// Stands for the notice panel in LoadRateLayout::order; rows are 1 to 12.
constexpr int kNoticePanel = 0;

struct LoadRateLayout
{
    std::array<bool, kLoadRateRows + 1> visible{}; // index 1..12; index 0 unused
    QList<int> order; // shown rows and the notice panel, top to bottom

    bool isVisible(int row) const { return row >= 1 && row <= kLoadRateRows && visible[row]; }
};

// Rows of the table for an actuator type (TypeID 1..29), use (0 positioning, 1 pushing,
// 2 transfer), guide (Guide_in 1 = without external guide) and mounting (Ms_in 0 = horizontal).
// The placement starts from the design order each time, so nothing depends on earlier checks.
LoadRateLayout loadRateLayout(int TypeID, int Use_in, int Guide_in, int Ms_in);

} // namespace actuator
