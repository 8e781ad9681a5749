#pragma once

#include "platform/engine.h"

namespace fd {

/// Connects the host bridge to the desktop's own host for as long as it lives: requests are
/// logged, rewarded videos are granted, and reports run on the engine's main thread. Ending it
/// disconnects the bridge before the engine goes.
class LocalHostConnection {
  public:
    explicit LocalHostConnection(Engine& engine);
    ~LocalHostConnection();
    LocalHostConnection(const LocalHostConnection&) = delete;
    LocalHostConnection& operator=(const LocalHostConnection&) = delete;
};

}  // namespace fd
