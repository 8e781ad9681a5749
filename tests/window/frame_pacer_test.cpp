/*
 * Checks FramePacer's arithmetic in seconds: how long to wait before the next frame, and how much
 * of the elapsed time counts as game time. The tests pass the times in as arguments, so the
 * results don't depend on the speed of the machine.
 */
#include "platform/sdl/frame_pacer.h"

#include <gtest/gtest.h>

namespace fd {
namespace {

struct PaceCase {
    const char* what;
    SceneActivity activity;
    double since_frame_start;
    double wait;
};

class Pacing : public ::testing::TestWithParam<PaceCase> {};

TEST_P(Pacing, WaitsAsLongAsNothingNeedsAFrame) {
    // In the cases below 0.016 acts as the frame slot, 0.25 as the longest wait while a watcher
    // polls and 4.0 as the longest sleep. A moving scene 0.004 into its slot waits 0.016 - 0.004 =
    // 0.012; at 0.030 the slot is over and the wait is 0, not negative.
    const FramePacer pacer(0.016, 0.25, 4.0);
    EXPECT_NEAR(pacer.WaitSeconds(GetParam().activity, GetParam().since_frame_start),
                GetParam().wait, 1e-9)
        << GetParam().what;
}

// On a still scene the shortest limit wins: a call due in 2.5 with a watcher polling gives 0.25.
// The rest of the frame slot is the lower bound, so a call due at 0.0 or overdue still waits
// 0.012.
INSTANTIATE_TEST_SUITE_P(
    Activity, Pacing,
    ::testing::Values(
        PaceCase{"still scene, nothing due", {false, false, std::nullopt}, 0.004, 4.0},
        PaceCase{"still scene, a call due later", {false, false, 2.5}, 0.004, 2.5},
        PaceCase{
            "still scene, a call due after the longest sleep", {false, false, 9.0}, 0.004, 4.0},
        PaceCase{"a watcher polls, nothing due", {false, false, std::nullopt, true}, 0.004, 0.25},
        PaceCase{"a watcher polls, a call due later", {false, false, 2.5, true}, 0.004, 0.25},
        PaceCase{"a watcher polls, a call due soon", {false, false, 0.1, true}, 0.004, 0.1},
        PaceCase{"still scene, a call due soon", {false, false, 0.1}, 0.004, 0.1},
        PaceCase{"a call due at once waits for the frame slot", {false, false, 0.0}, 0.004, 0.012},
        PaceCase{"a call overdue", {false, false, -0.5}, 0.004, 0.012},
        PaceCase{"something moves", {true, false, std::nullopt}, 0.004, 0.012},
        PaceCase{"a finger is down", {false, true, 2.0}, 0.010, 0.006},
        PaceCase{"a slow frame goes straight on", {true, false, std::nullopt}, 0.030, 0.0}),
    [](const auto& param) { return "case" + std::to_string(param.index); });

// A long planned sleep is game time like any other; a stall beyond it is not.
TEST(FrameSeconds, CountTheTimeSleptAsPlannedButNotAStallBeyondIt) {
    struct Case {
        const char* what;
        double elapsed;
        double planned_wait;
        double frame;
    };
    // Elapsed time counts up to the planned wait plus one second: 3600 after a planned 5.0 gives
    // 6.0, and 10 after 0.01 gives 1.01.
    for (const Case& c : {Case{"a frame at the frame rate", 0.0167, 0.012, 0.0167},
                          Case{"a still screen slept as planned", 5.0, 5.0, 5.0},
                          Case{"input woke it early", 0.3, 5.0, 0.3},
                          Case{"suspended while it slept", 3600, 5.0, 6.0},
                          Case{"a window dragged while moving", 10, 0.01, 1.01}})
        EXPECT_NEAR(FramePacer::FrameSeconds(c.elapsed, c.planned_wait), c.frame, 1e-9) << c.what;
}

}  // namespace
}  // namespace fd
