# The online update's download against the local test server, for program files of 1, 10 and
# 100 MB: ./build/bench/bench_update (throughput in bytes per second), and the checks of the
# network module before its first load, beside its record check.
if(TARGET kova_updateserver)
    add_executable(bench_update bench_UpdateDownload.cpp)
    target_link_libraries(bench_update PRIVATE update update_network kova_updateserver
        benchmark::benchmark)
    # The module's checks time the module as built.
    add_dependencies(bench_update kova_network)
    target_compile_definitions(bench_update PRIVATE
        KOVA_NETWORK_MODULE_DIR="$<TARGET_FILE_DIR:kova_network>")
endif()
