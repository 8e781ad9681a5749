#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/gl/program_binary_file.h"

namespace fd {

/// Linked programs kept as the driver's own binaries in a file between launches. Loading one
/// skips the shader compiler, whose first use in a process costs the software driver several
/// milliseconds of start-up. A binary the driver refuses (another driver, a damaged file) only
/// means the program is compiled again.
class ProgramBinaries {
  public:
    /// Reads `file` with a GL context current; an empty path, or a driver without binaries,
    /// keeps nothing.
    explicit ProgramBinaries(std::filesystem::path file);

    /// What identifies a program's build: its two shader texts and the driver.
    std::uint64_t Identify(const char* vertex_source, const char* fragment_source) const;
    /// Loads the binary kept for `name` built as `sources` into `program`; false when there is
    /// none or the driver refuses it (the program is then left unlinked).
    bool Load(GLuint program, const std::string& name, std::uint64_t sources);
    /// Keeps the binary of the linked `program` for `name`.
    void Keep(GLuint program, const std::string& name, std::uint64_t sources);
    /// Writes the file when a binary was kept since it was last written; logs a failure.
    void SaveIfChanged();

    /// Whether binaries are kept at all.
    bool enabled() const { return enabled_; }
    /// How many programs were loaded from binaries.
    int loaded() const { return loaded_; }

  private:
    std::filesystem::path file_;
    std::string driver_;
    ProgramBinaryMap binaries_;
    bool enabled_ = false;
    bool changed_ = false;
    int loaded_ = 0;
};

}  // namespace fd
