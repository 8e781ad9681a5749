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

/// Whether four corners (in order round a quad, from the lower left) make an upright rectangle,
/// to a hair: corners made by interpolation may be off by a thousandth of a pixel.
inline bool Upright(const Vec2* p) {
    constexpr float kSlack = 1e-3f;
    const auto same = [](float a, float b) { return a - b <= kSlack && b - a <= kSlack; };
    return same(p[0].x, p[3].x) && same(p[1].x, p[2].x) && same(p[0].y, p[1].y) &&
           same(p[2].y, p[3].y);
}

/// Whether a quad's four corners make an upright rectangle, to a hair.
inline bool Upright(const UiVertex* c) {
    const Vec2 p[4] = {c[0].position, c[1].position, c[2].position, c[3].position};
    return Upright(p);
}

/// Makes four corners that are upright to a hair exactly so, keeping the left and bottom sides
/// from the first, the right from the second and the top from the fourth: the software
/// rasteriser fills an exact rectangle by its cheaper code, and a hair is no pixel's width.
inline void MakeUpright(Vec2* p) {
    p[3].x = p[0].x;
    p[2].x = p[1].x;
    p[1].y = p[0].y;
    p[2].y = p[3].y;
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
