#include "platform/sdl/heap_trim.h"

#include <algorithm>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace fd {
namespace {

// The bytes the allocator holds free; none where the C library does not say. Reading it walks
// the allocator's bins only, a few microseconds.
std::size_t FreeBytes() {
#if defined(__GLIBC__)
    return mallinfo2().fordblks;
#else
    return 0;
#endif
}

// Walks the free chunks, about half a millisecond, so it waits for a burst.
void GiveBack() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace

bool HeapTrim::AfterFrame() {
    const std::size_t free_bytes = FreeBytes();
    lowest_free_ = std::min(lowest_free_, free_bytes);
    if (free_bytes < lowest_free_ + kFreed)
        return false;
    GiveBack();
    lowest_free_ = free_bytes;
    return true;
}

}  // namespace fd
