#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/host_bridge.h"
#include "platform/settings_store.h"
#include "platform/sqlite/sqlite_settings_store.h"
#include "support/temp_dir.h"

namespace fd::testing {

/// An engine over a real SQLite store in a temporary folder, with no scenes of its own.
class EngineFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        previous_ =
            InstallSettings(std::make_unique<SqliteSettingsStore>(dir_.path() / "settings.db"));
        Bridge().Reset();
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

    SettingsStore& store() { return Settings(); }

    Engine engine;

  private:
    TempDir dir_;
    std::unique_ptr<SettingsStore> previous_;
};

}  // namespace fd::testing
