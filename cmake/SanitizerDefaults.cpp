// Options and suppressions of the sanitizer build, linked into every executable of it.

// A program that needs more (the fuzz targets) defines this before it includes this file.
#ifndef KOVA_ASAN_EXTRA_OPTIONS
#define KOVA_ASAN_EXTRA_OPTIONS ""
#endif

extern "C" {

const char *__asan_default_options()
{
    // Leaks are reported at exit; a test that leaks fails.
    // intercept_tls_get_addr=0: this runtime's record of the blocks of thread-local storage that
    // libraries allocate on first use can hold a block with a nonsense address and size, and
    // the leak check then crashes at exit walking it ("Tracer caught signal 11"), after every
    // test passed. Without the record those blocks are not searched for pointers, which can
    // only report more leaks, never hide one.
    return "detect_leaks=1:abort_on_error=0:strict_string_checks=1:"
           "detect_stack_use_after_return=1:check_initialization_order=1:"
           "intercept_tls_get_addr=0" KOVA_ASAN_EXTRA_OPTIONS;
}

const char *__ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}

// Only third-party code is suppressed, each entry with its reason; the checks stay strict for
// our own code. A finding in our own code is mended, never listed here.
const char *__asan_default_suppressions()
{
    return
        // libxkbcommon-x11 copies the keyboard's atom names with strndup from the X reply
        // buffer, bounded by the name's length, where the name is not followed by a NUL; a
        // bounded copy is correct, but strict_string_checks reads on to the end of the string
        // and stops the program before its window opens on a real display.
        "interceptor_via_lib:libxkbcommon-x11.so\n";
}

const char *__lsan_default_suppressions()
{
    return
        // fontconfig keeps its parsed configuration and caches for the process lifetime.
        "leak:libfontconfig.so\n"
        // libdbus keeps the buffers of Qt's session bus connection (accessibility, desktop
        // theme on a real display) until dbus_shutdown, which Qt never calls.
        "leak:libdbus-1.so\n";
}

} // extern "C"
