#pragma once

#include <filesystem>

namespace fd::bench {

/// A fresh folder for the benchmark's databases, removed at the end. It is made under
/// $FACEDOWN_BENCH_DIR when set (to measure a particular disk), else the temporary folder.
class BenchFolder {
  public:
    BenchFolder();
    ~BenchFolder();
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    /// The folder.
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace fd::bench
