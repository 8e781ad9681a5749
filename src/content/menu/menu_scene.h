#pragma once

#include "platform/scene.h"

namespace fd::content {

/// The start scene: the menu controller and a button that starts a match.
void BuildMenu(Scene& scene);

}  // namespace fd::content
