#pragma once

#include <chrono>
#include <string>

#include "menu/date_time.h"
#include "menu/menuControl.h"
#include "platform/local_host.h"
#include "support/game_fixture.h"

namespace fd::testing {

/// The real menu scene over the real SQLite store, with a scripted local host whose video
/// policy a test sets, and helpers to reach the menu's objects.
class MenuFixture : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        auto local = std::make_unique<LocalHost>(
            Bridge(), [this](const std::string&) { return grant_videos; });
        host = local.get();
        Bridge().SetHost(std::move(local));
    }

    /// Loads the menu and runs its first frame.
    menuControl& StartMenu() {
        Load("menu");
        return menu();
    }
    menuControl& menu() {
        return *engine.active_scene()->Find("menuControl")->GetComponent<menuControl>();
    }
    /// The object at a path from the scene root; fails the test when it is missing.
    SceneObject& At(const std::string& path) {
        SceneObject* object = engine.active_scene()->FindPath(path);
        EXPECT_NE(object, nullptr) << path;
        return *object;
    }
    bool Shown(const std::string& path) { return At(path).active_self(); }
    /// Taps a button as a finger would; returns whether it ran.
    bool Tap(const std::string& path);
    std::string Text(const std::string& path);

    HeadlessDevice& device() { return static_cast<HeadlessDevice&>(engine.device()); }
    RecordingAudioOutput& audio() { return static_cast<RecordingAudioOutput&>(engine.audio()); }
    /// How often a sound was played as an effect.
    int Plays(const std::string& clip);
    /// How often the host was asked for `request` ("interstitial", "video:1", ...).
    int Requests(const std::string& request);

    /// Replaces the store with an empty SQLite one, as on a fresh install.
    void FreshStore() {
        InstallSettings(std::make_unique<SqliteSettingsStore>(
            stores_.path() / ("settings" + std::to_string(++fresh_stores_) + ".db")));
    }

    /// Runs frames of 1/60 s for `seconds` of game time.
    void Advance(float seconds) { engine.RunFor(seconds); }
    /// Writes a stored moment `hours` from the device's now (negative: in the past).
    void StoreMoment(const std::string& key, double hours) {
        const auto offset = std::chrono::seconds(static_cast<long long>(hours * 3600));
        store().WriteString(key, FormatUtc(device().now + offset));
    }

    LocalHost* host = nullptr;
    bool grant_videos = true;

  private:
    TempDir stores_;
    int fresh_stores_ = 0;
};

}  // namespace fd::testing
