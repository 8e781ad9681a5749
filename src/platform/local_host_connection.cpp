#include "platform/local_host_connection.h"

#include <memory>

#include "platform/host_bridge.h"
#include "platform/local_host.h"

namespace fd {

LocalHostConnection::LocalHostConnection(Engine& engine) {
    Bridge().SetMainThreadPoster(
        [&engine](std::function<void()> task) { engine.Post(std::move(task)); });
    Bridge().SetHost(std::make_unique<LocalHost>(Bridge()));
}

LocalHostConnection::~LocalHostConnection() {
    Bridge().Reset();
}

}  // namespace fd
