#include <SDL.h>

#include <ostream>
#include <string>

#include "content/game_scenes.h"
#include "match/ControlPartida.h"
#include "match_screen/ControlInterfaz.h"
#include "platform/memory_settings_store.h"
#include "platform/settings_store.h"
#include "platform/ui/canvas_layout.h"
#include "platform/ui/text_label.h"
#include "screen_checks.h"
#include "support/layout_checks.h"
#include "texts/Diccionario.h"
#include "window_harness.h"

namespace fd {
namespace {

using testing::CheckLayout;
using testing::RegionAt;

// The screens of phones, tablets and desktops the game is shown on, upright and on their side.
struct Shape {
    const char* name;
    int width, height;
};
void PrintTo(const Shape& shape, std::ostream* out) {
    *out << shape.name;
}

const Shape kShapes[] = {{"phone16x9", 1080, 1920},
                         {"phone20x9", 1080, 2400},
                         {"tabletUpright", 1536, 2048},
                         {"tabletOnItsSide", 2048, 1536},
                         {"desktop", 1920, 1080}};

// A one-player match played through the window as a player would: every step is a tap on the
// screen where the layout draws the button.
struct MatchWindow : testing::WindowHarness {
    void OpenMatchWindow(int width, int height) {
        previous_ = InstallSettings(std::make_unique<MemorySettingsStore>());
        Settings().WriteInt("PLAYERS", 1);
        Settings().WriteInt("WHOSTARTS", 0);
        Settings().WriteInt("SFX", 0);
        Settings().WriteInt("MUSIC", 0);
        Open(width, height);
        if (IsSkipped())
            return;
        RegisterGameScenes(*engine);
        engine->random().Seed(3);
    }
    void TearDown() override {
        testing::WindowHarness::TearDown();
        if (previous_)
            InstallSettings(std::move(previous_));
    }

    Scene& scene() { return *engine->active_scene(); }
    Vec2 screen() const { return engine->screen_size(); }

    // Coarse frames, not drawn: only the pictures the test looks at cost the software
    // renderer anything.
    void Wait(double seconds) {
        renderer->set_skip_drawing(true);
        const double end = engine->clock().real_time() + seconds - 1e-9;
        while (engine->clock().real_time() < end)
            loop->Step(0.1f);
        renderer->set_skip_drawing(false);
    }
    // The start message floats over the table for a while, then fades.
    void WaitForTheStartMessage() {
        const auto* banner = scene().FindPath("Canvas/mensaje")->GetComponent<TextLabel>();
        for (int i = 0; i < 60; ++i) {
            if (banner->text == Diccionario::GameStart() && banner->color.a < 0.01f)
                return;
            Wait(0.25);
        }
        ADD_FAILURE() << "the start message did not come and go";
    }
    bool Shown(const std::string& path) {
        const SceneObject* o = scene().FindPath(path);
        return o && o->active_in_hierarchy();
    }

    // Plays from the start of the match scene to the player's first turn: the glide, the
    // character, the toss won and the camera at the seat.
    void PlayToTheFirstTurn() {
        engine->LoadScene("room1");
        Wait(2.6);  // the glide to the table
        ASSERT_TRUE(Shown("Canvas/panelElegirFicha"));
        Click("Canvas/panelElegirFicha/5");
        Click("Canvas/panelElegirFicha/close");
        ASSERT_TRUE(Shown("Canvas/panelCoin")) << "the choice was confirmed";
        Click("Canvas/panelCoin/cara");
        Wait(5.6);  // the toss, then the camera to the seat
        ASSERT_TRUE(Shown("Canvas/panelJuego")) << "the camera reached the seat";
        ASSERT_EQ(scene().FindPath("GameController")->GetComponent<ControlPartida>()->turnoDe, 1)
            << "the player won this seed's toss";
        WaitForTheStartMessage();
    }

    // Saves the screen as `name` and checks it: filled to every edge, and its layout clean.
    void ExpectScreen(const std::string& name, testing::LayoutRules rules = {}) {
        const ScreenPicture shot = Capture();
        Save(shot, name);
        const char* what = name.c_str();
        ASSERT_EQ(shot.width, static_cast<int>(screen().x));
        ASSERT_EQ(shot.height, static_cast<int>(screen().y));
        const float w = static_cast<float>(shot.width) - 1, h = static_cast<float>(shot.height) - 1;
        for (Vec2 edge : {Vec2{0, h / 2}, Vec2{w, h / 2}, Vec2{w / 2, 0}, Vec2{w / 2, h}}) {
            EXPECT_GT(glm::length(RegionAt(shot, edge, 2).mean), 4.0f)
                << what << ": black at " << edge.x << "," << edge.y;
        }
        const auto faults = CheckLayout(scene(), screen(), rules);
        EXPECT_TRUE(faults.empty()) << what << "\n" << faults.Report();
    }

    // Every corner of both boards' bases and the top of their back rows of cards lies on the
    // screen, and in landscape between the side columns.
    void ExpectBoardsInView() {
        const bool wide = screen().x > screen().y;
        // The side columns are half a screen height wide, less where a nearly square screen
        // shrinks the interface to fit the landscape width.
        const float shrink =
            std::min(1.0f, screen().x / screen().y * 1080 / CanvasLayout::kLandscapeWidth);
        const float column = wide ? screen().y * 0.5f * shrink : 0;
        for (const char* board : {"boards/board0_p1", "boards/board0_p2"}) {
            const SceneObject* base = scene().FindPath(std::string(board) + "/base");
            ASSERT_NE(base, nullptr);
            for (float x : {-0.5f, 0.5f}) {
                for (float z : {-0.5f, 0.5f}) {
                    const Vec3 world =
                        Vec3(base->transform().LocalToWorld() * glm::vec4(x, 0.5f, z, 1));
                    for (Vec3 p : {world, world + Vec3{0, 0.2f, 0}}) {
                        const Vec2 at = testing::Project(scene(), p, screen());
                        EXPECT_GT(at.x, column) << board << " " << x << "," << z;
                        EXPECT_LT(at.x, screen().x - column) << board << " " << x << "," << z;
                        EXPECT_GT(at.y, 0) << board << " " << x << "," << z;
                        EXPECT_LT(at.y, screen().y) << board << " " << x << "," << z;
                    }
                }
            }
        }
    }

