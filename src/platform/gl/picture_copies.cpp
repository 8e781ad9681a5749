#include "platform/gl/picture_copies.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "platform/gl/window_order.h"
#include "platform/log.h"

namespace fd {
namespace {

// Smaller groups save too little to pay for a texture and a draw call of their own.
constexpr long kSmallestCopy = 16 * 16;
// Copies hold no more than the pictures and texts of a full panel, nor a box mostly empty.
constexpr double kScreensHeld = 0.6;
constexpr int kPageWidth = static_cast<int>(PictureCopies::kPageSize.x);
constexpr int kPageHeight = static_cast<int>(PictureCopies::kPageSize.y);
// Pages are freed only when their last copy goes, so what the copies hold may take a few more.
constexpr std::size_t kMostPages = 8;
constexpr double kMostlyEmpty = 2.0;
// Glyphs this close are one group: the letters of a word, the words of a label.
constexpr float kGap = 6;
// Pieces cut from one rectangle touch, or overlap by a hair where their corners were made by
// interpolation.
constexpr float kSlack = 1e-3f;

struct Bounds {
    Vec2 low;
    Vec2 high;
};

Bounds BoundsOf(const UiVertex* c) {
    Bounds b{c[0].position, c[0].position};
    for (int i = 1; i < 4; ++i) {
        b.low = glm::min(b.low, c[i].position);
        b.high = glm::max(b.high, c[i].position);
    }
    return b;
}

bool Overlap(Vec2 low_a, Vec2 high_a, Vec2 low_b, Vec2 high_b, float reach) {
    return low_a.x < high_b.x + reach && low_b.x < high_a.x + reach && low_a.y < high_b.y + reach &&
           low_b.y < high_a.y + reach;
}

// Whole pixels round `low`..`high`, inside a screen of `screen` pixels.
PixelRect PixelsRound(Vec2 low, Vec2 high, Vec2 screen) {
    const int x0 = static_cast<int>(std::floor(std::max(low.x, 0.0f)));
    const int y0 = static_cast<int>(std::floor(std::max(low.y, 0.0f)));
    const int x1 = static_cast<int>(std::ceil(std::min(high.x, screen.x)));
    const int y1 = static_cast<int>(std::ceil(std::min(high.y, screen.y)));
    return {x0, y0, x1 - x0, y1 - y0};
}

// A quick print of whole words: it runs over every vertex of the copied groups each frame.
std::uint64_t Mix(std::uint64_t h, std::uint64_t word) {
    h ^= word + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h * 0xff51afd7ed558ccdull;
}

// The bytes of a detail as a word (the browser build's library has no std::bit_cast).
std::uint64_t WordOf(const PictureDetail& detail) {
    static_assert(sizeof(PictureDetail) <= sizeof(std::uint64_t));
    std::uint64_t word = 0;
    std::memcpy(&word, &detail, sizeof detail);
    return word;
}

std::uint64_t PrintOf(const UiVertex* quad, std::uint64_t h) {
    std::uint64_t words[(sizeof(UiVertex) * 4 + 7) / 8] = {};
    std::memcpy(words, quad, sizeof(UiVertex) * 4);
    for (const std::uint64_t w : words)
        h = Mix(h, w);
    return h;
}

// Where a group stands: its box, among the groups of the same picture and blending.
std::uint64_t PlaceOf(const PixelRect& box, std::uint64_t texture_key, bool blended) {
    std::uint64_t h = Mix(texture_key, blended ? 1 : 2);
    for (const int v : {box.x, box.y, box.width, box.height})
        h = Mix(h, static_cast<std::uint32_t>(v));
    return h;
}

}  // namespace

PictureCopies::~PictureCopies() {
    Clear();
}

void PictureCopies::Clear() {
    for (auto& [key, kept] : kept_)
        Release(kept);
    kept_.clear();
    pages_.clear();
    runs_.clear();
    copies_.clear();
    pending_.clear();
    pixels_ = 0;
}

void PictureCopies::Release(Kept& kept) {
    if (kept.page < 0)
        return;
    Page& page = pages_[static_cast<std::size_t>(kept.page)];
    pixels_ -= kept.box.area();
    page.pixels -= kept.box.area();
    if (--page.copies == 0) {
        glDeleteTextures(1, &page.texture);
        page = Page{};
    }
    kept.page = -1;
}

GLuint PictureCopies::TextureOf(const Kept& kept) const {
    return kept.page < 0 ? 0 : pages_[static_cast<std::size_t>(kept.page)].texture;
}

// On the shelf of a page where it fits, on a new shelf, or on a new page; when every page is
// taken, the page holding the fewest pixels of copies is emptied for it (those copies are painted
// again once there is room).
bool PictureCopies::Place(Kept& kept) {
    if (PlaceOnPages(kept))
        return true;
    std::vector<long> shown(pages_.size(), 0);
    for (const auto& [key, other] : kept_) {
        if (other.page >= 0 && other.seen == frame_)
            shown[static_cast<std::size_t>(other.page)] += other.box.area();
    }
    std::size_t emptiest = 0;
    for (std::size_t i = 1; i < pages_.size(); ++i) {
        if (std::pair(shown[i], pages_[i].pixels) <
            std::pair(shown[emptiest], pages_[emptiest].pixels))
            emptiest = i;
    }
    if (pages_.empty() || pages_[emptiest].fresh)
        return false;
    Evict(static_cast<int>(emptiest));
    return PlaceOnPages(kept);
}

void PictureCopies::Evict(int page) {
    const GLuint texture = pages_[static_cast<std::size_t>(page)].texture;
    for (auto& [key, kept] : kept_) {
        if (kept.page == page)
            Release(kept);
    }
    for (Copy& copy : copies_) {
        if (copy.texture == texture)
            copy.texture = 0;  // drawn as it is this frame
    }
}

bool PictureCopies::PlaceOnPages(Kept& kept) {
    const int w = kept.box.width, h = kept.box.height;
    for (std::size_t i = 0; i < kMostPages; ++i) {
        if (i == pages_.size())
            pages_.emplace_back();
        Page& page = pages_[i];
        if (!page.texture) {
            page = Page{};
            page.texture = MakeWindowOrderTexture(kPageWidth, kPageHeight);
            if (!page.texture) {
                Log("renderer: the driver cannot make a texture for copies; pictures are drawn "
                    "as they are");
                failed_ = true;
                return false;
            }
        }
        if (page.x + w > kPageWidth || h > page.shelf_height) {
            if (page.shelf_y + page.shelf_height + h > kPageHeight)
                continue;
            page.shelf_y += page.shelf_height;
            page.shelf_height = h;
            page.x = 0;
        }
        kept.page = static_cast<int>(i);
        kept.texels = {page.x, page.shelf_y, w, h};
        kept.fresh = true;
        page.x += w;
        ++page.copies;
        page.pixels += kept.box.area();
        page.fresh = true;
        pixels_ += kept.box.area();
        return true;
    }
    return false;
}

// Quads in drawing order join the group before them when they touch it, as the glyphs of a
// label and the pieces of a picture do.
void PictureCopies::GroupQuads(const UiBatch& batch, const UiVertex* quads) {
    groups_.clear();
    for (int q = 0; q < batch.quads; ++q) {
        const Bounds b = BoundsOf(quads + q * 4);
        const float reach = batch.glyph_atlas ? kGap : kSlack;
        if (groups_.empty() ||
            !Overlap(b.low, b.high, groups_.back().low, groups_.back().high, reach)) {
            groups_.push_back({b.low, b.high, {}, 0, false});
        }
        Group& g = groups_.back();
        g.overlapping =
            g.overlapping || (!g.quads.empty() && Overlap(b.low, b.high, g.low, g.high, -kSlack));
        g.low = glm::min(g.low, b.low);
        g.high = glm::max(g.high, b.high);
        g.quads.push_back(q);
        g.area += static_cast<double>(b.high.x - b.low.x) * (b.high.y - b.low.y);
    }
    MergeGroups();
}

// Groups whose boxes overlap become one, so that no quad of a group lies over one of another
// and each group may be drawn on its own, in any order.
void PictureCopies::MergeGroups() {
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < groups_.size(); ++i) {
            for (std::size_t j = i + 1; j < groups_.size(); ++j) {
                Group &a = groups_[i], &b = groups_[j];
                if (!Overlap(a.low, a.high, b.low, b.high, -kSlack))
                    continue;
                a.low = glm::min(a.low, b.low);
                a.high = glm::max(a.high, b.high);
                a.area += b.area;
                a.overlapping = true;
                a.quads.insert(a.quads.end(), b.quads.begin(), b.quads.end());
                std::sort(a.quads.begin(), a.quads.end());
                groups_.erase(groups_.begin() + static_cast<std::ptrdiff_t>(j));
                merged = true;
                --j;
            }
        }
    }
}

