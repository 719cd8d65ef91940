# Opening a saved actuator selection to its result page on the real program:
#   cmake --build build --target bench_catalogues bench_open_history && ./build/bench/bench_open_history
add_executable(bench_open_history bench_OpenHistory.cpp
    ${KOVA_TEST_UI_DIR}/RunningProgram.cpp ${KOVA_TEST_UI_DIR}/RunningProgram.h
    ${KOVA_TEST_UI_DIR}/UserInput.cpp ${KOVA_TEST_UI_DIR}/UserInput.h)
target_include_directories(bench_open_history PRIVATE ${KOVA_TEST_UI_DIR})
target_link_libraries(bench_open_history PRIVATE app_startup kova_testsupport Qt6::Test
    benchmark::benchmark)
add_dependencies(bench_open_history program_folder)
target_compile_definitions(bench_open_history PRIVATE
    KOVA_BENCH_CATALOGUE_DIR="${KOVA_BENCH_CATALOGUE_DIR}")
if(TARGET bench_catalogues)
    add_dependencies(bench_open_history bench_catalogues)
endif()
