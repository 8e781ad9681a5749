#pragma once

#include <memory>

#include "platform/asset_store.h"
#include "platform/gl/picture_detail.h"
#include "platform/math.h"

namespace fd {

/// How the user-interface shader fills a quad.
enum class UiFill : int { Picture = 0, Glyph = 1, Plain = 2 };

/// Which fragment program draws a run of quads: a plain colour only, one texture fetch, or the
/// rounded-corner distance maths (kept to the pieces of a rounded rectangle near its edge).
enum class UiShade : int { Flat = 0, Textured = 1, Rounded = 2 };

/// One corner of a user-interface quad, in screen pixels (y up).
struct UiVertex {
    Vec2 position;
    Vec2 uv;
    Color color;
    Vec2 local;      // pixels from the rectangle's centre, for rounded corners
    Vec2 half_size;  // half the rectangle, pixels
    float radius;    // corner radius, pixels (0: square)
    float fill;      // a UiFill
};

/// Whether a quad's four corners (in order round it, from the lower left) make an upright
/// rectangle, to a hair: corners made by interpolation may be off by a thousandth of a pixel.
inline bool Upright(const UiVertex* c) {
    constexpr float kSlack = 1e-3f;
    const auto same = [](float a, float b) { return a - b <= kSlack && b - a <= kSlack; };
    return same(c[0].position.x, c[3].position.x) && same(c[1].position.x, c[2].position.x) &&
           same(c[0].position.y, c[1].position.y) && same(c[2].position.y, c[3].position.y);
}

/// A run of quads drawn with one program and one texture: a picture, the glyph atlas, or none.
struct UiBatch {
    std::shared_ptr<Texture> texture;
    bool glyph_atlas = false;
    bool textured = false;  // false while only plain quads are in it, which any texture suits
    UiShade shade = UiShade::Flat;
    bool blended = true;  // false for a run of opaque plain quads, which overwrite what is below
    PictureDetail detail = PictureDetail::Unused();  // the finest its picture is drawn at
    int first_quad = 0;
    int quads = 0;
};

}  // namespace fd
