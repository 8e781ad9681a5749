/*
 * Checks what the match scene has prepared once it is loaded, and the small services its screen
 * gives to the rules: sounds, messages and the coin. Most tests write settings to the store first
 * and load room1 afterwards, since the scene reads them while it sets itself up. Several load the
 * room more than once in a test, and the store keeps its values between those loads.
 */
#include <gtest/gtest.h>

#include "match_screen/screen_fixture.h"
#include "match_screen/transicionMensaje.h"
#include "menu/options.h"
#include "texts/Diccionario.h"

namespace fd {
namespace {

using testing::ScreenFixture;
using SetUpTest = ScreenFixture;

TEST_F(SetUpTest, StartClearsWhatAnEarlierMatchLeftInTheStore) {
    store().WriteInt("REWARD_STATUS", -1);
    store().WriteInt("ASSISTANT", 0);
    store().WriteInt("HELP1", 1);
    store().WriteInt("HELP2", 1);
    // The old values must be in the store before this load, as it is the load that resets them;
    // ASSISTANT returns to 1, meaning on, and the other three to 0.
    Load("room1");
    EXPECT_EQ(store().ReadInt("REWARD_STATUS"), 0);
    EXPECT_EQ(store().ReadInt("ASSISTANT"), 1);
    EXPECT_EQ(store().ReadInt("HELP1"), 0);
    EXPECT_EQ(store().ReadInt("HELP2"), 0);
}

TEST_F(SetUpTest, HidersShowUnlessTheMatchHasOnePlayer) {
    // 0: never stored, as before the first match from the menu.
    const std::pair<int, bool> cases[] = {{0, true}, {1, false}, {2, true}};
    for (auto [players, shown] : cases) {
        SCOPED_TRACE(players);
        // The case that needs PLAYERS absent has to come first, because a value written by a later
        // case stays in the store.
        if (players != 0)
            store().WriteInt("PLAYERS", players);
        Load("room1");
        EXPECT_EQ(Shown(Screen().hider1), shown);
        EXPECT_EQ(Shown(Screen().hider2), shown);
    }
}

TEST_F(SetUpTest, CardPanelShowsTheNamesAndPicturesOfTheChosenBoard) {
    const std::pair<int, const char*> cases[] = {{0, "default"}, {2, "2"}};
    // Board 0 takes its pictures from the folder named default and board 2 from one named by its
    // number, so card 13 of board 2 is chars/2/Materials/13.
    for (auto [board, folder] : cases) {
        SCOPED_TRACE(board);
        store().WriteInt("BOARD", board);
        Load("room1");
        EXPECT_EQ(ScreenField("CFolder"), folder);
        // First, middle and last slot, enough to notice a numbering that is off by one.
        for (int n : {1, 13, 24}) {
            EXPECT_EQ(Text(&Slot(n), "name"), Card(Controller().tableroJugador, n).nombre);
            EXPECT_EQ(Slot(n).FindChild("pic")->GetComponent<Image>()->sprite->path,
                      std::string("chars/") + folder + "/Materials/" + std::to_string(n));
        }
    }
}

TEST_F(SetUpTest, LabelsAreInTheStoredLanguage) {
    store().WriteString("LANGUAGE", "DE");
    store().WriteInt("PLAYERS", 1);
    Load("room1");
    ControlInterfaz& s = Screen();
    EXPECT_EQ(s.C_OtherSkinW->text, Diccionario::Skin());
    EXPECT_EQ(s.C_OtherSkinB->text, Diccionario::Skin());
    // Six panels carry the same title, each in a label of its own, so one left untranslated would
    // be found here.
    for (TextLabel* title : {s.C_TitleNewQuestion, s.C_ConfirmQuestionTitle, s.C_HairTitle,
                             s.C_EyesTitle, s.C_AccTitle, s.C_OtherTitle}) {
        EXPECT_EQ(title->text, Diccionario::TitleNewQuestion());
    }
    EXPECT_EQ(s.C_HairBlonde->text, Diccionario::Blonde());
    EXPECT_EQ(s.C_Help->text, Diccionario::Help());
    EXPECT_EQ(s.TextoElegirLadoCoin->text, Diccionario::CoinSelection());
    EXPECT_EQ(Text(s.panelPlayer, "stats"), Diccionario::GetPlayerTitle(1));
    EXPECT_EQ(Text(s.panelCPU, "stats"), Diccionario::GetPlayerTitle(2));
    // The checks above compare labels with the same dictionary and would also agree if both had
    // fallen back to another language; a literal word rules that out.
    EXPECT_EQ(Diccionario::Skin(), "Haut") << "the German catalogue, not the fallback";
}

TEST_F(SetUpTest, TurnMarkersAndAvatarsWearThePlayerColours) {
    // Two different colours, so that swapped sides would be noticed.
    store().WriteInt("P1C", 3);
    store().WriteInt("P2C", 4);
    Load("room1");
    ControlInterfaz& s = Screen();
    EXPECT_EQ(s.flechaPlayer->GetComponent<Image>()->color, options::BoardColors(3));
    EXPECT_EQ(s.flechaCPU->GetComponent<Image>()->color, options::BoardColors(4));
    EXPECT_EQ(s.P1avatarBack->color, options::BoardColors(3));
    EXPECT_EQ(s.P2avatarBack->color, options::BoardColors(4));
}

TEST_F(SetUpTest, HidingAllPanelsLeavesTheResultTheHintOfferAndTheHeaders) {
    Scene& scene = Load("room1");
    ControlInterfaz& s = Screen();
    // Shown is false for a null pointer, so both fields need a real object before the test can
    // tell that they were left in view.
    SceneObject& result = scene.CreateObject("result");
    SceneObject& offer = scene.CreateObject("offer");
    s.panelGameResult = &result;
    s.panelRewarded = &offer;
    // Switched on first, so that a panel found hidden afterwards was hidden by HideAllPanels and
    // not simply never opened.
    for (SceneObject* panel : {s.panelJuego, s.panelFichas, s.panelRespuesta, s.panelCoin,
                               s.panelChangePlayer, s.flechaPlayer})
        panel->SetActive(true);
    s.HideAllPanels();
    EXPECT_TRUE(Shown(&result));
    EXPECT_TRUE(Shown(&offer));
    EXPECT_TRUE(Shown(s.panelPlayer));
    EXPECT_TRUE(Shown(s.flechaPlayer));
    for (SceneObject* panel :
         {s.panelJuego, s.panelFichas, s.panelRespuesta, s.panelCoin, s.panelChangePlayer})
        EXPECT_FALSE(Shown(panel)) << panel->name();
}

TEST_F(SetUpTest, ButtonSoundsFallBackToTheTapAndFollowTheSoundSwitch) {
    struct Case {
        bool with_clip;
        int sfx;
        std::vector<std::string> heard;
    };
    // Both choices of clip meet both states of the switch: without a clip the click is heard, and
    // with SFX at 0 nothing is heard, even when a clip is given.
    const Case cases[] = {
        {false, 1, {"sounds/click"}}, {true, 1, {"sounds/coin"}}, {false, 0, {}}, {true, 0, {}}};
    Load("room1");
    for (const Case& c : cases) {
        store().WriteInt("SFX", c.sfx);
        // Without this the sounds of the earlier cases would still be in the list.
        audio().Clear();
        Screen().ClickButtonSound(c.with_clip ? Screen().SoundCoin : nullptr);
        EXPECT_EQ(Sounds(), c.heard) << c.with_clip << " " << c.sfx;
    }
}

TEST_F(SetUpTest, TheRulesSoundsAreTheCoinTheYesAndTheNo) {
    const std::pair<MatchSound, const char*> cases[] = {{MatchSound::Coin, "sounds/coin"},
                                                        {MatchSound::Correct, "sounds/yes"},
                                                        {MatchSound::Incorrect, "sounds/no"}};
    // The sounds are heard only while SFX is 1, so the test sets it itself.
    store().WriteInt("SFX", 1);
    Load("room1");
    for (auto [sound, clip] : cases) {
        audio().Clear();
        Screen().PlayMatchSound(sound);
        EXPECT_EQ(Sounds(), std::vector<std::string>{clip});
    }
}

TEST_F(SetUpTest, TheRulesMessagesShowOnTheBannerAndItsAbsenceIsHarmless) {
    Scene& scene = Load("room1");
    Controller().MostrarMensaje("hola");
    // The pointer is kept because a search by tag no longer finds the banner once it is inactive,
    // and its text is read again after that.
    SceneObject* banner = scene.FindWithTag("mensaje");
    EXPECT_EQ(banner->GetComponent<TextLabel>()->text, "hola");
    banner->SetActive(false);
    Controller().MostrarMensaje("nadie");  // no active banner: nothing happens
    EXPECT_EQ(banner->GetComponent<TextLabel>()->text, "hola");
}

TEST_F(SetUpTest, OnlyTheFirstCoinChoiceThrowsTheCoin) {
    store().WriteInt("PLAYERS", 1);
    Scene& scene = Load("room1");
    // Opens the coin panel, which the first choice has to close.
    Screen().ChangeVisibilityPanelCoin();
    Screen().ElegidoLadoCoin("cruz");
    // A second choice must not replace the side called, nor toggle the closed panel back into
    // view.
    Screen().ElegidoLadoCoin("cara");
    EXPECT_EQ(Controller().caraElegida, "cruz");
    EXPECT_FALSE(Shown(Screen().panelCoin)) << "closed once, not opened again";
    EXPECT_TRUE(scene.FindPath("coin")->active_self()) << "thrown and shown";
}

}  // namespace
}  // namespace fd
