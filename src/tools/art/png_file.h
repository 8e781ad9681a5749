#pragma once

#include <filesystem>
#include <string>

#include "tools/art/canvas.h"

namespace fd::art {

/// Writes the canvas as a PNG, creating missing folders. Returns the empty text on success,
/// else why it failed. Logs nothing, so it may run on any thread.
std::string WritePng(const Canvas& canvas, const std::filesystem::path& path);

}  // namespace fd::art
