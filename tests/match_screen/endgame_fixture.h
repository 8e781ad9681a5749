#pragma once

#include <memory>
#include <string>

#include "platform/local_host.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "room1_fixture.h"

namespace fd::testing {

/// The real match scene with a local host whose videos a test grants or refuses, sound
/// effects on, and helpers to reach the match screen's objects by path.
class EndgameFixture : public Room1Fixture {
  protected:
    void SetUp() override {
        Room1Fixture::SetUp();
        auto local = std::make_unique<LocalHost>(
            Bridge(), [this](const std::string&) { return grant_videos; });
        host = local.get();
        Bridge().SetHost(std::move(local));
        store().WriteInt("SFX", 1);
        store().WriteInt("MUSIC", 1);
        engine.random().Seed(7);
    }

    /// Loads room1 with these stored settings and runs its first frame.
    void StartMatch(int players, int whoStarts, int board = 0) {
        store().WriteInt("PLAYERS", players);
        store().WriteInt("WHOSTARTS", whoStarts);
        store().WriteInt("BOARD", board);
        Load("room1");
    }
    /// Runs the camera's approach until character selection opens.
    void ReachSelection() { engine.RunFor(2.6f); }
    /// A match in progress: secret cards 5 and 9, side `turn` on turn, the bar shown.
    void StartPlaying(int players, int turn) {
        StartMatch(players, turn);
        PickSecrets(5, 9);
        Controller().turnoDe = turn;
        Controller().partidaIniciada = true;
        Screen().ChangeVisibilityPanelJuego();
    }

    SceneObject* Find(const std::string& path) { return engine.active_scene()->FindPath(path); }
    SceneObject& At(const std::string& path) {
        SceneObject* object = Find(path);
        EXPECT_NE(object, nullptr) << path;
        return *object;
    }
    bool Shown(const std::string& path) { return At(path).active_self(); }
    /// Taps a button as a finger would; returns whether it ran.
    bool Tap(const std::string& path) {
        auto* button = At(path).GetComponent<Button>();
        EXPECT_NE(button, nullptr) << path << " is no button";
        return button && button->Click();
    }
    std::string Text(const std::string& path) {
        auto* label = At(path).GetComponent<TextLabel>();
        EXPECT_NE(label, nullptr) << path << " is no label";
        return label ? label->text : std::string();
    }
    /// The asset path a raw image shows.
    std::string Picture(const std::string& path) {
        auto* image = At(path).GetComponent<RawImage>();
        return image && image->material ? image->material->path : std::string();
    }
    /// The picture of a table card (the secret card on a board).
    static std::string TablePicture(SceneObject* tableCard) {
        auto* renderer = tableCard->GetComponentInChildren<MeshRenderer>();
        return renderer && renderer->material.main_texture ? renderer->material.main_texture->path
                                                           : std::string();
    }
    /// Presses the back key for one frame.
    void Back() {
        engine.input().PressBack();
        engine.Frame(0);
    }

    RecordingAudioOutput& audio() { return static_cast<RecordingAudioOutput&>(engine.audio()); }
    /// How often a sound effect was played.
    int Plays(const std::string& clip) {
        int count = 0;
        for (const auto& event : audio().events())
            count += event.kind == "once" && event.clip == clip;
        return count;
    }
    /// How often the host was asked for a video of the match ("video:2").
    int VideoRequests() {
        int count = 0;
        for (const auto& request : host->requests())
            count += request == "video:2";
        return count;
    }

    LocalHost* host = nullptr;
    bool grant_videos = true;
};

}  // namespace fd::testing
