# -DKOVA_SANITIZE=ON builds every target (program, libraries, tests, build tools) with
# AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer. Any report ends the process
# with an error, so a test that trips one fails. Suppressions for third-party libraries are
# compiled into every executable (SanitizerDefaults.cpp), so the runs need no environment.
option(KOVA_SANITIZE "Build everything with ASan, UBSan and LSan" OFF)

if(KOVA_SANITIZE)
    set(KOVA_SANITIZE_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all
        -fno-omit-frame-pointer)
    # Optimised a little even in Debug, as the sanitizers advise: faster runs, exact reports.
    add_compile_options(${KOVA_SANITIZE_FLAGS} -O1)
    add_link_options(${KOVA_SANITIZE_FLAGS})
    add_library(kova_sanitizer_defaults OBJECT ${CMAKE_CURRENT_LIST_DIR}/SanitizerDefaults.cpp)
    link_libraries(kova_sanitizer_defaults)
endif()
