/*
 * Turns a card into a finished portrait by layering painters on one canvas. DrawPortrait derives
 * the traits, then the face from the traits, and bundles both with the colours into the context
 * that the character's painters share.
 */
#include "tools/art/portrait_painter.h"

#include "tools/art/attribute_colours.h"
#include "tools/art/beard_painter.h"
#include "tools/art/card_frame.h"
#include "tools/art/face_geometry.h"
#include "tools/art/face_painter.h"
#include "tools/art/hair_painter.h"
#include "tools/art/headwear_painter.h"
#include "tools/art/jewellery_painter.h"
#include "tools/art/portrait_context.h"
#include "tools/art/portrait_traits.h"

namespace fd::art {

void DrawPortrait(Canvas& canvas, const CardAttributes& card, int number, const BoardStyle& style) {
    const PortraitTraits traits = TraitsFor(card, number, style);
    const FaceGeometry face = FaceFor(traits);
    // The context refers to `traits` and `face` in this call's frame, so no painter may keep it
    // after returning.
    const PortraitContext p{canvas,
                            card,
                            style,
                            traits,
                            face,
                            SkinColour(card.colorPiel, traits.skinShade),
                            HairColour(card.peloColor)};
    // The frame comes last so that it covers whatever part of the character reaches the card's
    // border.
    DrawBackdrop(canvas, style);
    DrawCharacter(p);
    DrawFrame(canvas, style);
}

void DrawCharacter(const PortraitContext& p) {
    // Back to front: what is drawn later covers what was drawn before.
    DrawHairBehind(p);
    DrawBody(p);
    DrawHead(p);
    DrawFeatures(p);
    DrawFacialHair(p);
    DrawHairOnTop(p);
    DrawEarrings(p);  // over a beard's sideburns, which would hide them
    // After the hair, so the hat lies over it.
    DrawHat(p);
    DrawHairAccessory(p);
    DrawGlasses(p);
}

}  // namespace fd::art
