#pragma once

#include <functional>

#include "platform/engine.h"
#include "platform/local_host.h"

namespace fd::content {

/// Gives the desktop host its pages: the customer-service and more-games requests open the
/// game's own "How to play" and more-games panels in the active scene, and the hide request
/// runs `hide` (the window minimises; without one it is only logged).
void FurnishDesktopHost(Engine& engine, LocalHost& host, std::function<void()> hide = nullptr);

}  // namespace fd::content
