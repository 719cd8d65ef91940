# The rotary table search and one model check, 1x and 100x the sample catalogue:
# ./build/bench/bench_rotary
add_executable(bench_rotary bench_RotarySearch.cpp)
target_link_libraries(bench_rotary PRIVATE rotary benchmark::benchmark)
target_compile_definitions(bench_rotary PRIVATE KOVA_GENERATED_PROGRAM_DIR="${KOVA_PROGRAM_DIR}")
add_dependencies(bench_rotary program_folder)
