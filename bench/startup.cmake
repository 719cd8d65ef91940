# The program's start to its main window shown, beside a bare Qt Widgets window of the same
# size showing a line of text, as whole processes and in-process: ./build/bench/bench_startup
set(KOVA_BARE_WINDOW_TEXT "Select a tool, then New selection or Open history")
add_executable(bench_startup_bare bench_StartupBareWindow.cpp)
target_link_libraries(bench_startup_bare PRIVATE Qt6::Widgets)
target_compile_definitions(bench_startup_bare PRIVATE
    KOVA_BARE_WINDOW_TEXT="${KOVA_BARE_WINDOW_TEXT}")

# The child that Process/Startup times: linked as the program is, without the test and benchmark
# libraries bench_startup needs.
add_executable(bench_startup_program bench_StartupProgram.cpp ProgramStart.h WindowShown.h)
target_link_libraries(bench_startup_program PRIVATE app_startup)
kova_runtime_libraries_first(bench_startup_program)

add_executable(bench_startup bench_Startup.cpp ProgramStart.h WindowShown.h)
target_link_libraries(bench_startup PRIVATE app_startup kova_testsupport benchmark::benchmark)
# Loaded as the program loads its libraries.
kova_runtime_libraries_first(bench_startup)
target_compile_definitions(bench_startup PRIVATE
    KOVA_BARE_WINDOW_TEXT="${KOVA_BARE_WINDOW_TEXT}"
    KOVA_BARE_WINDOW_PROGRAM="$<TARGET_FILE:bench_startup_bare>"
    KOVA_STARTUP_PROGRAM="$<TARGET_FILE:bench_startup_program>")
add_dependencies(bench_startup program_folder bench_startup_bare bench_startup_program)
