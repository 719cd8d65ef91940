# Peak and resident memory of the program driven through its tools, beside a bare Widgets and
# Charts window: ./build/bench/bench_memory
add_executable(bench_memory bench_Memory.cpp
    ${KOVA_TEST_UI_DIR}/RunningProgram.cpp ${KOVA_TEST_UI_DIR}/RunningProgram.h
    ${KOVA_TEST_UI_DIR}/UserInput.cpp ${KOVA_TEST_UI_DIR}/UserInput.h)
target_include_directories(bench_memory PRIVATE ${KOVA_TEST_UI_DIR})
target_link_libraries(bench_memory PRIVATE app_startup kova_testsupport Qt6::Test Qt6::Charts
    Qt6::PrintSupport)
add_dependencies(bench_memory program_folder)
