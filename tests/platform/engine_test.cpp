/*
 * Runs a whole Engine by hand, frame by frame with chosen lengths, and checks what happens in each
 * frame and in what order. Scenes are registered as functions that build their objects, and a
 * Probe component notes the events, updates, physics steps and ticks it receives. Delayed calls
 * belong to the scene's scheduler and share its clock with physics and updates. One further test
 * swaps in its own physics world to see which steps the engine leaves out.
 */
#include "platform/engine.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "platform/log.h"
#include "test_component.h"

namespace fd {
namespace {

using testing::Probe;

struct EngineFixture : ::testing::Test {
    Engine engine;
    // Owned by the scene. It must not be used once another scene has replaced "room" or a frame
    // has removed its destroyed object.
    Probe* probe = nullptr;

    void SetUp() override {
        engine.RegisterScene("room", [this](Scene& scene) {
            SceneObject& root = scene.CreateObject("root");
            root.set_tag("probe");
            probe = &root.AddComponent<Probe>();
            SceneObject& child = scene.CreateObject("child", &root);
            scene.CreateObject("leaf", &child).set_tag("leaf");
        });
        engine.RegisterScene("other", [](Scene& scene) { scene.CreateObject("empty"); });
        engine.LoadScene("room");
        // A frame of no length starts the components without moving the clock, so each test begins
        // at time 0 with one update and one physics step already counted.
        engine.Frame(0);
    }
};

TEST_F(EngineFixture, LifecycleRunsAwakeThenStartThenUpdates) {
    engine.RunFrames(3, 0.1f);
    EXPECT_EQ(probe->events, (std::vector<std::string>{"awake", "start"}));
    // One update from the setup and one for each of the three frames.
    EXPECT_EQ(probe->updates, 4);
    EXPECT_EQ(probe->fixed_steps, 16);  // 0.3 s at 0.02 s, the first step at time 0
}

TEST_F(EngineFixture, HiddenParentStopsUpdatesAndHidesFromTagSearch) {
    Scene& scene = *engine.active_scene();
    EXPECT_NE(scene.FindWithTag("leaf"), nullptr);
    // Only the root is switched off; the leaf two levels below must disappear from the tag search
    // through its parents.
    scene.FindPath("root")->SetActive(false);
    const int before = probe->updates;
    engine.RunFrames(2, 0.1f);
    EXPECT_EQ(probe->updates, before);
    EXPECT_EQ(scene.FindWithTag("leaf"), nullptr);
    EXPECT_NE(scene.FindPath("root/child/leaf"), nullptr) << "paths find hidden objects";
    EXPECT_EQ(scene.FindPath("root/nope"), nullptr);
}

TEST_F(EngineFixture, LoadingASceneDestroysTheOldOneAndItsCalls) {
    bool ran = false;
    engine.active_scene()->scheduler().Call(probe, "late", 1.0f, [&] { ran = true; });
    engine.LoadScene("other");
    // Two seconds go well past the call's due time of one second, so it would have run had it
    // outlived its scene.
    engine.Frame(2.0f);
    EXPECT_FALSE(ran);
    EXPECT_EQ(engine.active_scene_name(), "other");
    EXPECT_EQ(engine.active_scene()->FindWithTag("probe"), nullptr);
}

TEST_F(EngineFixture, UnknownSceneIsLoggedAndIgnored) {
    LogCapture log;
    engine.LoadScene("nowhere");
    engine.Frame(0.1f);
    EXPECT_EQ(engine.active_scene_name(), "room");
    EXPECT_TRUE(log.Contains("nowhere"));
}

TEST_F(EngineFixture, InTheBackgroundNoTimePassesAndTheSoundWaits) {
    // The cast relies on an engine built without backends using the recording sound output.
    auto& audio = static_cast<RecordingAudioOutput&>(engine.audio());
    bool ran = false;
    engine.active_scene()->scheduler().Call(probe, "later", 0.5f, [&] { ran = true; });
    const int updates = probe->updates;
    engine.SetInBackground(true);
    // Repeated on purpose: the second call changes nothing and must not record another pause.
    engine.SetInBackground(true);
    // Three seconds of frames, far more than the half second the call is waiting for.
    engine.RunFrames(3, 1.0f);
    EXPECT_FALSE(ran);
    EXPECT_EQ(probe->updates, updates);
    EXPECT_EQ(engine.clock().real_time(), 0.0);

    engine.SetInBackground(false);
    engine.Frame(0.6f);
    EXPECT_TRUE(ran) << "the call is due half a second after the return, not before";
    std::vector<std::string> kinds;
    for (const AudioEvent& e : audio.events())
        kinds.push_back(e.kind);
    EXPECT_EQ(kinds, (std::vector<std::string>{"pause", "resume"})) << "each change said once";
}

TEST_F(EngineFixture, DelayedCallsRunAtTheirDueTimeAndCancelByName) {
    probe->time_source = nullptr;
    std::vector<double> seen;
    auto& scheduler = engine.active_scene()->scheduler();
    // Scheduled in the opposite order to their due times, so the results show that due time
    // decides. Both fall within a single frame of one second, yet each sees the clock at its own
    // moment, 0.10 and then 0.25.
    scheduler.Call(probe, "a", 0.25f, [&] { seen.push_back(engine.clock().time()); });
    scheduler.Call(probe, "b", 0.10f, [&] { seen.push_back(engine.clock().time()); });
    // Would come due at 0.5 s within the same frame, so an empty tick list proves the
    // cancellation.
    probe->Invoke("Tick", 0.5f);
    probe->CancelInvoke("Tick");
    engine.Frame(1.0f);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NEAR(seen[0], 0.10, 1e-6);
    EXPECT_NEAR(seen[1], 0.25, 1e-6);
    EXPECT_TRUE(probe->ticks.empty());
}

TEST_F(EngineFixture, TypedDelayedCallsGoByTheOperationsNameAndRefuseOtherMethods) {
    probe->Invoke(&Probe::Tick, 0.5f);
    EXPECT_TRUE(probe->IsInvoking("Tick"));
    EXPECT_TRUE(probe->IsInvoking(&Probe::Tick));
    probe->CancelInvoke(&Probe::Tick);
    EXPECT_FALSE(probe->IsInvoking("Tick"));

    // Due at 0.1 s and then at 0.6 s, so a frame of 0.2 s brings exactly one tick.
    probe->InvokeRepeating(&Probe::Tick, 0.1f, 0.5f);
    engine.Frame(0.2f);
    EXPECT_EQ(probe->ticks.size(), 1u);

    LogCapture log;
    probe->Invoke(&Probe::Unregistered, 0.1f);  // same signature as Tick, a different method
    EXPECT_FALSE(probe->IsInvoking(&Probe::Unregistered));
    // Goes past the 0.1 s delay, to show that the refused call was really not scheduled.
    engine.Frame(0.2f);
    EXPECT_TRUE(log.Contains("not a registered operation"));
    EXPECT_EQ(std::count(probe->events.begin(), probe->events.end(), "unregistered"), 0);
}

TEST_F(EngineFixture, RepeatingCallsCatchUpWhateverTheFrameRate) {
    // At 1/144 s a frame is shorter than the 0.01 s period, at 1/30 s it spans about three calls
    // and at 0.25 s it spans 25.
    for (float frame : {1.0f / 30, 1.0f / 144, 0.25f}) {
        SCOPED_TRACE(frame);
        probe->ticks.clear();
        // The expected count comes from the time the clock really advanced. For exactly 1.5 s it
        // is 1 + (1.5 - 0.5) / 0.01 = 101; the small 1e-6 keeps rounding from losing a call.
        const double start = engine.clock().time();
        probe->InvokeRepeating("Tick", 0.5f, 0.01f);
        engine.RunFor(1.5f, frame);
        probe->CancelInvoke("Tick");
        // due at 0.50, 0.51, ..., up to 1.5 s after the start
        EXPECT_NEAR(static_cast<double>(probe->ticks.size()),
                    static_cast<double>(
                        1 + static_cast<int>((engine.clock().time() - start - 0.5) / 0.01 + 1e-6)),
                    1.0);
        EXPECT_FALSE(probe->IsInvoking("Tick"));
    }
}

TEST_F(EngineFixture, RepeatingCallSeesItsPeriodAsTheStep) {
    std::vector<float> steps;
    // The step is read inside the call, where it must be the period of 0.01 s and not the 0.05 s
    // of the frame, so that movement scaled by it comes out right.
    engine.active_scene()->scheduler().Repeat(
        probe, "move", 0, 0.01f, [&] { steps.push_back(engine.clock().delta_time()); });
    engine.Frame(0.05f);
    // Without this, the loop below would pass even if nothing had run.
    ASSERT_FALSE(steps.empty());
    for (float s : steps)
        EXPECT_FLOAT_EQ(s, 0.01f);
}

TEST_F(EngineFixture, DestroyedObjectIsRemovedAtFrameEndWithItsCalls) {
    bool ran = false;
    engine.active_scene()->scheduler().Call(probe, "later", 0.5f, [&] { ran = true; });
    // The object only goes at the end of the next frame, which is why the probe may still be read
    // on the following line but not after that frame.
    engine.active_scene()->FindPath("root")->Destroy();
    EXPECT_EQ(probe->events.back(), "start") << "removal is deferred to the frame's end";
    engine.Frame(0.01f);
    EXPECT_EQ(engine.active_scene()->FindPath("root"), nullptr);
    // Passes the call's due time of 0.5 s; the call was made in the probe's name and must have
    // gone with it.
    engine.Frame(1.0f);
    EXPECT_FALSE(ran);
}

// Physics steps and starts are handed only to what can use them; these changes between steps
// must still reach every component at once.
TEST_F(EngineFixture, PhysicsStepsAndStartsFollowObjectsShownAddedAndDestroyed) {
    Scene& scene = *engine.active_scene();
    SceneObject& hidden = scene.CreateObject("hidden");
    hidden.SetActive(false);
    // A component under a hidden parent is awakened when added, but its start waits until the
    // object is shown.
    Probe& late = scene.CreateObject("late", &hidden).AddComponent<Probe>();
    engine.RunFrames(5, 0.1f);
    EXPECT_EQ(late.events, (std::vector<std::string>{"awake"})) << "not started while hidden";
    EXPECT_EQ(late.fixed_steps, 0);

    // Shown and destroyed by calls due between two physics steps of one frame.
    Probe* doomed = &scene.CreateObject("doomed").AddComponent<Probe>();
    engine.Frame(0.1f);
    // Copied now, because the component is destroyed during the next frame and its counter goes
    // with it.
    const int doomed_steps = doomed->fixed_steps;
    // The clock stands at 0.6 s, so both calls come due at 0.65 s, between the physics steps at
    // 0.64 and 0.66.
    scene.scheduler().Call(probe, "show", 0.05f, [&] { hidden.SetActive(true); });
    scene.scheduler().Call(probe, "destroy", 0.05f, [&] { doomed->object().Destroy(); });
    engine.Frame(0.1f);
    EXPECT_EQ(late.events, (std::vector<std::string>{"awake", "start"}));
    EXPECT_EQ(doomed_steps, 5);
    const int probe_steps = probe->fixed_steps;
    // Two frames of 0.1 s at 0.02 s a step make ten steps.
    engine.RunFrames(2, 0.1f);
    EXPECT_EQ(late.fixed_steps, 10) << "from the frame after its start, every step";
    EXPECT_EQ(probe->fixed_steps, probe_steps + 10);
}

// A world whose bodies all sleep, counting the steps it is asked for.
class RestingWorld : public PhysicsWorld {
  public:
    // Keeps references only, so the vector and the clock must outlive the world.
    explicit RestingWorld(std::vector<double>& steps, const GameClock& clock)
        : steps_(steps), clock_(clock) {}
    void Step(float) override { steps_.push_back(clock_.time()); }
    void Track(Component&) override {}
    void Forget(Component&) override {}
    // Resting at all times, so a step that still arrives was taken for some other reason than a
    // moving body.
    bool at_rest() const override { return true; }

