# Fuzz targets (INI reader, history open path, language files, number input, the update's version
# file), built with clang's libFuzzer when the compiler is clang. CTest runs each over
# its seed corpus (tests/fuzz/corpus/<target>) and then for a bounded number of new inputs,
# so that a regression fails the suite; see the README for longer runs.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    option(KOVA_FUZZ "Build the fuzz targets of tests/fuzz" ON)
else()
    set(KOVA_FUZZ OFF)
endif()

if(KOVA_FUZZ)
    set(KOVA_FUZZ_RUNS 3000 CACHE STRING "New inputs each fuzz target tries under CTest")
    set(KOVA_FUZZ_SECONDS 20 CACHE STRING "Time limit of each fuzz target under CTest")
    # The history-open target restores into a form, the widest path of all: it gets a million
    # inputs, run by one worker process per core (libFuzzer's fork mode, which counts the
    # inputs of all workers together and stops at the million). The time limit only guards a
    # machine far slower than CI's.
    cmake_host_system_information(RESULT kova_cores QUERY NUMBER_OF_LOGICAL_CORES)
    set(KOVA_FUZZ_HISTORY_RUNS 1000000 CACHE STRING "New inputs of fuzz_HistoryOpen under CTest")
    set(KOVA_FUZZ_HISTORY_SECONDS 900 CACHE STRING "Time limit of fuzz_HistoryOpen under CTest")
    set(KOVA_FUZZ_HISTORY_WORKERS ${kova_cores} CACHE STRING
        "Worker processes of fuzz_HistoryOpen under CTest (1: one process, no fork mode)")

    # Coverage feedback from the code under test, not only from the targets; none from the
    # header templates of Qt and the standard library (see the file).
    set(coverage_ignore
        -fsanitize-coverage-ignorelist=${CMAKE_CURRENT_SOURCE_DIR}/fuzz/CoverageIgnore.txt)
    foreach(lib core ui update)
        set_property(TARGET ${lib} APPEND PROPERTY COMPILE_OPTIONS
                     -fsanitize=fuzzer-no-link ${coverage_ignore})
    endforeach()
    if(KOVA_SANITIZE)
        set(fuzz_flags -fsanitize=fuzzer)
    else()
        set(fuzz_flags -fsanitize=fuzzer,address,undefined)
    endif()

    add_library(kova_fuzzsupport STATIC fuzz/FuzzSupport.cpp fuzz/FuzzSupport.h)
    target_link_libraries(kova_fuzzsupport PUBLIC Qt6::Core)
    if(KOVA_SANITIZE)
        # The sanitizer options with a smaller quarantine and shorter allocation stacks
        # (see the file), in place of the ones every other program links.
        add_library(kova_fuzz_sanitizer_defaults OBJECT fuzz/FuzzSanitizerDefaults.cpp)
    endif()

    # kova_add_fuzz(NAME [RUNS n] [SECONDS s] [WORKERS w] LIBS...)
    function(kova_add_fuzz name)
        cmake_parse_arguments(F "" "RUNS;SECONDS;WORKERS" "" ${ARGN})
        if(NOT F_RUNS)
            set(F_RUNS ${KOVA_FUZZ_RUNS})
        endif()
        if(NOT F_SECONDS)
            set(F_SECONDS ${KOVA_FUZZ_SECONDS})
        endif()
        set(fork)
        if(F_WORKERS GREATER 1)
            set(fork -fork=${F_WORKERS})
        else()
            set(F_WORKERS 1)
        endif()
        add_executable(${name} fuzz/${name}.cpp)
        if(KOVA_SANITIZE)
            get_target_property(libs ${name} LINK_LIBRARIES)
            list(REMOVE_ITEM libs kova_sanitizer_defaults)
            set_target_properties(${name} PROPERTIES LINK_LIBRARIES "${libs}")
            target_link_libraries(${name} PRIVATE kova_fuzz_sanitizer_defaults)
        endif()
        target_link_libraries(${name} PRIVATE kova_fuzzsupport ${F_UNPARSED_ARGUMENTS})
        target_compile_options(${name} PRIVATE ${fuzz_flags} ${coverage_ignore})
        if(KOVA_SANITIZE)
            # The libraries' level, over the -O0 of the other test code.
            target_compile_options(${name} PRIVATE -O1)
        endif()
        target_link_options(${name} PRIVATE ${fuzz_flags})
        set(work ${CMAKE_CURRENT_BINARY_DIR}/fuzz/${name})
        file(MAKE_DIRECTORY ${work}/new ${work}/crashes)
        # New inputs go to the build folder; the seed corpus in the repo stays as it is.
        add_test(NAME ${name}
                 COMMAND ${name} ${fork} -seed=1 -runs=${F_RUNS}
                         -max_total_time=${F_SECONDS} -max_len=4096 -timeout=10
                         -rss_limit_mb=2048 -print_final_stats=1
                         -artifact_prefix=${work}/crashes/
                         ${work}/new ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/corpus/${name})
        math(EXPR timeout "${F_SECONDS} + 300")
        set_tests_properties(${name} PROPERTIES LABELS fuzz TIMEOUT ${timeout}
                             PROCESSORS ${F_WORKERS}
                             ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    endfunction()

    kova_add_fuzz(fuzz_IniFile core)
    kova_add_fuzz(fuzz_LanguageFile core)
    kova_add_fuzz(fuzz_NumberInput core)
    kova_add_fuzz(fuzz_VersionFile update)
    kova_add_fuzz(fuzz_HistoryOpen ui RUNS ${KOVA_FUZZ_HISTORY_RUNS}
                  SECONDS ${KOVA_FUZZ_HISTORY_SECONDS} WORKERS ${KOVA_FUZZ_HISTORY_WORKERS})
    target_include_directories(fuzz_HistoryOpen PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/ui)
endif()
