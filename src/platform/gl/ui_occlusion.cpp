#include "platform/gl/ui_occlusion.h"

#include <algorithm>
#include <cmath>

namespace fd {
namespace {

// Smaller opaque quads hide too little to be worth checking against.
constexpr float kOccluderArea = 24 * 24;
// A quad is cut only where a cut saves this many pixels: each part costs two more triangles.
constexpr float kCutArea = 32 * 32;
constexpr std::size_t kMaxParts = 256;
constexpr float kCell = 64;  // pixels a side of the grid that finds nearby occluders
constexpr int kMaxCells = 64;

float Area(Vec2 low, Vec2 high) {
    return std::max(high.x - low.x, 0.0f) * std::max(high.y - low.y, 0.0f);
}

// The corner attributes blended for a point of an upright piece: its uv, local position and
// colour (which fades across a rounded rectangle's rims) vary linearly across it, so any part
// of it is drawn as the whole would have drawn it there.
UiVertex At(const UiPiece& p, Vec2 point) {
    const UiVertex* c = p.corners;
    const float dx = c[1].position.x - c[0].position.x, dy = c[3].position.y - c[0].position.y;
    const float fx = dx != 0 ? (point.x - c[0].position.x) / dx : 0;
    const float fy = dy != 0 ? (point.y - c[0].position.y) / dy : 0;
    UiVertex v = c[0];
    const auto mix = [fx, fy](Vec2 a, Vec2 b, Vec2 cc, Vec2 d) {
        return (a * (1 - fx) + b * fx) * (1 - fy) + (d * (1 - fx) + cc * fx) * fy;
    };
    v.position = point;
    v.uv = mix(c[0].uv, c[1].uv, c[2].uv, c[3].uv);
    v.local = mix(c[0].local, c[1].local, c[2].local, c[3].local);
    // Exact where the colours agree or at a side: the rasteriser fills a quad by its fast
    // code only if its colours change across it exactly alike on both triangles.
    const auto lerp = [](Color a, Color b, float t) {
        return a == b || t == 0 ? a : t == 1 ? b : a + (b - a) * t;
    };
    v.color = lerp(lerp(c[0].color, c[1].color, fx), lerp(c[3].color, c[2].color, fx), fy);
    return v;
}

}  // namespace

void UiOcclusion::Cull(std::vector<UiPiece>& pieces) {
    SetUpGrid(pieces);
    occluders_.clear();
    seen_.clear();
    stamp_ = 0;
    kept_.clear();
    for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) {
        const UiPiece& piece = *it;
        const Rect whole = Bounds(piece);
        if (Hidden(whole))
            continue;
        const bool upright = Upright(piece.corners);
        if (upright && Area(whole.low, whole.high) >= kCutArea)
            Uncover(piece, whole);
        else
            kept_.push_back(piece);
        if (piece.hides && Area(piece.hides_low, piece.hides_high) >= kOccluderArea)
            AddOccluder({piece.hides_low, piece.hides_high});
    }
    pieces.assign(kept_.rbegin(), kept_.rend());
}

UiOcclusion::Rect UiOcclusion::Bounds(const UiPiece& p) {
    Rect r{p.corners[0].position, p.corners[0].position};
    for (const UiVertex& v : p.corners) {
        r.low = glm::min(r.low, v.position);
        r.high = glm::max(r.high, v.position);
    }
    return r;
}

void UiOcclusion::SetUpGrid(const std::vector<UiPiece>& pieces) {
    Vec2 low{0, 0}, high{0, 0};
    for (const UiPiece& p : pieces) {
        const Rect r = Bounds(p);
        low = glm::min(low, r.low);
        high = glm::max(high, r.high);
    }
    origin_ = low;
    cell_ = std::max({kCell, (high.x - low.x) / kMaxCells, (high.y - low.y) / kMaxCells});
    columns_ = std::max(1, static_cast<int>(std::ceil((high.x - low.x) / cell_)));
    rows_ = std::max(1, static_cast<int>(std::ceil((high.y - low.y) / cell_)));
    cells_.resize(static_cast<std::size_t>(columns_ * rows_));
    for (auto& cell : cells_)
        cell.clear();
}

