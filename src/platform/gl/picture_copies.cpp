#include "platform/gl/picture_copies.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "platform/gl/fingerprint.h"
#include "platform/gl/window_order.h"
#include "platform/log.h"

namespace fd {
namespace {

// Smaller pictures save too little to pay for a texture and a draw call of their own.
constexpr long kSmallestCopy = 32 * 32;
// Copies never hold more than this many screens of pixels, nor a box mostly empty.
constexpr double kScreensHeld = 0.75;
constexpr double kMostlyEmpty = 1.5;
constexpr int kMostQuads = 16;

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

// Pieces cut from one rectangle have corners made by interpolation, which may be off by a hair.
constexpr float kSlack = 1e-3f;

bool Upright(const UiVertex* c) {
    const auto same = [](float a, float b) { return std::abs(a - b) <= kSlack; };
    return same(c[0].position.x, c[3].position.x) && same(c[1].position.x, c[2].position.x) &&
           same(c[0].position.y, c[1].position.y) && same(c[2].position.y, c[3].position.y);
}

bool Overlap(const Bounds& a, const Bounds& b) {
    return a.low.x < b.high.x - kSlack && b.low.x < a.high.x - kSlack &&
           a.low.y < b.high.y - kSlack && b.low.y < a.high.y - kSlack;
}

bool IsPlain(const UiVertex* c) {
    return static_cast<UiFill>(c[0].fill) == UiFill::Plain;
}

// Whole pixels round `b`, inside a screen of `screen` pixels.
PixelRect PixelsRound(const Bounds& b, Vec2 screen) {
    const int x0 = static_cast<int>(std::floor(std::max(b.low.x, 0.0f)));
    const int y0 = static_cast<int>(std::floor(std::max(b.low.y, 0.0f)));
    const int x1 = static_cast<int>(std::ceil(std::min(b.high.x, screen.x)));
    const int y1 = static_cast<int>(std::ceil(std::min(b.high.y, screen.y)));
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

PictureCopies::~PictureCopies() {
    Clear();
}

void PictureCopies::Clear() {
    for (auto& [key, kept] : kept_)
        Release(kept);
    kept_.clear();
    copies_.clear();
    pending_.clear();
    pixels_ = 0;
}

void PictureCopies::Release(Kept& kept) {
    if (kept.texture) {
        glDeleteTextures(1, &kept.texture);
        pixels_ -= kept.box.area();
    }
    kept.texture = 0;
}

// Upright quads of one picture, and plain ones riding along in its run, none over another: the
// copy is painted without blending, and the plain ones are drawn after it. The picture's quads
// must fill most of their box. On success the plain quads come first in `quads`, `rest` of them.
bool PictureCopies::Suits(const UiBatch& batch, UiVertex* quads, Vec2 screen, PixelRect& box,
                          int& rest) {
    if (batch.shade != UiShade::Textured || batch.glyph_atlas || !batch.texture ||
        batch.quads > kMostQuads)
        return false;
    std::optional<Bounds> pictures;
    double area = 0;
    rest = 0;
    for (int q = 0; q < batch.quads; ++q) {
        const UiVertex* c = quads + q * 4;
        if (static_cast<UiFill>(c[0].fill) == UiFill::Glyph || !Upright(c))
            return false;
        const Bounds b = BoundsOf(c);
        for (int p = 0; p < q; ++p) {
            if (Overlap(b, BoundsOf(quads + p * 4)))
                return false;
        }
        if (IsPlain(c)) {
            ++rest;
            continue;
        }
        pictures =
            pictures ? Bounds{glm::min(pictures->low, b.low), glm::max(pictures->high, b.high)} : b;
        area += static_cast<double>(b.high.x - b.low.x) * (b.high.y - b.low.y);
    }
    if (!pictures)
        return false;
    box = PixelsRound(*pictures, screen);
    if (box.area() < kSmallestCopy || static_cast<double>(box.area()) > area * kMostlyEmpty)
        return false;
    // Quads of four vertices each, the plain ones moved first, the others kept in order.
    std::vector<UiVertex> sorted(quads, quads + batch.quads * 4);
    std::stable_sort(
        reinterpret_cast<std::array<UiVertex, 4>*>(sorted.data()),
        reinterpret_cast<std::array<UiVertex, 4>*>(sorted.data()) + batch.quads,
        [](const auto& a, const auto& b) { return IsPlain(a.data()) && !IsPlain(b.data()); });
    std::copy(sorted.begin(), sorted.end(), quads);
    return true;
}

std::uint64_t PictureCopies::KeyOf(const UiBatch& batch, const UiVertex* quads, int rest) {
    Fingerprint print;
    print.AddBytes(quads + rest * 4,
                   sizeof(UiVertex) * 4 * static_cast<std::size_t>(batch.quads - rest));
    print.Add(batch.texture.get());
    print.Add(batch.texture->revision);
    print.Add(batch.detail);
    return print.value();
}

void PictureCopies::Choose(const std::vector<UiBatch>& batches, std::vector<UiVertex>& vertices,
                           Vec2 screen) {
    ++frame_;
    copies_.assign(batches.size(), Copy{});
    pending_.clear();
    long most = static_cast<long>(screen.x * screen.y * kScreensHeld) - pixels_;
    for (std::size_t i = 0; i < batches.size() && enabled_; ++i) {
        const UiBatch& batch = batches[i];
        UiVertex* quads = vertices.data() + static_cast<std::size_t>(batch.first_quad) * 4;
        PixelRect box;
        int rest = 0;
        if (!Suits(batch, quads, screen, box, rest))
            continue;
        const std::uint64_t key = KeyOf(batch, quads, rest);
        auto [it, first_sight] = kept_.try_emplace(key);
        Kept& kept = it->second;
        kept.seen = frame_;
        // A picture seen once may be moving: it is copied when it stays for a second frame.
        if (first_sight || (!kept.texture && (failed_ || box.area() > most)))
            continue;
        if (!kept.texture) {
            kept.box = box;
            most -= box.area();
            pending_.push_back({i, key});
        }
        copies_[i] = {kept.texture, kept.box, rest};
    }
    DropUnseen();
}

void PictureCopies::PaintNew(const std::vector<UiBatch>& batches, const Paint& paint) {
    for (const Pending& p : pending_) {
        Kept& kept = kept_[p.key];
        Copy& copy = copies_[p.run];
        if (!kept.texture && !PaintCopy(kept, batches[p.run], copy.rest, paint)) {
            copy = {};
            continue;
        }
        copy.texture = kept.texture;
    }
    pending_.clear();
}

// Painted into a renderbuffer and read back into a texture of its own: the driver takes a
// texture it has drawn into for one it may still be drawing, and waits for it at every use.
bool PictureCopies::PaintCopy(Kept& kept, const UiBatch& batch, int rest, const Paint& paint) {
    const int w = kept.box.width, h = kept.box.height;
    GLuint framebuffer = 0, colour = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glGenRenderbuffers(1, &colour);
    glBindRenderbuffer(GL_RENDERBUFFER, colour);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
        glViewport(0, 0, w, h);
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_BLEND);
        paint(batch, batch.first_quad + rest, batch.quads - rest, kept.box);
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        kept.texture = MakeWindowOrderTexture(w, h, pixels);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &colour);
    if (!kept.texture) {
        Log("renderer: the driver cannot make a picture's copy; pictures are drawn as they are");
        failed_ = true;
        return false;
    }
    pixels_ += kept.box.area();
    return true;
}

void PictureCopies::DropUnseen() {
    for (auto it = kept_.begin(); it != kept_.end();) {
        if (it->second.seen == frame_) {
            ++it;
            continue;
        }
        Release(it->second);
        it = kept_.erase(it);
    }
}

}  // namespace fd
