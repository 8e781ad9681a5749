#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include <stb/stb_rect_pack.h>

#include "platform/gl/font_library.h"

namespace fd {

/// Where a drawn glyph sits in the atlas, and how it sits on the pen.
struct AtlasGlyph {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
};

/// One square 8-bit picture holding every glyph drawn so far, each at the pixel size it is shown
/// at. When it is full it is cleared and refilled with what the next frames need; that clear
/// doubles its side, up to a largest side.
class GlyphAtlas {
  public:
    /// An empty atlas `side` pixels square that may grow to `largest` (512 holds the glyphs of
    /// the menu and a match four times over, and costs a quarter of 1024 twice: here and in
    /// the driver).
    explicit GlyphAtlas(int side = 512, int largest = 1024);

    /// A glyph at a pixel size, drawn into the atlas on first use; null when it does not fit.
    const AtlasGlyph* Get(const FontLibrary::Glyph& glyph, int pixel_size);
    /// Forgets every glyph, and doubles the side if a glyph did not fit since the last clear.
    void Clear();

    /// Width and height in pixels.
    int side() const { return side_; }
    /// Coverage, one byte a pixel, rows from the top.
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    /// Counts the clears, so users can tell their positions are stale.
    int generation() const { return generation_; }
    /// Rows changed since the last `MarkUploaded` (`dirty_begin` >= `dirty_end` when none).
    int dirty_begin() const { return dirty_begin_; }
    int dirty_end() const { return dirty_end_; }
    /// Marks every row as copied to the GPU.
    void MarkUploaded();

  private:
    struct Key {
        int face = 0;
        unsigned glyph = 0;
        int pixel_size = 0;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            return std::hash<std::uint64_t>{}((static_cast<std::uint64_t>(k.glyph) << 16) ^
                                              (static_cast<std::uint64_t>(k.pixel_size) << 2) ^
                                              static_cast<std::uint64_t>(k.face));
        }
    };
    bool Insert(const GlyphBitmap& bitmap, AtlasGlyph& out);

    int side_;
    int largest_;
    bool filled_ = false;  // a glyph found no room since the last clear
    std::vector<std::uint8_t> pixels_;
    stbrp_context packer_{};
    std::vector<stbrp_node> nodes_;
    std::unordered_map<Key, AtlasGlyph, KeyHash> glyphs_;
    int generation_ = 0;
    int dirty_begin_ = 0;
    int dirty_end_ = 0;
};

}  // namespace fd
