#pragma once

#include <functional>
#include <string>

#include "content/game_scenes.h"
#include "content/room1/room1_scene.h"
#include "support/engine_fixture.h"

namespace fd::testing {

/// An engine with the game's scenes. A test may register a variant of a scene that changes
/// scene values before the scene starts.
class GameFixture : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        RegisterGameScenes(engine);
    }

    /// Registers "room1-tuned": the match scene with `tune` run on it after it is built and
    /// before it starts, for scene values such as `forceBoardIndex`.
    void TuneRoom1(std::function<void(Scene&)> tune) {
        engine.RegisterScene("room1-tuned", [tune](Scene& scene) {
            content::BuildRoom1(scene);
            tune(scene);
        });
    }
};

}  // namespace fd::testing
