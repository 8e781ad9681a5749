/*
 * Drives the touch camera with scripted fingers and wheel turns and checks where it ends up. Each
 * gesture is a list of frames; the fixture hands one to the input, runs the engine for a frame and
 * lets the camera step by a fixed amount. One finger pans in y and z by 0.001 a frame, two fingers
 * zoom in x by 0.01. The lock is a static flag shared by all cameras, so it outlives scenes and
 * tests and has to be cleared between them. A last test checks that the match table's own camera
 * carries the control.
 */
#include "match/TouchCamera.h"

#include <gtest/gtest.h>

#include <vector>

#include "match/match_fixture.h"
#include "platform/engine.h"

namespace fd {
namespace {

using Frame = std::vector<Vec2>;  // the fingers down in one frame, in pixels from the top left

// A camera alone, so that nothing but the touches moves it.
class TouchCameraTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The flag is static: a lock left on by an earlier test would freeze this camera too.
        TouchCamera::bloqueada = false;
        engine.set_screen_size({1000, 2000});
        engine.RegisterScene("table", [](Scene& scene) {
            SceneObject& camera = scene.CreateObject("Main Camera");
            camera.set_tag("MainCamera");
            camera.AddComponent<TouchCamera>();
        });
        Reload();
    }
    void TearDown() override { TouchCamera::bloqueada = false; }

    // Lifts the fingers before loading, so that the new camera's first frame does not see touches
    // of the last gesture. That frame lasts no time, so nothing timed moves on.
    void Reload() {
        engine.input().SetTouches({});
        engine.LoadScene("table");
        engine.Frame(0);
    }
    // Looked up on each call, because Reload replaces the camera and a kept reference would
    // dangle.
    TouchCamera& Camera() {
        return *engine.active_scene()->main_camera()->GetComponent<TouchCamera>();
    }
    Transform& Place() { return engine.active_scene()->main_camera()->transform(); }
    // Replaces all the fingers and runs one frame. Fingers are numbered by their place in the
    // list, so a shorter list lifts the last ones and an empty list lifts them all.
    void Touch(const Frame& fingers) {
        // Needs the namespace: inside this class, plain Touch names the method.
        std::vector<fd::Touch> touches;
        for (std::size_t i = 0; i < fingers.size(); ++i)
            touches.push_back({static_cast<int>(i), fingers[i]});
        engine.input().SetTouches(touches);
        engine.Frame(1.0f / 60);
    }
    // Plays `frames` from `start` on a fresh camera whose last pan ended where the first
    // finger of the first frame comes down.
    Vec3 Play(Vec3 start, const std::vector<Frame>& frames) {
        Reload();
        // The first touch sets up a gesture and the second pans, which leaves the finger's place
        // as the last pan. Without this the first step would be measured from the screen origin.
        Touch({frames.front().front()});
        Touch({frames.front().front()});
        Touch({});
        // Placed after the priming touches, since those have already moved the camera.
        Place().set_position(start);
        for (const Frame& frame : frames)
            Touch(frame);
        return Place().position();
    }

    Engine engine;
};

// Frames 0 to `count` - 1 of a gesture; `at(k)` gives frame k.
template <class At>
std::vector<Frame> Gesture(int count, At at) {
    std::vector<Frame> frames;
    for (int k = 0; k < count; ++k)
        frames.push_back(at(static_cast<float>(k)));
    return frames;
}

