#pragma once

#include <cstddef>

namespace fd {

/// Bytes the heap holds for live allocations right now (the sanitizer's own count under
/// AddressSanitizer, whose quarantine would hide growth in the process size).
std::size_t LiveHeapBytes();

/// The largest resident size of the process so far, in bytes.
std::size_t PeakResidentBytes();

}  // namespace fd
