# One model check (judge chain, load-rate table, cycle time) on the generated sample catalogue:
# ./build/bench/bench_model_check
add_executable(bench_model_check bench_ModelCheck.cpp)
# ui: the debug trace window whose sink start-up installs.
target_link_libraries(bench_model_check PRIVATE actuator ui benchmark::benchmark)
target_compile_definitions(bench_model_check PRIVATE
    KOVA_GENERATED_PROGRAM_DIR="${KOVA_PROGRAM_DIR}")
add_dependencies(bench_model_check program_folder)