  private:
    std::vector<double>& steps_;
    const GameClock& clock_;
};

// Anything that runs between physics steps may wake a body, so the step after it is taken.
TEST(EngineAtRest, AWorldAtRestIsSteppedOnlyAfterSomethingRan) {
    std::vector<double> steps;
    Engine* engine_ptr = nullptr;
    EngineBackends backends;
    // The world needs the engine's clock, but the backends must be complete before the engine
    // exists. The function therefore reads engine_ptr only when a world is made, which has to be
    // after the pointer is set below.
    backends.physics = [&] { return std::make_unique<RestingWorld>(steps, engine_ptr->clock()); };
    Engine engine(std::move(backends));
    engine_ptr = &engine;
    Probe* stepper = nullptr;
    engine.RegisterScene("table", [&](Scene& scene) {
        stepper = &scene.CreateObject("stepper").AddComponent<Probe>();
        // Switched off so that no component has work in the physics steps; otherwise none of them
        // could be left out.
        stepper->object().SetActive(false);
    });
    engine.LoadScene("table");
    engine.Frame(0);
    // Drops the steps taken while the scene was starting up.
    steps.clear();
    // Does nothing itself, but it runs at 0.51 s, so the step at 0.52 must follow. Of the 50 steps
    // in that second only this one and the first, at 0.02, are taken.
    engine.active_scene()->scheduler().Call(stepper, "poke", 0.51f, [] {});
    engine.Frame(1.0f);
    ASSERT_EQ(steps.size(), 2u) << "the frame's first step and the one after the call";
    EXPECT_NEAR(steps[0], 0.02, 1e-6);
    EXPECT_NEAR(steps[1], 0.52, 1e-6);

    steps.clear();
    stepper->object().SetActive(true);  // a component with work at every step
    engine.Frame(0.1f);
    EXPECT_EQ(steps.size(), 5u);
}

TEST_F(EngineFixture, OperationsAreCalledByNameWithJsonArguments) {
    LogCapture log;
    // A bare value counts as a single argument, while an array holds the list of arguments.
    probe->Call("Say", "hola");
    probe->Call("Say", nlohmann::json::array({"adios"}));
    probe->Call("Say", 3);  // wrong type: logged, nothing happens
    probe->Call("Missing");
    // Still the last event, so neither the wrong argument nor the unknown name reached the
    // component.
    EXPECT_EQ(probe->events.back(), "adios");
    EXPECT_TRUE(log.Contains("Say"));
    EXPECT_TRUE(log.Contains("Missing"));
}

TEST_F(EngineFixture, PostedTasksRunOnTheNextFrame) {
    int runs = 0;
    engine.Post([&] { ++runs; });
    EXPECT_EQ(runs, 0);
    engine.Frame(0.01f);
    EXPECT_EQ(runs, 1);
}

TEST_F(EngineFixture, PostingWakesASleepingLoopEachTimeUntilTheWakerGoes) {
    int wakes = 0;
    // The waker is called while posting, once for each task and without a frame having run.
    engine.set_post_waker([&] { ++wakes; });
    engine.Post([] {});
    engine.Post([] {});
    EXPECT_EQ(wakes, 2);
    // An empty waker removes the old one, and posting must still work without it.
    engine.set_post_waker(nullptr);
    engine.Post([] {});
    EXPECT_EQ(wakes, 2);
}

}  // namespace
}  // namespace fd
