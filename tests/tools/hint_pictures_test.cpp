/*
 * Draws the hint pictures at reduced size, and the icons at full size, and judges them by counting
 * and averaging pixels instead of comparing them with stored images. Draw finds a hint picture by
 * name and paints it on a fresh canvas. ChangedPixels then lists where two such canvases differ,
 * and MeanColour and Distance tell which reference colour those places are closest to.
 */
#include "tools/art/hint_pictures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "picture_diff.h"
#include "tools/art/attribute_colours.h"
#include "tools/art/icon_set.h"

namespace fd::art {
namespace {

using testing::ChangedPixels;
using testing::Pixel;

// The size the hint panel shows its pictures at on a phone, so what passes here can be seen there.
constexpr float kScale = 0.7f;
// The cast drops the fraction: a full side of 256 would give 179.2 and so 179 pixels.
constexpr int kSide = static_cast<int>(kHintSize * kScale);
constexpr int kArea = kSide * kSide;

Canvas Draw(const std::string& name) {
    Canvas canvas(kSide, kSide, kScale);
    for (const HintPicture& picture : HintPictures()) {
        if (picture.name == name) {
            picture.draw(canvas);
            return canvas;
        }
    }
    // An unknown name fails the test but still returns a blank canvas, because ASSERT cannot be
    // used in a function that returns a value.
    ADD_FAILURE() << "no hint picture " << name;
    return canvas;
}

// Sums the differences of red, green and blue and ignores alpha. The green and red used for "si"
// and "no" are 0.9 + 0.5 + 0 = 1.4 apart.
float Distance(Rgba a, Rgba b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

Rgba MeanColour(const Canvas& canvas, const std::vector<Pixel>& pixels) {
    Rgba sum{0, 0, 0, 0};
    for (const Pixel& p : pixels) {
        const Rgba c = canvas.At(p.x, p.y);
        sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, 0};
    }
    // Dividing by at least 1 makes an empty list come out black instead of dividing by zero.
    const float n = std::max<float>(1, static_cast<float>(pixels.size()));
    return {sum.r / n, sum.g / n, sum.b / n, 1};
}

TEST(HintPictures, EachFillsATransparentSquare) {
    for (const HintPicture& picture : HintPictures()) {
        const Canvas canvas = Draw(picture.name);
        int opaque = 0;
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                opaque += canvas.At(x, y).a > 0.5f;
            }
        }
        // A good part of the square is picture, and the corners let the panel show through.
        EXPECT_GT(opaque, kArea / 4) << picture.name;
        for (int corner : {0, kSide - 1}) {
            EXPECT_EQ(canvas.At(corner, 0).a, 0.0f) << picture.name;
            EXPECT_EQ(canvas.At(corner, kSide - 1).a, 0.0f) << picture.name;
        }
    }
}

TEST(HintPictures, ColourVariantsDifferOnlyInTheirColour) {
    struct Case {
        const char* a;
        const char* b;
        Rgba colourA;  // what the part that differs should look like in each picture
        Rgba colourB;
    };
    const Rgba green{0, 0.7f, 0.2f, 1};
    const Rgba red{0.9f, 0.2f, 0.2f, 1};
    const std::vector<Case> cases{
        {"pelomarron", "pelonaranja", HairColour("marron"), HairColour("naranja")},
        {"pelomarron", "pelonegro", HairColour("marron"), HairColour("negro")},
        {"peloamarillo", "pelonaranja", HairColour("amarillo"), HairColour("naranja")},
        {"pelonegro", "peloamarillo", HairColour("negro"), HairColour("amarillo")},
        {"ojosmarron", "ojosverde", EyeColour("marron"), EyeColour("verde")},
        {"ojosverde", "ojosazul", EyeColour("verde"), EyeColour("azul")},
        {"ojosazul", "ojosmarron", EyeColour("azul"), EyeColour("marron")},
        {"skinblanco", "skinnegro", SkinColour("blanco", 0), SkinColour("negro", 0)},
        {"si", "no", green, red},
    };
    for (const Case& c : cases) {
        const Canvas a = Draw(c.a);
        const Canvas b = Draw(c.b);
        const std::vector<Pixel> changed = ChangedPixels(a, b);
        // At least a twentieth of the area has to change, or the two variants would be hard to
        // tell apart.
        EXPECT_GT(static_cast<int>(changed.size()), kArea / 20)
            << c.a << " and " << c.b << " look alike";
        for (const Pixel& p : changed) {
            // Equal alpha at each changed pixel means the outline is the same and the difference
            // lies in the colour. The first mismatch ends the whole test, so later cases do not
            // run.
            ASSERT_NEAR(a.At(p.x, p.y).a, b.At(p.x, p.y).a, 0.02f)
                << c.a << " and " << c.b << " differ in shape at " << p.x << "," << p.y;
        }
        // Averaging over the changed pixels alone keeps the parts common to both pictures from
        // pulling the two means together.
        const Rgba meanA = MeanColour(a, changed);
        const Rgba meanB = MeanColour(b, changed);
        // Being nearer to its own colour than to the other's is enough, which leaves room for
        // shading and highlights that an exact match would reject.
        EXPECT_LT(Distance(meanA, c.colourA), Distance(meanA, c.colourB)) << c.a;
        EXPECT_LT(Distance(meanB, c.colourB), Distance(meanB, c.colourA)) << c.b;
    }
}

TEST(HintPictures, FeaturesAndHairLengthsShowOnTheNeutralHead) {
    // The short-haired neutral head is the picture every feature is added to.
    const Canvas plain = Draw("pelostylecorto");
    for (const char* name : {"pelostylelargo", "pelostylecalvo", "gafas", "pendientes", "barba",
                             "bigote", "sombrero", "accesoriopelo"}) {
        // Each feature is compared with the plain head alone, not with the other features, and has
        // to change more than one pixel in a hundred.
        const int changed = static_cast<int>(ChangedPixels(plain, Draw(name)).size());
        EXPECT_GT(changed, kArea / 100) << name << " is hard to tell from the plain head";
    }
}

TEST(Icons, AreWhiteOnTransparent) {
    for (const Icon& icon : IconSet()) {
        Canvas canvas(kIconSize, kIconSize);
        icon.draw(canvas);
        int painted = 0;
        for (int y = 0; y < kIconSize; ++y) {
            for (int x = 0; x < kIconSize; ++x) {
                const Rgba c = canvas.At(x, y);
                if (c.a > 0) {
                    ++painted;
                    // Pure white sums to 3, so 2.99 leaves room for float rounding. Partly
                    // transparent edge pixels have to be white as well, not grey.
                    ASSERT_GT(c.r + c.g + c.b, 2.99f) << icon.name << " at " << x << "," << y;
                }
            }
        }
        EXPECT_GT(painted, kIconSize * kIconSize / 10) << icon.name;
        EXPECT_EQ(canvas.At(0, 0).a, 0.0f) << icon.name;
    }
}

}  // namespace
}  // namespace fd::art
