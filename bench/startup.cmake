# The program's start to its main window shown, beside a bare Qt Widgets window of the same
# size, as whole processes and in-process: ./build/bench/bench_startup
add_executable(bench_startup_bare bench_StartupBareWindow.cpp)
target_link_libraries(bench_startup_bare PRIVATE Qt6::Widgets)

add_executable(bench_startup bench_Startup.cpp)
target_link_libraries(bench_startup PRIVATE app_startup benchmark::benchmark)
target_compile_definitions(bench_startup PRIVATE
    KOVA_GENERATED_PROGRAM_DIR="${KOVA_PROGRAM_DIR}"
    KOVA_BARE_WINDOW_PROGRAM="$<TARGET_FILE:bench_startup_bare>")
add_dependencies(bench_startup program_folder bench_startup_bare)
