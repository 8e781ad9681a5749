#pragma once

#include <filesystem>

#include "platform/gl/gl_renderer.h"

namespace fd {

/// Writes a screen picture as a PNG file; false (with a log line) when it cannot be written.
bool WritePng(const std::filesystem::path& file, const ScreenPicture& picture);

}  // namespace fd
