#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log.h"
#include "support/game_fixture.h"

namespace fd {
namespace {

using SceneContentTest = testing::GameFixture;

// Every object, label and picture the controllers look for is in the built scenes: a missing
// one is only logged and the game goes on without it, so nothing else would notice.
TEST_F(SceneContentTest, ScenesLoadWithoutAnythingMissing) {
    struct Case {
        const char* scene;
        int players;
    };
    for (const Case& c : {Case{"menu", 1}, Case{"room1", 1}, Case{"room1", 2}}) {
        SCOPED_TRACE(std::string(c.scene) + " with PLAYERS " + std::to_string(c.players));
        store().WriteInt("PLAYERS", c.players);
        LogCapture log;
        Load(c.scene);
        engine.RunFor(3.0f, 1.0f / 30);
        EXPECT_EQ(log.lines(), std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace fd
