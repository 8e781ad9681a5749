#pragma once

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "content/game_scenes.h"
#include "content/room1/room1_scene.h"
#include "platform/engine.h"
#include "platform/host_bridge.h"
#include "platform/settings_store.h"
#include "platform/sqlite/sqlite_settings_store.h"
#include "support/temp_dir.h"

namespace fd::testing {

/// An engine with the game's scenes over a real SQLite store in a temporary folder. A test
/// may register a variant of a scene that changes scene values before the scene starts.
class GameFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        previous_ =
            InstallSettings(std::make_unique<SqliteSettingsStore>(dir_.path() / "settings.db"));
        Bridge().Reset();
        RegisterGameScenes(engine);
    }
    void TearDown() override {
        Bridge().Reset();
        InstallSettings(std::move(previous_));
    }

    /// Loads a scene and runs its first (zero-length) frame: built, awake and started.
    Scene& Load(const std::string& name) {
        engine.LoadScene(name);
        engine.Frame(0);
        return *engine.active_scene();
    }

    /// Registers "room1-tuned": the match scene with `tune` run on it after it is built and
    /// before it starts, for scene values such as `forceBoardIndex`.
    void TuneRoom1(std::function<void(Scene&)> tune) {
        engine.RegisterScene("room1-tuned", [tune](Scene& scene) {
            content::BuildRoom1(scene);
            tune(scene);
        });
    }

    SettingsStore& store() { return Settings(); }

    Engine engine;

  private:
    TempDir dir_;
    std::unique_ptr<SettingsStore> previous_;
};

}  // namespace fd::testing
