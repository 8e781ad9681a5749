#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/gl/ui_vertex.h"

namespace fd {

/// Gathers the quads of a frame's interface into as few runs as possible, each drawn with one
/// program and one texture. A quad may join an earlier run than the last when nothing in the
/// runs after that one overlaps it, so the picture is the same as drawing in order.
class UiBatcher {
  public:
    /// Forgets the last frame's quads.
    void Clear();
    /// Adds one quad, drawn with `shade` and, for pictures and glyphs, `texture` or the atlas.
    /// Its corners are read again by `Finish`, and must stay until then.
    void Add(const UiVertex (&corners)[4], UiShade shade, const std::shared_ptr<Texture>& texture,
             bool glyph_atlas);
    /// Writes the quads run after run, and the runs.
    void Finish(std::vector<UiVertex>& vertices, std::vector<UiBatch>& batches) const;

  private:
    // A run remembers where its quads lie as a few rectangles rather than one, so that a run
    // spread over the screen (the cards of a grid) does not seem to lie under every later quad.
    static constexpr int kAreas = 16;
    struct Run {
        UiBatch batch;
        // Turned quads (confetti) keep to runs of their own: mixed into runs of upright
        // rectangles, they kept the driver off its fast path for those over much more screen.
        bool upright = true;
        std::vector<const UiVertex*> quads;  // the corners of each, as added
        std::array<Vec2, kAreas> lows{};
        std::array<Vec2, kAreas> highs{};
        int areas = 0;
        Vec2 low{};  // the box round all of them, to pass most quads by at a glance
        Vec2 high{};
        bool Covers(Vec2 low, Vec2 high) const;
        void Extend(Vec2 low, Vec2 high);
    };
    struct Piece {
        const UiVertex (&corners)[4];
        UiShade shade;
        const std::shared_ptr<Texture>& texture;
        bool glyph_atlas;
        Vec2 low;
        Vec2 high;
        bool upright;
    };
    static bool Suits(const Run& run, const Piece& piece);
    Run& StartRun(const Piece& piece);
    int RunFor(const Piece& piece) const;

    std::vector<Run> runs_;  // reused from frame to frame; the first `used_` are this frame's
    int used_ = 0;
};

}  // namespace fd
