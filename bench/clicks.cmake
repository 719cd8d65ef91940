# The clicks a user waits on, driven on the real program beside their floors:
#   ./build/bench/bench_clicks
set(KOVA_TEST_UI_DIR ${CMAKE_SOURCE_DIR}/tests/ui)
add_executable(bench_clicks bench_Clicks.cpp BareCopy.h DrivenProgram.h
    ${KOVA_TEST_UI_DIR}/RunningProgram.cpp ${KOVA_TEST_UI_DIR}/RunningProgram.h
    ${KOVA_TEST_UI_DIR}/UserInput.cpp ${KOVA_TEST_UI_DIR}/UserInput.h)
target_include_directories(bench_clicks PRIVATE ${KOVA_TEST_UI_DIR})
target_link_libraries(bench_clicks PRIVATE app_startup kova_testsupport Qt6::Test Qt6::Charts
    benchmark::benchmark)
add_dependencies(bench_clicks program_folder)
target_compile_definitions(bench_clicks PRIVATE
    KOVA_BENCH_CATALOGUE_DIR="${KOVA_BENCH_CATALOGUE_DIR}")
if(TARGET bench_catalogues)
    add_dependencies(bench_clicks bench_catalogues)
endif()