void PictureCopies::Choose(const std::vector<UiBatch>& batches, std::vector<UiVertex>& vertices,
                           Vec2 screen, int atlas_generation) {
    ++frame_;
    if (!enabled_ && !kept_.empty())
        Clear();
    runs_.assign(batches.size(), Run{});
    copies_.clear();
    pending_.clear();
    const double pixels = static_cast<double>(screen.x) * screen.y;
    long room = static_cast<long>(pixels * kScreensHeld) - pixels_;
    for (std::size_t i = 0; i < batches.size() && enabled_; ++i) {
        const UiBatch& batch = batches[i];
        if (batch.shade != UiShade::Textured || (!batch.glyph_atlas && !batch.texture))
            continue;
        std::uint64_t texture_key = Mix(0, static_cast<std::uint64_t>(atlas_generation));
        if (!batch.glyph_atlas) {
            // A copy may outlive its picture, and a freed picture's address come back.
            texture_key =
                Mix(reinterpret_cast<std::uintptr_t>(batch.texture.get()), batch.texture->serial);
            texture_key = Mix(texture_key, static_cast<std::uint64_t>(batch.texture->revision));
            texture_key = Mix(texture_key, WordOf(batch.detail));
        }
        ChooseRun(i, batch, vertices.data() + static_cast<std::size_t>(batch.first_quad) * 4,
                  screen, texture_key, room);
    }
    DropUnseen();
}

