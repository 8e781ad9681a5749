#include "tools/art/portrait_traits.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace fd::art {
namespace {

/// A stable hash of the card's identity (FNV-1a), independent of the standard library.
std::uint32_t IdentitySeed(const std::string& name, int number) {
    std::uint32_t h = 2166136261u;
    for (unsigned char ch : name) {
        h = (h ^ ch) * 16777619u;
    }
    return (h ^ static_cast<std::uint32_t>(number)) * 16777619u;
}

/// Draws integers from a seeded generator with a mapping of our own, so the pictures are the
/// same whatever the standard library's distributions do.
class Dice {
  public:
    explicit Dice(std::uint32_t seed) : random_(seed) {}
    int Roll(int faces) { return static_cast<int>(random_() % static_cast<std::uint32_t>(faces)); }
    float Between(float low, float high) {
        return low + (high - low) * static_cast<float>(random_() % 1001u) / 1000.0f;
    }
    Rgba Pick(const std::vector<Rgba>& colours) {
        return colours[static_cast<std::size_t>(Roll(static_cast<int>(colours.size())))];
    }

  private:
    std::mt19937 random_;
};

// Bright colours that no hair colour can be mistaken for.
const std::vector<Rgba>& HatColours() {
    static const std::vector<Rgba> c{Hex(0xD63A3A), Hex(0x2D6CDF), Hex(0x7B4FC9),
                                     Hex(0x1E9E7A), Hex(0xE0457B), Hex(0x3B3F8F)};
    return c;
}

const std::vector<Rgba>& HairThingColours() {
    static const std::vector<Rgba> c{Hex(0xFF4F8B), Hex(0xE53935), Hex(0xB84FE0), Hex(0x2FC4D6)};
    return c;
}

const std::vector<Rgba>& GlassesColours() {
    static const std::vector<Rgba> c{Hex(0x2A2A33), Hex(0x2A2A33), Hex(0xC0392B), Hex(0x1F5FBF)};
    return c;
}

}  // namespace

PortraitTraits TraitsFor(const CardAttributes& card, int number, const BoardStyle& style) {
    Dice dice(IdentitySeed(card.nombre, number));
    PortraitTraits t;
    t.headRx = dice.Between(57, 65);
    t.headRy = dice.Between(66, 74);
    t.faceShape = dice.Roll(3);
    t.hairStyle = dice.Roll(3);
    t.mouth = dice.Roll(3);
    t.nose = dice.Roll(2);
    t.skinShade = dice.Roll(2);
    t.glasses = dice.Roll(2);
    t.hat = dice.Roll(3);
    t.hairThing = dice.Roll(2);
    t.earrings = dice.Roll(2);
    t.clothes = dice.Pick(style.clothes);
    t.hatColour = dice.Pick(HatColours());
    t.hatBand = Hex(0xF7E7B4);
    t.hairThingColour = dice.Pick(HairThingColours());
    t.frameColour = dice.Pick(GlassesColours());
    return t;
}

}  // namespace fd::art
