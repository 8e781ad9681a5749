#pragma once

#include "platform/engine.h"

namespace fd {

/// Registers the game's scenes, "menu" and "room1", with an engine.
void RegisterGameScenes(Engine& engine);

}  // namespace fd
