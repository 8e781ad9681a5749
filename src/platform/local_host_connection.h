#pragma once

#include "platform/engine.h"
#include "platform/local_host.h"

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

    /// The connected host, to script or to furnish with pages and a video stand-in.
    LocalHost& host() { return *host_; }

  private:
    LocalHost* host_ = nullptr;
};

}  // namespace fd
