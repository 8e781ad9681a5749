// A roster file may be anything an author or a broken install leaves: loading must report, not
// throw or crash, and whatever loads must survive validation.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "content/roster/roster.h"
#include "platform/log.h"

namespace {

// In memory where the system offers it: the loader reads a file, and a disk would slow every run.
std::filesystem::path ScratchFile() {
    std::error_code error;
    const std::filesystem::path dir = std::filesystem::is_directory("/dev/shm", error)
                                          ? std::filesystem::path("/dev/shm")
                                          : std::filesystem::temp_directory_path();
    const auto path = dir / ("facedown-roster-fuzz-" + std::to_string(getpid()) + ".json");
    fd::SetLogToStderr(false);
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path path = ScratchFile();
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (const auto roster = fd::LoadRoster(path))
        fd::ValidateRoster(*roster);
    return 0;
}
