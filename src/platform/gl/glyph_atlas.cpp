/*
 * Rasterizes glyphs on first use and packs them into one coverage picture, remembering each place
 * by face, glyph index and pixel size. When Insert finds no room, Get returns null and a flag
 * stays set until the next Clear, which then enlarges the picture. A pointer from Get holds only
 * until Clear empties the map.
 */
#include "platform/gl/glyph_atlas.h"

#include <algorithm>

namespace fd {
namespace {

// Blank pixels around each glyph keep neighbours from bleeding in under linear filtering.
constexpr int kPadding = 1;

}  // namespace

GlyphAtlas::GlyphAtlas(int side, int largest) : side_(side), largest_(std::max(side, largest)) {
    Clear();
    // Clear counts itself, so the count goes back to zero for the first generation.
    generation_ = 0;
}

void GlyphAtlas::Clear() {
    if (filled_ && side_ < largest_)
        side_ = std::min(side_ * 2, largest_);
    filled_ = false;
    pixels_.assign(static_cast<std::size_t>(side_) * side_, 0);
    // One node per pixel of width lets the packer place rectangles without rounding their widths
    // up; it keeps a pointer into this vector.
    nodes_.assign(static_cast<std::size_t>(side_), {});
    stbrp_init_target(&packer_, side_, side_, nodes_.data(), static_cast<int>(nodes_.size()));
    glyphs_.clear();
    ++generation_;
    dirty_begin_ = 0;
    dirty_end_ = side_;
}

void GlyphAtlas::MarkUploaded() {
    // An inverted range is empty, so the min and max in Insert start from the next glyph's rows
    // alone.
    dirty_begin_ = side_;
    dirty_end_ = 0;
}

bool GlyphAtlas::Insert(const GlyphBitmap& bitmap, AtlasGlyph& out) {
    stbrp_rect rect{};
    rect.w = bitmap.width + 2 * kPadding;
    rect.h = bitmap.height + 2 * kPadding;
    if (!stbrp_pack_rects(&packer_, &rect, 1) || !rect.was_packed) {
        filled_ = true;
        return false;
    }
    // A 10x12 glyph packed at (0, 0) reserves 12x14 pixels and its coverage starts at (1, 1).
    out = {rect.x + kPadding, rect.y + kPadding, bitmap.width,
           bitmap.height,     bitmap.left,       bitmap.top};
    for (int row = 0; row < bitmap.height; ++row) {
        const auto* src = bitmap.coverage.data() + static_cast<std::ptrdiff_t>(row) * bitmap.width;
        auto* dst = pixels_.data() + static_cast<std::ptrdiff_t>(out.y + row) * side_ + out.x;
        std::copy(src, src + bitmap.width, dst);
    }
    dirty_begin_ = std::min(dirty_begin_, out.y);
    dirty_end_ = std::max(dirty_end_, out.y + out.height);
    return true;
}

const AtlasGlyph* GlyphAtlas::Get(const FontLibrary::Glyph& glyph, int pixel_size) {
    const Key key{glyph.face_id, glyph.index, pixel_size};
    if (auto it = glyphs_.find(key); it != glyphs_.end())
        return &it->second;
    GlyphBitmap bitmap;
    AtlasGlyph placed;
    // A glyph that cannot be rasterized is still cached, with a default bitmap, so later calls do
    // not retry it.
    if (!glyph.face || !glyph.face->Rasterize(glyph.index, pixel_size, bitmap))
        bitmap = {};
    if (!Insert(bitmap, placed))
        return nullptr;
    return &glyphs_.emplace(key, placed).first->second;
}

}  // namespace fd
