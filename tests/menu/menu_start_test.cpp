/*
 * Checks what the menu shows and schedules when it starts, given what the settings store holds at
 * that moment. Tests therefore write their keys first and then call StartMenu, or call
 * DrawControls to redraw a running menu. Two timed jobs matter here: the rating check, which is
 * scheduled from the second start on, and the coin label's periodic refresh. The last test runs
 * the same component in a scene that has none of the objects it normally works on.
 */
#include <gtest/gtest.h>

#include "menu/menu_fixture.h"
#include "menu/options.h"
#include "platform/audio_source.h"
#include "platform/log.h"
#include "platform/ui/image.h"

namespace fd {
namespace {

using MenuStartTest = testing::MenuFixture;

TEST_F(MenuStartTest, FreshInstallDrawsEverythingInTheDeviceLanguage) {
    // The device reports "ca", and the start settles on ES and stores it, so captions and flag
    // must both be Spanish.
    device().language = "ca";
    menuControl& menu = StartMenu();
    EXPECT_EQ(store().ReadString("LANGUAGE"), "ES");
    const std::pair<const char*, const char*> captions[] = {
        {"Canvas/column/onePlayer/label", "1 Jugador"},
        {"Canvas/column/twoPlayer/label", "2 Jugadores"},
        {"Canvas/panelConfig/player1/caption", "Color jugador 1"},
        {"Canvas/panelConfig/player2/caption", "Color jugador 2"},
        {"Canvas/panelConfig/board/caption", "Personajes"},
        {"Canvas/panelConfig/start/label", "Comenzar!"},
        {"Canvas/panelLanguages/Panel/caption", "Cambiar idioma"},
        {"Canvas/panelConfirmExit/card/question", "Salir de la partida actual?"},
        {"Canvas/topBar/coins/userCoins", "x0"}};
    for (auto [path, text] : captions)
        EXPECT_EQ(Text(path), text) << path;
    EXPECT_EQ(At("Canvas/topBar/buttonLanguage/flag").GetComponent<Image>()->sprite->path,
              "flags/ES");
    // Nothing is stored for either player yet, so the swatches show the starting choices: palette
    // index 0 for player 1 and index 1 for player 2.
    EXPECT_EQ(At("Canvas/panelConfig/player1/swatch").GetComponent<Image>()->color,
              options::BoardColors(0));
    EXPECT_EQ(At("Canvas/panelConfig/player2/swatch").GetComponent<Image>()->color,
              options::BoardColors(1));
    EXPECT_FALSE(menu.IsInvoking("RateDelayed")) << "no rating check on the very first start";
    EXPECT_EQ(Plays("sounds/click"), 1) << "the captions are drawn with one click";
}

TEST_F(MenuStartTest, ACodeWithoutAFlagShowsTheFlagOfTheTextsItReads) {
    menuControl& menu = StartMenu();
    const std::pair<const char*, const char*> flags[] = {
        {"DE", "flags/DE"}, {"EN", "flags/EN"}, {"ZH", "flags/EN"}, {"XX", "flags/EN"}};
    // The stored code is changed behind the menu's back, so DrawControls has to read it again. ZH
    // and XX both end at the EN flag, while DE keeps its own.
    for (auto [code, flag] : flags) {
        store().WriteString("LANGUAGE", code);
        menu.DrawControls();
        EXPECT_EQ(At("Canvas/topBar/buttonLanguage/flag").GetComponent<Image>()->sprite->path, flag)
            << code;
    }
}

TEST_F(MenuStartTest, LaterStartLoadsTheChoicesAndSchedulesTheRatingCheck) {
    // This first start only makes the next one a later start; the rating check is not scheduled on
    // a fresh store.
    StartMenu();
    store().WriteInt("P1C", 7);
    store().WriteInt("P2C", 7);
    store().WriteInt("SFX", 0);
    // Drops the click played by the first start, so the zero expected below speaks for the second
    // start alone.
    audio().Clear();
    menuControl& menu = StartMenu();
    EXPECT_TRUE(menu.IsInvoking("RateDelayed"));
    const Color pink = options::BoardColors(7);
    EXPECT_EQ(At("Canvas/panelConfig/player1/swatch").GetComponent<Image>()->color, pink);
    EXPECT_EQ(At("Canvas/panelConfig/player2/swatch").GetComponent<Image>()->color, pink);
    // Colour 7 was chosen but never bought, so the swatch shows the colour together with its lock.
    EXPECT_TRUE(Shown("Canvas/panelConfig/player1/swatch/locked"));
    EXPECT_EQ(Plays("sounds/click"), 0) << "sound effects are off";
}

TEST_F(MenuStartTest, SwitchMarkersShowExactlyWhileTheirSoundIsOff) {
    // Only 0 counts as off for the markers; 2 is treated like 1. Each value needs a new start,
    // because the markers are checked as the start draws them.
    const std::pair<int, bool> cases[] = {{0, true}, {1, false}, {2, false}};
    for (auto [value, off] : cases) {
        store().WriteInt("MUSIC", value);
        store().WriteInt("SFX", value);
        StartMenu();
        EXPECT_EQ(Shown("Canvas/topBar/buttonMusic/isOff"), off) << value;
        EXPECT_EQ(Shown("Canvas/topBar/buttonSfx/isOff"), off) << value;
    }
}

TEST_F(MenuStartTest, MusicSwitchMutesAndRedrawsItsMarker) {
    StartMenu();
    auto* music = engine.active_scene()->FindWithTag("music")->GetComponent<AudioSource>();
    ASSERT_TRUE(Tap("Canvas/topBar/buttonMusic"));
    EXPECT_EQ(store().ReadInt("MUSIC"), 0);
    EXPECT_TRUE(music->mute());
    EXPECT_TRUE(Shown("Canvas/topBar/buttonMusic/isOff"));
    ASSERT_TRUE(Tap("Canvas/topBar/buttonSfx"));
    EXPECT_TRUE(Shown("Canvas/topBar/buttonSfx/isOff"));
}

TEST_F(MenuStartTest, CoinLabelFollowsTheStoreWithinTwoAndAHalfSeconds) {
    StartMenu();
    store().WriteInt("COINS", 35);
    // The label is refreshed on a timer, not by the write. After 2.4 s it still shows the old
    // balance, and after 2.6 s in all the refresh has happened.
    Advance(2.4f);
    EXPECT_EQ(Text("Canvas/topBar/coins/userCoins"), "x0");
    Advance(0.2f);
    EXPECT_EQ(Text("Canvas/topBar/coins/userCoins"), "x35");
}

TEST_F(MenuStartTest, MenuWithoutItsSceneContentLogsAndCarriesOn) {
    // The object must be called menuControl, because menu() finds the component through that name.
    engine.RegisterScene(
        "bare", [](Scene& s) { s.CreateObject("menuControl").AddComponent<menuControl>(); });
    LogCapture log;
    Load("bare");
    menuControl& bare = menu();
    // Two days since the install and 500 coins take the rating check and both purchases past their
    // early refusals, so they get as far as the objects this scene lacks.
    StoreMoment("INSTALLDATE", -48);
    store().WriteInt("COINS", 500);
    for (const char* operation :
         {"ShowLanguagePanel", "ShowLanguagePanel", "RefreshLanguageFlags", "ShowPanelGifts",
          "ShowPanelConfig", "ShowPanelRewarded", "GiftOrChestAvailable", "BuyColorP1", "BuyBoard",
          "AddCocinSucc", "RateDelayed", "cancelExitGame", "DrawControls"}) {
        // Operations are called by name, without arguments. RateConfirm needs a star count and is
        // therefore called directly below.
        bare.Call(operation);
    }
    bare.RateConfirm(3);
    engine.input().PressBack();
    // Three seconds cover both the two-second rating delay and the coin label's refresh, so the
    // timed work also runs without its objects.
    Advance(3);
    EXPECT_TRUE(log.Contains("panelConfig is missing"));
    // The rating is stored even though there is no panel to close.
    EXPECT_EQ(store().ReadInt("RATESCORE"), 3);
}

}  // namespace
}  // namespace fd
