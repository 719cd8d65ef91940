# Cycle time and load-rate table of one model.
add_executable(bench_actuator_result bench_ActuatorResult.cpp)
target_link_libraries(bench_actuator_result PRIVATE actuator benchmark::benchmark
                      benchmark::benchmark_main)
