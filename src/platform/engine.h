#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/asset_store.h"
#include "platform/audio_output.h"
#include "platform/device_services.h"
#include "platform/game_clock.h"
#include "platform/input.h"
#include "platform/physics_world.h"
#include "platform/random_source.h"
#include "platform/renderer.h"
#include "platform/scene.h"

namespace fd {

/// The backends an engine runs on. Anything left empty gets its headless stand-in.
struct EngineBackends {
    std::unique_ptr<AudioOutput> audio;
    std::unique_ptr<DeviceServices> device;
    std::unique_ptr<Renderer> renderer;
    std::function<std::unique_ptr<PhysicsWorld>()> physics;
    std::vector<std::filesystem::path> asset_roots;
};

/// Holds the active scene and runs its frames: physics steps and scheduled calls in game-time
/// order, then the per-frame updates. The same engine runs in the window and headless.
class Engine {
  public:
    using SceneBuilder = std::function<void(Scene&)>;

    explicit Engine(EngineBackends backends = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Makes a scene loadable by name.
    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const { return builders_.contains(name); }
    /// Replaces the active scene at the start of the next frame. An unknown name is logged.
    void LoadScene(const std::string& name);
    /// The active scene, or null before the first load.
    Scene* active_scene() const { return scene_.get(); }
    /// The active scene's name, empty before the first load.
    std::string active_scene_name() const { return scene_ ? scene_->name() : std::string{}; }

    /// Runs one frame that lasted `real_seconds`.
    void Frame(float real_seconds);
    /// Runs `count` frames of `real_seconds` each.
    void RunFrames(int count, float real_seconds);
    /// Runs frames of `real_seconds` until `seconds` of real time have passed.
    void RunFor(float seconds, float real_seconds = 1.0f / 60);

    GameClock& clock() { return clock_; }
    RandomSource& random() { return random_; }
    Input& input() { return input_; }
    AudioOutput& audio() { return *audio_; }
    AssetStore& assets() { return assets_; }
    DeviceServices& device() { return *device_; }
    Renderer* renderer() { return renderer_.get(); }
    /// A fresh physics world for a scene.
    std::unique_ptr<PhysicsWorld> CreatePhysicsWorld();

    /// The size of the screen (or window) in pixels.
    Vec2 screen_size() const { return screen_size_; }
    void set_screen_size(Vec2 size) { screen_size_ = size; }

    /// Queues work for the main thread, from any thread; it runs at the start of the next frame.
    void Post(std::function<void()> task);
    /// Whether posted work waits for the next frame.
    bool HasPosted();
    /// Called, on the posting thread, after each `Post`: a sleeping window loop wakes for it.
    void set_post_waker(std::function<void()> waker);
    /// Sends the game to the background or brings it back. In the background frames do nothing
    /// (no game or real time passes for timers and routines) and every sound is paused.
    void SetInBackground(bool background);
    bool in_background() const { return in_background_; }

    /// Grows whenever a scene is made or ended or an object or component is added or destroyed:
    /// a search of the scene made at one value holds for as long as the value stays.
    std::uint64_t structure_version() const { return structure_version_; }
    /// Called by scenes when their objects or components change.
    void NoteStructureChange() { ++structure_version_; }

    /// Sets what reads each frame's input before the scene's components do, so that screens
    /// the host shows over the game can take the keys meant for them; null for none.
    void SetOverlayInputReader(std::function<void()> reader) {
        overlay_reader_ = std::move(reader);
    }

    /// Asks the program to end after this frame.
    void Quit() { quit_requested_ = true; }
    bool quit_requested() const { return quit_requested_; }

  private:
    void ApplyPendingLoad();
    void RunPosted();
    void AdvanceTo(double target);

    GameClock clock_;
    RandomSource random_;
    Input input_;
    std::unique_ptr<AudioOutput> audio_;
    std::unique_ptr<DeviceServices> device_;
    std::unique_ptr<Renderer> renderer_;
    std::function<std::unique_ptr<PhysicsWorld>()> physics_factory_;
    AssetStore assets_;
    std::map<std::string, SceneBuilder> builders_;
    std::unique_ptr<Scene> scene_;
    std::string pending_load_;
    double next_fixed_time_ = 0;
    Vec2 screen_size_{540, 1170};
    std::mutex posted_mutex_;
    std::vector<std::function<void()>> posted_;
    std::function<void()> post_waker_;
    std::function<void()> overlay_reader_;
    bool quit_requested_ = false;
    bool in_background_ = false;
    std::uint64_t structure_version_ = 0;
};

}  // namespace fd