// Compares the end position of whole gestures. The step size does not depend on how far the
// fingers move: 10 pixels a frame still pans by 0.001.
TEST_F(TouchCameraTest, StepsOncePerFrameWithinItsLimits) {
    struct Case {
        const char* name;
        Vec3 start;
        std::vector<Frame> frames;
        Vec3 end;
    };
    // The pan starts lie half a step off the limits, so rounding cannot decide whether one more
    // step is taken. From z 0.1585 the camera goes to 0.1595 and 0.1605, then stops, being past
    // 0.16.
    const Case cases[] = {
        {"one finger held still",
         {1.25f, 1.3f, 0},
         Gesture(10,
                 [](float) {
                     return Frame{{500, 1000}};
                 }),
         {1.25f, 1.3f, 0}},
        // The first frame of a gesture only sets it up, so 9 frames move.
        {"right and up, stopping one step past the side and top",
         {1.25f, 1.9955f, 0.1585f},
         Gesture(10,
                 [](float k) {
                     return Frame{{500 + 10 * k, 1000 - 10 * k}};
                 }),
         {1.25f, 2.0005f, 0.1605f}},
        {"left and down, stopping one step past the side and bottom",
         {1.25f, 0.9215f, -0.1585f},
         Gesture(10,
                 [](float k) {
                     return Frame{{500 - 10 * k, 1000 + 10 * k}};
                 }),
         {1.25f, 0.9195f, -0.1605f}},
        {"two fingers held still",
         {1.0f, 1.3f, 0},
         Gesture(10,
                 [](float) {
                     // Fingers that keep their distance count as spreading: nine steps of 0.01
                     // bring x from 1.0 to 0.91.
                     return Frame{{400, 1000}, {600, 1000}};
                 }),
         {0.91f, 1.3f, 0}},
        {"spreading, stopping one step past the front",
         {0.575f, 1.3f, 0},
         Gesture(10,
                 [](float k) {
                     // Goes 0.565, 0.555, 0.545 and then stops, being past 0.55.
                     return Frame{{400 - 10 * k, 1000}, {600 + 10 * k, 1000}};
                 }),
         {0.545f, 1.3f, 0}},
        {"pinching, stopping one step past the back",
         {2.585f, 1.3f, 0},
         Gesture(10,
                 [](float k) {
                     return Frame{{400 + 10 * k, 1000}, {600 - 10 * k, 1000}};
                 }),
         {2.595f, 1.3f, 0}},
        {"pinching at the back rocks towards the table and back",
         {2.6f, 1.3f, 0},
         Gesture(10,
                 [](float k) {
                     // Ten frames give nine steps, an odd number, so the rocking ends one step in,
                     // at 2.59.
                     return Frame{{400 + 10 * k, 1000}, {600 - 10 * k, 1000}};
                 }),
         {2.59f, 1.3f, 0}},
        {"lifting one of two fingers starts a new gesture",
         {1.0f, 1.3f, 0},
         {{{400, 1000}, {600, 1000}}, {{390, 1000}, {610, 1000}}, {{300, 1000}}},
         {0.99f, 1.3f, 0}},
        {"a third finger is ignored",
         {1.0f, 1.3f, 0},
         Gesture(10,
                 [](float k) {
                     // The first two fingers spread as before and give the same 0.91 as without
                     // the third.
                     return Frame{{400 - 10 * k, 1000}, {600 + 10 * k, 1000}, {900, 100 + 150 * k}};
                 }),
         {0.91f, 1.3f, 0}},
        // Seat 2 faces seat 1 across the table: the same gestures, mirrored in x and z.
        {"pinching at seat 2 moves away from the table",
         {-1.0f, 1.3f, 0},
         Gesture(3,
                 [](float k) {
                     // Two steps of 0.01 away from the table, which at negative x means a lower x.
                     return Frame{{400 + 10 * k, 1000}, {600 - 10 * k, 1000}};
                 }),
         {-1.02f, 1.3f, 0}},
        {"right at seat 2 moves to that seat's right",
         {-1.25f, 1.3f, -0.1585f},
         Gesture(10,
                 [](float k) {
                     return Frame{{500 + 10 * k, 1000}};
                 }),
         {-1.25f, 1.3f, -0.1605f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Vec3 end = Play(c.start, c.frames);
        // The tolerance is a tenth of a pan step, so one step too many or too few fails.
        EXPECT_NEAR(end.x, c.end.x, 1e-4);
        EXPECT_NEAR(end.y, c.end.y, 1e-4);
        EXPECT_NEAR(end.z, c.end.z, 1e-4);
    }
}

TEST_F(TouchCameraTest, FirstPanEverComparesWithTheScreenOrigin) {
    // No earlier pan: the first panning frame steps right and up whatever the finger does.
    Place().set_position({1.25f, 1.3f, 0});
    // Of these five frames the first sets the gesture up, the second steps, and the rest find the
    // finger where it was.
    for (int frame = 0; frame < 5; ++frame)
        Touch({{500, 1000}});
    EXPECT_NEAR(Place().position().z, 0.001f, 1e-5);
    EXPECT_NEAR(Place().position().y, 1.301f, 1e-5);
}

TEST_F(TouchCameraTest, IgnoresTouchesWhileLockedOrOverTheInterface) {
    for (bool over_ui : {false, true}) {
        SCOPED_TRACE(over_ui);
        Reload();
        if (over_ui) {
            engine.input().SetTouchesOverUi(true);
        } else {
            Camera().BloquearCamaraPermanente();
        }
        Place().set_position({1.25f, 1.3f, 0});
        for (float k = 0; k < 5; ++k)
            Touch({{500 + 10 * k, 1000}});
        EXPECT_EQ(Place().position(), Vec3(1.25f, 1.3f, 0));
        // Not even a gesture's starting points may be stored, or a later touch could continue from
        // them.
        EXPECT_EQ(Camera().Fields()["oldTouchPositions"], nlohmann::json::parse("[null,null]"));
        // Undoes both causes, so that each pass tests its own. A lock left on from the first pass
        // would hide a failure in the second.
        engine.input().SetTouchesOverUi(false);
        Camera().DesbloquearCamara();
    }
}

// The wheel is the mouse's pinch: a notch is eight zoom steps, never past a limit, never a
// jump from a seat beyond one, and nothing while locked or while a finger is down.
TEST_F(TouchCameraTest, WheelZoomsWithinTheLimits) {
    struct Case {
        const char* name;
        float start_x;
        float notches;
        bool locked;
        bool finger_down;
        float end_x;
    };
    // A notch is 0.08. Unlike the finger gestures the wheel stops exactly on the limit: three
    // notches from 0.6 would reach 0.36 but end at 0.55, and two back from 2.55 would reach 2.71
    // but end at 2.6.
    const Case cases[] = {
        {"a notch away from the player moves closer", 1.0f, 1, false, false, 0.92f},
        {"a notch towards the player moves back", 1.0f, -1, false, false, 1.08f},
        {"half a notch of a smooth wheel", 1.0f, 0.5f, false, false, 0.96f},
        {"stops at the front", 0.6f, 3, false, false, 0.55f},
        {"stops at the back", 2.55f, -2, false, false, 2.6f},
        {"beyond the front, moving back is not a jump", 0.5f, -1, false, false, 0.58f},
        {"beyond the front, moving closer stays", 0.5f, 1, false, false, 0.5f},
        {"locked", 1.0f, 1, true, false, 1.0f},
        {"a finger down works the touch gestures instead", 1.0f, 1, false, true, 1.0f},
        {"seat 2 mirrored", -1.0f, 1, false, false, -0.92f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reload();
        if (c.locked)
            Camera().BloquearCamaraPermanente();
        Place().set_position({c.start_x, 1.3f, 0});
        // Turned before Touch, whose frame consumes it, so the wheel and the finger meet in the
        // same frame.
        engine.input().TurnWheel(c.notches);
        Touch(c.finger_down ? Frame{{500, 1000}} : Frame{});
        EXPECT_NEAR(Place().position().x, c.end_x, 1e-5);
        Touch({});
        EXPECT_NEAR(Place().position().x, c.end_x, 1e-5) << "one frame's notches only";
        Camera().DesbloquearCamara();
    }
}

TEST_F(TouchCameraTest, ShortLockEndsAfterHalfASecondOfGameTime) {
    Camera().BloquearCamara();
    EXPECT_TRUE(Camera().EstaCamaraBloqueada());
    // Checks at 0.45 s and 0.55 s, on either side of the half second.
    engine.RunFor(0.45f);
    EXPECT_TRUE(Camera().EstaCamaraBloqueada());
    engine.RunFor(0.1f);
    EXPECT_FALSE(Camera().EstaCamaraBloqueada());
}

// Both directions matter: a reload must neither release a lock nor bring a released one back.
TEST_F(TouchCameraTest, LockOutlivesTheScene) {
    Camera().BloquearCamaraPermanente();
    Reload();
    EXPECT_TRUE(Camera().EstaCamaraBloqueada());
    Camera().DesbloquearCamara();
    Reload();
    EXPECT_FALSE(Camera().EstaCamaraBloqueada());
}

// Uses the match table instead of the bare camera scene above.
class MatchTableCameraTest : public testing::MatchFixture {};

TEST_F(MatchTableCameraTest, MatchCameraCarriesTheTouchControl) {
    LoadTable();
    EXPECT_NE(engine.active_scene()->main_camera()->GetComponent<TouchCamera>(), nullptr);
}

}  // namespace
}  // namespace fd
