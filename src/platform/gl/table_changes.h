#pragma once

#include <cstdint>
#include <vector>

#include "platform/gl/mesh_draw_list.h"
#include "platform/gl/pixel_rect.h"

namespace fd {

/// What changed in the 3D table from one drawn frame to the next. When the camera, the screen
/// and which meshes show which pictures all stayed, the change is the part of the screen that
/// the meshes which moved or changed colour covered before or cover now: the rest of the picture
/// is the same, pixel for pixel.
class TableChanges {
  public:
    /// Compares the table of `list` on `screen` with the one given last, and remembers it.
    void Compare(const MeshDrawList& list, const PixelRect& screen);
    /// Whether only some meshes' poses or colours changed (or nothing).
    bool same_cast() const { return same_cast_; }
    /// Where the picture may differ, in pixels of the screen; empty when it stayed.
    const PixelRect& changed() const { return changed_; }

  private:
    struct Mesh {
        const MeshRenderer* source = nullptr;
        std::uint64_t pose = 0;
        PixelRect covered;
    };
    void Gather(const MeshDrawList& list, const PixelRect& screen);

    std::vector<Mesh> last_;
    std::vector<Mesh> now_;
    std::uint64_t last_cast_ = 0;
    PixelRect last_screen_;
    bool has_last_ = false;
    bool same_cast_ = false;
    PixelRect changed_;
};

}  // namespace fd