template <class F>
void UiOcclusion::ForCells(const Rect& r, F&& visit) const {
    const auto column = [this](float x) {
        return std::clamp(static_cast<int>((x - origin_.x) / cell_), 0, columns_ - 1);
    };
    const auto row = [this](float y) {
        return std::clamp(static_cast<int>((y - origin_.y) / cell_), 0, rows_ - 1);
    };
    for (int y = row(r.low.y); y <= row(r.high.y); ++y) {
        for (int x = column(r.low.x); x <= column(r.high.x); ++x)
            visit(static_cast<std::size_t>(y * columns_ + x));
    }
}

void UiOcclusion::AddOccluder(const Rect& r) {
    const int index = static_cast<int>(occluders_.size());
    occluders_.push_back(r);
    seen_.push_back(0);
    ForCells(r, [&](std::size_t cell) { cells_[cell].push_back(index); });
}

void UiOcclusion::Gather(const Rect& r) {
    ++stamp_;
    near_.clear();
    ForCells(r, [&](std::size_t cell) {
        for (const int i : cells_[cell]) {
            if (seen_[static_cast<std::size_t>(i)] != stamp_) {
                seen_[static_cast<std::size_t>(i)] = stamp_;
                near_.push_back(i);
            }
        }
    });
}

bool UiOcclusion::Contains(const Rect& outer, const Rect& inner) {
    return outer.low.x <= inner.low.x && outer.low.y <= inner.low.y &&
           outer.high.x >= inner.high.x && outer.high.y >= inner.high.y;
}

bool UiOcclusion::Hidden(const Rect& r) {
    Gather(r);
    return std::any_of(near_.begin(), near_.end(),
                       [&](int i) { return Contains(occluders_[static_cast<std::size_t>(i)], r); });
}

void UiOcclusion::Subtract(const Rect& p, const Rect& o) {
    const float bottom = std::max(p.low.y, o.low.y), top = std::min(p.high.y, o.high.y);
    if (o.low.y > p.low.y)
        parts_.push_back({p.low, {p.high.x, o.low.y}});
    if (o.high.y < p.high.y)
        parts_.push_back({{p.low.x, o.high.y}, p.high});
    if (o.low.x > p.low.x)
        parts_.push_back({{p.low.x, bottom}, {o.low.x, top}});
    if (o.high.x < p.high.x)
        parts_.push_back({{o.high.x, bottom}, {p.high.x, top}});
}

void UiOcclusion::Uncover(const UiPiece& piece, const Rect& whole) {
    // `Hidden` has just gathered the occluders near the whole piece.
    parts_.assign(1, whole);
    bool cut = false;
    for (const int i : near_) {
        const Rect& o = occluders_[static_cast<std::size_t>(i)];
        for (std::size_t k = 0; k < parts_.size();) {
            const Rect p = parts_[k];
            const Vec2 low = glm::max(p.low, o.low), high = glm::min(p.high, o.high);
            if (Contains(o, p)) {
                parts_.erase(parts_.begin() + static_cast<std::ptrdiff_t>(k));
                cut = true;
            } else if (Area(low, high) >= kCutArea && parts_.size() + 3 <= kMaxParts) {
                parts_.erase(parts_.begin() + static_cast<std::ptrdiff_t>(k));
                Subtract(p, o);  // the new parts go last; this occluder no longer meets them
                cut = true;
            } else {
                ++k;
            }
        }
    }
    if (!cut) {
        kept_.push_back(piece);
        return;
    }
    for (const Rect& part : parts_) {
        UiPiece cut_piece = piece;
        cut_piece.corners[0] = At(piece, part.low);
        cut_piece.corners[1] = At(piece, {part.high.x, part.low.y});
        cut_piece.corners[2] = At(piece, part.high);
        cut_piece.corners[3] = At(piece, {part.low.x, part.high.y});
        kept_.push_back(std::move(cut_piece));
    }
}

}  // namespace fd
