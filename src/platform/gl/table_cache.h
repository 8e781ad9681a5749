#pragma once

#include <GLES3/gl3.h>

#include "platform/gl/mesh_draw_list.h"
#include "platform/gl/pixel_rect.h"
#include "platform/gl/table_changes.h"

namespace fd {

/// A copy of the 3D table as last drawn, kept while the camera stands still, so that a frame in
/// which only the interface changes (a panel open over a still table, a finger on a button)
/// copies the table back instead of shading it again, and a frame in which a few meshes move (a
/// coin thrown over the boards) copies it back and shades again only where those meshes were
/// or are. The copy is exact: the same pixels as drawing it all.
class TableCache {
  public:
    /// How a frame's table is drawn.
    struct Plan {
        bool copied = false;  // the last table was copied back into the screen
        PixelRect redraw;     // the part of the screen to draw again, in its pixels
        bool keep = false;    // worth keeping for the next frame: only a few meshes changed
    };

    TableCache() = default;
    TableCache(const TableCache&) = delete;
    TableCache& operator=(const TableCache&) = delete;
    ~TableCache();

    /// Compares the table of `list` with the last one drawn and, when a copy is kept and little
    /// of it changed, copies it back into `screen` of the window's framebuffer; says what is
    /// left to draw.
    Plan Restore(const MeshDrawList& list, const PixelRect& screen);
    /// Tells the cache that the table was drawn into `screen` as `plan` said: the copy follows
    /// it, or is made when it is worth keeping, or is dropped.
    void Drawn(const Plan& plan, const PixelRect& screen);
    /// Drops the copy and its memory (a screen without a table).
    void Forget();
    /// Whether a copy is kept.
    bool holds() const { return kept_; }

  private:
    // The driver builds its code for copies and cut clears on first use; building it in the
    // table's first frame, on a screen just cleared to `background`, keeps that cost out of the
    // first frames drawn over a copy.
    void Warm(const PixelRect& screen, const Color& background);
    bool Allocate(int width, int height);
    void Release();
    static void Blit(GLuint from, GLuint to, const PixelRect& source, const PixelRect& target);

    TableChanges changes_;
    GLuint texture_ = 0;
    GLuint framebuffer_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool kept_ = false;
    bool warm_ = false;
};

}  // namespace fd
