#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "platform/gl/pixel_rect.h"
#include "platform/gl/place_history.h"
#include "platform/gl/ui_vertex.h"

namespace fd {

/// Interface pictures and texts kept as they were drawn. A group of a run's quads (a picture, the
/// glyphs of a label) that is the same as in the frame before is drawn once into a texture of
/// exactly the pixels it covers, and from then on copied from it, one texel to a pixel: the
/// software rasteriser copies a single-level picture with a single fetch, where sampling a
/// mipmapped picture between two levels, or the one-channel glyph atlas, costs it several times
/// as much. A group of quads none over another is copied as its program wrote it, before
/// blending, and blends into the frame to the same pixels; one whose quads overlap (glyphs, and
/// their outline) is copied as it blended over nothing, and is blended as such. A copy that is
/// not seen (its group covered by a panel, or gone) stays until its room is needed.
class PictureCopies {
  public:
    /// The size of the textures that hold the copies, many to one so that drawing them one
    /// after another changes no state of the driver, which stores all of it anew at every
    /// change; wide enough for a title, low enough to waste little memory.
    static constexpr Vec2 kPageSize{512, 256};

    /// A group of a run's quads drawn from its copy: the texture that holds the copy, where in
    /// it (`texels`, of `kPageSize`), and the whole pixels of the screen it covers.
    struct Copy {
        GLuint texture = 0;
        PixelRect texels;
        PixelRect box;
        bool blended = false;  // the copy holds colours already weighted by their coverage
        int first = 0;         // its quads, drawn as they are when the copy cannot be made
        int count = 0;
    };
    /// How a run is drawn this frame: its first `rest` quads as they are, then `count` copies
    /// from `first` of `copies()`.
    struct Run {
        int rest = 0;
        int first = 0;
        int count = 0;
    };
    /// A copy to paint: `count` quads from `first` of the prepared vertices, drawn with the
    /// program and picture of `batch`, which cover the screen's pixels `box` and go to `texels`
    /// of the target, blending as `blended` asks.
    struct PaintItem {
        const UiBatch* batch = nullptr;
        int first = 0;
        int count = 0;
        PixelRect box;
        PixelRect texels;
        bool blended = false;
    };
    /// Draws `items`, in any order (their texels do not overlap), into the bound framebuffer of
    /// `target` pixels, whose whole is the viewport.
    using Paint = std::function<void(const std::vector<PaintItem>& items, Vec2 target)>;

    PictureCopies() = default;
    PictureCopies(const PictureCopies&) = delete;
    PictureCopies& operator=(const PictureCopies&) = delete;
    ~PictureCopies();

    /// Chooses, for each of `batches` (whose quads are `vertices`, on a screen of `screen`
    /// pixels, with the glyph atlas in its `atlas_generation`), which of its groups of quads
    /// their copies draw this frame, and puts the quads left to draw as they are first in the
    /// run; drops the copies of groups gone.
    void Choose(const std::vector<UiBatch>& batches, std::vector<UiVertex>& vertices, Vec2 screen,
                int atlas_generation);
    /// Paints the copies chosen but not yet made, once the vertices are uploaded. Leaves
    /// framebuffer 0 bound, and the viewport, the scissor and blending as painting left them,
    /// when it painted. A copy that finds no room, or that the driver cannot make (logged once,
    /// and no copy is made after it), leaves its quads drawn as they are.
    void PaintNew(const std::vector<UiBatch>& batches, const Paint& paint);
    /// How each run is drawn, as chosen, in order.
    const std::vector<Run>& runs() const { return runs_; }
    /// The copies chosen, run after run; copy `k` is drawn with the quad `k` after the frame's.
    const std::vector<Copy>& copies() const { return copies_; }
    /// Drops every copy and its memory.
    void Clear();
    /// Whether groups are copied (on by default; off to compare pictures, and then every copy
    /// is dropped at the next `Choose`).
    void set_enabled(bool enabled) { enabled_ = enabled; }

  private:
    struct Kept {
        int page = -1;       // none until placed
        bool fresh = false;  // placed, not painted yet
        PixelRect texels;
        PixelRect box;
        long first_seen = 0;  // the frames since which, and until which, it was drawn the same
        long seen = 0;
    };
    // Copies are placed left to right on shelves, bottom to top; a page is freed once all its
    // copies are gone, and only then is its room used again.
    struct Page {
        GLuint texture = 0;
        int shelf_y = 0;
        int shelf_height = 0;
        int x = 0;
        int copies = 0;
        long pixels = 0;     // of its copies
        bool fresh = false;  // given a copy this frame, not painted yet
    };
    struct Group {
        Vec2 low;
        Vec2 high;
        std::vector<int> quads;  // in drawing order
        double area = 0;         // of its quads
        bool overlapping = false;
    };
    struct Pending {
        std::size_t run;
        std::size_t copy;
        std::uint64_t key;
    };
    void GroupQuads(const UiBatch& batch, const UiVertex* quads);
    void MergeGroups();
    void ChooseRun(std::size_t run, const UiBatch& batch, UiVertex* quads, Vec2 screen,
                   std::uint64_t texture_key, long& room);
    void Reorder(Run& run, const UiBatch& batch, UiVertex* quads);
    void PaintPage(int page, const std::vector<UiBatch>& batches, const Paint& paint);
    bool Place(Kept& kept);
    bool PlaceOnPages(Kept& kept);
    void Evict(int page);
    GLuint TextureOf(const Kept& kept) const;
    void DropUnseen();
    // Releases painted copies not seen this frame, least lately seen first, until `wanted`
    // pixels are free or none is left; gives the pixels freed.
    long ReleaseUnseen(long wanted);
    void Release(Kept& kept);

    std::unordered_map<std::uint64_t, Kept> kept_;
    PlaceHistory places_;
    std::vector<Run> runs_;
    std::vector<Copy> copies_;
    std::vector<Pending> pending_;
    std::vector<Page> pages_;
    std::vector<Group> groups_;  // of the run being chosen
    std::vector<Kept*> unseen_;  // scratch of `ReleaseUnseen`
    long none_unseen_ = -1;      // the frame in which it released every unseen copy
    std::vector<int> copied_;    // its groups that are copied
    std::vector<UiVertex> sorted_;
    std::vector<PaintItem> paint_items_;
    std::vector<bool> taken_;
    long frame_ = 0;
    long pixels_ = 0;  // held by all copies
    bool failed_ = false;
    bool enabled_ = true;
};

}  // namespace fd
