#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace fd::art {

/// The pictures of a clip: 8-bit RGBA rows from the top, all of one size.
struct ClipFrames {
    int width = 0;   // a multiple of 16
    int height = 0;  // a multiple of 16
    int fps = 12;
    std::vector<std::vector<std::uint8_t>> pictures;
};

/// Encodes `frames` as an Ogg Theora file at `path` (folders made as needed); the empty text,
/// or what went wrong.
std::string WriteTheoraClip(const ClipFrames& frames, const std::filesystem::path& path);

}  // namespace fd::art
