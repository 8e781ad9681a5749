#pragma once

#include <GLES3/gl3.h>

#include <cstdint>

#include "platform/gl/pixel_rect.h"

namespace fd {

/// A copy of the 3D table as last drawn, kept while the table stands still, so that frames in
/// which only the interface changes (a panel open over a still table, a finger on a button)
/// copy the table back instead of shading it again. The copy is exact: the same pixels.
class TableCache {
  public:
    TableCache() = default;
    TableCache(const TableCache&) = delete;
    TableCache& operator=(const TableCache&) = delete;
    ~TableCache();

    /// Copies the kept table into `screen` of the window's framebuffer when it was kept for
    /// `print` (what the table shows); false, with nothing drawn, otherwise.
    bool Restore(std::uint64_t print, const PixelRect& screen);
    /// Tells the cache that the table was just drawn into `screen` for `print`. The second
    /// frame in a row with the same table keeps a copy; any other table drops it.
    void Drawn(std::uint64_t print, const PixelRect& screen);
    /// Drops the copy and its memory (a screen without a table).
    void Forget();
    /// Whether a copy is kept.
    bool holds() const { return kept_; }

  private:
    bool Allocate(int width, int height);
    void Release();
    static void Blit(GLuint from, GLuint to, const PixelRect& source, const PixelRect& target);

    GLuint texture_ = 0;
    GLuint framebuffer_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool kept_ = false;
    std::uint64_t kept_print_ = 0;
    std::uint64_t last_print_ = 0;
    bool has_last_ = false;
};

}  // namespace fd
