#pragma once

#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

namespace fd::testing {

/// Where a test's scratch folder lives.
enum class ScratchPlace {
    kDisk,    ///< the system's temporary folder
    kMemory,  ///< a file system in memory where the machine has one, else the disk
};

/// The folder that scratch folders of `place` go under. Tests that kill processes use memory: a
/// kill leaves the kernel's cache of written files alone, so waiting on the disk's flushes there
/// only makes them slow.
inline std::filesystem::path ScratchRoot(ScratchPlace place) {
    const std::filesystem::path memory = "/dev/shm";
    std::error_code ec;
    if (place == ScratchPlace::kMemory && std::filesystem::is_directory(memory, ec) &&
        access(memory.c_str(), W_OK | X_OK) == 0)
        return memory;
    return std::filesystem::temp_directory_path();
}

/// A fresh folder under the scratch root of its place, removed with the object.
class TempDir {
  public:
    explicit TempDir(ScratchPlace place = ScratchPlace::kDisk) {
        std::random_device seed;
        path_ = ScratchRoot(place) /
                ("facedown-test-" + std::to_string(seed()) + std::to_string(seed()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace fd::testing
