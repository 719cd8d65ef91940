list(APPEND BENCH_CORE_SOURCES
    bench_Units.cpp
)
list(APPEND BENCH_CORE_SOURCES bench_ExpCurve.cpp)
# Compiled alone: its benchmark fixture lives in an anonymous namespace, and GCC warns about a
# class derived from it (-Wsubobject-linkage) when the file is part of a unity batch.
set_source_files_properties(bench_ExpCurve.cpp PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
