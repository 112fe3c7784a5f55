// The defaults of the address sanitizer, in a build that has it: every program of the project carries them,
// whoever starts it and from wherever. ASAN_OPTIONS still add to them and override them.

#if defined(__SANITIZE_ADDRESS__)

/// The leak check stays on. Only the runtime's tracking of thread-local blocks is off: at exit it crashed the
/// leak check itself now and then, by how long the paths of the data folder were, which reported a fault
/// that was none. Leaks in those blocks are still found, from the pointers that the program holds.
extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

#endif
