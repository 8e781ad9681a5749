#pragma once

#include <memory>
#include <vector>

#include "platform/gl/ui_vertex.h"

namespace fd {

/// One quad of the interface before batching: its corners, its program and its texture.
struct UiPiece {
    UiVertex corners[4];
    UiShade shade = UiShade::Flat;
    std::shared_ptr<Texture> texture;
    bool glyph_atlas = false;
    bool hides = false;  // whether it draws fully opaque pixels over all of `hides_low`..`high`
    Vec2 hides_low{0, 0};
    Vec2 hides_high{0, 0};
};

/// Leaves out what a later opaque quad hides: a quad wholly under one is dropped, and a large
/// upright quad largely under one is cut down to the parts still seen. The software rasteriser
/// pays for every layer of every pixel, and a panel over a panel over a picture pays three
/// times where only the top one shows. The picture is the same: what is left out would have
/// been painted over by opaque pixels.
class UiOcclusion {
  public:
    /// Removes and cuts the pieces of `pieces` (in drawing order) that later opaque ones hide.
    void Cull(std::vector<UiPiece>& pieces);

  private:
    struct Rect {
        Vec2 low;
        Vec2 high;
    };
    static Rect Bounds(const UiPiece& p);
    static bool Contains(const Rect& outer, const Rect& inner);
    void SetUpGrid(const std::vector<UiPiece>& pieces);
    template <class F>
    void ForCells(const Rect& r, F&& visit) const;
    void AddOccluder(const Rect& r);
    void Gather(const Rect& r);
    bool Hidden(const Rect& r);
    void Subtract(const Rect& p, const Rect& o);
    void Uncover(const UiPiece& piece, const Rect& whole);

    Vec2 origin_{0, 0};
    float cell_ = 64;
    int columns_ = 1;
    int rows_ = 1;
    std::vector<Rect> occluders_;
    std::vector<std::vector<int>> cells_;  // occluders by cell of a coarse grid over the screen
    std::vector<int> near_;                // the occluders near the piece being cut
    std::vector<int> seen_;                // when each occluder was last gathered
    int stamp_ = 0;
    std::vector<Rect> parts_;
    std::vector<UiPiece> kept_;  // in reverse drawing order while culling
};

}  // namespace fd
