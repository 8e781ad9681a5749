/*
 * Paints the body, head and features of a portrait from the positions in its FaceGeometry and the
 * colours of its context. Later paint covers earlier paint, so the body goes first, then the head,
 * which hides the top of the neck, then the features on the skin. The y axis points down, so arcs
 * around 90 degrees curve like a smile and arcs around 270 like a brow.
 */
#include "tools/art/face_painter.h"

#include "tools/art/attribute_colours.h"
#include "tools/art/card_frame.h"
#include "tools/art/primitives.h"

namespace fd::art {
namespace {

void Nose(const PortraitContext& p) {
    const FaceGeometry& f = p.face;
    const Rgba shade = Darker(p.skin, 0.28f);
    if (p.traits.nose == 0) {
        p.canvas.Fill(Arc({f.centre.x, f.noseY - 7}, 9, Deg(30), Deg(150), 4), shade);
    } else {
        p.canvas.Fill(Ellipse({f.centre.x, f.noseY - 2}, 9, 7), Darker(p.skin, 0.12f));
        p.canvas.Fill(Ellipse({f.centre.x - 3, f.noseY - 5}, 3, 2), Lighter(p.skin, 0.35f));
    }
}

void Mouth(const PortraitContext& p) {
    const FaceGeometry& f = p.face;
    const Rgba lips = Mix(Hex(0x9C2F3A), p.skin, 0.2f);
    const Vec2 at{f.centre.x, f.mouthY};
    switch (p.traits.mouth) {
        case 1: {
            // The flat top comes from cutting the circle 6 units above mouthY. Teeth and tongue
            // are clipped to the same shape, so they cannot spill onto the face.
            const Shape open =
                Intersect(Circle({at.x, at.y - 8}, 18),
                          RoundedRect({at.x - 20, at.y - 6, at.x + 20, at.y + 12}, 0));
            p.Outlined(open, Hex(0x7A1F2B), p.style.ink);
            p.canvas.Fill(
                Intersect(open, RoundedRect({at.x - 20, at.y - 7, at.x + 20, at.y - 1}, 0)),
                Hex(0xFFFFFF));
            p.canvas.Fill(Intersect(open, Circle({at.x, at.y + 12}, 9)), Hex(0xE86A7A));
            break;
        }
        case 2:
            p.canvas.Fill(Arc({at.x, at.y - 9}, 11, Deg(35), Deg(145), 4.5f), lips);
            break;
        default:
            // The arc's centre lies above the mouth: its lowest point is at -16 + 20, 4 units
            // below mouthY.
            p.canvas.Fill(Arc({at.x, at.y - 16}, 20, Deg(40), Deg(140), 5), lips);
            break;
    }
}

}  // namespace

void DrawEye(const PortraitContext& p, Vec2 at) {
    const FaceGeometry& f = p.face;
    const Shape white = Ellipse(at, f.eyeRx, f.eyeRy);
    p.Outlined(white, Hex(0xFFFFFF), p.style.ink);
    // The iris sits a little low and is clipped by the eye, as in a relaxed look.
    const Vec2 irisAt{at.x, at.y + 2};
    const Rgba iris = EyeColour(p.card.colorOjos);
    p.canvas.Fill(Intersect(Circle(irisAt, f.irisRadius), white),
                  RadialGradient(irisAt, f.irisRadius, Lighter(iris, 0.25f), Darker(iris, 0.15f)));
    p.canvas.Fill(Circle(irisAt, f.irisRadius * 0.48f), Hex(0x1A1414));
    // The glint is offset the same way in both eyes, so the light seems to come from one side.
    p.canvas.Fill(Circle({irisAt.x + 3.5f, irisAt.y - 4}, 3), Hex(0xFFFFFF));
}

void DrawBrow(const PortraitContext& p, Vec2 eye, bool left) {
    const Rgba colour = Mix(p.hair, p.style.ink, 0.2f);
    // The two ranges mirror each other around 270 degrees: 540 - 215 = 325 and 540 - 295 = 245.
    // Change them together or the brows no longer match.
    const float from = left ? Deg(215) : Deg(245);
    const float to = left ? Deg(295) : Deg(325);
    p.canvas.Fill(Arc({eye.x, p.face.browY + 16}, 18, from, to, 6.5f), colour);
}

void DrawBody(const PortraitContext& p) {
    const FaceGeometry& f = p.face;
    const Shape neck = RoundedRect({f.centre.x - 21, f.chinY - 30, f.centre.x + 21, 276}, 10);
    const Shape shoulders = Ellipse({f.centre.x, kCardHeight + 12}, 114, 80);
    // Shoulders come before the neck, which reaches down to 276 and so covers their top edge at
    // 252.
    p.Outlined(shoulders, p.traits.clothes);
    p.Outlined(neck, p.skin);
    // A shadow of the chin: it reaches 10 units below chinY (16 - 6), and the head later covers
    // the rest.
    p.canvas.Fill(Intersect(neck, Ellipse({f.centre.x, f.chinY - 6}, 30, 16)),
                  Darker(p.skin, 0.12f));
    // A round collar where the neck meets the shirt.
    p.canvas.Fill(Arc({f.centre.x, 250}, 26, Deg(20), Deg(160), 6),
                  Darker(p.traits.clothes, 0.25f));
}

void DrawHead(const PortraitContext& p) {
    const FaceGeometry& f = p.face;
    // Ears are centred on the side of the head and drawn before it, so the head hides their inner
    // halves. The darker hollow shifts 2 units towards the face.
    for (Vec2 ear : {f.earLeft, f.earRight}) {
        p.Outlined(Ellipse(ear, f.earRx, f.earRy), p.skin);
        p.canvas.Fill(Ellipse({ear.x + (ear.x < f.centre.x ? 2.0f : -2.0f), ear.y}, f.earRx * 0.45f,
                              f.earRy * 0.55f),
                      Darker(p.skin, 0.15f));
    }
    p.Outlined(f.Head(), p.skin);
    if (p.Bald()) {
        p.canvas.Fill(Ellipse({f.centre.x - f.rx * 0.35f, f.centre.y - f.ry * 0.7f}, 16, 8),
                      Rgba{1, 1, 1, 0.45f});
    }
}

void DrawFeatures(const PortraitContext& p) {
    const FaceGeometry& f = p.face;
    // Blush goes under the eyes and the other features, so it never tints them.
    if (p.style.blush) {
        for (float dx : {-36.0f, 36.0f}) {
            p.canvas.Fill(Ellipse({f.centre.x + dx, f.noseY + 6}, 12, 7),
                          Rgba{1, 0.4f, 0.5f, 0.35f});
        }
    }
    DrawEye(p, f.eyeLeft);
    DrawEye(p, f.eyeRight);
    DrawBrow(p, f.eyeLeft, true);
    DrawBrow(p, f.eyeRight, false);
    Nose(p);
    Mouth(p);
}

}  // namespace fd::art