void PictureCopies::ChooseRun(std::size_t run, const UiBatch& batch, UiVertex* quads, Vec2 screen,
                              std::uint64_t texture_key, long& room) {
    for (int q = 0; q < batch.quads; ++q) {
        if (!Upright(quads + q * 4))
            return;
    }
    GroupQuads(batch, quads);
    Run& r = runs_[run];
    r.first = static_cast<int>(copies_.size());
    copied_.clear();
    for (std::size_t g = 0; g < groups_.size(); ++g) {
        const Group& group = groups_[g];
        const PixelRect box = PixelsRound(group.low, group.high, screen);
        if (box.area() < kSmallestCopy || box.width > kPageWidth || box.height > kPageHeight ||
            static_cast<double>(box.area()) > group.area * kMostlyEmpty)
            continue;
        const bool blended = batch.glyph_atlas || group.overlapping;
        std::uint64_t key = Mix(texture_key, blended ? 1 : 2);
        for (const int q : group.quads)
            key = PrintOf(quads + q * 4, key);
        auto [it, first_sight] = kept_.try_emplace(key);
        Kept& kept = it->second;
        if (first_sight)
            kept.first_seen = frame_;
        kept.seen = frame_;
        // A group that changes may be sliding or fading: it is copied once it stays a few
        // frames; all that became steady together are painted in the same frame, which pays
        // for one wait of the driver per texture rather than several frames paying each.
        const long steady = places_.Note(PlaceOf(box, texture_key, blended), key, frame_);
        const bool painted = kept.page >= 0;
        const bool steady_enough = frame_ - kept.first_seen + 1 >= steady && !failed_;
        if (!painted && steady_enough && box.area() > room)
            room += ReleaseUnseen(box.area() - room);
        if (!painted && (!steady_enough || box.area() > room))
            continue;
        if (!painted) {
            kept.box = box;
            room -= box.area();
            pending_.push_back({run, copies_.size(), key});
        }
        copies_.push_back({TextureOf(kept), kept.texels, kept.box, blended, 0, 0});
        copied_.push_back(static_cast<int>(g));
    }
    r.count = static_cast<int>(copies_.size()) - r.first;
    if (r.count > 0)
        Reorder(r, batch, quads);
}

// The quads drawn as they are go first, in their order; then each copied group's, in theirs.
void PictureCopies::Reorder(Run& r, const UiBatch& batch, UiVertex* quads) {
    taken_.assign(static_cast<std::size_t>(batch.quads), false);
    for (const int g : copied_) {
        for (const int q : groups_[static_cast<std::size_t>(g)].quads)
            taken_[static_cast<std::size_t>(q)] = true;
    }
    sorted_.clear();
    const auto append = [&](int q) {
        sorted_.insert(sorted_.end(), quads + q * 4, quads + q * 4 + 4);
    };
    for (int q = 0; q < batch.quads; ++q) {
        if (!taken_[static_cast<std::size_t>(q)])
            append(q);
    }
    r.rest = static_cast<int>(sorted_.size() / 4);
    int at = batch.first_quad + r.rest;
    for (std::size_t k = 0; k < copied_.size(); ++k) {
        const Group& group = groups_[static_cast<std::size_t>(copied_[k])];
        Copy& copy = copies_[static_cast<std::size_t>(r.first) + k];
        copy.first = at;
        copy.count = static_cast<int>(group.quads.size());
        at += copy.count;
        for (const int q : group.quads)
            append(q);
    }
    std::copy(sorted_.begin(), sorted_.end(), quads);
}

