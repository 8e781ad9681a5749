/*
 * Installs a LocalHost in the shared bridge with a poster to the engine's main thread, and resets
 * the bridge on destruction.
 */
#include "platform/local_host_connection.h"

#include <memory>

#include "platform/host_bridge.h"
#include "platform/local_host.h"

namespace fd {

LocalHostConnection::LocalHostConnection(Engine& engine) {
    Bridge().SetMainThreadPoster(
        [&engine](std::function<void()> task) { engine.Post(std::move(task)); });
    auto host = std::make_unique<LocalHost>(Bridge());
    // Taken before the move below, which empties `host`.
    host_ = host.get();
    Bridge().SetHost(std::move(host));
}

LocalHostConnection::~LocalHostConnection() {
    Bridge().Reset();
}

}  // namespace fd
