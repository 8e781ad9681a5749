/*
 * Runs coroutines on a component through whole engine frames and checks which clock each kind of
 * wait follows, that a routine ends with its scene, and what the scheduler reports about the next
 * moment it needs a frame. The fixture loads scene "s" with one probe before each test; the empty
 * scene "t" is there to replace it.
 */
#include "platform/routine.h"

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "test_component.h"

namespace fd {
namespace {

using testing::Probe;

// The coroutine keeps both references across its waits, so the engine and the log must outlive the
// routine.
Routine Steps(Engine& engine, std::vector<std::string>& log) {
    log.push_back("begin");
    co_await WaitSeconds{1.0f};
    log.push_back("game " + std::to_string(engine.clock().time()).substr(0, 4));
    co_await NextFrame{};
    log.push_back("frame");
    co_await WaitRealSeconds{0.5f};
    log.push_back("real");
}

struct RoutineFixture : ::testing::Test {
    Engine engine;
    Probe* probe = nullptr;
    void SetUp() override {
        engine.RegisterScene(
            "s", [this](Scene& s) { probe = &s.CreateObject("p").AddComponent<Probe>(); });
        engine.RegisterScene("t", [](Scene&) {});
        engine.LoadScene("s");
        engine.Frame(0);
    }
};

TEST_F(RoutineFixture, WaitsInGameTimeFramesAndRealTime) {
    std::vector<std::string> log;
    probe->StartRoutine(Steps(engine, log));
    EXPECT_EQ(log, (std::vector<std::string>{"begin"})) << "runs at once up to its first wait";
    engine.clock().set_time_scale(0.5f);
    engine.RunFrames(4, 0.5f);  // 1 s of game time after two seconds of real time
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[1], "game 1.00");
    // The first frame ends the NextFrame wait and the other two add up to the 0.5 s of real time.
    // At half speed they bring only 0.25 s of game time, so a wait on the wrong clock would not be
    // over.
    engine.RunFrames(3, 0.25f);
    EXPECT_EQ(log.back(), "real");
    EXPECT_EQ(engine.active_scene()->scheduler().LiveRoutines(probe), 0);
}

TEST_F(RoutineFixture, RoutineEndsWithItsScene) {
    std::vector<std::string> log;
    probe->StartRoutine(Steps(engine, log));
    engine.LoadScene("t");
    // Five seconds would be enough for every wait in Steps, so only the change of scene can keep
    // the log at "begin".
    engine.RunFrames(5, 1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
}

Routine WaitReal(float seconds) {
    co_await WaitRealSeconds{seconds};
}
Routine WaitFrame() {
    co_await NextFrame{};
}

// The window sleeps until the scene next needs a frame; a real-time wait must wake it even
// while game time stands still, or a paused screen's fades resume late.
TEST_F(RoutineFixture, TellsTheWindowWhenItNextNeedsAFrame) {
    Scheduler& scheduler = engine.active_scene()->scheduler();
    EXPECT_FALSE(scheduler.RealSecondsUntilDue());
    probe->Invoke("Tick", 2.0f);
    engine.clock().set_time_scale(0.5f);
    // The 2 s of game time left take 2 / 0.5 = 4 s of real time.
    EXPECT_NEAR(*scheduler.RealSecondsUntilDue(), 4.0, 1e-6) << "game seconds at half speed";
    engine.clock().set_time_scale(0);
    EXPECT_FALSE(scheduler.RealSecondsUntilDue()) << "paused: the call never comes due";
    probe->StartRoutine(WaitReal(0.75f));
    EXPECT_NEAR(*scheduler.RealSecondsUntilDue(), 0.75, 1e-6);
    EXPECT_FALSE(scheduler.HasFrameWaiters());
    probe->StartRoutine(WaitFrame());
    EXPECT_NEAR(*scheduler.RealSecondsUntilDue(), 0.75, 1e-6) << "a frame wait asks for no frame";
    EXPECT_TRUE(scheduler.HasFrameWaiters()) << "but it polls, so the window wakes now and then";
    engine.Frame(0.01f);
    EXPECT_FALSE(scheduler.HasFrameWaiters()) << "the routine ended after its frame";
}

}  // namespace
}  // namespace fd
