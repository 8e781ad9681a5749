/*
 * Paints gold earrings and tinted glasses over a portrait, placing them from the ear and eye
 * positions in its FaceGeometry. Each painter returns at once when the card lacks the attribute;
 * the traits only choose the style.
 */
#include "tools/art/jewellery_painter.h"

#include "tools/art/primitives.h"

namespace fd::art {
namespace {

const Rgba kGold = Hex(0xF4C430);

Shape Lens(const PortraitContext& p, Vec2 eye) {
    if (p.traits.glasses == 1) {
        return RoundedRect({eye.x - 23, eye.y - 17, eye.x + 23, eye.y + 18}, 8);
    }
    return Circle({eye.x, eye.y + 1}, 21);
}

}  // namespace

void DrawEarrings(const PortraitContext& p) {
    if (!p.card.tienePendientes) {
        return;
    }
    const FaceGeometry& f = p.face;
    for (Vec2 ear : {f.earLeft, f.earRight}) {
        // Three units above the ear's lowest point, so the earring overlaps the ear.
        const Vec2 lobe{ear.x, ear.y + f.earRy - 3};
        const Rgba ink = Darker(kGold, 0.55f);
        if (p.traits.earrings == 0) {
            const Shape hoop = InnerRing(Circle({lobe.x, lobe.y + 10}, 11), 4.5f);
            p.Outlined(hoop, kGold, ink);
        } else {
            p.Outlined(Union({Circle(lobe, 4), Line(lobe, {lobe.x, lobe.y + 10}, 3),
                              Circle({lobe.x, lobe.y + 15}, 7.5f)}),
                       kGold, ink);
            p.canvas.Fill(Circle({lobe.x - 2.5f, lobe.y + 12.5f}, 2.2f), Rgba{1, 1, 1, 0.8f});
        }
    }
}

void DrawGlasses(const PortraitContext& p) {
    if (!p.card.tieneGafas) {
        return;
    }
    const FaceGeometry& f = p.face;
    const Rgba frame = p.traits.frameColour;
    for (Vec2 eye : {f.eyeLeft, f.eyeRight}) {
        const Shape lens = Lens(p, eye);
        p.canvas.Fill(lens, Rgba{0.85f, 0.95f, 1, 0.22f});
        // Growing by 5 and keeping a band of 5 puts the frame just outside the lens, leaving the
        // tinted area uncovered.
        p.canvas.Fill(InnerRing(Grow(lens, 5), 5), frame);
        const bool left = eye.x < f.centre.x;
        // An offset of 25 falls within the frame of both lens styles: 23 to 28 for the rectangle,
        // 21 to 26 for the circle.
        const Vec2 hinge{left ? eye.x - 25 : eye.x + 25, eye.y - 3};
        const Vec2 ear{left ? f.earLeft.x + 2 : f.earRight.x - 2, f.earLeft.y - 8};
        p.canvas.Fill(Line(hinge, ear, 4), frame);
    }
    // Angles run clockwise on screen, so 200 to 340 degrees passes through the top and arches the
    // bridge upwards.
    p.canvas.Fill(Arc({f.centre.x, f.eyeLeft.y + 2}, 8, Deg(200), Deg(340), 4.5f), frame);
    // A glint on each lens.
    for (Vec2 eye : {f.eyeLeft, f.eyeRight}) {
        p.canvas.Fill(Line({eye.x - 12, eye.y - 6}, {eye.x - 6, eye.y - 12}, 3),
                      Rgba{1, 1, 1, 0.7f});
    }
}

}  // namespace fd::art
