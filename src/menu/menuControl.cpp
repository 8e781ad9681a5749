/*
 * Brings the main menu up from the stored settings, answers the back key and leads into a match or
 * out of the program. Start fills the members from the store, draws the menu and then starts two
 * repeating routines, one for the gift alert and one for the coin label. The constructor ties
 * operation names to methods, including those defined for the panels, shop, coins and rating. The
 * chosen number of players stays in memory until initGame stores it and loads the match scene.
 */
#include "menu/menuControl.h"

#include "menu/options.h"
#include "menu/settings_keys.h"
#include "menu/stored_settings.h"
#include "menu/wired_objects.h"
#include "platform/engine.h"
#include "platform/host_bridge.h"
#include "platform/settings_store.h"

namespace fd {
namespace {

// An object that was not wired up is reported as JSON null instead of being dereferenced.
nlohmann::json PathOf(const SceneObject* object) {
    return object ? nlohmann::json(object->Path()) : nlohmann::json(nullptr);
}

}  // namespace

// The names are plain strings that the compiler does not check against the methods, so a rename on
// either side has to be carried over by hand.
menuControl::menuControl() {
    Operation("DrawControls", &menuControl::DrawControls);
    Operation("SetGamePlayers", &menuControl::SetGamePlayers);
    Operation("initGame", &menuControl::initGame);
    Operation("ExitGame", &menuControl::ExitGame);
    Operation("cancelExitGame", &menuControl::cancelExitGame);
    Operation("ShowLanguagePanel", &menuControl::ShowLanguagePanel);
    Operation("RefreshLanguageFlags", &menuControl::RefreshLanguageFlags);
    Operation("ShowPanelGifts", &menuControl::ShowPanelGifts);
    Operation("ShowPanelConfig", &menuControl::ShowPanelConfig);
    Operation("ShowPanelRewarded", &menuControl::ShowPanelRewarded);
    Operation("GiftOrChestAvailable", &menuControl::GiftOrChestAvailable);
    Operation("KeBtn", &menuControl::KeBtn);
    Operation("MoreBtn", &menuControl::MoreBtn);
    Operation("YinBtn", &menuControl::YinBtn);
    Operation("Player1ChangeColor", &menuControl::Player1ChangeColor);
    Operation("Player2ChangeColor", &menuControl::Player2ChangeColor);
    Operation("ChangeBoard", &menuControl::ChangeBoard);
    Operation("RefreshPlayerColors", &menuControl::RefreshPlayerColors);
    Operation("RefreshBoard", &menuControl::RefreshBoard);
    Operation("EvaluateIfCanStart", &menuControl::EvaluateIfCanStart);
    Operation("BuyColorP1", &menuControl::BuyColorP1);
    Operation("BuyColorP2", &menuControl::BuyColorP2);
    Operation("BuyColor", &menuControl::BuyColor);
    Operation("BuyBoard", &menuControl::BuyBoard);
    Operation("RequestRewarded", &menuControl::RequestRewarded);
    Operation("AddCocinSucc", &menuControl::AddCocinSucc);
    Operation("RateDelayed", &menuControl::RateDelayed);
    Operation("RateConfirm", &menuControl::RateConfirm);
}

nlohmann::json menuControl::Fields() const {
    // Empty slots are kept as null so that positions still match charsMats: the third preview of
    // board 2 stays at entry 10.
    nlohmann::json mats = nlohmann::json::array();
    for (const auto& mat : charsMats)
        mats.push_back(mat ? nlohmann::json(mat->path) : nlohmann::json(nullptr));
    return {{"panelConfirmExit", PathOf(panelConfirmExit)},
            {"panelLanguages", PathOf(panelLanguages)},
            {"panelRating", PathOf(panelRating)},
            {"panelGifts", PathOf(panelGifts)},
            {"panelLoading", PathOf(panelLoading)},
            {"panelConfig", PathOf(panelConfig)},
            {"panelRewarded", PathOf(panelRewarded)},
            {"charsMats", mats},
            {"boardColorPrice", boardColorPrice},
            {"charactersBoardPrice", charactersBoardPrice},
            {"packageId", packageId},
            {"initialLanguage", initialLanguage},
            {"P1ColorIdx", P1ColorIdx},
            {"P2ColorIdx", P2ColorIdx},
            {"boardIdx", boardIdx},
            {"nPlayers", nPlayers}};
}

void menuControl::Start() {
    // This comes before the reads below, because the indices, captions and music state are all
    // taken from the store it prepares.
    if (InitialiseStoredSettings(engine().device()))
        Invoke(&menuControl::RateDelayed, 2.0f);
    SettingsStore& store = Settings();
    P1ColorIdx = store.ReadInt(keys::kP1Color);
    P2ColorIdx = store.ReadInt(keys::kP2Color);
    boardIdx = store.ReadInt(keys::kBoard);
    // The swatches need the indices loaded just above. The board previews and BoardLocked are not
    // drawn here; that happens in ChangeBoard, which ShowPanelConfig calls.
    RefreshPlayerColors();
    DrawControls();
    options::LoadMusicStatus(scene());
    StartRoutine(CheckGiftAlert());
    StartRoutine(RefreshCoins());
}

void menuControl::Update() {
    if (!engine().input().back_pressed())
        return;
    // An open language panel takes the back key first. It is closed through ShowLanguagePanel,
    // which plays the click itself and reloads the menu if the language changed.
    if (IsShown(panelLanguages)) {
        ShowLanguagePanel();
        return;
    }
    Click();
    // Being a toggle, a second press of the back key takes the confirmation away again.
    ToggleShown(panelConfirmExit, "panelConfirmExit");
}

void menuControl::Click() {
    options::PlayClip(scene(), SoundClick);
}

// The number is kept as given, without a range check; if this is not called, the match is stored
// with 1 player.
void menuControl::SetGamePlayers(int players) {
    nPlayers = players;
}

void menuControl::initGame() {
    Bridge().ShowInterstitial();
    SetShown(panelLoading, true, "panelLoading");
    Click();
    // nPlayers belongs to this menu, so it is written to the store before the scene changes.
    Settings().WriteInt(keys::kPlayers, nPlayers);
    engine().LoadScene("room1");
}

void menuControl::ExitGame() {
    engine().Quit();
}

void menuControl::cancelExitGame() {
    Click();
    // This hides instead of toggling, so a repeated call cannot bring the confirmation back.
    SetShown(panelConfirmExit, false, "panelConfirmExit");
}

void menuControl::KeBtn() {
    Bridge().OpenServicePage();
}

void menuControl::MoreBtn() {
    Bridge().OpenOtherGamesPage();
}

void menuControl::YinBtn() {
    Bridge().RequestHide();
}

}  // namespace fd
