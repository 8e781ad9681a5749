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
// Removed when the run ends, so runs leave nothing in memory behind them.
class ScratchFile {
  public:
    ScratchFile() {
        std::error_code error;
        const std::filesystem::path dir = std::filesystem::is_directory("/dev/shm", error)
                                              ? std::filesystem::path("/dev/shm")
                                              : std::filesystem::temp_directory_path();
        path_ = dir / ("facedown-roster-fuzz-" + std::to_string(getpid()) + ".json");
        fd::SetLogToStderr(false);
    }
    ~ScratchFile() {
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const ScratchFile scratch;
    const std::filesystem::path& path = scratch.path();
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (const auto roster = fd::LoadRoster(path))
        fd::ValidateRoster(*roster);
    return 0;
}
