/*
 * Runs the zoom, shake and spin effects and measures what they do to their object's transform,
 * either frame by frame or after a set time. Settings are made before Begin, which starts the
 * effect and sets the zero from which Elapsed and RunTo count. The effects move in steps that need
 * not coincide with the end of a frame, so most tolerances are the size of one step plus a little
 * for rounding.
 */
#include <algorithm>
#include <set>

#include "effects/effects_fixture.h"
#include "effects/rotateAllAxis.h"
#include "effects/scaleZoom.h"
#include "effects/shake.h"
#include "platform/log.h"
#include "platform/transform.h"

namespace fd::testing {
namespace {

using MotionEffectsTest = EffectsFixture;

Vec3 Scale(Component& effect) {
    return effect.transform().local_scale();
}
// Maps angles above 180 to negative ones, 350 to -10, so that a swing through zero can be compared
// as one rising or falling value.
float SignedZ(Component& effect) {
    const float z = effect.transform().euler_angles().z;
    return z > 180 ? z - 360 : z;
}

TEST_F(MotionEffectsTest, ZoomGrowsEveryAxisByTheSameStep) {
    scaleZoom& zoom = Add<scaleZoom>();
    // Unequal axes tell a shared step from proportional growth. A tenth of x is 0.2, and adding it
    // to each axis gives 2.2 and 1.2; growing y by its own tenth would give only 1.1.
    zoom.transform().set_local_scale({2, 1, 1});
    Begin();
    EXPECT_NEAR(zoom.Fields()["unit"].get<float>(), 0.2f / 60, 1e-6);
    Vec3 top{0, 0, 0};
    while (Elapsed() < 3.2) {
        engine.Frame(frame());
        if (Scale(zoom).x > top.x)
            top = Scale(zoom);
    }
    EXPECT_NEAR(top.x, 2.2f, 0.2f / 60 + 1e-4);
    EXPECT_NEAR(top.y, 1.2f, 0.2f / 60 + 1e-4);
    EXPECT_NEAR(top.z, 1.2f, 0.2f / 60 + 1e-4);
}

TEST_F(MotionEffectsTest, ZoomRestsWholeSecondsBelowTheMaximum) {
    scaleZoom& zoom = Add<scaleZoom>();
    zoom.duration = 200;
    zoom.sleepBetweenMin = 1000;
    zoom.sleepBetweenMax = 3000;
    Begin();
    // A pulse starts when the size grows from its lowest point.
    std::vector<double> starts;
    float previous = Scale(zoom).x;
    while (Elapsed() < 120) {
        engine.Frame(frame());
        const float x = Scale(zoom).x;
        // The second condition keeps only growth that begins at the resting size, so the later
        // steps of the same pulse are not counted as starts.
        if (x > previous && previous <= 1 + 1e-4f)
            starts.push_back(Elapsed());
        previous = x;
    }
    ASSERT_GT(starts.size(), 30u);
    std::vector<double> gaps;
    for (std::size_t i = 1; i < starts.size(); ++i)
        gaps.push_back(starts[i] - starts[i - 1]);
    // Each gap is one pulse plus one rest. The shortest holds a 1 s rest, so subtracting it leaves
    // 0 for a rest of 1 s and 1 for a rest of 2 s.
    const double shortest = *std::min_element(gaps.begin(), gaps.end());
    std::set<int> rests;
    for (double gap : gaps) {
        // The pulse itself lasts the same each time, give or take one step.
        const double rest = gap - shortest;
        rests.insert(static_cast<int>(std::lround(rest)));
        EXPECT_NEAR(rest, std::round(rest), 0.06) << gap;
    }
    EXPECT_EQ(rests, (std::set<int>{0, 1}));  // 1 s or 2 s, never 3 s
}

TEST_F(MotionEffectsTest, StartShotGrowsAgainAtOnceFromThePresentSize) {
    scaleZoom& zoom = Add<scaleZoom>();
    Begin();
    RunTo(1);
    const Vec3 midway = Scale(zoom);
    ASSERT_GT(midway.x, 1.0f);
    zoom.StartShot();
    // A frame of no length runs the step that is due at once without letting time pass, so the
    // size grows by exactly one unit.
    engine.Frame(0);
    EXPECT_NEAR(Scale(zoom).x, midway.x + zoom.Fields()["unit"].get<float>(), 1e-6);
}

TEST_F(MotionEffectsTest, OneShotZoomPulsesOncePerStartShot) {
    scaleZoom& zoom = Add<scaleZoom>();
    zoom.oneShot = true;
    zoom.duration = 500;
    Begin();
    RunTo(3);
    // No pulse runs by itself in this mode, so the size is unchanged until StartShot.
    EXPECT_FLOAT_EQ(Scale(zoom).x, 1);
    zoom.StartShot();
    float top = 1;
    while (Elapsed() < 8) {
        engine.Frame(frame());
        top = std::max(top, Scale(zoom).x);
    }
    EXPECT_NEAR(top, 1.1f, 0.011f);
    // The last step down may end slightly below 1, so only an upper limit is checked here, and the
    // final check compares with this size instead of 1.
    const float rest = Scale(zoom).x;
    EXPECT_LE(rest, 1 + 1e-5f);
    RunTo(12);
    EXPECT_FLOAT_EQ(Scale(zoom).x, rest);
}

TEST_F(MotionEffectsTest, ZoomWithNothingToPulseLogsAndStaysStill) {
    for (float growth : {0.0f, -10.0f}) {
        scaleZoom& zoom = Add<scaleZoom>();
        zoom.targetScale = growth;
        // A new capture for each growth, so that the line logged in the first round cannot satisfy
        // the second.
        LogCapture log;
        Begin();
        RunTo(1);
        EXPECT_TRUE(log.Contains("nothing to pulse")) << growth;
        EXPECT_FLOAT_EQ(Scale(zoom).x, 1) << growth;
        // No further step may be left scheduled.
        EXPECT_FALSE(zoom.IsInvoking("ZoomIn")) << growth;
    }
}

TEST_F(MotionEffectsTest, ShakeFromMinusTenSwingsToFifteenBeforeTurning) {
    shake& rock = Add<shake>();
    rock.transform().set_euler_angles({0, 0, 350});
    Begin();
    float highest = -180;
    // The z angle rises while goingLeft is set. The time limit ends the loop if the shake never
    // turns, and the assertion after it then fails.
    while (rock.goingLeft && Elapsed() < 10) {
        engine.Frame(frame());
        highest = std::max(highest, SignedZ(rock));
    }
    ASSERT_FALSE(rock.goingLeft);
    EXPECT_NEAR(highest, 15, 0.5f + 1e-3f);
    EXPECT_NEAR(Elapsed(), 2.5, 0.1);  // 25 degrees at 10 degrees a second
    float lowest = 180;
    // The limit still counts from Begin: 2.5 s up and 30 degrees down in 3 s make about 5.5 s,
    // well within 10.
    while (!rock.goingLeft && Elapsed() < 10) {
        engine.Frame(frame());
        lowest = std::min(lowest, SignedZ(rock));
    }
    EXPECT_NEAR(lowest, -15, 0.5f + 1e-3f);
}

TEST_F(MotionEffectsTest, ShakeAndZoomKeepTheirPaceAtAnyFrameRate) {
    std::vector<float> angles, sizes;
    for (float frame : kFrameRates) {
        Fresh(frame);
        shake& rock = Add<shake>();
        scaleZoom& zoom = Add<scaleZoom>();
        Begin();
        // This falls in mid-swing for the shake: it reaches 15 degrees after 1.5 s, and the
        // remaining 2.7 s bring it down to about -12.
        RunTo(4.2);
        angles.push_back(SignedZ(rock));
        sizes.push_back(Scale(zoom).x);
    }
    for (std::size_t i = 1; i < angles.size(); ++i) {
        // Within one step: a frame may end just before or after a step is due.
        EXPECT_NEAR(angles[i], angles[0], 0.5f + 1e-3f) << "rate " << i;
        EXPECT_NEAR(sizes[i], sizes[0], 0.1f / 60 + 1e-5f) << "rate " << i;
    }
}

TEST_F(MotionEffectsTest, SpinSpeedsComeFromTheirBounds) {
    struct Case {
        const char* what;
        int min, max;
        float degrees_per_second;
    };
    const Case cases[] = {
        {"a zero minimum never turns", 0, 50, 0},
        {"a speed of exactly one turns", 1, 1, 1},
        {"a one-wide range turns at its minimum", 30, 31, 30},
        {"equal bounds turn at that speed", 45, 45, 45},
        {"a minimum above the maximum turns at the minimum", 40, 20, 40},
    };
    for (const Case& c : cases) {
        Fresh(kFrame);
        rotateAllAxis& spin = Add<rotateAllAxis>();
        spin.YspeedMin = c.min;
        spin.YspeedMax = c.max;
        Begin();
        const Quat before = spin.transform().rotation();
        RunTo(1);
        // The turn from the earlier rotation to the present one, as a single angle about whatever
        // axis it took.
        const float turned =
            glm::degrees(glm::angle(glm::inverse(before) * spin.transform().rotation()));
        // One physics step of 0.02 s either way.
        EXPECT_NEAR(turned, c.degrees_per_second, c.degrees_per_second * 0.02f + 1e-3f) << c.what;
    }
}

TEST_F(MotionEffectsTest, SpinTurnsAboutItsOwnAxesInPhysicsSteps) {
    std::vector<Quat> ends;
    for (float frame : kFrameRates) {
        Fresh(frame);
        rotateAllAxis& spin = Add<rotateAllAxis>();
        spin.XspeedMin = spin.XspeedMax = 20;
        spin.ZspeedMin = spin.ZspeedMax = 90;
        Begin();
        RunTo(2);
        ends.push_back(spin.transform().local_rotation());
    }
    // Turning about two axes at once gives a result that depends on the step length, so the ends
    // agree only if the steps do not follow the frame rate. One step of 0.02 s at 90 degrees a
    // second is 1.8 degrees, within the limit of 2.
    for (std::size_t i = 1; i < ends.size(); ++i)
        EXPECT_LT(glm::degrees(glm::angle(glm::inverse(ends[0]) * ends[i])), 2.0f) << "rate " << i;
}

TEST_F(MotionEffectsTest, SwitchedOffSpinStandsStillAndResumesAtItsSpeed) {
    rotateAllAxis& spin = Add<rotateAllAxis>();
    spin.ZspeedMin = spin.ZspeedMax = 100;
    Begin();
    RunTo(0.5);
    spin.enabled = false;
    const Quat stopped = spin.transform().rotation();
    RunTo(2);
    // Compared exactly, since not even one step may run while the effect is off.
    EXPECT_EQ(spin.transform().rotation(), stopped);
    spin.enabled = true;
    RunTo(2.5);
    const float turned =
        glm::degrees(glm::angle(glm::inverse(stopped) * spin.transform().rotation()));
    // Half a second at 100 degrees a second, give or take one step of 2 degrees. The 1.5 s spent
    // switched off must not be made up, which would add 150.
    EXPECT_NEAR(turned, 50, 2.0f + 1e-3f);
}

}  // namespace
}  // namespace fd::testing
