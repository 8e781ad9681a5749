#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/asset_store.h"
#include "platform/gl/font_library.h"
#include "platform/gl/glyph_atlas.h"
#include "platform/gl/text_layout.h"
#include "platform/ui/canvas_layout.h"

namespace fd {

class Image;
class RawImage;
class TextLabel;

/// How the user-interface shader fills a quad.
enum class UiFill : int { Picture = 0, Glyph = 1, Plain = 2 };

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

/// A run of quads drawn with one texture: a picture, the glyph atlas, or none.
struct UiBatch {
    std::shared_ptr<Texture> texture;
    bool glyph_atlas = false;
    bool textured = false;  // false while only plain quads are in it, which any texture suits
    int first_quad = 0;
    int quads = 0;
};

/// The quads of a frame's user interface, in drawing order and cut into as few texture runs as
/// the order allows: images (pictures, or plain colours with rounded corners), raw images and
/// text glyphs, each with its canvas-group opacity, cross-fade and button state applied.
class UiGeometry {
  public:
    /// Builds the quads of `nodes`. Without loaded fonts, texts are left out.
    void Build(const std::vector<UiNode>& nodes, FontLibrary& fonts, GlyphAtlas& atlas);

    /// Four corners a quad, in drawing order.
    const std::vector<UiVertex>& vertices() const { return vertices_; }
    /// The texture runs, in drawing order.
    const std::vector<UiBatch>& batches() const { return batches_; }
    /// The number of quads.
    int quads() const { return static_cast<int>(vertices_.size() / 4); }
    /// A print of the quads; equal between frames that would look the same.
    std::uint64_t fingerprint() const { return fingerprint_; }

  private:
    struct Quad {
        Vec2 corners[4];  // bottom left, bottom right, top right, top left; screen pixels
        Vec2 uv_top_left{0, 0};
        Vec2 uv_bottom_right{1, 1};
        Color color{1, 1, 1, 1};
        UiFill fill = UiFill::Plain;
        Vec2 half_size{0, 0};
        float radius = 0;
    };
    void BuildOnce(const std::vector<UiNode>& nodes, FontLibrary& fonts, GlyphAtlas& atlas);
    void AddImage(const UiNode& node, const Image& image);
    void AddRawImage(const UiNode& node, const RawImage& raw);
    void AddText(const UiNode& node, const TextLabel& label, FontLibrary& fonts, GlyphAtlas& atlas);
    void AddGlyph(const UiNode& node, const PlacedGlyph& g, float font_size, bool bold,
                  FontLibrary& fonts, GlyphAtlas& atlas, Color color, Vec2 shift);
    Quad RectQuad(const UiNode& node, Color color, float corner_radius) const;
    void Push(const Quad& q, const std::shared_ptr<Texture>& texture, bool glyph_atlas);
    const TextBlock& LaidOut(const TextLabel& label, Vec2 box, FontLibrary& fonts);

    std::vector<UiVertex> vertices_;
    std::vector<UiBatch> batches_;
    std::unordered_map<std::string, TextBlock> blocks_;
    std::uint64_t fingerprint_ = 0;
    bool atlas_full_ = false;
};

}  // namespace fd
