// The settings that every program of a sanitized build starts its sanitizers with; ASAN_OPTIONS
// in the environment still adds to them and overrides them. Nothing calls this: the runtime asks
// for it as the program starts, and the build tells the linker to take it in.
#if defined(WS_SANITIZE)

// The leak checker does not follow the blocks of thread-local storage that libraries opened at
// run time allocate (the software GL driver's shader compiler holds one). This runtime guesses
// such a block's extent from the 16 bytes before it whenever the block starts 16 bytes past a
// page boundary, as the C library's blocks once did; ours come from the sanitizer's allocator,
// whose own chunk header lies there. So, whenever the heap's layout put the block there, the check
// at exit scanned from an address made of that header and crashed ("Tracer caught signal 11").
// No memory of the program is reachable through those blocks alone.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

#endif
