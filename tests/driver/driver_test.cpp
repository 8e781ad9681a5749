/*
 * Feeds the driver single command lines and checks both the JSON answers and the state they leave
 * in the engine. The fixture installs a settings store of its own and registers the game's scenes
 * without loading one, so a test whose commands need a scene loads it first. A mistake must come
 * back with ok set to false and a reason, of which the tests match a fragment.
 */
#include "tools/driver/driver.h"

#include <gtest/gtest.h>

#include "content/game_scenes.h"
#include "platform/memory_settings_store.h"
#include "platform/settings_store.h"

namespace fd {
namespace {

struct DriverTest : ::testing::Test {
    void SetUp() override {
        // The installed store is global, reached through Settings(), so the one it replaces is
        // kept here and put back in TearDown; otherwise the change would outlast the test.
        previous = InstallSettings(std::make_unique<MemorySettingsStore>());
        RegisterGameScenes(engine);
    }
    void TearDown() override { InstallSettings(std::move(previous)); }

    // An answer without an ok field counts as a success and fails the check. Pass only real
    // commands: a blank line or a note answers null, on which value() throws.
    std::string ErrorOf(const std::string& line) {
        const nlohmann::json answer = driver.Execute(line);
        EXPECT_FALSE(answer.value("ok", true)) << line;
        return answer.value("error", "");
    }

    // Declared before the driver, which is built on it and must be destroyed first.
    Engine engine;
    Driver driver{engine};
    std::unique_ptr<SettingsStore> previous;
};

TEST_F(DriverTest, MistakesAnswerWithAReasonAndChangeNothing) {
    struct Case {
        const char* line;
        const char* reason;
    };
    // These run with no scene loaded, so even the valid name GameController is answered with "no
    // scene".
    const Case before_load[] = {
        {"fly away", "unknown command"},         {"show GameController", "no scene"},
        {"load nowhere", "no scene named"},      {"set COINS float 3", "int or text"},
        {"set COINS int three", "not a number"}, {"frames", "missing argument"}};
    for (const Case& c : before_load)
        EXPECT_NE(ErrorOf(c.line).find(c.reason), std::string::npos) << c.line;
    driver.Execute("load room1");
    // An expect line gives a place in the answer, the value wanted there, and then the command to
    // run.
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
    // Null, rather than an object with an ok field, marks a line that was skipped.
    EXPECT_TRUE(driver.Execute("   ").is_null());
    EXPECT_TRUE(driver.Execute("# a note").is_null());
    driver.Execute("load room1");
    EXPECT_TRUE(driver.Execute("show \"Main Camera\"").value("ok", false));
}

TEST_F(DriverTest, TouchesStayDownUntilReleased) {
    driver.Execute("load room1");
    // A blank parts the two touches and a comma the coordinates, of which 30.5 shows that
    // fractions are kept.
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
    // The value can be read before any frame has run; the next frame clears it.
    EXPECT_EQ(engine.input().wheel(), -1.5f);
    driver.Execute("frames 1");
    EXPECT_EQ(engine.input().wheel(), 0);
    EXPECT_NE(ErrorOf("wheel up").find("not a number"), std::string::npos);
}

// Each of these once looped for ever, wrapped an integer or aborted the driver.
TEST_F(DriverTest, ArgumentsThatCouldHangOrOverflowAnswerWithAnError) {
    driver.Execute("load menu");
    struct Case {
        const char* line;
        const char* reason;
    };
    // Text that is no finite number is refused before any range is checked, so nan and inf get a
    // different reason from 1e30. For int settings, 3000000000 lies above the largest 32-bit
    // value, 2147483647, while 2.5 is in range but not whole.
    const Case cases[] = {
        {"advance 1 0", "a frame's duration must be from 0.0001"},
        {"advance 1 -0.1", "a frame's duration"},
        {"advance 1 1e-9", "a frame's duration"},
        {"advance 1 nan", "not a number"},
        {"advance -1", "the seconds to run must be from 0"},
        {"advance 1e30", "the seconds to run"},
        {"advance inf", "not a number"},
        {"frames 1 0", "a frame's duration"},
        {"frames -3", "the frame count must be from 0"},
        {"frames 1e12", "out of the integer range"},
        {"timescale 1e30", "the time scale must be from 0 to 100"},
        {"timescale -1", "the time scale"},
        {"set COINS int 3000000000", "out of the integer range"},
        {"set COINS int -1e300", "out of the integer range"},
        {"seed 1e40", "out of the integer range"},
        {"set COINS int 2.5", "not a whole number"},
        {"expect /", "missing argument 2"},
    };
    for (const Case& c : cases)
        EXPECT_NE(ErrorOf(c.line).find(c.reason), std::string::npos) << c.line;
    const double before = engine.clock().real_time();
    // Valid arguments must still pass: two frames of 0.25 s move the clock by 0.5 s.
    EXPECT_TRUE(driver.Execute("advance 0.5 0.25").value("ok", false));
    EXPECT_DOUBLE_EQ(engine.clock().real_time(), before + 0.5);
    // Zero is the lowest scale allowed, so it is accepted where -1 was refused.
    EXPECT_TRUE(driver.Execute("timescale 0").value("ok", false));
}

// Each level once escaped the whole answer below it again, doubling it: a few dozen levels
// never finished.
TEST_F(DriverTest, NestedFailingExpectsAnswerWithAShortError) {
    // Wraps one unknown command in twelve expects. Doubling at each level would multiply the text
    // by 4096, far past the 2000 characters allowed below.
    std::string line = "fly away";
    for (int level = 0; level < 12; ++level)
        line = "expect /x 1 " + line;
    const std::string error = ErrorOf(line);
    EXPECT_NE(error.find("unknown command fly"), std::string::npos);
    EXPECT_LT(error.size(), 2000u);
}

TEST_F(DriverTest, BytesThatAreNotUtf8AreAnErrorInALineAndReplacedInAStoredText) {
    for (const char* line : {"set LANGUAGE text \xff\xfe", "get \xc3", "text \xed\xa0\x80",
                             "load \xf8\x88\x80\x80\x80"}) {
        const nlohmann::json answer = driver.Execute(line);
        EXPECT_EQ(answer.value("error", ""), "the line is not UTF-8 text");
        EXPECT_NO_THROW(Dump(answer));
    }
    // Written straight to the store, because the driver would refuse these bytes in a line.
    Settings().WriteString("LANGUAGE", "E\xffS");
    const nlohmann::json answer = driver.Execute("get LANGUAGE");
    EXPECT_NE(Dump(answer).find("E\xef\xbf\xbdS"), std::string::npos) << "U+FFFD replaces it";
    EXPECT_TRUE(driver.Execute("set NAME text Jos\xc3\xa9 \xe4\xb8\xad").value("ok", false));
}

}  // namespace
}  // namespace fd
