#include "tools/art/texture_painter.h"

#include <cmath>

#include "tools/art/primitives.h"
#include "tools/art/value_noise.h"

namespace fd::art {
namespace {

constexpr float kSize = kTextureSize;
constexpr int kPlanks = 4;
constexpr float kPlank = kSize / kPlanks;

/// Where the boards of plank row `row` meet, staggered from row to row.
float PlankEnd(int row) {
    return std::fmod(133.0f * static_cast<float>(row) + 70.0f, kSize);
}

/// The wood colour at `p`: a tone per board, long grain streaks and a few growth rings.
Rgba Wood(const ValueNoise& grain, Vec2 p) {
    static const Rgba tones[kPlanks] = {Hex(0xA5693B), Hex(0x99602F), Hex(0xAE7443), Hex(0x8F5A2E)};
    const int row = static_cast<int>(p.y / kPlank) % kPlanks;
    const int plank = (row + (p.x > PlankEnd(row) ? 2 : 0)) % kPlanks;
    // Stretched along x: the noise varies 16 times faster across the plank than along it.
    const float u = p.x / kSize * 8;
    const float v = p.y / kSize * 128;
    const float streak = grain.Fractal(u, v + static_cast<float>(plank) * 37, 4);
    const float rings = 0.5f + 0.5f * std::sin((p.y + streak * 60) * 0.18f + grain.At(u, 3) * 9);
    Rgba c = Mix(tones[plank], Darker(tones[plank], 0.35f), streak * 0.7f);
    return Mix(c, Lighter(tones[plank], 0.12f), rings * 0.25f);
}

}  // namespace

void DrawTable(Canvas& canvas) {
    // The periods match the stretch in Wood, so the grain wraps exactly at the edges.
    const ValueNoise grain(20240611, 8, 128);
    canvas.Fill(RoundedRect({0, 0, kSize, kSize}, 0), [&grain](Vec2 p) { return Wood(grain, p); });
    const Rgba gap{0.18f, 0.1f, 0.05f, 0.75f};
    for (int i = 0; i < kPlanks; ++i) {
        const float y = kPlank * static_cast<float>(i);
        canvas.Fill(RoundedRect({0, y - 1.5f, kSize, y + 1.5f}, 0), gap);
        canvas.Fill(RoundedRect({0, y + 1.5f, kSize, y + 3.5f}, 0), Rgba{1, 0.9f, 0.75f, 0.12f});
        const float end = PlankEnd(i);
        canvas.Fill(RoundedRect({end - 1.5f, y, end + 1.5f, y + kPlank}, 0), gap);
    }
    canvas.Fill(RoundedRect({0, kSize - 1.5f, kSize, kSize}, 0), gap);
}

void DrawBoardSurface(Canvas& canvas, const BoardStyle& style) {
    const Shape all = RoundedRect({0, 0, kSize, kSize}, 0);
    canvas.Fill(all, LinearGradient({0, 0}, Lighter(style.surface, 0.12f), {kSize, kSize},
                                    Darker(style.surface, 0.12f)));
    // A faint lattice of diamonds in the design's trim colour.
    for (int i = -8; i <= 8; ++i) {
        const float x = static_cast<float>(i) * 64;
        canvas.Fill(Line({x, 0}, {x + kSize, kSize}, 3), WithAlpha(style.frameTrim, 0.1f));
        canvas.Fill(Line({x + kSize, 0}, {x, kSize}, 3), WithAlpha(style.frameTrim, 0.1f));
    }
    canvas.Fill(InnerRing(all, 22), Darker(style.surface, 0.3f));
    canvas.Fill(InnerRing(RoundedRect({22, 22, kSize - 22, kSize - 22}, 8), 5),
                WithAlpha(style.frameTrim, 0.8f));
    canvas.Fill(InnerRing(all, 4), Rgba{1, 1, 1, 0.18f});
}

}  // namespace fd::art