void PictureCopies::PaintNew(const std::vector<UiBatch>& batches, const Paint& paint) {
    if (pending_.empty())
        return;  // most frames
    // Each copy gets its place first, then each page's new copies are painted together and
    // read back at once: the driver finishes all it was given at every read.
    std::vector<bool> on_page(kMostPages, false);
    for (const Pending& p : pending_) {
        Kept& kept = kept_[p.key];
        if (kept.page < 0 && Place(kept))
            on_page[static_cast<std::size_t>(kept.page)] = true;
    }
    for (std::size_t page = 0; page < pages_.size(); ++page) {
        if (on_page[page])
            PaintPage(static_cast<int>(page), batches, paint);
        pages_[page].fresh = false;
    }
    for (const Pending& p : pending_) {
        const Kept& kept = kept_[p.key];
        Copy& copy = copies_[p.copy];
        copy.texture = TextureOf(kept);  // none, and its quads are drawn as they are, if unplaced
        copy.texels = kept.texels;
    }
    pending_.clear();
}

// Painted into a renderbuffer and read back into the page: the driver takes a texture it has
// drawn into for one it may still be drawing, and finishes the frame so far at every use of it.
void PictureCopies::PaintPage(int page, const std::vector<UiBatch>& batches, const Paint& paint) {
    PixelRect all;
    for (const Pending& p : pending_) {
        const Kept& kept = kept_[p.key];
        if (kept.page == page && kept.fresh)
            all = Union(all, kept.texels);
    }
    GLuint framebuffer = 0, colour = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glGenRenderbuffers(1, &colour);
    glBindRenderbuffer(GL_RENDERBUFFER, colour);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, all.x + all.width, all.y + all.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
    const bool ready = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    std::vector<std::uint8_t> pixels;
    if (ready) {
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        paint_items_.clear();
        for (const Pending& p : pending_) {
            const Kept& kept = kept_[p.key];
            if (kept.page != page || !kept.fresh)
                continue;
            const Copy& copy = copies_[p.copy];
            paint_items_.push_back(
                {&batches[p.run], copy.first, copy.count, kept.box, kept.texels, copy.blended});
        }
        const int width = all.x + all.width, height = all.y + all.height;
        glViewport(0, 0, width, height);
        paint(paint_items_, Vec2(width, height));
        pixels.resize(static_cast<std::size_t>(all.area()) * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(all.x, all.y, all.width, all.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &colour);
    for (const Pending& p : pending_) {
        Kept& kept = kept_[p.key];
        if (kept.page != page || !kept.fresh)
            continue;
        kept.fresh = false;
        if (ready)
            UploadWindowOrder(pages_[static_cast<std::size_t>(page)].texture, kept.texels, pixels,
                              all);
        else
            Release(kept);
    }
    if (!ready) {
        Log("renderer: the driver cannot paint a picture's copy; pictures are drawn as they are");
        failed_ = true;
    }
}

// Painted copies stay while they are not seen, as long as their room is not needed: a panel
// that covers the interface for a while and goes finds it copied.
void PictureCopies::DropUnseen() {
    places_.Forget(frame_);
    for (auto it = kept_.begin(); it != kept_.end();) {
        if (it->second.seen == frame_ || it->second.page >= 0)
            ++it;
        else
            it = kept_.erase(it);
    }
}

long PictureCopies::ReleaseUnseen(long wanted) {
    // A panel larger than the room asks again for each group that does not fit, every frame.
    if (none_unseen_ == frame_)
        return 0;
    unseen_.clear();
    for (auto& [key, kept] : kept_) {
        if (kept.page >= 0 && kept.seen < frame_)
            unseen_.push_back(&kept);
    }
    std::sort(unseen_.begin(), unseen_.end(),
              [](const Kept* a, const Kept* b) { return a->seen < b->seen; });
    long freed = 0;
    for (Kept* kept : unseen_) {
        if (freed >= wanted)
            break;
        freed += kept->box.area();
        Release(*kept);
    }
    if (freed < wanted)
        none_unseen_ = frame_;
    return freed;
}

}  // namespace fd
