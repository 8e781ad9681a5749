#pragma once

#include <GLES3/gl3.h>

#include <vector>

#include "platform/gl/mesh_draw_list.h"
#include "platform/gl/pixel_rect.h"
#include "platform/gl/table_changes.h"
#include "platform/gl/texel_copy.h"

namespace fd {

/// The framebuffer the 3D table is drawn in, with the depth buffer the window goes without, and
/// shown by copying it into the window. It keeps the table as last drawn, so that a frame in
/// which only the interface changes (a panel open over a still table, a finger on a button)
/// shows it again instead of shading it again, and a frame in which a few meshes move (a coin
/// thrown over the boards) shades again only where those meshes were or are. The result is
/// exact: the same pixels as drawing it all.
class TableCache {
  public:
    /// How a frame's table is drawn.
    struct Plan {
        bool reused = false;  // the last table is kept: only `redraw` is drawn again
        PixelRect redraw;     // the part of the screen to draw again, in its pixels
    };

    TableCache() = default;
    TableCache(const TableCache&) = delete;
    TableCache& operator=(const TableCache&) = delete;
    ~TableCache();

    /// Compares the table of `list` with the last one drawn, binds the table's framebuffer (of
    /// the window's `drawable` size, the table drawn in its `screen` part as in the window) and
    /// says what is left to draw in it: all of it, or the part that changed. False when the
    /// driver cannot make the framebuffer, and the table is not drawn.
    bool Begin(const MeshDrawList& list, const PixelRect& screen, Vec2 drawable, Plan& plan);
    /// Copies the table just drawn into `screen` of the window's framebuffer, but for the part
    /// `hidden` (in the screen's pixels) that the interface covers with opaque colour, and binds
    /// the window's framebuffer again. Outside its meshes' boxes the table shows only the
    /// camera's background: only those boxes are copied, and the rest of the screen cleared to
    /// it (the window need not be cleared before). Gives the pixels copied.
    long Show(const PixelRect& screen, const PixelRect& hidden);
    /// Drops the table and its memory (a screen without a table).
    void Forget();
    /// Drops the table while a panel hides the table of `list`, but keeps its memory and follows
    /// its view, so that a table shown again as it was hidden is kept from its first frame.
    void Hide(const MeshDrawList& list, const PixelRect& screen);
    /// Where the copy's program is loaded from and kept, when it is built.
    void set_binaries(ProgramBinaries* binaries) { copy_.set_binaries(binaries); }
    /// Whether a table drawn before is kept.
    bool holds() const { return kept_; }

  private:
    bool Allocate(int width, int height);
    void Release();

    TableChanges changes_;
    Color background_{0, 0, 0, 1};  // the camera's, as last drawn
    TexelCopy copy_;
    std::vector<PixelRect> parts_;  // of the table copied this frame
    GLuint colour_ = 0;
    GLuint depth_ = 0;
    GLuint framebuffer_ = 0;
    int width_ = 0;
    int height_ = 0;
    PixelRect screen_;  // where the kept table lies in the framebuffer
    bool kept_ = false;
    bool warm_ = false;
};

}  // namespace fd
