#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/asset_store.h"
#include "platform/gl/font_library.h"
#include "platform/gl/glyph_atlas.h"
#include "platform/gl/pixel_rect.h"
#include "platform/gl/text_layout.h"
#include "platform/gl/ui_batcher.h"
#include "platform/gl/ui_occlusion.h"
#include "platform/gl/ui_vertex.h"
#include "platform/ui/canvas_layout.h"

namespace fd {

class Image;
class RawImage;
class TextLabel;

/// The quads of a frame's user interface, cut into as few runs of one program and one texture as
/// the drawing order allows: images (pictures, or plain colours with rounded corners), raw images
/// and text glyphs, each with its canvas-group opacity, cross-fade and button state applied.
class UiGeometry {
  public:
    /// Builds the quads of `nodes`. Without loaded fonts, texts are left out.
    void Build(const std::vector<UiNode>& nodes, FontLibrary& fonts, GlyphAtlas& atlas);

    /// Four corners a quad, run after run.
    const std::vector<UiVertex>& vertices() const { return vertices_; }
    /// The texture runs, in drawing order.
    const std::vector<UiBatch>& batches() const { return batches_; }
    /// The number of quads.
    int quads() const { return static_cast<int>(vertices_.size() / 4); }
    /// Whether an opaque plain quad hides the whole of a screen of `size` pixels, so nothing
    /// drawn under the interface could be seen.
    bool CoversScreen(Vec2 size) const;
    /// The largest rectangle of whole pixels that one opaque plain quad (or the middle of a
    /// rounded one) hides on a screen of `size` pixels, so that what lies under it need not be
    /// drawn; empty when there is none.
    PixelRect LargestHidden(Vec2 size) const;
    /// Whether what later opaque quads hide is left out (on by default; off to compare pictures).
    void set_cull_hidden(bool cull) { cull_hidden_ = cull; }
    /// The area of all the quads, in pixels: what the interface costs to shade.
    double covered_pixels() const { return covered_pixels_; }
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
    using PixelBox = std::optional<std::pair<Vec2, Vec2>>;  // low and high corners
    void Emit(const UiVertex (&corners)[4], UiShade shade, const std::shared_ptr<Texture>& texture,
              bool glyph_atlas, const PixelBox& hides);
    static PixelBox Hides(const Quad& q, const std::shared_ptr<Texture>& texture);
    // How a piece of a rounded rectangle is covered: by the corner maths; by a ramp across it,
    // along one axis, from full inside to none outside (the straight edges, where the maths is
    // that ramp); or wholly.
    enum class Cover { Maths, RampX, RampY, Full };
    struct RoundedPiece {
        Vec2 low;
        Vec2 high;
        Cover cover;
    };
    void PushRounded(const Quad& q, const std::shared_ptr<Texture>& texture);
    // Four rims, the middle row, and for each of the top and bottom: two bands and two corners.
    static void RoundedPieces(Vec2 half_size, float radius, std::vector<RoundedPiece>& pieces);
    // The part of a corner square that the inner square leaves, beside and above it, for a
    // corner `side` (x and y, each 1 or -1) of the arc centred at `centre`.
    static void CornerPieces(Vec2 centre, Vec2 side, float radius, float inner,
                             std::vector<RoundedPiece>& pieces);
    static void Ramp(UiVertex& v, Cover cover);
    static UiVertex VertexAt(const Quad& q, Vec2 local);
    const TextBlock& LaidOut(const TextLabel& label, Vec2 box, FontLibrary& fonts);

    UiBatcher batcher_;
    UiOcclusion occlusion_;
    std::vector<UiPiece> pieces_;        // this frame's quads in drawing order, before batching
    std::vector<RoundedPiece> rounded_;  // the pieces of the rounded rectangle being cut
    bool cull_hidden_ = true;
    double covered_pixels_ = 0;
    std::vector<std::pair<Vec2, Vec2>> opaque_rects_;  // low and high corners, screen pixels
    std::vector<UiVertex> vertices_;
    std::vector<UiBatch> batches_;
    std::unordered_map<std::string, TextBlock> blocks_;
    std::uint64_t fingerprint_ = 0;
    bool atlas_full_ = false;
};

}  // namespace fd
