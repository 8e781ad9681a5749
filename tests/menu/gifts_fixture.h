#pragma once

#include <chrono>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "content/common/scene_helpers.h"
#include "content/menu/gifts_panel_builder.h"
#include "menu/date_time.h"
#include "menu/giftsController.h"
#include "platform/engine.h"
#include "platform/memory_settings_store.h"
#include "platform/settings_store.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"

namespace fd::testing {

/// A scene holding the gifts panel alone (hidden, as the menu starts it), over an in-memory
/// store, with sound effects on and a seeded random source.
class GiftsFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        previous_ = InstallSettings(std::make_unique<MemorySettingsStore>());
        Settings().WriteInt("SFX", 1);
        engine.random().Seed(1234);
        engine.RegisterScene("gifts", [](Scene& scene) {
            content::AddSoundObjects(scene);
            SceneObject& canvas = scene.CreateObject("Canvas");
            canvas.AddComponent<RectTransform>().Stretch();
            SceneObject& panel = scene.CreateObject("panelGifts", &canvas);
            panel.AddComponent<RectTransform>().Stretch();
            panel.SetActive(false);
            content::BuildGiftsPanel(scene, panel);
        });
        engine.LoadScene("gifts");
        engine.Frame(0);
    }
    void TearDown() override { InstallSettings(std::move(previous_)); }

    Scene& scene() { return *engine.active_scene(); }
    SceneObject& panel() { return *scene().FindPath("Canvas/panelGifts"); }
    SceneObject& Child(const std::string& path) { return *panel().FindPath(path); }
    giftsController& gifts() { return *panel().GetComponent<giftsController>(); }
    nlohmann::json Field(const char* name) { return gifts().Fields().at(name); }
    HeadlessDevice& device() { return static_cast<HeadlessDevice&>(engine.device()); }
    RecordingAudioOutput& audio() { return static_cast<RecordingAudioOutput&>(engine.audio()); }

    void Show() {
        panel().SetActive(true);
        engine.Frame(0);
    }
    void Hide() {
        panel().SetActive(false);
        engine.Frame(0);
    }
    /// Runs frames of 1/128 s (exact in binary, so times add up without drift).
    void Run(float seconds) { engine.RunFor(seconds, kFrame); }
    /// Runs frames until `seconds` of game time have passed since `start`.
    void RunUntil(double start, double seconds) {
        while (engine.clock().time() < start + seconds)
            engine.Frame(kFrame);
    }

    static constexpr float kFrame = 1.0f / 128;

    /// Stores the next chest `from_now` away from the device's present.
    void ChestIn(std::chrono::seconds from_now) {
        Settings().WriteString("NEXT_CHEST", FormatUtc(device().now + from_now));
    }
    bool ChestOffered() {
        return gifts().chest->interactable && gifts().chestRadial->object().active_self() &&
               !gifts().chestCountdown->object().active_self();
    }
    int Coins() { return Settings().ReadInt("COINS"); }
    int Plays(const std::string& clip) {
        int count = 0;
        for (const auto& e : audio().events())
            count += e.kind == "once" && e.clip == clip;
        return count;
    }

    Engine engine;

  private:
    std::unique_ptr<SettingsStore> previous_;
};

}  // namespace fd::testing
