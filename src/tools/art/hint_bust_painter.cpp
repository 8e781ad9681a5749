#include "tools/art/hint_bust_painter.h"

#include "tools/art/attribute_colours.h"
#include "tools/art/board_style.h"
#include "tools/art/face_geometry.h"
#include "tools/art/face_painter.h"
#include "tools/art/portrait_context.h"
#include "tools/art/portrait_painter.h"
#include "tools/art/portrait_traits.h"
#include "tools/art/primitives.h"

namespace fd::art {
namespace {

/// The look of the hint head: the curly cut, which shows the most hair, the plainest face, and
/// the brimmed hat, round glasses, hoops and bow, which read best when small.
PortraitTraits HintTraits() {
    PortraitTraits t;
    t.headRx = 62;
    t.headRy = 70;
    t.hairStyle = 2;
    t.clothes = Hex(0x9AA5B1);
    t.hatColour = Hex(0xD63A3A);
    t.hatBand = Hex(0xF7E7B4);
    t.hairThingColour = Hex(0xFF4F8B);
    t.frameColour = Hex(0x1F5FBF);
    return t;
}

/// The hair colour of `card`; without one, a grey darker than the portraits' grey for unknown
/// values, so a beard or moustache stands out from the neutral skin.
Rgba HairTone(const CardAttributes& card) {
    return card.peloColor.empty() ? Hex(0x6F7480) : HairColour(card.peloColor);
}

/// What every hint head is drawn from, in the default board's look.
struct HintHead {
    BoardStyle style = StyleForFolder("default");
    PortraitTraits traits = HintTraits();
    FaceGeometry face = FaceFor(traits);

    PortraitContext On(Canvas& canvas, const CardAttributes& card) const {
        const Rgba skin = SkinColour(card.colorPiel, traits.skinShade);
        return {canvas, card, style, traits, face, skin, HairTone(card)};
    }
};

/// Shows the card-unit region `view` over the whole canvas.
void Frame(Canvas& canvas, const Box& view) {
    canvas.SetView({view.x0, view.y0}, static_cast<float>(canvas.width()) / (view.x1 - view.x0));
}

}  // namespace

CardAttributes NeutralHead() {
    CardAttributes card;
    card.peloLongitud = "corto";
    return card;
}

void DrawHintBust(Canvas& canvas, const CardAttributes& card) {
    const HintHead head;
    Frame(canvas, {16, 38, 240, 262});
    DrawCharacter(head.On(canvas, card));
    // A round cut below the eyes ends the neck and long hair in a curve rather than at the
    // picture's edge; above them nothing is cut, so hats keep their brims.
    const Vec2 centre = head.face.centre;
    const Shape below = RoundedRect({0, centre.y, 256, 320}, 0);
    const Shape keep = Circle(centre, 110);
    canvas.Erase(Subtract(below, keep));
    // The cut gets the outline every other edge has, only where something was drawn.
    const Rgba inkColour = head.style.ink;
    const Paint ink = [&canvas, inkColour](Vec2 at) {
        const Vec2 pixel = (at - canvas.origin()) * canvas.scale();
        return WithAlpha(inkColour,
                         canvas.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y)).a);
    };
    canvas.Fill(Intersect(InnerRing(keep, head.style.inkWidth), below), ink);
}

void DrawHintEye(Canvas& canvas, const std::string& colorOjos) {
    CardAttributes card = NeutralHead();
    card.colorOjos = colorOjos;
    const HintHead head;
    const Vec2 eye = head.face.eyeLeft;
    Frame(canvas, {eye.x - 30, eye.y - 34, eye.x + 30, eye.y + 26});
    const PortraitContext p = head.On(canvas, card);
    DrawEye(p, eye);
    DrawBrow(p, eye, true);
}

}  // namespace fd::art
