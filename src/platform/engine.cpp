/*
 * Runs the game frame by frame: each frame runs posted work, swaps in a requested scene, then
 * walks game time through physics steps and scheduled calls before the scene's update and the
 * drawing. The posted work and its waker are guarded by a mutex. The clock, the scene and the time
 * of the next step are used without a lock, so they belong to the thread that runs the frames.
 */
#include "platform/engine.h"

#include "platform/asset_roots.h"
#include "platform/log.h"
#include "platform/physics/bullet_physics_world.h"

namespace fd {
namespace {

// A frame that would run more steps than this is cut short rather than hang the game.
constexpr int kMaxEventsPerFrame = 200000;

}  // namespace

Engine::Engine(EngineBackends backends)
    : audio_(std::move(backends.audio)),
      device_(std::move(backends.device)),
      renderer_(std::move(backends.renderer)),
      physics_factory_(std::move(backends.physics)),
      assets_(backends.asset_roots.empty() ? DefaultAssetRoots() : backends.asset_roots) {
    // The accessors dereference the audio output and the device, so neither may stay null; the
    // renderer may, and Frame checks for it.
    if (!audio_)
        audio_ = std::make_unique<RecordingAudioOutput>();
    if (!device_)
        device_ = std::make_unique<HeadlessDevice>();
}

Engine::~Engine() {
    // Members declared after the scene would be destroyed before it, so it ends here, while the
    // whole engine can still be called from its teardown.
    scene_.reset();
}

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) {
    builders_[name] = std::move(builder);
}

void Engine::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        Log("engine: no scene named " + name);
        return;
    }
    // A second request before the next frame replaces the first.
    pending_load_ = name;
}

std::unique_ptr<PhysicsWorld> Engine::CreatePhysicsWorld() {
    // A factory that returns null falls through to Bullet as well.
    if (physics_factory_) {
        if (auto world = physics_factory_())
            return world;
    }
    return std::make_unique<BulletPhysicsWorld>();
}

void Engine::Post(std::function<void()> task) {
    // The waker is copied under the lock but called outside it, so it may itself call Post or
    // HasPosted without a deadlock.
    std::function<void()> waker;
    {
        std::lock_guard lock(posted_mutex_);
        posted_.push_back(std::move(task));
        waker = post_waker_;
    }
    if (waker)
        waker();
}

void Engine::set_post_waker(std::function<void()> waker) {
    std::lock_guard lock(posted_mutex_);
    post_waker_ = std::move(waker);
}

bool Engine::HasPosted() {
    std::lock_guard lock(posted_mutex_);
    return !posted_.empty();
}

void Engine::RunPosted() {
    std::vector<std::function<void()>> tasks;
    {
        std::lock_guard lock(posted_mutex_);
        // Tasks run from a swapped-out list with the lock released: one that posts again adds to
        // the next frame's work, not to this loop.
        tasks.swap(posted_);
    }
    for (auto& task : tasks)
        task();
}

void Engine::ApplyPendingLoad() {
    if (pending_load_.empty())
        return;
    // The request is cleared before the builder runs, so a LoadScene made during building is kept
    // for the next frame.
    const std::string name = std::exchange(pending_load_, {});
    scene_.reset();  // the old scene's components and calls end before the new one exists
    scene_ = std::make_unique<Scene>(*this, name);
    builders_[name](*scene_);
    scene_->FinishBuilding();
}

void Engine::AdvanceTo(double target) {
    Scheduler& scheduler = scene_->scheduler();
    const float fixed = clock_.fixed_delta_time();
    bool changed = true;  // by the input, posted work and updates before this frame's steps
    for (int events = 0; events < kMaxEventsPerFrame; ++events) {
        const std::optional<double> due = scheduler.NextDue();
        // On a tie the physics step goes first. With a step due at 0.04, a call at 0.03 and a
        // target of 0.05, the call runs, then the step, and the next step at 0.06 ends the loop.
        const bool fixed_first = !due || next_fixed_time_ <= *due;
        const double when = fixed_first ? next_fixed_time_ : *due;
        if (when > target)
            return;
        clock_.set_time(when);
        if (fixed_first) {
            clock_.set_delta_time(fixed);
            // After a step that found everything at rest, and with nothing run since, the
            // world has nothing to look at: a long idle frame costs one step, not hundreds.
            if (scene_->FixedUpdate() || changed || !scene_->physics().at_rest())
                scene_->physics().Step(fixed);
            changed = false;
            next_fixed_time_ += fixed;
        } else {
            scheduler.RunNext();
            changed = true;
        }
    }
    Log("engine: frame cut short after too many scheduled steps");
    // Steps that did not fit are dropped, not caught up in the next frame.
    next_fixed_time_ = std::max(next_fixed_time_, target);
}

void Engine::SetInBackground(bool background) {
    if (background == in_background_)
        return;
    in_background_ = background;
    audio_->SetPaused(background);
}

void Engine::Frame(float real_seconds) {
    // Posted work and a requested scene stay queued until the game is back in front.
    if (in_background_)
        return;
    if (real_seconds < 0)
        real_seconds = 0;
    RunPosted();
    ApplyPendingLoad();
    const float scaled = real_seconds * clock_.time_scale();
    const double target = clock_.time() + scaled;
    clock_.set_real_delta_time(real_seconds);
    clock_.set_real_time(clock_.real_time() + real_seconds);
    if (scene_) {
        scene_->StartPending();
        AdvanceTo(target);
        clock_.set_time(target);
        clock_.set_delta_time(scaled);
        scene_->StartPending();
        if (overlay_reader_)
            overlay_reader_();
        scene_->Update();
        scene_->scheduler().ResumeFrameWaiters();
        scene_->scheduler().ResumeRealTimeWaiters();
        scene_->RemoveDestroyed();
        if (renderer_)
            renderer_->Render(*scene_);
    } else {
        clock_.set_time(target);
        clock_.set_delta_time(scaled);
    }
    input_.EndFrame();
    clock_.count_frame();
}

void Engine::RunFrames(int count, float real_seconds) {
    for (int i = 0; i < count && !quit_requested_; ++i)
        Frame(real_seconds);
}

void Engine::RunFor(float seconds, float real_seconds) {
    // The small margin keeps rounding from adding a frame. Real time must move for the loop to
    // end, so it needs a positive frame length and a game in the foreground, or a quit.
    const double end = clock_.real_time() + seconds - 1e-9;
    while (clock_.real_time() < end && !quit_requested_)
        Frame(real_seconds);
}

}  // namespace fd
