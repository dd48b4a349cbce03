// Defaults the sanitizer runtimes ask for at start-up. Environment variables still override them.

extern "C" {

// Strict string checks stay off: the X keyboard library copies names that have a length but no
// ending zero, which those checks take for an overflow.
const char* __asan_default_options() { return "detect_stack_use_after_return=1:check_initialization_order=1"; }

const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }

// Leaks inside system libraries (fonts, display and sound back ends) that the tree cannot free.
const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
}
