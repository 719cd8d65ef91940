# Actuator search timings: ./build/bench/bench_actuator
add_executable(bench_actuator
    ActuatorCatalogue.cpp ActuatorCatalogue.h
    bench_ActuatorSearch.cpp
)
target_link_libraries(bench_actuator PRIVATE actuator benchmark::benchmark)
target_compile_definitions(bench_actuator PRIVATE KOVA_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
