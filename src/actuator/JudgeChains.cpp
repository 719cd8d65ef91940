/*
 * Maps an actuator type number to its judge chain and to the chain's name through one static
 * table, so the two lookups cannot disagree about which types belong together.
 */
#include "JudgeChains.h"

#include "JudgeChain1_4.h"
#include "JudgeChain2_10_24.h"
#include "JudgeChain3_8_9.h"
#include "JudgeChain5_6.h"
#include "JudgeChain7_23_25.h"
#include "JudgeChain11_12.h"
#include "JudgeChain13.h"
#include "JudgeChain14.h"
#include "JudgeChain15.h"
#include "JudgeChain16_17.h"
#include "JudgeChain18_19.h"
#include "JudgeChain20_22.h"
#include "JudgeChains26_29.h"

#include <array>
#include <initializer_list>

namespace actuator {

namespace {

struct ChainEntry
{
    // An initializer_list does not own its numbers: they live as long as the entry they were
    // braced into. Entries are therefore built in place in the static table, not copied from a
    // temporary.
    std::initializer_list<int> types;
    const char *name;
    JudgeChainFunction chain; // nullptr: not built yet
};

// Actuator type -> judge chain. Types without an entry have no chain.
const std::array<ChainEntry, 15> &chainTable()
{
    // The array size has to follow the number of entries. Too many do not compile, while a missing
    // one leaves an empty entry that matches no type.
    static const std::array<ChainEntry, 15> table{{
        {{1, 4}, "JudgeChain1_4", &JudgeChain1_4},
        {{2, 10, 24}, "JudgeChain2_10_24", &JudgeChain2_10_24},
        {{3, 8, 9}, "JudgeChain3_8_9", &JudgeChain3_8_9},
        {{5, 6}, "JudgeChain5_6", &JudgeChain5_6},
        {{7, 23, 25}, "JudgeChain7_23_25", &JudgeChain7_23_25},
        {{11, 12}, "JudgeChain11_12", &JudgeChain11_12},
        {{13}, "JudgeChain13", &JudgeChain13},
        {{14}, "JudgeChain14", &JudgeChain14},
        {{15}, "JudgeChain15", &JudgeChain15},
        {{16, 17}, "JudgeChain16_17", &JudgeChain16_17},
        {{18, 19}, "JudgeChain18_19", &JudgeChain18_19},
        {{20, 21, 22}, "JudgeChain20_22", &JudgeChain20_22},
        {{26}, "JudgeChain26", &JudgeChain26},
        {{27}, "JudgeChain27", &JudgeChain27},
        {{28, 29}, "JudgeChain28_29", &JudgeChain28_29},
    }};
    return table;
}

// The first entry that lists the type wins, so a type belongs in one entry. The pointer stays
// valid because the table is static.
const ChainEntry *chainEntry(int typeId)
{
    for (const ChainEntry &entry : chainTable()) {
        for (int t : entry.types) {
            if (t == typeId)
                return &entry;
        }
    }
    return nullptr;
}

} // namespace

JudgeChainFunction judgeChainFor(int typeId)
{
    const ChainEntry *entry = chainEntry(typeId);
    return entry ? entry->chain : nullptr;
}

QString judgeChainName(int typeId)
{
    const ChainEntry *entry = chainEntry(typeId);
    return entry ? QString::fromLatin1(entry->name) : QString();
}

} // namespace actuator
