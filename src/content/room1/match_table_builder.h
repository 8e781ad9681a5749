#pragma once

#include "match/ControlPartida.h"
#include "platform/scene.h"

namespace fd::content {

/// The match scene's table half, everything the rules touch: the camera, the table, the coin,
/// the seats and the match controller with the three board designs for both players. It
/// knows nothing of the match screen, so the rules can be played on it alone.
ControlPartida& BuildMatchTable(Scene& scene);

}  // namespace fd::content
