// The sanitizer build's options and suppressions, with two changes for the fuzz targets,
// which run many thousand inputs in one process:
// - a quarantine of 16 MB instead of 256: freed memory is reused while it is still in the
//   cache, and the leak check libFuzzer runs after an input whose allocations and frees do
//   not match walks 16 MB of freed blocks instead of 256 (that walk was most of the cost of
//   the history-open target); a use after free is still found within the last 16 MB freed;
// - allocation and free stacks of 10 frames instead of 30: every allocation records its
//   stack, which cost a tenth of the time; a report still names the code that allocated.
#define KOVA_ASAN_EXTRA_OPTIONS ":quarantine_size_mb=16:malloc_context_size=10"
#include "../../cmake/SanitizerDefaults.cpp"
