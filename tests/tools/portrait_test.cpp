/*
 * Checks that changing one attribute of a card alters its portrait only where that attribute
 * belongs, and by enough pixels to be seen. Each case in the table gives an optional starting
 * edit, the edit under test and a function that turns the face's measurements into boxes. The test
 * draws the card before and after the edit, collects the pixels that differ and holds them against
 * those boxes, for six card numbers per case. Boxes are in design units, while counts are in
 * pixels of the half-size picture.
 */
#include "tools/art/portrait_painter.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "picture_diff.h"
#include "tools/art/board_style.h"
#include "tools/art/card_frame.h"
#include "tools/art/face_geometry.h"
#include "tools/art/portrait_traits.h"

namespace fd::art {
namespace {

using testing::ChangedPixels;
using testing::CountInside;
using testing::Pixel;

// Half size: the size a card is shown at on a phone, so what passes here can be seen there.
constexpr float kPortraitScale = 0.5f;

// The cases that switch a flag on rely on that flag being off here, by the defaults of
// CardAttributes; otherwise their edit would change nothing.
CardAttributes PlainCard() {
    CardAttributes card;
    card.nombre = "Tester";
    card.peloColor = "marron";
    card.peloLongitud = "corto";
    card.colorOjos = "marron";
    card.colorPiel = "blanco";
    return card;
}

Canvas Draw(const CardAttributes& card, int number) {
    // The canvas gets the same scale that CountInside later divides by, which is what makes
    // changed pixels comparable with boxes in design units.
    Canvas canvas(static_cast<int>(kCardWidth * kPortraitScale),
                  static_cast<int>(kCardHeight * kPortraitScale), kPortraitScale);
    DrawPortrait(canvas, card, number, StyleForFolder("default"));
    return canvas;
}

/// Where one attribute may change the picture, and where it must change it visibly.
struct Regions {
    std::vector<Box> allowed;   // every changed pixel lies in one of these
    std::vector<Box> required;  // each of these holds at least `minimum` changed pixels
    // In pixels of the half-size picture, where one pixel covers 2 by 2 design units. It applies
    // to each required box separately, not to their sum.
    int minimum = 0;
    std::vector<Box> untouched = {};  // no changed pixel lies in these
};

struct AttributeCase {
    const char* name;
    // Null when the case starts from the plain card itself, so it must be checked before it is
    // called.
    std::function<void(CardAttributes&)> before;  // turns the plain card into the starting card
    std::function<void(CardAttributes&)> change;  // the one attribute that changes
    // Takes the measured face because the boxes have to follow the proportions of each card
    // number.
    std::function<Regions(const FaceGeometry&)> regions;
};

// GoogleTest finds this by argument-dependent lookup and shows the name in failures instead of the
// bytes of the struct.
void PrintTo(const AttributeCase& c, std::ostream* os) {
    *os << c.name;
}

// The distances are half extents: around (100, 90) with 14 and 14, the box runs from 86 to 114
// across and from 76 to 104 down.
Box Around(Vec2 at, float dx, float dy) {
    return {at.x - dx, at.y - dy, at.x + dx, at.y + dy};
}

// Each Regions below lists allowed, required, minimum and, where needed, untouched boxes. A case
// that uses the same box as allowed and required demands that the whole change stays inside it and
// is also big enough there.
const std::vector<AttributeCase>& Cases() {
    static const std::vector<AttributeCase> cases{
        {"Glasses", nullptr, [](CardAttributes& c) { c.tieneGafas = true; },
         [](const FaceGeometry& f) {
             // The allowed band reaches past both ears, but each eye needs its own change: a
             // required box of 60 by 52 units is 30 by 26 pixels, and 60 of those 780 must differ.
             return Regions{{{f.earLeft.x - f.earRx, f.eyeLeft.y - 32, f.earRight.x + f.earRx,
                              f.eyeLeft.y + 30}},
                            {Around(f.eyeLeft, 30, 26), Around(f.eyeRight, 30, 26)},
                            60};
         }},
        {"EyeColour", nullptr, [](CardAttributes& c) { c.colorOjos = "azul"; },
         [](const FaceGeometry& f) {
             // One box per eye, so a picture that recolours a single eye fails.
             const Box left = Around({f.eyeLeft.x, f.eyeLeft.y + 2}, 14, 14);
             const Box right = Around({f.eyeRight.x, f.eyeRight.y + 2}, 14, 14);
             return Regions{{left, right}, {left, right}, 25};
         }},
        {"Hat", nullptr, [](CardAttributes& c) { c.tieneSombrero = true; },
         [](const FaceGeometry& f) {
             return Regions{{{0, 0, kCardWidth, f.browY + 1}},
                            {{f.centre.x - 40, 0, f.centre.x + 40, f.hatLine}},
                            200};
         }},
        {"Beard", nullptr, [](CardAttributes& c) { c.tieneBarba = true; },
         [](const FaceGeometry& f) {
             // Starts just below the eyes and runs to the bottom edge, leaving room for long
             // beards; the required box straddles the chin.
             return Regions{{{0, f.eyeLeft.y + 3, kCardWidth, kCardHeight}},
                            {{f.centre.x - 30, f.mouthY + 8, f.centre.x + 30, f.chinY + 20}},
                            150};
         }},
        {"Moustache", nullptr, [](CardAttributes& c) { c.tieneBigote = true; },
         [](const FaceGeometry& f) {
             const Box lip{f.centre.x - 36, f.noseY - 4, f.centre.x + 36, f.mouthY + 2};
             return Regions{{lip}, {lip}, 60};
         }},
        {"Earrings", nullptr, [](CardAttributes& c) { c.tienePendientes = true; },
         [](const FaceGeometry& f) {
             const Box left{f.earLeft.x - 16, f.earLeft.y + 4, f.earLeft.x + 16, f.earLeft.y + 48};
             const Box right{f.earRight.x - 16, f.earRight.y + 4, f.earRight.x + 16,
                             f.earRight.y + 48};
             return Regions{{left, right}, {left, right}, 20};
         }},
        {"HairAccessory", nullptr, [](CardAttributes& c) { c.tieneAccesorioPelo = true; },
         [](const FaceGeometry& f) {
             // With 0.72 on both axes the point lies just outside the ellipse of radii rx and ry,
             // since 0.72² + 0.72² is about 1.04.
             const Vec2 at{f.centre.x - f.rx * 0.72f, f.centre.y - f.ry * 0.72f};
             return Regions{{{0, 0, f.centre.x, f.eyeLeft.y}}, {Around(at, 32, 32)}, 80};
         }},
        {"AccessoryUnderHatMovesToTheTemple", [](CardAttributes& c) { c.tieneSombrero = true; },
         [](CardAttributes& c) { c.tieneAccesorioPelo = true; },
         [](const FaceGeometry& f) {
             // Both pictures wear the hat, so it cancels out and only the accessory differs. The
             // tight box also proves that nothing is drawn at the place used without a hat.
             const Box temple = Around({f.centre.x - f.rx - 2, f.hatLine + 20}, 32, 32);
             return Regions{{temple}, {temple}, 80};
         }},
        {"Bald", nullptr, [](CardAttributes& c) { c.peloLongitud = "calvo"; },
         [](const FaceGeometry& f) {
             return Regions{{{0, 0, kCardWidth, f.eyeLeft.y}},
                            {{f.centre.x - 40, f.centre.y - f.ry - 8, f.centre.x + 40,
                              f.centre.y - f.ry + 30}},
                            150};
         }},
        {"LongHair", nullptr, [](CardAttributes& c) { c.peloLongitud = "largo"; },
         [](const FaceGeometry& f) {
             // The face and neck stay as they were; hair shows beside the neck below the chin.
             return Regions{{{0, 0, kCardWidth, kCardHeight}},
                            {{f.centre.x - f.rx - 12, f.chinY, f.centre.x - 28, 258}},
                            100,
                            {{f.centre.x - 45, f.eyeLeft.y - 20, f.centre.x + 45, f.noseY},
                             {f.centre.x - 28, f.noseY, f.centre.x + 28, f.mouthY + 10},
                             {f.centre.x - 19, f.chinY, f.centre.x + 19, 270}}};
         }},
        {"BaldHeadShowsHairColourInTheEyebrows",
         [](CardAttributes& c) { c.peloLongitud = "calvo"; },
         [](CardAttributes& c) { c.peloColor = "amarillo"; },
         [](const FaceGeometry& f) {
             // A bald starting card has no hair to recolour, which leaves the brows. They share
             // one box, so the 30 pixels are counted over the pair.
             const Box brows{f.centre.x - 50, f.browY - 8, f.centre.x + 50, f.browY + 12};
             return Regions{{brows}, {brows}, 30};
         }},
    };
    return cases;
}

class PortraitAttribute : public ::testing::TestWithParam<AttributeCase> {};

// Several identities, so the different cuts, hats and glasses each get their turn.
TEST_P(PortraitAttribute, ChangesOnlyItsOwnPartOfThePicture) {
    const AttributeCase& c = GetParam();
    for (int number = 1; number <= 6; ++number) {
        CardAttributes before = PlainCard();
        if (c.before) {
            c.before(before);
        }
        CardAttributes after = before;
        c.change(after);
        // Measured from the starting card with the same number and style that Draw uses; any other
        // combination would give boxes for a different face.
        const FaceGeometry face = FaceFor(TraitsFor(before, number, StyleForFolder("default")));
        const Regions regions = c.regions(face);
        const std::vector<Pixel> changed = ChangedPixels(Draw(before, number), Draw(after, number));

        int inAllowed = 0;
        for (const Pixel& p : changed) {
            for (const Box& box : regions.allowed) {
                if (CountInside({p}, box, kPortraitScale) > 0) {
                    ++inAllowed;
                    // Counts a pixel once even where allowed boxes overlap; without this the total
                    // could exceed the number of changed pixels and the comparison below would
                    // fail.
                    break;
                }
            }
        }
        // Holds trivially when nothing changed at all; the required boxes below catch an edit that
        // draws nothing.
        EXPECT_EQ(inAllowed, static_cast<int>(changed.size()))
            << "card " << number << ": changes outside the expected part of the picture";
        for (const Box& box : regions.untouched) {
            EXPECT_EQ(CountInside(changed, box, kPortraitScale), 0)
                << "card " << number << ": changes where nothing should change";
        }
        for (const Box& box : regions.required) {
            EXPECT_GE(CountInside(changed, box, kPortraitScale), regions.minimum)
                << "card " << number << ": change too small to see in its part of the picture";
        }
    }
}

// GoogleTest wants unique names made of letters, digits and underscores, so the case names must
// keep to that.
std::string CaseName(const ::testing::TestParamInfo<AttributeCase>& c) {
    return c.param.name;
}

INSTANTIATE_TEST_SUITE_P(Cards, PortraitAttribute, ::testing::ValuesIn(Cases()), CaseName);

}  // namespace
}  // namespace fd::art
