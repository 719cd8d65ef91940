// Options and suppressions of the sanitizer build, linked into every executable of it.

extern "C" {

const char *__asan_default_options()
{
    // Leaks are reported at exit; a test that leaks fails.
    return "detect_leaks=1:abort_on_error=0:strict_string_checks=1:"
           "detect_stack_use_after_return=1:check_initialization_order=1";
}

const char *__ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}

// Only third-party code is suppressed, each entry with its reason. A leak of our own code is
// mended, never listed here.
const char *__lsan_default_suppressions()
{
    return
        // fontconfig keeps its parsed configuration and caches for the process lifetime.
        "leak:libfontconfig.so\n";
}

} // extern "C"
