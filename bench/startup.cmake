# The program's start to its main window shown, beside a bare Qt Widgets window of the same
# size showing a line of text, as whole processes and in-process: ./build/bench/bench_startup
set(KOVA_BARE_WINDOW_TEXT "Select a tool, then New selection or Open history")
add_executable(bench_startup_bare bench_StartupBareWindow.cpp)
target_link_libraries(bench_startup_bare PRIVATE Qt6::Widgets)
target_compile_definitions(bench_startup_bare PRIVATE
    KOVA_BARE_WINDOW_TEXT="${KOVA_BARE_WINDOW_TEXT}")

add_executable(bench_startup bench_Startup.cpp)
target_link_libraries(bench_startup PRIVATE app_startup kova_testsupport benchmark::benchmark)
# Loaded as the program loads its libraries.
kova_runtime_libraries_first(bench_startup)
target_compile_definitions(bench_startup PRIVATE
    KOVA_BARE_WINDOW_TEXT="${KOVA_BARE_WINDOW_TEXT}"
    KOVA_BARE_WINDOW_PROGRAM="$<TARGET_FILE:bench_startup_bare>")
add_dependencies(bench_startup program_folder bench_startup_bare)
