/*
 * Paints one language's flag as flat coloured shapes laid over one another, later ones covering
 * earlier ones. DrawFlag looks the code up in a table of painters and passes the chosen one a
 * callback instead of the canvas, so a painter can reach the canvas only through that callback.
 * Striped flags share Bands, which turns relative weights into positions. Rim and sheen are added
 * once, after the painter has finished, and are the same for each flag.
 */
#include "tools/art/flag_painter.h"

#include <functional>
#include <map>

#include "tools/art/primitives.h"

namespace fd::art {
namespace {

// Float copies of the integer sizes keep the divisions below fractional: kFlagH / 3 is 42.67,
// where the integers would give 42.
constexpr float kFlagW = kFlagWidth;
constexpr float kFlagH = kFlagHeight;

using Clip = std::function<void(const Shape&, Rgba)>;

// Weights are relative: {1, 2, 1} sums to 4, so on a height of 128 the bands run 0 to 32, 32 to 96
// and 96 to 128. There must be at least as many weights as colours, because the loop counts
// colours and indexes both, and their sum must not be zero.
void Bands(const Clip& fill, const std::vector<Rgba>& colours, const std::vector<float>& weights,
           bool vertical) {
    float total = 0;
    for (float w : weights) {
        total += w;
    }
    float at = 0;
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const float from = at / total;
        at += weights[i];
        const float to = at / total;
        const Box band = vertical ? Box{from * kFlagW, 0, to * kFlagW, kFlagH}
                                  : Box{0, from * kFlagH, kFlagW, to * kFlagH};
        // A hair of overlap hides the seam between bands.
        fill(RoundedRect(band.Grown(0.5f), 0), colours[i]);
    }
}

void Spain(const Clip& fill) {
    Bands(fill, {Hex(0xC60B1E), Hex(0xFFC400), Hex(0xC60B1E)}, {1, 2, 1}, false);
}

void Germany(const Clip& fill) {
    Bands(fill, {Hex(0x1A1A1A), Hex(0xDD0000), Hex(0xFFCE00)}, {1, 1, 1}, false);
}

void France(const Clip& fill) {
    Bands(fill, {Hex(0x0055A4), Hex(0xFFFFFF), Hex(0xEF4135)}, {1, 1, 1}, true);
}

void Italy(const Clip& fill) {
    Bands(fill, {Hex(0x009246), Hex(0xFFFFFF), Hex(0xCE2B37)}, {1, 1, 1}, true);
}

void Portugal(const Clip& fill) {
    // Two parts of five put the colour change at 0.4 of the width, x = 76.8, which is also the x
    // of the emblem's centre; change both together.
    Bands(fill, {Hex(0x046A38), Hex(0xDA291C)}, {2, 3}, true);
    // The sphere and shield, reduced to what still reads at button size.
    const Vec2 centre{kFlagW * 0.4f, kFlagH * 0.5f};
    const Rgba gold = Hex(0xFFE000);
    fill(InnerRing(Circle(centre, 31), 6), gold);
    fill(InnerRing(Ellipse(centre, 31, 12), 4), gold);
    const Box shield{centre.x - 14, centre.y - 17, centre.x + 14, centre.y + 17};
    fill(RoundedRect(shield, 9), Hex(0xFFFFFF));
    fill(InnerRing(RoundedRect(shield, 9), 4), Hex(0xDA291C));
    fill(RoundedRect({centre.x - 5, centre.y - 7, centre.x + 5, centre.y + 7}, 3), Hex(0x003399));
}

void UnionStyle(const Clip& fill) {
    const Rgba blue = Hex(0x012169);
    const Rgba red = Hex(0xC8102E);
    const Rgba white = Hex(0xFFFFFF);
    fill(RoundedRect({0, 0, kFlagW, kFlagH}, 0), blue);
    // Order matters from here: both white diagonals, then the red ones inside them, then the
    // upright cross over all four. The white cross is 42.7 wide and the red one 25.6, which leaves
    // about 8.5 of white on either side.
    fill(Line({0, 0}, {kFlagW, kFlagH}, kFlagH * 0.2f), white);
    fill(Line({kFlagW, 0}, {0, kFlagH}, kFlagH * 0.2f), white);
    fill(Line({0, 0}, {kFlagW, kFlagH}, kFlagH * 0.07f), red);
    fill(Line({kFlagW, 0}, {0, kFlagH}, kFlagH * 0.07f), red);
    fill(RoundedRect({kFlagW / 2 - kFlagH / 6, 0, kFlagW / 2 + kFlagH / 6, kFlagH}, 0), white);
    fill(RoundedRect({0, kFlagH / 3, kFlagW, kFlagH * 2 / 3}, 0), white);
    fill(RoundedRect({kFlagW / 2 - kFlagH / 10, 0, kFlagW / 2 + kFlagH / 10, kFlagH}, 0), red);
    fill(RoundedRect({0, kFlagH * 0.4f, kFlagW, kFlagH * 0.6f}, 0), red);
}

const std::map<std::string, void (*)(const Clip&)>& Painters() {
    static const std::map<std::string, void (*)(const Clip&)> painters{
        {"ES", Spain}, {"DE", Germany},  {"FR", France},
        {"IT", Italy}, {"PT", Portugal}, {"EN", UnionStyle},
    };
    return painters;
}

}  // namespace

// This order is kept apart from the painters' map, which sorts by key. A code added here needs a
// painter too, or DrawFlag returns false for it.
const std::vector<std::string>& FlagCodes() {
    static const std::vector<std::string> codes{"EN", "ES", "FR", "DE", "IT", "PT"};
    return codes;
}

bool DrawFlag(Canvas& canvas, const std::string& code) {
    const auto it = Painters().find(code);
    if (it == Painters().end()) {
        return false;
    }
    const Shape cloth = RoundedRect({0, 0, kFlagW, kFlagH}, 12);
    // Cutting each shape to the cloth gives the rounded corners and trims what spills over the
    // edge, such as the half unit Bands adds. The callback holds references to locals, so a
    // painter must not keep it after returning.
    it->second([&](const Shape& s, Rgba colour) { canvas.Fill(Intersect(s, cloth), colour); });
    // A soft rim and a sheen give the flat cloth a little body.
    canvas.Fill(InnerRing(cloth, 3), Rgba{0, 0, 0, 0.18f});
    canvas.Fill(
        Intersect(cloth, Ellipse({kFlagW * 0.3f, -kFlagH * 0.2f}, kFlagW * 0.6f, kFlagH * 0.55f)),
        Rgba{1, 1, 1, 0.09f});
    return true;
}

}  // namespace fd::art
