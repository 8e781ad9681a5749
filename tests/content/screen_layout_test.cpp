#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match_screen/ControlInterfaz.h"
#include "support/game_fixture.h"
#include "support/layout_checks.h"

namespace fd {
namespace {

using testing::CheckLayout;
using testing::LayoutRules;

// The screens the game is made for: phones and tablets held upright, from 9:22 to 3:4, and
// turned on their side, at the sizes of today's devices and of the smallest of each shape.
struct ScreenCase {
    const char* name;
    Vec2 size;
};
const ScreenCase kScreens[] = {
    {"phone 16:9", {1080, 1920}},
    {"phone 20:9", {1080, 2400}},
    {"phone 9:22", {1080, 2640}},
    {"tablet upright", {1536, 2048}},
    {"tablet on its side", {2048, 1536}},
    {"desktop", {1920, 1080}},
    {"the default window", {540, 1170}},
    {"small phone 16:9", {720, 1280}},
    {"small phone 9:22", {720, 1760}},
    {"small tablet upright", {768, 1024}},
    {"small tablet on its side", {1024, 768}},
    {"small laptop", {1280, 720}},
};

// One state of a scene: the panels shown over what is always there.
struct ScreenState {
    const char* scene;
    std::vector<const char*> shown;
    int players = 1;
};
const ScreenState kStates[] = {
    {"menu", {}},
    {"menu", {"Canvas/panelConfig"}},
    {"menu",
     {"Canvas/panelConfig", "Canvas/panelConfig/player1/swatch/locked",
      "Canvas/panelConfig/player2/swatch/locked", "Canvas/panelConfig/board/previews/locked"}},
    {"menu", {"Canvas/panelGifts"}},
    {"menu", {"Canvas/panelRewarded"}},
    {"menu", {"Canvas/panelLanguages"}},
    {"menu", {"Canvas/panelRating"}},
    {"menu", {"Canvas/panelConfirmExit"}},
    {"room1", {"Canvas/panelJuego", "Canvas/flechaPlayer"}},
    {"room1", {"Canvas/panelJuego", "Canvas/flechaCPU"}, 2},
    {"room1", {"Canvas/panelChangePlayer"}, 2},
    {"room1", {"Canvas/panelPreguntas"}},
    {"room1", {"Canvas/panelHair"}},
    {"room1", {"Canvas/panelEyes"}},
    {"room1", {"Canvas/panelAccessories"}},
    {"room1", {"Canvas/panelOther"}},
    {"room1", {"Canvas/panelConfirm"}},
    {"room1", {"Canvas/panelRespuesta"}},
    {"room1", {"Canvas/panelFichas"}},
    {"room1", {"Canvas/panelCoin"}},
    {"room1", {"Canvas/panelChangePlayer"}},
    {"room1", {"Canvas/panelElegirFicha"}},
    {"room1", {"Canvas/panelHistorial"}},
    {"room1", {"Canvas/panelConfirmResolver"}},
    {"room1", {"Canvas/panelOptions"}},
    {"room1", {"Canvas/panelExitGame"}},
    {"room1", {"Canvas/panelRewarded"}},
    {"room1", {"Canvas/panelCPUResolved"}},
    {"room1", {"Canvas/panelGameResult"}},
};

struct ScreenLayoutTest : testing::GameFixture {
    Scene& Show(const ScreenState& state) {
        store().WriteInt("PLAYERS", state.players);
        Scene& scene = Load(state.scene);
        engine.RunFor(3.0f, 1.0f / 30);
        // The opening's own panels give way to the one under test.
        if (SceneObject* ui = scene.FindPath("UIController"))
            ui->GetComponent<ControlInterfaz>()->HideAllPanels();
        for (const char* path : state.shown) {
            SceneObject* panel = scene.FindPath(path);
            EXPECT_NE(panel, nullptr) << path;
            if (panel)
                panel->SetActive(true);
        }
        return scene;
    }
};

TEST_F(ScreenLayoutTest, NothingIsCutOffOrOverlapsAndEveryButtonFitsAFingerOnEveryScreen) {
    LayoutRules rules;
    // A fan of cards, a portrait on its mat, a badge on an avatar and a lock over what it locks
    // lie over one another by design; so do the roulette's prizes on the wheel's round
    // picture, whose corners are clear, and the confetti.
    rules.stacked = {"cardFan", "player1", "player2", "previews", "swatch", "avatar"};
    rules.ignored = {"confetti", "segments"};
    for (const ScreenState& state : kStates) {
        const std::string name = std::string(state.scene) +
                                 (state.shown.empty() ? "" : std::string(" ") + state.shown[0]);
        Scene& scene = Show(state);
        for (const ScreenCase& screen : kScreens) {
            const auto faults = CheckLayout(scene, screen.size, rules);
            EXPECT_TRUE(faults.empty()) << "== " << name << " on " << screen.name << "\n"
                                        << faults.Report();
        }
    }
}

}  // namespace
}  // namespace fd
