# The online update's download against the local test server, for program files of 1, 10 and
# 100 MB: ./build/bench/bench_update (throughput in bytes per second).
if(TARGET kova_updateserver)
    add_executable(bench_update bench_UpdateDownload.cpp)
    target_link_libraries(bench_update PRIVATE update update_network kova_updateserver
        benchmark::benchmark)
endif()
