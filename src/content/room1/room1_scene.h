#pragma once

#include "platform/scene.h"

namespace fd::content {

/// The match scene: table, coin, seats, the three board designs for both players, the
/// match controller, the match screen controller, the banner and the sound objects.
void BuildRoom1(Scene& scene);

}  // namespace fd::content
