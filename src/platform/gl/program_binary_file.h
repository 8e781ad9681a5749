#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace fd {

/// One linked program as the driver's own binary.
struct ProgramBinary {
    std::uint64_t sources = 0;  // what it was built from: its shader texts and the driver
    std::uint32_t format = 0;   // the driver's name for the binary's format
    std::vector<std::uint8_t> bytes;
};

/// Kept binaries by program name.
using ProgramBinaryMap = std::map<std::string, ProgramBinary>;

/// The binaries a file's bytes hold; a file of another kind, or one cut short or damaged, gives
/// those entries that are whole before the damage.
ProgramBinaryMap ParseProgramBinaries(std::string_view file);

/// The file's bytes for `binaries`.
std::string SerializeProgramBinaries(const ProgramBinaryMap& binaries);

}  // namespace fd
