#include "platform/gl/ui_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "platform/gl/fingerprint.h"
#include "platform/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text_label.h"
#include "platform/utf8.h"

namespace fd {
namespace {

constexpr float kInvisible = 0.002f;
constexpr int kLargestGlyphPixels = 200;
constexpr int kOutlineCopies = 8;
constexpr std::size_t kMaxCachedBlocks = 2048;
// How far a rounded edge's one-pixel softening reaches outside it, in pixels.
constexpr float kSoftEdge = 0.5f;

// A pressed button darkens; one that refuses taps is greyed and half see-through.
Color ButtonTint(const UiNode& node) {
    const Button* button = node.object->GetComponent<Button>();
    if (!button)
        return {1, 1, 1, 1};
    if (!button->interactable || !node.interactable)
        return {0.78f, 0.78f, 0.78f, 0.5f};
    return button->pressed ? Color{0.8f, 0.8f, 0.8f, 1} : Color{1, 1, 1, 1};
}

template <class T>
void AppendBytes(std::string& key, const T& value) {
    char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    key.append(bytes, sizeof(T));
}

// Where an upright picture quad is drawn fully opaque: over its picture's opaque band, less
// what filtering may blend in from beyond the band (a mip level's texel spans several pixels).
std::optional<std::pair<Vec2, Vec2>> PictureHides(const Vec2 (&c)[4], Vec2 uv_top_left,
                                                  Vec2 uv_bottom_right, const Texture& texture) {
    const Texture::Band& band = texture.opaque_band;
    const float w = static_cast<float>(texture.width), h = static_cast<float>(texture.height);
    if (band.right <= band.left || band.bottom <= band.top)
        return std::nullopt;
    const Vec2 from{uv_top_left.x * w, uv_top_left.y * h};  // texels at the top left corner
    const Vec2 to{uv_bottom_right.x * w, uv_bottom_right.y * h};
    const Vec2 pixels = glm::abs(c[2] - c[0]);
    if (pixels.x <= 0 || pixels.y <= 0 || from.x == to.x || from.y == to.y)
        return std::nullopt;
    const float texels_per_pixel =
        std::max({std::abs(to.x - from.x) / pixels.x, std::abs(to.y - from.y) / pixels.y, 1.0f});
    const float margin = std::exp2(std::floor(std::log2(texels_per_pixel)) + 2);
    // The picture's own edges are clamped, so nothing comes in from beyond them.
    const float left = band.left > 0 ? band.left + margin : 0;
    const float top = band.top > 0 ? band.top + margin : 0;
    const float right = band.right < texture.width ? band.right - margin : w;
    const float bottom = band.bottom < texture.height ? band.bottom - margin : h;
    // Texels to screen: x runs from the left corners to the right ones, texel rows from the top
    // corners down.
    const auto x_at = [&](float u) {
        return c[0].x + (u - from.x) / (to.x - from.x) * (c[1].x - c[0].x);
    };
    const auto y_at = [&](float v) {
        return c[3].y + (v - from.y) / (to.y - from.y) * (c[0].y - c[3].y);
    };
    const float u0 = std::max(left, std::min(from.x, to.x)),
                u1 = std::min(right, std::max(from.x, to.x));
    const float v0 = std::max(top, std::min(from.y, to.y)),
                v1 = std::min(bottom, std::max(from.y, to.y));
    if (u1 <= u0 || v1 <= v0)
        return std::nullopt;
    const Vec2 a{x_at(u0), y_at(v0)}, b{x_at(u1), y_at(v1)};
    return std::pair{glm::min(a, b), glm::max(a, b)};
}

}  // namespace

void UiGeometry::Build(const std::vector<UiNode>& nodes, FontLibrary& fonts, GlyphAtlas& atlas) {
    BuildOnce(nodes, fonts, atlas);
    if (atlas_full_) {
        // Glyphs of sizes no longer shown fill the atlas up over time; start it afresh.
        atlas.Clear();
        BuildOnce(nodes, fonts, atlas);
    }
    Fingerprint print;
    print.AddBytes(vertices_.data(), vertices_.size() * sizeof(UiVertex));
    for (const UiBatch& b : batches_) {
        print.Add(b.texture.get());
        if (b.texture)
            print.Add(b.texture->revision);  // a video's new picture is a change
    }
    print.Add(atlas.generation());
    fingerprint_ = print.value();
}

void UiGeometry::BuildOnce(const std::vector<UiNode>& nodes, FontLibrary& fonts,
                           GlyphAtlas& atlas) {
    batcher_.Clear();
    pieces_.clear();
    opaque_rects_.clear();
    atlas_full_ = false;
    for (const UiNode& node : nodes) {
        if (node.opacity < kInvisible)
            continue;
        if (const auto* image = node.object->GetComponent<Image>())
            AddImage(node, *image);
        if (const auto* raw = node.object->GetComponent<RawImage>())
            AddRawImage(node, *raw);
        if (const auto* label = node.object->GetComponent<TextLabel>(); label && fonts.loaded())
            AddText(node, *label, fonts, atlas);
    }
    if (cull_hidden_)
        occlusion_.Cull(pieces_);
    covered_pixels_ = 0;
    for (const UiPiece& p : pieces_) {
        batcher_.Add(p.corners, p.shade, p.texture, p.glyph_atlas);
        const Vec2 size = glm::abs(p.corners[2].position - p.corners[0].position);
        covered_pixels_ += static_cast<double>(size.x) * size.y;
    }
    batcher_.Finish(vertices_, batches_);
}

UiGeometry::Quad UiGeometry::RectQuad(const UiNode& node, Color color, float corner_radius) const {
    Quad q;
    const Vec2 s = node.size;
    q.corners[0] = CanvasLayout::ToScreen(node, {0, 0});
    q.corners[1] = CanvasLayout::ToScreen(node, {s.x, 0});
    q.corners[2] = CanvasLayout::ToScreen(node, {s.x, s.y});
    q.corners[3] = CanvasLayout::ToScreen(node, {0, s.y});
    q.color = color;
    const float ppu = CanvasLayout::PixelsPerUnit(node);
    q.half_size = glm::abs(s) * 0.5f * ppu;
    q.radius = std::clamp(corner_radius * ppu, 0.0f, std::min(q.half_size.x, q.half_size.y));
    return q;
}

void UiGeometry::AddImage(const UiNode& node, const Image& image) {
    Color color = image.color * ButtonTint(node);
    color.a *= node.opacity * std::clamp(image.fade_alpha, 0.0f, 1.0f);
    if (color.a < kInvisible)
        return;
    Quad q = RectQuad(node, color, image.corner_radius);
    q.fill = image.sprite ? UiFill::Picture : UiFill::Plain;
    Push(q, image.sprite, false);
}

void UiGeometry::AddRawImage(const UiNode& node, const RawImage& raw) {
    Color color = raw.color * ButtonTint(node);
    std::shared_ptr<Texture> texture = raw.texture;
    if (raw.material) {
        texture = raw.material->main_texture;
        color *= raw.material->color;
    }
    color.a *= node.opacity;
    if (color.a < kInvisible)
        return;
    Quad q = RectQuad(node, color, 0);
    q.fill = texture ? UiFill::Picture : UiFill::Plain;
    Push(q, texture, false);
}

const TextBlock& UiGeometry::LaidOut(const TextLabel& label, Vec2 box, FontLibrary& fonts) {
    std::string key = label.text;
    key.push_back('\0');
    AppendBytes(key, label.font_size);
    AppendBytes(key, box);
    AppendBytes(key, label.align);
    AppendBytes(key, label.wrap);
    AppendBytes(key, label.bold);
    if (auto it = blocks_.find(key); it != blocks_.end())
        return it->second;
    if (blocks_.size() >= kMaxCachedBlocks)
        blocks_.clear();
    const TextStyle style{label.font_size, label.align, label.wrap, label.bold};
    return blocks_[key] = TextLayout::Layout(DecodeUtf8(label.text), style, box, fonts);
}

void UiGeometry::AddText(const UiNode& node, const TextLabel& label, FontLibrary& fonts,
                         GlyphAtlas& atlas) {
    if (label.text.empty() || label.color.a * node.opacity < kInvisible)
        return;
    const TextBlock& block = LaidOut(label, node.size, fonts);
    if (label.outline.a > 0 && label.outline_width > 0) {
        // The outline is the text drawn first in the outline colour, shifted all round.
        const float reach = label.outline_width * CanvasLayout::PixelsPerUnit(node);
        Color ink = label.outline;
        ink.a *= label.color.a;
        for (int i = 0; i < kOutlineCopies; ++i) {
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) /
                                static_cast<float>(kOutlineCopies);
            const Vec2 shift = reach * Vec2{std::cos(angle), std::sin(angle)};
            for (const PlacedGlyph& g : block.glyphs)
                AddGlyph(node, g, block.font_size, label.bold, fonts, atlas, ink, shift);
        }
    }
    for (const PlacedGlyph& g : block.glyphs)
        AddGlyph(node, g, block.font_size, label.bold, fonts, atlas, label.color, {0, 0});
}

