#include "platform/gl/ui_batcher.h"

#include <algorithm>

namespace fd {
namespace {

// How far back a quad looks for a run to join; further runs are rarely free to reach.
constexpr int kLookBack = 32;

// A rounded rectangle's rims fade out across them: every corner counts.
bool Opaque(const UiVertex (&corners)[4]) {
    return std::all_of(std::begin(corners), std::end(corners), [](const UiVertex& v) {
        return static_cast<UiFill>(v.fill) == UiFill::Plain && v.color.a >= 1;
    });
}

bool Overlap(Vec2 low_a, Vec2 high_a, Vec2 low_b, Vec2 high_b) {
    return low_a.x < high_b.x && low_b.x < high_a.x && low_a.y < high_b.y && low_b.y < high_a.y;
}

}  // namespace

bool UiBatcher::Run::Covers(Vec2 low, Vec2 high) const {
    if (areas == 0 || !Overlap(this->low, this->high, low, high))
        return false;
    for (int i = 0; i < areas; ++i) {
        if (Overlap(lows[i], highs[i], low, high))
            return true;
    }
    return false;
}

void UiBatcher::Run::Extend(Vec2 low, Vec2 high) {
    this->low = areas == 0 ? low : glm::min(this->low, low);
    this->high = areas == 0 ? high : glm::max(this->high, high);
    if (areas < kAreas) {
        lows[areas] = low;
        highs[areas++] = high;
        return;
    }
    // The area that grows least takes the quad in.
    int best = 0;
    float least = 0;
    for (int i = 0; i < kAreas; ++i) {
        const Vec2 size = glm::max(highs[i], high) - glm::min(lows[i], low);
        const float growth = size.x * size.y - (highs[i].x - lows[i].x) * (highs[i].y - lows[i].y);
        if (i == 0 || growth < least) {
            best = i;
            least = growth;
        }
    }
    lows[best] = glm::min(lows[best], low);
    highs[best] = glm::max(highs[best], high);
}

void UiBatcher::Clear() {
    used_ = 0;
}

bool UiBatcher::Suits(const Run& whole, const Piece& piece) {
    if (whole.upright != piece.upright)
        return false;
    const UiBatch& run = whole.batch;
    const bool textured = static_cast<UiFill>(piece.corners[0].fill) != UiFill::Plain;
    const bool same_texture = run.texture == piece.texture && run.glyph_atlas == piece.glyph_atlas;
    if (piece.shade == UiShade::Rounded)
        return run.shade == UiShade::Rounded && (!textured || !run.textured || same_texture);
    // A plain quad keeps to plain runs even when it costs a draw of its own: the software
    // rasteriser fills plain runs by its row-by-row code and picture runs by its general one.
    if (!textured)
        return run.shade == UiShade::Flat && run.blended != Opaque(piece.corners);
    return run.shade == UiShade::Textured && same_texture;
}

int UiBatcher::RunFor(const Piece& piece) const {
    // The earliest run the quad may join, so that later runs stay small and free for the quads
    // that must come after them.
    int best = -1;
    for (int i = used_ - 1; i >= 0 && i >= used_ - kLookBack; --i) {
        const Run& run = runs_[static_cast<std::size_t>(i)];
        if (Suits(run, piece))
            best = i;
        if (run.Covers(piece.low, piece.high))
            break;
    }
    return best;
}

UiBatcher::Run& UiBatcher::StartRun(const Piece& piece) {
    if (used_ == static_cast<int>(runs_.size()))
        runs_.emplace_back();
    Run& run = runs_[static_cast<std::size_t>(used_++)];
    run.batch = {};
    run.batch.shade = piece.shade;
    run.upright = piece.upright;
    // Blending costs the software rasteriser a read of every pixel beneath; an opaque colour
    // needs none and gives the same picture.
    run.batch.blended = piece.shade != UiShade::Flat || !Opaque(piece.corners);
    run.quads.clear();
    run.areas = 0;
    return run;
}

void UiBatcher::Add(const UiVertex (&corners)[4], UiShade shade,
                    const std::shared_ptr<Texture>& texture, bool glyph_atlas) {
    Vec2 low = corners[0].position, high = corners[0].position;
    for (const UiVertex& v : corners) {
        low = glm::min(low, v.position);
        high = glm::max(high, v.position);
    }
    const Piece piece{corners, shade, texture, glyph_atlas, low, high, Upright(corners)};
    const int found = RunFor(piece);
    Run& run = found >= 0 ? runs_[static_cast<std::size_t>(found)] : StartRun(piece);
    if (static_cast<UiFill>(corners[0].fill) != UiFill::Plain && !run.batch.textured) {
        run.batch.texture = texture;
        run.batch.glyph_atlas = glyph_atlas;
        run.batch.textured = true;
    }
    if (static_cast<UiFill>(corners[0].fill) == UiFill::Picture)
        run.batch.detail = run.batch.detail.Finest(QuadDetail(corners));
    run.Extend(low, high);
    run.quads.push_back(corners);
    ++run.batch.quads;
}

void UiBatcher::Finish(std::vector<UiVertex>& vertices, std::vector<UiBatch>& batches) const {
    vertices.clear();
    batches.clear();
    for (int i = 0; i < used_; ++i) {
        const Run& run = runs_[static_cast<std::size_t>(i)];
        batches.push_back(run.batch);
        batches.back().first_quad = static_cast<int>(vertices.size() / 4);
        for (const UiVertex* corners : run.quads)
            vertices.insert(vertices.end(), corners, corners + 4);
    }
}

}  // namespace fd
