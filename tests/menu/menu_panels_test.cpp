/*
 * Drives the menu's panels through button taps and the back key, then checks which panel is
 * visible, what reached the settings store and what the host was asked for. Input and scene
 * changes need a frame to take effect, so the tests call engine.Frame(0) before they look. A
 * marker object created in the running scene tells a reload from a mere redraw, since a freshly
 * loaded menu does not contain it.
 */
#include <gtest/gtest.h>

#include "menu/menu_fixture.h"
#include "platform/ui/image.h"
#include "texts/Diccionario.h"

namespace fd {
namespace {

class MenuPanelsTest : public testing::MenuFixture {
  protected:
    // An object only the current scene has: gone once the menu has been loaded afresh.
    void MarkScene() { engine.active_scene()->CreateObject("marker"); }
    // Gives a meaningful answer only after MarkScene: in a scene that was never marked the lookup
    // finds nothing, and that reads as a reload.
    bool SceneWasReloaded() { return engine.active_scene()->FindPath("marker") == nullptr; }
};

TEST_F(MenuPanelsTest, LanguagePanelWithoutAChangeClosesWithoutReload) {
    StartMenu();
    MarkScene();
    ASSERT_TRUE(Tap("Canvas/topBar/buttonLanguage"));
    EXPECT_TRUE(Shown("Canvas/panelLanguages"));
    ASSERT_TRUE(Tap("Canvas/panelLanguages/Panel/EN"));  // the language it already had
    ASSERT_TRUE(Tap("Canvas/panelLanguages/Panel/ok"));
    // A scene load takes effect in a frame, so without this one a wrongly requested reload could
    // still be pending and the marker check would pass by accident.
    engine.Frame(0);
    EXPECT_FALSE(Shown("Canvas/panelLanguages"));
    EXPECT_FALSE(SceneWasReloaded());
}

TEST_F(MenuPanelsTest, BackKeyClosesTheLanguagePanelAndReloadsInTheNewLanguage) {
    StartMenu();
    MarkScene();
    const std::string before = Text("Canvas/column/onePlayer/label");
    ASSERT_TRUE(Tap("Canvas/topBar/buttonLanguage"));
    ASSERT_TRUE(Tap("Canvas/panelLanguages/Panel/DE"));
    // The choice is stored at the tap, while the captions stay as they were until the panel closes
    // and the scene is loaded again.
    EXPECT_EQ(store().ReadString("LANGUAGE"), "DE");
    EXPECT_EQ(Text("Canvas/column/onePlayer/label"), before) << "nothing is redrawn before closing";
    engine.input().PressBack();
    engine.Frame(0);
    EXPECT_FALSE(Shown("Canvas/panelConfirmExit")) << "the back key only closed the panel";
    // The first frame handles the back key and closes the panel; the reload is checked after one
    // more, so it need not happen within the key's own frame.
    engine.Frame(0);
    EXPECT_TRUE(SceneWasReloaded());
    EXPECT_EQ(Text("Canvas/column/onePlayer/label"), Diccionario::Button1Player());
    EXPECT_EQ(store().ReadString("LANGUAGE"), "DE");
    EXPECT_FALSE(Shown("Canvas/panelLanguages"));
}

TEST_F(MenuPanelsTest, FlagsHighlightTheStoredLanguage) {
    StartMenu();
    ASSERT_TRUE(Tap("Canvas/topBar/buttonLanguage"));
    ASSERT_TRUE(Tap("Canvas/panelLanguages/Panel/IT"));
    for (const char* code : {"EN", "ES", "FR", "DE", "IT", "PT"}) {
        const Color color =
            At(std::string("Canvas/panelLanguages/Panel/") + code).GetComponent<Image>()->color;
        // The highlight lies in alpha alone: 1 for the stored language and 0.3 for the other five.
        // Red staying at 1 shows that the flags are faded, not tinted.
        EXPECT_FLOAT_EQ(color.a, std::string(code) == "IT" ? 1.0f : 0.3f) << code;
        EXPECT_FLOAT_EQ(color.r, 1) << code << " keeps its colour";
    }
}

TEST_F(MenuPanelsTest, BackKeyTogglesTheExitConfirmation) {
    StartMenu();
    // Three presses open, close and reopen the confirmation. The odd number matters, because the
    // cancel button tapped next must be on a visible panel.
    for (bool shown : {true, false, true}) {
        engine.input().PressBack();
        engine.Frame(0);
        EXPECT_EQ(Shown("Canvas/panelConfirmExit"), shown);
    }
    ASSERT_TRUE(Tap("Canvas/panelConfirmExit/card/cancel"));
    EXPECT_FALSE(Shown("Canvas/panelConfirmExit"));
    EXPECT_FALSE(engine.quit_requested());
    engine.input().PressBack();
    engine.Frame(0);
    ASSERT_TRUE(Tap("Canvas/panelConfirmExit/card/confirm"));
    EXPECT_TRUE(engine.quit_requested());
}

TEST_F(MenuPanelsTest, SetUpAndGiftsPanelsAskForAnInterstitialEachWay) {
    StartMenu();
    // Starting from 0 also requires that loading the menu asks for no interstitial. The taps then
    // bring the total to 1, 2 and 3, and closing the gifts panel to 4.
    int expected = 0;
    for (const char* button :
         {"Canvas/column/onePlayer", "Canvas/panelConfig/close", "Canvas/bottomRow/gifts"}) {
        ASSERT_TRUE(Tap(button)) << button;
        EXPECT_EQ(Requests("interstitial"), ++expected) << button;
    }
    EXPECT_TRUE(Shown("Canvas/panelGifts"));
    menu().ShowPanelGifts();
    EXPECT_FALSE(Shown("Canvas/panelGifts"));
    EXPECT_EQ(Requests("interstitial"), ++expected);
}

TEST_F(MenuPanelsTest, StartingWithoutChoosingPlayersStoresOnePlayer) {
    StartMenu().initGame();
    EXPECT_TRUE(Shown("Canvas/panelLoading"));
    EXPECT_EQ(store().ReadInt("PLAYERS"), 1);
    // The loading panel is checked before this frame, because the frame replaces the menu scene
    // with room1.
    engine.Frame(0);
    EXPECT_EQ(engine.active_scene_name(), "room1");
}

TEST_F(MenuPanelsTest, TwoPlayerButtonCarriesIntoTheMatch) {
    StartMenu();
    ASSERT_TRUE(Tap("Canvas/column/twoPlayer"));
    ASSERT_TRUE(Tap("Canvas/panelConfig/start"));
    EXPECT_EQ(store().ReadInt("PLAYERS"), 2);
    EXPECT_EQ(Requests("interstitial"), 2) << "opening the set-up page and starting";
}

TEST_F(MenuPanelsTest, HostPagesGoToTheHost) {
    StartMenu();
    const std::pair<const char*, const char*> cases[] = {
        {"Canvas/bottomRow/service", "service"},
        {"Canvas/bottomRow/moreGames", "other-games"},
        {"Canvas/hide", "hide"}};
    for (auto [button, request] : cases) {
        ASSERT_TRUE(Tap(button)) << button;
        EXPECT_EQ(Requests(request), 1) << button;
    }
}

}  // namespace
}  // namespace fd
