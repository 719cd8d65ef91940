#pragma once

// A subject timed beside its floor in the same rounds, so that both meet the same load of the
// shared machine: the clock both read and the counters floor_us (the floor's mean) and ratio
// (the subject's time over the floor's). Shared by bench_clicks and bench_gripper.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>

namespace benchfloor {

using Clock = std::chrono::steady_clock;

inline double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// subject and floor: the seconds summed over the state's rounds.
inline void reportFloor(benchmark::State &state, double subject, double floor)
{
    const double n = double(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["floor_us"] = floor / n * 1e6;
    state.counters["ratio"] = floor > 0.0 ? subject / floor : 0.0;
}

// The calling thread's CPU time in seconds: beside the clock it leaves out the time the thread
// waited for a core of the shared machine.
inline double threadSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The same in CPU time: counters cpu_us (the subject's mean), cpu_floor_us and cpu_ratio.
inline void reportCpuFloor(benchmark::State &state, double subject, double floor)
{
    const double n = double(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["cpu_us"] = subject / n * 1e6;
    state.counters["cpu_floor_us"] = floor / n * 1e6;
    state.counters["cpu_ratio"] = floor > 0.0 ? subject / floor : 0.0;
}

} // namespace benchfloor
