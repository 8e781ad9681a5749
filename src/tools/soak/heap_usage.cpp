#include "tools/soak/heap_usage.h"

#include <malloc.h>
#include <sys/resource.h>

#if defined(__SANITIZE_ADDRESS__)
#define FACEDOWN_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FACEDOWN_ASAN 1
#endif
#endif

#ifdef FACEDOWN_ASAN
// The sanitizer runtime's own count (its header comes with clang only, not with GCC).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace fd {

std::size_t LiveHeapBytes() {
#ifdef FACEDOWN_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

std::size_t PeakResidentBytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<std::size_t>(usage.ru_maxrss) * 1024;
}

}  // namespace fd
