#pragma once

#include "tools/art/portrait_context.h"

namespace fd::art {

/// Shoulders in the character's shirt, and the neck.
void DrawBody(const PortraitContext& p);

/// The ears and the head's skin, with a shine on a bald head.
void DrawHead(const PortraitContext& p);

/// One eye centred on `at`, its iris in the card's eye colour.
void DrawEye(const PortraitContext& p, Vec2 at);

/// The eyebrow over the eye at `eye`, in the card's hair colour; `left` for the picture's left.
void DrawBrow(const PortraitContext& p, Vec2 eye, bool left);

/// Eyes in the card's eye colour, eyebrows in its hair colour, nose, mouth and cheeks.
void DrawFeatures(const PortraitContext& p);

}  // namespace fd::art