void UiGeometry::AddGlyph(const UiNode& node, const PlacedGlyph& g, float font_size, bool bold,
                          FontLibrary& fonts, GlyphAtlas& atlas, Color color, Vec2 shift) {
    const float ppu = CanvasLayout::PixelsPerUnit(node);
    const int pixels =
        std::clamp(static_cast<int>(std::lround(font_size * ppu)), 1, kLargestGlyphPixels);
    const AtlasGlyph* slot = atlas.Get(fonts.Find(g.code, bold), pixels);
    if (!slot) {
        atlas_full_ = true;
        return;
    }
    if (slot->width == 0 || slot->height == 0)
        return;
    Quad q;
    q.fill = UiFill::Glyph;
    q.color = color;
    q.color.a *= node.opacity;
    const float side = static_cast<float>(atlas.side());
    q.uv_top_left = Vec2(slot->x, slot->y) / side;
    q.uv_bottom_right = Vec2(slot->x + slot->width, slot->y + slot->height) / side;
    const float w = static_cast<float>(slot->width), h = static_cast<float>(slot->height);
    const float left = static_cast<float>(slot->left), top = static_cast<float>(slot->top);
    if (CanvasLayout::AxisAligned(node)) {
        // Straight text snaps its pen to whole pixels, so glyphs stay as sharp as drawn.
        const Vec2 pen = glm::round(CanvasLayout::ToScreen(node, {g.x, g.baseline}) + shift);
        const Vec2 low{pen.x + left, pen.y + top - h};
        q.corners[0] = low;
        q.corners[1] = low + Vec2{w, 0};
        q.corners[2] = low + Vec2{w, h};
        q.corners[3] = low + Vec2{0, h};
    } else {
        const Vec2 low{g.x + left / ppu, g.baseline + (top - h) / ppu};
        const Vec2 size{w / ppu, h / ppu};
        q.corners[0] = CanvasLayout::ToScreen(node, low) + shift;
        q.corners[1] = CanvasLayout::ToScreen(node, low + Vec2{size.x, 0}) + shift;
        q.corners[2] = CanvasLayout::ToScreen(node, low + size) + shift;
        q.corners[3] = CanvasLayout::ToScreen(node, low + Vec2{0, size.y}) + shift;
    }
    Push(q, nullptr, true);
}

