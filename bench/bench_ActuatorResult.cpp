/*
 * Times the cycle-time calculation and the load-rate table on fixed inputs, first apart and then
 * together. Inputs are built before the timed loop, so their construction is not measured, and
 * results go through DoNotOptimize, which keeps the compiler from dropping a call whose result is
 * unused.
 */
#include "CycleTime.h"
#include "LoadRateTable.h"

#include <benchmark/benchmark.h>

namespace {

// The benchmarks call this with use 0 and S 0 for positioning, and with use 1 and S 160 for
// pushing.
actuator::CycleTimeInput motion(int use, double V, double S)
{
    actuator::CycleTimeInput in;
    in.Use_in = use;
    in.a1 = 3000;
    in.a2 = 3000;
    in.D = 200;
    in.V = V;
    in.S = S;
    in.vp = 20;
    in.R = 0.15;
    return in;
}

// A type-1 model in pushing use without external guide: seven rows shown.
actuator::LoadRateInput pushingModel()
{
    actuator::LoadRateInput in;
    in.TypeID = 1;
    in.Use_in = 1;
    in.Guide_in = 1;
    in.Ms_in = 0;
    in.a1_in = 3000;
    in.a2_in = 3000;
    in.V_in = 300;
    in.m_in = 2;
    in.F_in = 80;
    // Lies inside its limits of 0 to 2 set below; a changed input should stay within its own pair
    // too, to keep timing the same case.
    in.m_jig_in = 0.5;
    in.yadangsudu_in = 20;
    in.AllowAccelMax = 5000;
    in.AllowAccelMin = 0;
    in.AllowDecelMax = 5000;
    in.AllowDecelMin = 0;
    in.AllowSpeedMax = 500;
    in.AllowSpeedMin = 10;
    in.AllowJigMassMax = 2;
    in.AllowJigMassMin = 0;
    in.AllowSideLoadMax = 30;
    in.AllowSideLoadMin = 0;
    in.AllowPushSpeedMax = 30;
    in.AllowPushSpeedMin = 5;
    in.AllowPushForceMax = 150;
    in.AllowPushForceMin = 40;
    return in;
}

void BM_CycleTimePositioning(benchmark::State &state)
{
    const auto in = motion(0, 300, 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(actuator::computeCycleTime(in));
}
BENCHMARK(BM_CycleTimePositioning);

void BM_CycleTimePushing(benchmark::State &state)
{
    const auto in = motion(1, 300, 160);
    for (auto _ : state)
        benchmark::DoNotOptimize(actuator::computeCycleTime(in));
}
BENCHMARK(BM_CycleTimePushing);

void BM_LoadRateTable(benchmark::State &state)
{
    const auto in = pushingModel();
    // Made once outside the loop, so the figure covers filling the table but not creating the
    // formatter.
    const auto format = actuator::fixedInBaseUnit(2);
    for (auto _ : state)
        benchmark::DoNotOptimize(actuator::buildLoadRateTable(in, format));
}
BENCHMARK(BM_LoadRateTable);

// What one model check adds after its judge chain: the table and the cycle time.
void BM_ResultOfOneModel(benchmark::State &state)
{
    // The same inputs as in BM_LoadRateTable and BM_CycleTimePushing, so this time can be compared
    // with the sum of those two.
    const auto table = pushingModel();
    const auto cycle = motion(1, 300, 160);
    const auto format = actuator::fixedInBaseUnit(2);
    for (auto _ : state) {
        benchmark::DoNotOptimize(actuator::buildLoadRateTable(table, format));
        benchmark::DoNotOptimize(actuator::computeCycleTime(cycle));
    }
}
BENCHMARK(BM_ResultOfOneModel);

} // namespace
