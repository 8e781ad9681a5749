#pragma once

#include "shared/card_attributes.h"
#include "tools/art/board_style.h"
#include "tools/art/canvas.h"
#include "tools/art/face_geometry.h"
#include "tools/art/portrait_traits.h"

namespace fd::art {

/// What every part of a portrait is drawn from: the card, its look and where the face sits.
struct PortraitContext {
    Canvas& canvas;
    const CardAttributes& card;
    const BoardStyle& style;
    const PortraitTraits& traits;
    const FaceGeometry& face;
    Rgba skin;
    Rgba hair;

    /// Fills `shape` with `colour` inside an outline of the design's ink.
    void Outlined(const Shape& shape, Rgba colour) const;
    /// As Outlined, with an outline of `ink` instead.
    void Outlined(const Shape& shape, Rgba colour, Rgba ink) const;
    /// Outline colour for hair: its own colour darkened, so light hair keeps a visible edge.
    Rgba HairInk() const;
    /// Whether the card's hair length is "calvo".
    bool Bald() const { return card.peloLongitud == "calvo"; }
    /// Whether the card's hair length is "largo".
    bool LongHair() const { return card.peloLongitud == "largo"; }
};

}  // namespace fd::art