  private:
    std::unique_ptr<SettingsStore> previous_;
};

struct ScreenShapes : MatchWindow, ::testing::WithParamInterface<Shape> {
    void SetUp() override { OpenMatchWindow(GetParam().width, GetParam().height); }
    std::string Name(const char* what) const {
        return std::string("shape_") + GetParam().name + "_" + what;
    }
};

TEST_P(ScreenShapes, TheMenuAndItsSetUpPageFillTheScreenWithNothingCutOrOverlapping) {
    if (IsSkipped())
        return;
    engine->LoadScene("menu");
    Wait(0.5);
    testing::LayoutRules rules;
    // The off marks cross the sound switches out: sound is off in these tests.
    rules.stacked = {"cardFan", "buttonMusic", "buttonSfx"};
    ExpectScreen(Name("menu"), rules);
    Click("Canvas/column/onePlayer");
    ASSERT_TRUE(Shown("Canvas/panelConfig"));
    ExpectScreen(Name("setup"), rules);
}

TEST_P(ScreenShapes, AMatchPlayedByTapsShowsBothBoardsAndEachPanelWhole) {
    if (IsSkipped())
        return;
    PlayToTheFirstTurn();
    if (HasFatalFailure())
        return;
    ExpectBoardsInView();
    ExpectScreen(Name("table"));

    Click("Canvas/panelJuego/newQuestion");
    ASSERT_TRUE(Shown("Canvas/panelPreguntas"));
    ExpectScreen(Name("question"));
    Click("Canvas/panelPreguntas/ventana/back");
    ASSERT_TRUE(Shown("Canvas/panelJuego"));

    Click("Canvas/panelJuego/resolver");
    Click("Canvas/panelFichas/14");  // the computer's card with this seed
    Click("Canvas/panelConfirmResolver/ventana/confirm");
    Wait(1);
    ASSERT_TRUE(Shown("Canvas/panelGameResult"));
    testing::LayoutRules rules;
    rules.stacked = {"player1", "player2"};
    rules.ignored = {"confetti"};
    ExpectScreen(Name("result"), rules);
}

using LiveResize = MatchWindow;

// Turning a tablet on its side in the middle of a question: the same panel stays open, laid out
// for the new shape in the very next frame, and the match goes on by taps in the new layout.
TEST_F(LiveResize, TurningTheScreenMidMatchKeepsThePanelOpenAndTheMatchGoesOn) {
    OpenMatchWindow(768, 1024);
    if (IsSkipped())
        return;
    PlayToTheFirstTurn();
    if (HasFatalFailure())
        return;
    Click("Canvas/panelJuego/newQuestion");
    Click("Canvas/panelPreguntas/ventana/hair");
    ASSERT_TRUE(Shown("Canvas/panelHair"));
    const Scene* before = engine->active_scene();

    SDL_SetWindowSize(window->native(), 1024, 768);
    // Systems that hold the event loop while a window is dragged still see each new size
    // drawn: the loop draws as the size's event arrives, before any frame of its own.
    renderer->set_skip_drawing(false);
    SDL_PumpEvents();
    EXPECT_EQ(engine->screen_size(), (Vec2{1024, 768})) << "laid out as the new size arrived";
    EXPECT_TRUE(renderer->drew_last_frame());
    ScreenPicture first;
    loop->Step(1.0f / 30, &first);
    ASSERT_EQ(engine->screen_size(), (Vec2{1024, 768}));
    EXPECT_EQ(first.width, 1024) << "the first frame after the turn is drawn at the new size";
    EXPECT_EQ(first.height, 768);
    EXPECT_EQ(engine->active_scene(), before) << "no scene reload";
    EXPECT_TRUE(Shown("Canvas/panelHair")) << "the same panel is open";
    // The first picture after the turn is drawn at the new size in the new layout: the
    // opponent's header has left the top right corner for the left column, under the player's.
    ExpectScreen("resize_landscape_hair");
    const Vec2 header = CentreOf("Canvas/panelCPU");
    EXPECT_LT(header.x, 768 * 0.5f) << "in the left column";
    EXPECT_GT(header.y, CentreOf("Canvas/panelPlayer").y + 50) << "under the player's header";

    Click("Canvas/panelHair/ventana/hairBrown");
    ASSERT_TRUE(Shown("Canvas/panelConfirm")) << "the tap landed on the question";
    SDL_SetWindowSize(window->native(), 768, 1024);
    loop->Step(1.0f / 30);
    EXPECT_TRUE(Shown("Canvas/panelConfirm"));
    ExpectScreen("resize_upright_confirm");
    Click("Canvas/panelConfirm/ventana/confirm");
    EXPECT_TRUE(Shown("Canvas/panelRespuesta")) << "the question was asked";
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenShapes, ::testing::ValuesIn(kShapes),
                         [](const auto& shape) { return std::string(shape.param.name); });

}  // namespace
}  // namespace fd
