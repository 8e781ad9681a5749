#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "platform/gl/pixel_rect.h"
#include "platform/gl/ui_vertex.h"

namespace fd {

/// Interface pictures kept as they were drawn. The picture quads of a run that are the same as in
/// the frame before are drawn once into a texture of exactly the pixels they cover, and from then
/// on copied from it, one texel to a pixel: the software rasteriser copies a single-level picture
/// with a single fetch, where sampling a mipmapped picture between two levels costs it several
/// times as much. The copy holds what the run's program wrote, before blending, so it blends
/// into the frame to the same pixels.
class PictureCopies {
  public:
    /// How a run is drawn this frame: from its copy (the copy's texture and the whole pixels it
    /// covers), then its first `rest` quads as they are (the plain ones that ride along with
    /// its picture); or all as it is, when `texture` is 0.
    struct Copy {
        GLuint texture = 0;
        PixelRect box;
        int rest = 0;
    };
    /// Draws `count` quads from `first` of the prepared vertices into the bound framebuffer,
    /// whose pixel (0, 0) is the screen's pixel `box.x`, `box.y`, with the program and picture
    /// of `batch`.
    using Paint =
        std::function<void(const UiBatch& batch, int first, int count, const PixelRect& box)>;

    PictureCopies() = default;
    PictureCopies(const PictureCopies&) = delete;
    PictureCopies& operator=(const PictureCopies&) = delete;
    ~PictureCopies();

    /// Chooses, for each of `batches` (whose quads are `vertices`, on a screen of `screen`
    /// pixels), whether its copy draws it this frame, and puts the quads that the copy leaves to
    /// draw first in the run; drops the copies of runs gone.
    void Choose(const std::vector<UiBatch>& batches, std::vector<UiVertex>& vertices, Vec2 screen);
    /// Paints the copies chosen but not yet made, once the vertices are uploaded; a copy the
    /// driver cannot make leaves its run drawn as it is. Leaves framebuffer 0 bound, and the
    /// viewport, the scissor and blending as painting left them, when it painted.
    void PaintNew(const std::vector<UiBatch>& batches, const Paint& paint);
    /// The copy of each run, as chosen, in order.
    const std::vector<Copy>& copies() const { return copies_; }
    /// Drops every copy and its memory.
    void Clear();
    /// Whether runs are copied (on by default; off to compare pictures, and then every copy is
    /// dropped at the next `Choose`).
    void set_enabled(bool enabled) { enabled_ = enabled; }

  private:
    struct Kept {
        GLuint texture = 0;
        PixelRect box;
        long seen = 0;  // the last frame that drew the run
    };
    struct Pending {
        std::size_t run;
        std::uint64_t key;
    };
    static bool Suits(const UiBatch& batch, UiVertex* quads, Vec2 screen, PixelRect& box,
                      int& rest);
    static std::uint64_t KeyOf(const UiBatch& batch, const UiVertex* quads, int rest);
    bool PaintCopy(Kept& kept, const UiBatch& batch, int rest, const Paint& paint);
    void DropUnseen();
    void Release(Kept& kept);

    std::unordered_map<std::uint64_t, Kept> kept_;
    std::vector<Copy> copies_;
    std::vector<Pending> pending_;
    long frame_ = 0;
    long pixels_ = 0;  // held by all copies
    bool failed_ = false;
    bool enabled_ = true;
};

}  // namespace fd
