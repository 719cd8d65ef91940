/*
 * Picks the load-rate rows to show and their order around the notice panel. planFor turns type,
 * use and guide into a row list and moves; loadRateLayout applies the moves to a full stack of
 * twelve rows plus notice and only then drops the hidden rows, so a move can anchor on any row.
 */
#include "LoadRateLayout.h"

#include <initializer_list>
#include <utility>

namespace actuator {

namespace {

// One placement: `moved` goes directly below `anchor` in the stack.
using Move = std::pair<int, int>;

// planFor fills this by position, so the order of the fields matters.
struct Plan
{
    QList<int> rows;
    bool sideLoadRow = false; // row 5 is added without external guide in horizontal mounting
    QList<Move> moves;
};

constexpr int N = kNoticePanel;

bool isOneOf(int value, std::initializer_list<int> set)
{
    for (int v : set) {
        if (v == value)
            return true;
    }
    return false;
}

// The rows and placements by type group and use. Types without transfer use show no row
// in it; an unknown type or use shows none.
Plan planFor(int type, int use, int guide, bool sideLoad)
{
    const int noticeAfterSideLoad = sideLoad ? 5 : 4;
    if (isOneOf(type, {1, 4})) {
        if (use == 0)
            return {{1, 2, 3, 4}, true, {{N, noticeAfterSideLoad}}};
        // The moves run in order: 10 goes below 6, then the notice below 10, which gives 1, 2, 3,
        // 6, 10, notice, 7 without the side load. Swapped, the notice would stay behind, after 7.
        if (use == 1)
            return {{1, 2, 3, 6, 7, 10}, true, {{10, 6}, {N, 10}}};
        return {};
    }
    if (isOneOf(type, {5, 6, 13})) {
        if (use == 0)
            return {{1, 2, 3, 4}, true, {{N, noticeAfterSideLoad}}};
        if (use == 1)
            return {{1, 2, 3, 6, 7}, true, {{N, 6}}};
        return {};
    }
    if (isOneOf(type, {11, 12, 18, 19})) {
        if (use == 0)
            return {{1, 2, 3, 4}, false, {{N, 4}}};
        if (use == 1)
            return {{1, 2, 3, 6, 7, 10}, false, {{10, 6}, {N, 10}}};
        if (use == 2)
            return {{1, 2, 3, 7, 11, 12}, false, {{N, 12}}};
        return {};
    }
    if (isOneOf(type, {3, 8, 9, 20, 21, 22})) {
        if (use == 0)
            return {{1, 2, 3, 4, 8}, false, {{N, 8}}};
        if (use == 1)
            return {{1, 2, 3, 7, 8, 9}, false, {{N, 8}}};
        return {};
    }
    if (type == 14) {
        if (use == 0)
            return {{1, 2, 3, 4, 8}, false, {{8, 4}}};
        if (use == 1)
            return {{1, 2, 3, 7, 8, 9}, false, {{8, 9}}};
        return {};
    }
    // The use is not consulted from here on, so one row set serves every use value.
    if (isOneOf(type, {2, 7, 10, 23, 24, 25}))
        return {{1, 2, 3, 4, 8}, false, {{N, 8}}};
    if (isOneOf(type, {15, 16, 17, 27, 28, 29}))
        return {{1, 2, 3, 4, 8}, false, {}};
    if (type == 26) {
        // Row 8 needs guide 1, the one case in which type 26 forms a load factor.
        if (guide == 1)
            return {{1, 2, 3, 4, 8}, false, {}};
        return {{1, 2, 3, 4}, false, {}};
    }
    return {};
}

} // namespace

LoadRateLayout loadRateLayout(int TypeID, int Use_in, int Guide_in, int Ms_in)
{
    const bool sideLoad = Guide_in == 1 && Ms_in == 0;
    const Plan plan = planFor(TypeID, Use_in, Guide_in, sideLoad);

    LoadRateLayout layout;
    for (int row : plan.rows)
        layout.visible[row] = true;
    if (plan.sideLoadRow && sideLoad)
        layout.visible[5] = true;

    // Design order: rows 1 to 12, then the notice.
    QList<int> stack;
    for (int row = 1; row <= kLoadRateRows; ++row)
        stack.append(row);
    stack.append(N);
    for (const Move &move : plan.moves) {
        // Removal shifts the items behind it, so the anchor's index is looked up afterwards.
        stack.removeOne(move.first);
        stack.insert(stack.indexOf(move.second) + 1, move.first);
    }
    for (int item : stack) {
        // The notice is item 0, which no plan marks visible, so it needs its own test; an empty
        // plan yields the notice alone.
        if (item == N || layout.visible[item])
            layout.order.append(item);
    }
    return layout;
}

} // namespace actuator
