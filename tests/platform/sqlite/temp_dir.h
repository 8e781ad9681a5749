#pragma once

#include <filesystem>
#include <string>

#include "support/temp_dir.h"

namespace fd::test {

/// A fresh folder under the scratch root of its place, removed with everything in it at the end.
class TempDir {
  public:
    explicit TempDir(testing::ScratchPlace place = testing::ScratchPlace::kDisk);
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    /// The folder.
    const std::filesystem::path& path() const { return path_; }
    /// A path inside the folder.
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

/// The whole content of a file; empty when it cannot be read.
std::string ReadBytes(const std::filesystem::path& file);

/// Replaces the content of `file` with `bytes`.
void WriteBytes(const std::filesystem::path& file, const std::string& bytes);

}  // namespace fd::test
