/*
 * Renders short looping clips from card portraits, as lists of raw RGBA frames. DrawPromoClips
 * picks the rosters; Duel and Party then draw each portrait once into a Bitmap and build every
 * frame by copying a plain backdrop and blending the cards onto it with Place. The finished pixels
 * are moved into the clip. Both animations are timed so that the frame after the last would match
 * the first.
 */
#include "tools/art/promo_clips.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "tools/art/board_style.h"
#include "tools/art/card_frame.h"
#include "tools/art/portrait_painter.h"

namespace fd::art {
namespace {

constexpr int kFps = 12;
constexpr int kSeconds = 4;
constexpr int kCardW = 64;
constexpr int kCardH = 80;
constexpr float kPi = 3.14159265f;

struct Bitmap {
    int width = 0;
    int height = 0;
    // Four bytes per pixel, rows from the top without padding; Place relies on this layout for its
    // indexes.
    std::vector<std::uint8_t> rgba;
};

// A number that the roster lacks leaves the canvas as it was created, with no portrait drawn.
Bitmap Portrait(const Roster& roster, int number) {
    const BoardStyle style = StyleForFolder(roster.folder);
    Canvas canvas(kCardW, kCardH, static_cast<float>(kCardW) / kCardWidth);
    for (const RosterCard& card : roster.cards) {
        if (card.number == number)
            DrawPortrait(canvas, card.attributes, card.number, style);
    }
    return {kCardW, kCardH, canvas.ToRgba8()};
}

Bitmap Backdrop(Rgba colour) {
    Bitmap b{kPromoClipSide, kPromoClipSide, {}};
    b.rgba.resize(static_cast<std::size_t>(b.width) * b.height * 4);
    for (std::size_t i = 0; i < b.rgba.size(); i += 4) {
        b.rgba[i] = static_cast<std::uint8_t>(colour.r * 255);
        b.rgba[i + 1] = static_cast<std::uint8_t>(colour.g * 255);
        b.rgba[i + 2] = static_cast<std::uint8_t>(colour.b * 255);
        // Place never writes the alpha byte, so frames copied from this backdrop stay opaque.
        b.rgba[i + 3] = 255;
    }
    return b;
}

// Draws `card` with its bottom edge at `bottom`, squashed to `fold` of its height (a card
// tipping away from the viewer) and darkened as it goes down.
void Place(Bitmap& frame, const Bitmap& card, int left, int bottom, float fold) {
    // A card 80 high at fold 0.5 shows 40 rows, taking every second source row at a light of
    // 0.725. The minimum of 1 keeps the division for `source_row` valid.
    const int shown = std::max(1, static_cast<int>(std::lround(card.height * fold)));
    const float light = 0.45f + 0.55f * fold;
    for (int row = 0; row < shown; ++row) {
        const int y = bottom - shown + row;
        const int source_row = row * card.height / shown;
        for (int col = 0; col < card.width; ++col) {
            const int x = left + col;
            // Cards may lie partly or wholly outside the frame, as they do while passing by in
            // Party.
            if (x < 0 || x >= frame.width || y < 0 || y >= frame.height)
                continue;
            const std::uint8_t* s =
                &card.rgba[(static_cast<std::size_t>(source_row) * card.width + col) * 4];
            std::uint8_t* d = &frame.rgba[(static_cast<std::size_t>(y) * frame.width + x) * 4];
            const float a = s[3] / 255.0f;
            for (int c = 0; c < 3; ++c)
                d[c] = static_cast<std::uint8_t>(d[c] * (1 - a) + s[c] * light * a);
        }
    }
}

// How far card `i` of three stands at time `t`: each tips over in its own half second, and
// all three stand up together at the end, so the clip loops without a jump.
float DuelFold(int i, float t) {
    // The three cards tip over from 0.5, 1.4 and 2.3 seconds, each lying flat half a second later.
    const float start = 0.5f + 0.9f * static_cast<float>(i);
    // All rise from 3.4 to 3.9 seconds and then stay upright, matching their pose at time 0.
    if (t >= 3.4f)
        return std::sin(std::min(1.0f, (t - 3.4f) / 0.5f) * kPi / 2);
    const float k = std::clamp((t - start) / 0.5f, 0.0f, 1.0f);
    // Cosine turns an even change of angle into the height seen, from 1 upright to 0 flat.
    return std::cos(k * kPi / 2);
}

ClipFrames Duel(const Roster& classic) {
    const Bitmap cards[] = {Portrait(classic, 1), Portrait(classic, 8), Portrait(classic, 15)};
    const Bitmap backdrop = Backdrop(StyleForFolder(classic.folder).surface);
    ClipFrames clip{kPromoClipSide, kPromoClipSide, kFps, {}};
    for (int f = 0; f < kFps * kSeconds; ++f) {
        Bitmap frame = backdrop;
        // Left edges at 4, 66 and 128 make the last card end exactly at the frame's side of 192,
        // and a bottom of 136 centres the 80-high cards. The minimum fold of 0.04 leaves a fallen
        // card 3 rows high. The 12.0f stands for kFps and must change with it.
        for (int i = 0; i < 3; ++i)
            Place(frame, cards[i], 4 + 62 * i, 136, std::max(0.04f, DuelFold(i, f / 12.0f)));
        clip.pictures.push_back(std::move(frame.rgba));
    }
    return clip;
}

ClipFrames Party(const Roster& second, const Roster& third) {
    std::vector<Bitmap> cards;
    for (int number : {2, 9, 16})
        cards.push_back(Portrait(second, number));
    for (int number : {5, 12, 19})
        cards.push_back(Portrait(third, number));
    const Bitmap backdrop = Backdrop(StyleForFolder(second.folder).surface);
    const int spacing = 72;
    const int strip = spacing * static_cast<int>(cards.size());
    ClipFrames clip{kPromoClipSide, kPromoClipSide, kFps, {}};
    for (int f = 0; f < kFps * kSeconds; ++f) {
        Bitmap frame = backdrop;
        // Six cards make a strip of 432, which moves 9 pixels a frame and so exactly its own
        // length in 48 frames.
        const int shift = f * strip / (kFps * kSeconds);
        for (std::size_t i = 0; i < cards.size(); ++i) {
            int x = static_cast<int>(i) * spacing - shift;
            // A card is 64 wide, so below -72 it is out of sight; adding 432 puts it back beyond
            // the right edge. The shift stays under one strip, so one wrap is enough.
            if (x < -spacing)
                x += strip;
            // A gentle bob, each card a little out of step with the next.
            const float phase =
                2 * kPi * (static_cast<float>(f) / (kFps * kSeconds) + static_cast<float>(i) / 6);
            Place(frame, cards[i], x, 136 + static_cast<int>(std::lround(6 * std::sin(phase))), 1);
        }
        clip.pictures.push_back(std::move(frame.rgba));
    }
    return clip;
}

}  // namespace

std::vector<PromoClip> DrawPromoClips(const std::vector<std::optional<Roster>>& rosters) {
    std::vector<PromoClip> clips;
    // Each size check comes before the indexing, so a short list is accepted and may give an empty
    // result.
    if (!rosters.empty() && rosters[0])
        clips.push_back({"promo/duel", Duel(*rosters[0])});
    if (rosters.size() > 2 && rosters[1] && rosters[2])
        clips.push_back({"promo/party", Party(*rosters[1], *rosters[2])});
    return clips;
}

}  // namespace fd::art
