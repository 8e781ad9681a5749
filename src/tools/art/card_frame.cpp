/*
 * Draws what the card pictures have in common: a backdrop inside a rounded window and a border
 * around it. DrawBackdrop and DrawFrame both take their outline from CardWindow, so picture and
 * border meet exactly. The backdrop goes first, then the caller's figure, then the frame, which
 * hides anything that runs past the window. The style's pattern chooses both the backdrop's motif
 * and the corner marks.
 */
#include "tools/art/card_frame.h"

#include "tools/art/primitives.h"

namespace fd::art {
namespace {

constexpr float kW = kCardWidth;
constexpr float kH = kCardHeight;
constexpr float kBorder = 12;

void Pattern(Canvas& canvas, const BoardStyle& style, const Shape& window) {
    switch (style.pattern) {
        case BackdropPattern::Bubbles:
            for (Vec2 at : {Vec2{50, 60}, Vec2{205, 48}, Vec2{222, 150}, Vec2{36, 170},
                            Vec2{190, 240}, Vec2{60, 262}}) {
                canvas.Fill(Intersect(Circle(at, 30), window), style.patternColour);
            }
            break;
        case BackdropPattern::Stripes:
            // Each stripe moves 200 units to the right on its way up, so the count starts below
            // zero: the one at i = -4 begins at x = -176 and ends at x = 24, filling the top left
            // corner.
            for (int i = -6; i < 10; ++i) {
                const float x = static_cast<float>(i) * 44;
                canvas.Fill(Intersect(Line({x, kH + 20}, {x + 200, -20}, 16), window),
                            style.patternColour);
            }
            break;
        case BackdropPattern::Dots:
            for (int row = 0; row < 12; ++row) {
                for (int col = 0; col < 9; ++col) {
                    // Shifting odd rows by half the 32-unit step sets their dots between those of
                    // the rows above and below.
                    const float x = static_cast<float>(col) * 32 + (row % 2 == 0 ? 0 : 16);
                    const float y = static_cast<float>(row) * 28 + 10;
                    canvas.Fill(Intersect(Circle({x, y}, 5), window), style.patternColour);
                }
            }
            break;
    }
}

/// Each design marks the corners of its cards its own way.
Shape CornerMark(BackdropPattern pattern, Vec2 at) {
    switch (pattern) {
        case BackdropPattern::Stripes:
            return Polygon(
                {{at.x, at.y - 5}, {at.x + 5, at.y}, {at.x, at.y + 5}, {at.x - 5, at.y}});
        case BackdropPattern::Dots:
            return Star(at, 5.5f, 2.4f, 5, Deg(-90));
        default:
            return Circle(at, 3);
    }
}

}  // namespace

Shape CardWindow() {
    return RoundedRect({kBorder, kBorder, kW - kBorder, kH - kBorder}, 18);
}

void DrawBackdrop(Canvas& canvas, const BoardStyle& style) {
    const Shape window = CardWindow();
    canvas.Fill(window,
                LinearGradient({0, kBorder}, style.skyTop, {0, kH - kBorder}, style.skyBottom));
    Pattern(canvas, style, window);
}

void DrawFrame(Canvas& canvas, const BoardStyle& style) {
    const Shape card = RoundedRect({0, 0, kW, kH}, 0);
    const Shape window = CardWindow();
    // The card has square corners and the window round ones, so the border also fills the space
    // outside the window's curves.
    canvas.Fill(Subtract(card, window), style.frame);
    // Growing the window by 4 moves the trim line's outline into the 12-unit border, clear of the
    // picture.
    canvas.Fill(InnerRing(Grow(window, 4), 3), style.frameTrim);
    // An inset of 6 is half the border's width, which centres each mark in its corner.
    for (Vec2 at : {Vec2{6, 6}, Vec2{kW - 6, 6}, Vec2{6, kH - 6}, Vec2{kW - 6, kH - 6}}) {
        canvas.Fill(CornerMark(style.pattern, at), style.frameTrim);
    }
}

}  // namespace fd::art
