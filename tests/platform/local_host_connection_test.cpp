#include "platform/local_host_connection.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/host_bridge.h"

namespace fd {
namespace {

// The program's only source of rewarded videos on a desktop: while connected a request pays on
// the next frame; afterwards requests are only logged and nothing refers to the engine.
TEST(LocalHostConnection, GrantsVideosOnTheNextFrameWhileConnected) {
    Engine engine;
    int paid = 0;
    {
        const LocalHostConnection connection(engine);
        ASSERT_NE(Bridge().host(), nullptr);
        Bridge().ShowRewardedVideo(RewardKind::Video, [&paid] { ++paid; });
        EXPECT_EQ(paid, 0) << "reports run on the main thread's next frame";
        EXPECT_TRUE(engine.HasPosted());
        engine.Frame(0);
        EXPECT_EQ(paid, 1);
    }
    EXPECT_EQ(Bridge().host(), nullptr);
    Bridge().ShowRewardedVideo(RewardKind::Video, [&paid] { ++paid; });
    engine.Frame(0);
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(engine.HasPosted());
    Bridge().Reset();
}

}  // namespace
}  // namespace fd
