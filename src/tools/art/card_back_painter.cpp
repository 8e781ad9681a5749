#include "tools/art/card_back_painter.h"

#include "tools/art/card_frame.h"
#include "tools/art/glyphs.h"
#include "tools/art/primitives.h"

namespace fd::art {
namespace {

constexpr float kW = kCardWidth;
constexpr float kH = kCardHeight;

}  // namespace

void DrawCardBack(Canvas& canvas, const BoardStyle& style) {
    const Shape window = CardWindow();
    canvas.Fill(window, LinearGradient({0, 0}, Lighter(style.frame, 0.15f), {kW, kH},
                                       Darker(style.frame, 0.2f)));
    // A lattice of small diamonds, then a medallion holding the question mark.
    for (int row = 0; row < 11; ++row) {
        for (int col = 0; col < 8; ++col) {
            // Odd rows shift by 18, half the column step of 36, which staggers the lattice: row 0
            // starts at x = 2, row 1 at x = 20.
            const Vec2 at{static_cast<float>(col) * 36 + (row % 2 == 0 ? 2.0f : 20.0f),
                          static_cast<float>(row) * 32 + 6};
            const Shape diamond =
                Polygon({{at.x, at.y - 9}, {at.x + 9, at.y}, {at.x, at.y + 9}, {at.x - 9, at.y}});
            canvas.Fill(Intersect(diamond, window), WithAlpha(style.frameTrim, 0.22f));
        }
    }
    const Vec2 centre{kW / 2, kH / 2};
    // Painting the discs from large to small leaves rings: 6 units of dark rim (74 - 68), then 8
    // of trim (68 - 60).
    canvas.Fill(Circle(centre, 74), Darker(style.frame, 0.35f));
    canvas.Fill(Circle(centre, 68), style.frameTrim);
    canvas.Fill(Circle(centre, 60), Lighter(style.frame, 0.05f));
    canvas.Fill(Translate(QuestionMark(centre, 96), {3, 4}), Rgba{0, 0, 0, 0.3f});
    canvas.Fill(QuestionMark(centre, 96), style.frameTrim);
    DrawFrame(canvas, style);
}

void DrawUnknownCharacter(Canvas& canvas) {
    // Only the colours are replaced, so the default design's bubbles and round corner marks
    // remain.
    BoardStyle style = StyleForFolder("default");
    style.skyTop = Hex(0xDDE3EA);
    style.skyBottom = Hex(0xA9B4C2);
    style.patternColour = Rgba{1, 1, 1, 0.25f};
    style.frame = Hex(0x4A5568);
    style.frameTrim = Hex(0xF5C542);
    DrawBackdrop(canvas, style);
    const Rgba shadow = Hex(0x6B7686);
    const float cx = kW / 2;
    // Shoulders and neck use the same measurements as DrawBody in face_painter.cpp, so the
    // silhouette lines up with real portraits.
    canvas.Fill(Ellipse({cx, kH + 12}, 114, 80), shadow);
    canvas.Fill(RoundedRect({cx - 21, 190, cx + 21, 276}, 10), shadow);
    canvas.Fill(Ellipse({cx, 150}, 62, 70), shadow);
    canvas.Fill(Translate(QuestionMark({cx, 146}, 100), {3, 4}), Rgba{0, 0, 0, 0.25f});
    canvas.Fill(QuestionMark({cx, 146}, 100), Hex(0xFFFFFF));
    DrawFrame(canvas, style);
}

}  // namespace fd::art
