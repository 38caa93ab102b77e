// Linked into every program of a sanitized build, so that running one by hand needs no settings.

extern "C" {

const char* __asan_default_options() { return "detect_stack_use_after_return=1"; }
const char* __ubsan_default_options() { return "print_stacktrace=1"; }
const char* __lsan_default_options() { return "print_suppressions=0"; }

// Fontconfig links its patterns by offsets, which the leak checker cannot follow. D-Bus, which
// SDL opens with a real window, keeps a buffer to the end.
const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:libdbus-1.so"; }

// The test server's library is not instrumented, so the guards of its statics go unseen.
const char* __tsan_default_suppressions() { return "race:libcpp-httplib.so"; }

// SDL unloads the graphics driver with the window. What the driver keeps in its globals would then
// look leaked, by a module with no name to suppress it by.
int dlclose(void*) { return 0; }

}  // extern "C"
