list(APPEND BENCH_CORE_SOURCES
    bench_Units.cpp
)
list(APPEND BENCH_CORE_SOURCES bench_ExpCurve.cpp)
