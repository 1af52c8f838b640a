/*
 * With glibc, trims the heap once enough of it lies free; elsewhere does nothing and returns
 * false.
 */
#include "engine/core/freed_memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

bool ReturnFreedMemory(size_t atLeastBytes) {
#if defined(__GLIBC__)
    if (mallinfo2().fordblks < atLeastBytes) return false;
    malloc_trim(0);
    return true;
#else
    (void)atLeastBytes;
    return false;
#endif
}

}  // namespace engine
