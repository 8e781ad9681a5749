#pragma once

#include <cstddef>

namespace fd {

/// Gives the heap's free pages back to the system after a frame that freed many of them. The
/// software GL driver allocates megabytes for a busy frame (a panel's first frames, the copies
/// it paints) and frees them at the next; the allocator keeps those pages, so each such burst
/// raised the memory the process holds from then on. Does nothing where the C library has no
/// way to do it.
class HeapTrim {
  public:
    /// How much the free heap must have grown since its lowest, in bytes, for a frame's end to
    /// give the pages back.
    static constexpr std::size_t kFreed = 4u << 20;

    /// Called after each frame drawn; returns whether pages were given back.
    bool AfterFrame();

  private:
    // The allocator counts pages given back as free still: what it has had to use again since
    // is what comes back into memory.
    std::size_t lowest_free_ = static_cast<std::size_t>(-1);
};

}  // namespace fd