UiVertex UiGeometry::VertexAt(const Quad& q, Vec2 local) {
    // Weights rather than differences, so the rectangle's own corners come out exactly.
    const Vec2 f = (local + q.half_size) / (2.0f * q.half_size);
    const Vec2* c = q.corners;
    Vec2 position;
    if (c[0].x == c[3].x && c[1].x == c[2].x && c[0].y == c[1].y && c[2].y == c[3].y) {
        // Each coordinate from its own two sides, so that pieces sharing a side, or meeting it
        // at a corner of another, share it exactly and stay exact rectangles.
        position = {c[0].x * (1 - f.x) + c[1].x * f.x, c[0].y * (1 - f.y) + c[3].y * f.y};
    } else {
        const Vec2 low = c[0] * (1 - f.x) + c[1] * f.x;
        const Vec2 high = c[3] * (1 - f.x) + c[2] * f.x;
        position = low * (1 - f.y) + high * f.y;
    }
    const Vec2 uv{q.uv_top_left.x * (1 - f.x) + q.uv_bottom_right.x * f.x,
                  q.uv_bottom_right.y * (1 - f.y) + q.uv_top_left.y * f.y};
    return {position, uv, q.color, local, q.half_size, q.radius, static_cast<float>(q.fill)};
}

void UiGeometry::Push(const Quad& quad, const std::shared_ptr<Texture>& texture, bool glyph_atlas) {
    Quad q = quad;
    if (Upright(q.corners))
        MakeUpright(q.corners);
    if (q.radius > 0 && q.half_size.x > 0 && q.half_size.y > 0) {
        PushRounded(q, texture);
        return;
    }
    const Vec2 uv[4] = {{q.uv_top_left.x, q.uv_bottom_right.y},
                        q.uv_bottom_right,
                        {q.uv_bottom_right.x, q.uv_top_left.y},
                        q.uv_top_left};
    const Vec2 signs[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    UiVertex corners[4];
    for (int i = 0; i < 4; ++i) {
        corners[i] = {q.corners[i],
                      uv[i],
                      q.color,
                      signs[i] * q.half_size,
                      q.half_size,
                      q.radius,
                      static_cast<float>(q.fill)};
    }
    const UiShade shade = q.fill == UiFill::Plain ? UiShade::Flat : UiShade::Textured;
    const PixelBox hides = Hides(q, texture);
    Emit(corners, shade, texture, glyph_atlas, hides);
    if (q.fill == UiFill::Plain && hides)
        opaque_rects_.push_back(*hides);
}

void UiGeometry::Emit(const UiVertex (&corners)[4], UiShade shade,
                      const std::shared_ptr<Texture>& texture, bool glyph_atlas,
                      const PixelBox& hides) {
    UiPiece& piece = pieces_.emplace_back();
    std::copy(std::begin(corners), std::end(corners), piece.corners);
    piece.shade = shade;
    piece.texture = texture;
    piece.glyph_atlas = glyph_atlas;
    if (!hides)
        return;
    // A piece of a larger rectangle hides only where it lies.
    Vec2 low = corners[0].position, high = low;
    for (const UiVertex& v : corners) {
        low = glm::min(low, v.position);
        high = glm::max(high, v.position);
    }
    piece.hides_low = glm::max(low, hides->first);
    piece.hides_high = glm::min(high, hides->second);
    piece.hides = piece.hides_low.x < piece.hides_high.x && piece.hides_low.y < piece.hides_high.y;
}

UiGeometry::PixelBox UiGeometry::Hides(const Quad& q, const std::shared_ptr<Texture>& texture) {
    const Vec2* c = q.corners;
    const bool upright =
        c[0].x == c[3].x && c[1].x == c[2].x && c[0].y == c[1].y && c[2].y == c[3].y;
    if (q.color.a < 1 || !upright || q.fill == UiFill::Glyph)
        return std::nullopt;
    if (q.fill == UiFill::Plain)
        return std::pair{glm::min(c[0], c[2]), glm::max(c[0], c[2])};
    if (!texture)
        return std::nullopt;
    return PictureHides(q.corners, q.uv_top_left, q.uv_bottom_right, *texture);
}

bool UiGeometry::CoversScreen(Vec2 size) const {
    return std::any_of(opaque_rects_.begin(), opaque_rects_.end(), [size](const auto& r) {
        return r.first.x <= 0 && r.first.y <= 0 && r.second.x >= size.x && r.second.y >= size.y;
    });
}

PixelRect UiGeometry::LargestHidden(Vec2 size) const {
    PixelRect best;
    for (const auto& [low, high] : opaque_rects_) {
        // Whole pixels only, inside the quad and the screen.
        const int x0 = static_cast<int>(std::ceil(std::max(low.x, 0.0f)));
        const int y0 = static_cast<int>(std::ceil(std::max(low.y, 0.0f)));
        const int x1 = static_cast<int>(std::floor(std::min(high.x, size.x)));
        const int y1 = static_cast<int>(std::floor(std::min(high.y, size.y)));
        const PixelRect r{x0, y0, x1 - x0, y1 - y0};
        if (r.area() > best.area())
            best = r;
    }
    return best;
}

void UiGeometry::PushRounded(const Quad& q, const std::shared_ptr<Texture>& texture) {
    const Vec2 h = q.half_size;
    const float m = std::max(q.radius, 1.0f);
    // The edge is softened over a pixel centred on it, so the pieces reach half a pixel beyond
    // the rectangle; cut at the rectangle, a disc would lose its soft rim where it touches a side.
    const Vec2 o = h + kSoftEdge;
    if (std::min(h.x, h.y) < m) {  // under two pixels across: all of it is edge
        const UiVertex whole[4] = {VertexAt(q, -o), VertexAt(q, {o.x, -o.y}), VertexAt(q, o),
                                   VertexAt(q, {-o.x, o.y})};
        Emit(whole, UiShade::Rounded, texture, false, std::nullopt);
        return;
    }
    const UiShade inside = q.fill == UiFill::Plain ? UiShade::Flat : UiShade::Textured;
    RoundedPieces(h, q.radius, rounded_);
    const std::vector<RoundedPiece>& pieces = rounded_;
    const PixelBox hides = Hides(q, texture);
    // The corners first, then the rims, then the inner pieces, so each kind makes one run.
    const auto kind = [](Cover c) { return c == Cover::RampY ? Cover::RampX : c; };
    for (const Cover pass : {Cover::Maths, Cover::RampX, Cover::Full}) {
        for (const RoundedPiece& p : pieces) {
            if (kind(p.cover) != pass || !(p.high.x > p.low.x) || !(p.high.y > p.low.y))
                continue;
            UiVertex piece[4] = {VertexAt(q, p.low), VertexAt(q, {p.high.x, p.low.y}),
                                 VertexAt(q, p.high), VertexAt(q, {p.low.x, p.high.y})};
            for (UiVertex& v : piece)
                Ramp(v, p.cover);
            const bool full = pass == Cover::Full;
            Emit(piece, pass == Cover::Maths ? UiShade::Rounded : inside, texture, false,
                 full ? hides : std::nullopt);
            if (full && q.fill == UiFill::Plain && pieces_.back().hides)
                opaque_rects_.emplace_back(pieces_.back().hides_low, pieces_.back().hides_high);
        }
    }
}

void UiGeometry::Ramp(UiVertex& v, Cover cover) {
    if (cover != Cover::RampX && cover != Cover::RampY)
        return;
    // Along a straight edge the corner maths is the distance beyond the side, softened over a
    // pixel: linear across the rim, so the colours' blend between the corners gives it.
    const int axis = cover == Cover::RampX ? 0 : 1;
    const float beyond = std::abs(v.local[axis]) - v.half_size[axis];
    v.color.a *= std::clamp(kSoftEdge - beyond, 0.0f, 1.0f);
}

void UiGeometry::RoundedPieces(Vec2 h, float radius, std::vector<RoundedPiece>& pieces) {
    const float m = std::max(radius, 1.0f);
    const Vec2 o = h + kSoftEdge;
    const Vec2 c = h - m;  // the corner arcs' centres, from the middle
    // Within r - 1 of an arc's centre the maths gives full coverage, and so in the square that
    // fits there, between the centre and the arc.
    const float k = std::max(radius - 1, 0.0f) * (std::numbers::sqrt2_v<float> / 2);
    // The rest of the corner squares take the distance maths; the straight rims, a pixel wide
    // about each side, are ramps; the middle row, the bands above and below it and those
    // squares lie wholly inside.
    const Vec2 i = h - kSoftEdge;
    pieces.clear();
    pieces.push_back({{i.x, -c.y}, {o.x, c.y}, Cover::RampX});
    pieces.push_back({{-o.x, -c.y}, {-i.x, c.y}, Cover::RampX});
    pieces.push_back({{-c.x, i.y}, {c.x, o.y}, Cover::RampY});
    pieces.push_back({{-c.x, -o.y}, {c.x, -i.y}, Cover::RampY});
    pieces.push_back({{-i.x, -c.y}, {i.x, c.y}, Cover::Full});
    for (const float sy : {-1.0f, 1.0f}) {
        const auto span = [sy](float a, float b) {  // a y range on this side, from the middle out
            return sy > 0 ? Vec2{a, b} : Vec2{-b, -a};
        };
        const Vec2 band = span(c.y, c.y + k), rest = span(c.y + k, i.y);
        pieces.push_back({{-c.x - k, band.x}, {c.x + k, band.y}, Cover::Full});
        pieces.push_back({{-c.x, rest.x}, {c.x, rest.y}, Cover::Full});
        for (const float sx : {-1.0f, 1.0f})
            CornerPieces(c, {sx, sy}, radius, k, pieces);
    }
}

void UiGeometry::CornerPieces(Vec2 centre, Vec2 side, float radius, float inner,
                              std::vector<RoundedPiece>& pieces) {
    const float m = std::max(radius, 1.0f);
    const float outer = m + kSoftEdge;  // from the arc's centre to the rim's outer edge
    // A piece of the square in the corner's own terms, `along` outward from the centre
    // across the side and `up` outward along it; `across` swaps them, for the part above.
    const auto add = [&](Vec2 along, Vec2 up, bool across, Cover cover) {
        if (across)
            std::swap(along, up);
        const Vec2 a = side * (centre + Vec2{along.x, up.x});
        const Vec2 b = side * (centre + Vec2{along.y, up.y});
        pieces.push_back({glm::min(a, b), glm::max(a, b), cover});
    };
    // A small corner takes the maths over the whole of what the inner square leaves. A large
    // one is cut in strips, each drawn plain where all of it lies a pixel or more inside the
    // arc, left out where it lies a pixel or more outside (the maths gives it nothing), and
    // given the maths between: a disc's maths is a ring a few pixels wide, not most of
    // each corner square. A pixel, not half, since the maths runs at half precision.
    constexpr float kStripRadius = 32;  // and up
    constexpr float kStrip = 8;         // pixels across a strip
    for (const bool across : {false, true}) {
        if (radius < kStripRadius) {
            add({inner, outer}, {0, across ? inner : outer}, across, Cover::Maths);
            continue;
        }
        // Beside the inner square, up to where the arc leaves it; above, across its width.
        const float in = radius - 1, out = radius + 1;
        const float reach = across ? inner : std::min(outer, std::sqrt(out * out - inner * inner));
        const int strips = static_cast<int>(std::ceil(reach / kStrip));
        for (int s = 0; s < strips; ++s) {
            const float v0 = reach * static_cast<float>(s) / static_cast<float>(strips);
            const float v1 = reach * static_cast<float>(s + 1) / static_cast<float>(strips);
            const float full = std::max(inner, std::sqrt(std::max(in * in - v1 * v1, 0.0f)));
            const float some = std::min(outer, std::sqrt(std::max(out * out - v0 * v0, 0.0f)));
            if (full > inner)
                add({inner, full}, {v0, v1}, across, Cover::Full);
            if (some > full)
                add({full, some}, {v0, v1}, across, Cover::Maths);
        }
    }
}

}  // namespace fd
