# The rotary table selection driven on the real program at 1, 10 and 100 times the catalogue,
# beside its one-statement floor:
#   cmake --build build --target bench_catalogues bench_rotary && ./build/bench/bench_rotary
set(KOVA_TEST_UI_DIR ${CMAKE_SOURCE_DIR}/tests/ui)
add_executable(bench_rotary bench_RotarySelection.cpp DrivenProgram.h Floor.h
    ${KOVA_TEST_UI_DIR}/RunningProgram.cpp ${KOVA_TEST_UI_DIR}/RunningProgram.h
    ${KOVA_TEST_UI_DIR}/UserInput.cpp ${KOVA_TEST_UI_DIR}/UserInput.h)
target_include_directories(bench_rotary PRIVATE ${KOVA_TEST_UI_DIR})
target_link_libraries(bench_rotary PRIVATE app_startup kova_testsupport Qt6::Test
    benchmark::benchmark)
add_dependencies(bench_rotary program_folder)
target_compile_definitions(bench_rotary PRIVATE
    KOVA_BENCH_CATALOGUE_DIR="${KOVA_BENCH_CATALOGUE_DIR}")
if(TARGET bench_catalogues)
    add_dependencies(bench_rotary bench_catalogues)
endif()
