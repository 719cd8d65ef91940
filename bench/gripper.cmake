# Gripper selection timings on the product database and copies with table Gurippa 10 and 100 times, beside the one-statement floor:
#   ./build/bench/bench_gripper
add_executable(bench_gripper bench_GripperSearch.cpp)
target_link_libraries(bench_gripper PRIVATE gripper benchmark::benchmark)
target_compile_definitions(bench_gripper PRIVATE KOVA_GENERATED_PROGRAM_DIR="${KOVA_PROGRAM_DIR}")
add_dependencies(bench_gripper program_folder)
