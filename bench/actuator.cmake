# Actuator search timings on scaled copies of the product database:
#   cmake --build build --target bench_catalogues && ./build/bench/bench_actuator
# Only bench_catalogues runs python3, so nothing else in the build needs it.
set(KOVA_BENCH_CATALOGUE_DIR ${CMAKE_CURRENT_BINARY_DIR}/catalogues)
add_executable(bench_actuator bench_ActuatorSearch.cpp)
# ui: the debug trace window whose sink start-up installs.
target_link_libraries(bench_actuator PRIVATE actuator ui benchmark::benchmark)
target_compile_definitions(bench_actuator PRIVATE
    KOVA_BENCH_CATALOGUE_DIR="${KOVA_BENCH_CATALOGUE_DIR}")

find_package(Python3 COMPONENTS Interpreter QUIET)
if(Python3_Interpreter_FOUND)
    set(scaled)
    foreach(scale 1 10 100)
        list(APPEND scaled ${KOVA_BENCH_CATALOGUE_DIR}/VLKData_x${scale}.db)
    endforeach()
    add_custom_command(
        OUTPUT ${scaled}
        COMMAND Python3::Interpreter ${CMAKE_CURRENT_SOURCE_DIR}/scale_catalogue.py
                ${KOVA_DATABASE} ${KOVA_BENCH_CATALOGUE_DIR} 1 10 100
        DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/scale_catalogue.py ${KOVA_DATABASE}
        COMMENT "Writing the scaled catalogues of the benches"
        VERBATIM)
    add_custom_target(bench_catalogues DEPENDS ${scaled})
    add_dependencies(bench_catalogues program_folder)
endif()
