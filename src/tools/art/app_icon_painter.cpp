/*
 * Paints the application icon in layers from back to front, in design units that one view scale
 * maps to the canvas. Small canvases get a full-size tile and one upright card; larger ones get an
 * inset tile, a tilted back card and a front card tilted the other way. Later fills cover earlier
 * ones, so the order of calls decides what stays visible.
 */
#include "tools/art/app_icon_painter.h"

#include "tools/art/glyphs.h"
#include "tools/art/primitives.h"

namespace fd::art {
namespace {

// The drawing is laid out on a 512-unit square and scaled to the canvas.
constexpr float kDesign = 512;
constexpr float kCentre = kDesign / 2;
// At or below this many pixels the back card and fine trim would only blur the front card.
constexpr int kLargestSmallIcon = 32;

const Rgba kTileTop = Hex(0x1F8A8A);
const Rgba kTileBottom = Hex(0x0E4552);
const Rgba kCardFace = Hex(0xFFFDF5);
const Rgba kCardBack = Hex(0xD64545);
const Rgba kGold = Hex(0xF5C542);
const Rgba kInk = Hex(0x1B2A3A);

void DrawTile(Canvas& canvas, float inset) {
    const Shape tile = RoundedRect({inset, inset, kDesign - inset, kDesign - inset}, 104);
    canvas.Fill(tile, LinearGradient({0, 0}, kTileTop, {0, kDesign}, kTileBottom));
}

void DrawBackCard(Canvas& canvas) {
    const Vec2 pivot{kCentre - 40, kCentre + 30};
    const Shape card = Rotate(RoundedRect({110, 110, 300, 390}, 22), pivot, Deg(-16));
    canvas.Fill(Translate(card, {6, 10}), Rgba{0, 0, 0, 0.25f});
    canvas.Fill(card, kCardFace);
    // Cut from the card after its rotation, so the back keeps the same tilt and leaves a border of
    // card face around it.
    const Shape back = Grow(card, -14);
    canvas.Fill(back, kCardBack);
    canvas.Fill(InnerRing(Grow(back, -12), 6), WithAlpha(kCardFace, 0.6f));
}

void DrawFrontCard(Canvas& canvas, const Box& box, float tilt, float mark_height,
                   float mark_weight) {
    // Card, disc and mark all turn about the middle of the box and so stay aligned; the box {206,
    // 118, 406, 408} gives the pivot (306, 263).
    const Vec2 pivot{(box.x0 + box.x1) / 2, (box.y0 + box.y1) / 2};
    const Shape card = Rotate(RoundedRect(box, 26), pivot, tilt);
    canvas.Fill(Translate(card, {8, 12}), Rgba{0, 0, 0, 0.3f});
    canvas.Fill(card, kCardFace);
    canvas.Fill(Rotate(Circle(pivot, mark_height * 0.5f), pivot, tilt), kGold);
    canvas.Fill(Rotate(QuestionMark(pivot, mark_height, mark_weight), pivot, tilt), kInk);
}

}  // namespace

void DrawAppIcon(Canvas& canvas) {
    // The scale comes from the width alone: 256 pixels give 0.5.
    canvas.SetView({0, 0}, static_cast<float>(canvas.width()) / kDesign);
    if (canvas.width() <= kLargestSmallIcon) {
        DrawTile(canvas, 0);
        DrawFrontCard(canvas, {120, 56, 392, 456}, 0, 250, 0.2f);
        return;
    }
    DrawTile(canvas, 24);
    DrawBackCard(canvas);
    DrawFrontCard(canvas, {206, 118, 406, 408}, Deg(10), 190, 0.17f);
}

}  // namespace fd::art
