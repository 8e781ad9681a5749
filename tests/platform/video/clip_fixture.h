#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "tools/art/clip_writer.h"

namespace fd::testing {

/// Plain-coloured pictures, one colour each, for clips whose pictures are easy to tell apart.
inline art::ClipFrames ColourClip(const std::vector<std::array<std::uint8_t, 3>>& colours,
                                  int side = 32, int fps = 10) {
    art::ClipFrames clip{side, side, fps, {}};
    for (const auto& c : colours) {
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(side) * side * 4, 255);
        for (std::size_t i = 0; i < rgba.size(); i += 4) {
            rgba[i] = c[0];
            rgba[i + 1] = c[1];
            rgba[i + 2] = c[2];
        }
        clip.pictures.push_back(std::move(rgba));
    }
    return clip;
}

}  // namespace fd::testing
