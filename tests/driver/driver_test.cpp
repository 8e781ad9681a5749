#include "tools/driver/driver.h"

#include <gtest/gtest.h>

#include "content/game_scenes.h"
#include "platform/memory_settings_store.h"
#include "platform/settings_store.h"

namespace fd {
namespace {

struct DriverTest : ::testing::Test {
    void SetUp() override {
        previous = InstallSettings(std::make_unique<MemorySettingsStore>());
        RegisterGameScenes(engine);
    }
    void TearDown() override { InstallSettings(std::move(previous)); }

    std::string ErrorOf(const std::string& line) {
        const nlohmann::json answer = driver.Execute(line);
        EXPECT_FALSE(answer.value("ok", true)) << line;
        return answer.value("error", "");
    }

    Engine engine;
    Driver driver{engine};
    std::unique_ptr<SettingsStore> previous;
};

TEST_F(DriverTest, MistakesAnswerWithAReasonAndChangeNothing) {
    struct Case {
        const char* line;
        const char* reason;
    };
    const Case before_load[] = {
        {"fly away", "unknown command"},         {"show GameController", "no scene"},
        {"load nowhere", "no scene named"},      {"set COINS float 3", "int or text"},
        {"set COINS int three", "not a number"}, {"frames", "missing argument"}};
    for (const Case& c : before_load)
        EXPECT_NE(ErrorOf(c.line).find(c.reason), std::string::npos) << c.line;
    driver.Execute("load room1");
    const Case after_load[] = {
        {"show nothing/here", "no object"},
        {"fields GameController Nope", "no Nope"},
        {"call GameController ControlPartida Fly", "no operation"},
        {"call GameController ControlPartida GuardarLog [oops", "parse"},
        {"tap GameController", "no button"},
        {"touch 10", "x,y"},
        {"expect /turnoDe 5 fields GameController ControlPartida", "expected 5"},
        {"expect /nothing 1 fields GameController ControlPartida", "no /nothing"}};
    for (const Case& c : after_load)
        EXPECT_NE(ErrorOf(c.line).find(c.reason), std::string::npos) << c.line;
    EXPECT_EQ(engine.active_scene_name(), "room1");
}

TEST_F(DriverTest, CommentsAndBlankLinesAreSkippedAndQuotedPathsKeepTheirBlanks) {
    EXPECT_TRUE(driver.Execute("   ").is_null());
    EXPECT_TRUE(driver.Execute("# a note").is_null());
    driver.Execute("load room1");
    EXPECT_TRUE(driver.Execute("show \"Main Camera\"").value("ok", false));
}

TEST_F(DriverTest, TouchesStayDownUntilReleased) {
    driver.Execute("load room1");
    driver.Execute("touch 10,20 30.5,40");
    ASSERT_EQ(engine.input().touch_count(), 2);
    EXPECT_EQ(engine.input().touches()[1].position, Vec2(30.5f, 40));
    driver.Execute("frames 3");
    EXPECT_EQ(engine.input().touch_count(), 2);
    driver.Execute("release");
    EXPECT_EQ(engine.input().touch_count(), 0);
}

TEST_F(DriverTest, TheWheelTurnsForOneFrame) {
    driver.Execute("load room1");
    driver.Execute("wheel -1.5");
    EXPECT_EQ(engine.input().wheel(), -1.5f);
    driver.Execute("frames 1");
    EXPECT_EQ(engine.input().wheel(), 0);
    EXPECT_NE(ErrorOf("wheel up").find("not a number"), std::string::npos);
}

}  // namespace
}  // namespace fd
