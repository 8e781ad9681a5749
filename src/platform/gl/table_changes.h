#pragma once

#include <cstdint>
#include <vector>

#include "platform/gl/mesh_draw_list.h"
#include "platform/gl/pixel_rect.h"

namespace fd {

/// What changed in the 3D table from one drawn frame to the next. When the camera and the screen
/// stayed and the meshes that stayed the same are drawn in the same order, the change is the part
/// of the screen that the other meshes (moved, recoloured, given another picture, shown or
/// hidden) covered before or cover now: elsewhere only the same meshes draw, in the same order,
/// so the picture is the same, pixel for pixel.
class TableChanges {
  public:
    /// Compares the table of `list` on `screen` with the one given last, and remembers it.
    void Compare(const MeshDrawList& list, const PixelRect& screen);
    /// Whether the camera and the screen are those of the last table (false for the first).
    bool view_stayed() const { return view_stayed_; }
    /// Whether the table can be drawn from the last one by drawing `changed()` again.
    bool comparable() const { return comparable_; }
    /// Where the picture may differ, in pixels of the screen: empty when it stayed, all of it
    /// when the tables are not comparable.
    const PixelRect& changed() const { return changed_; }
    /// The part of the screen that the table's meshes may cover, in its pixels: outside it the
    /// table shows only the camera's background.
    const PixelRect& content() const { return content_; }

  private:
    struct Mesh {
        const MeshRenderer* source = nullptr;
        std::uint64_t print = 0;
        PixelRect covered;
        int order = 0;  // in drawing
    };
    void Gather(const MeshDrawList& list, const PixelRect& screen);
    bool SameOrderAndChanged();

    std::vector<Mesh> last_;
    std::vector<Mesh> now_;
    std::vector<std::pair<int, int>> kept_orders_;
    std::uint64_t last_view_ = 0;
    PixelRect last_screen_;
    bool has_last_ = false;
    bool view_stayed_ = false;
    bool comparable_ = false;
    PixelRect changed_;
    PixelRect content_;
};

}  // namespace fd
