# The gripper selection driven on the real program at 1, 10 and 100 times the catalogue,
# beside its one-statement floor:
#   cmake --build build --target bench_catalogues bench_gripper && ./build/bench/bench_gripper
set(KOVA_TEST_UI_DIR ${CMAKE_SOURCE_DIR}/tests/ui)
add_executable(bench_gripper bench_GripperSelection.cpp DrivenProgram.h Floor.h
    ${KOVA_TEST_UI_DIR}/RunningProgram.cpp ${KOVA_TEST_UI_DIR}/RunningProgram.h
    ${KOVA_TEST_UI_DIR}/UserInput.cpp ${KOVA_TEST_UI_DIR}/UserInput.h)
target_include_directories(bench_gripper PRIVATE ${KOVA_TEST_UI_DIR})
target_link_libraries(bench_gripper PRIVATE app_startup kova_testsupport Qt6::Test
    benchmark::benchmark)
add_dependencies(bench_gripper program_folder)
target_compile_definitions(bench_gripper PRIVATE
    KOVA_BENCH_CATALOGUE_DIR="${KOVA_BENCH_CATALOGUE_DIR}")
if(TARGET bench_catalogues)
    add_dependencies(bench_gripper bench_catalogues)
endif()
