// The main screen's captions and switches, its panels and the gift alert.
#include <array>

#include "menu/date_time.h"
#include "menu/menuControl.h"
#include "menu/options.h"
#include "menu/settings_keys.h"
#include "menu/stored_counts.h"
#include "menu/wired_objects.h"
#include "platform/engine.h"
#include "platform/host_bridge.h"
#include "platform/scene_object.h"
#include "platform/settings_store.h"
#include "platform/ui/image.h"
#include "texts/Diccionario.h"

namespace fd {
namespace {

// Each code is both the name of a child object in the language panel and the stored language value
// it is compared with, so the spelling has to match in both places.
constexpr std::array<const char*, 6> kFlagOrder = {"EN", "ES", "FR", "DE", "IT", "PT"};
constexpr float kDimmedFlag = 0.3f;
constexpr float kGiftAlertPeriod = 2.5f;

// Only a stored 0 shows the marker, while options::PlayClip plays effects only on a stored 1; the
// switches in options write nothing but these two values.
void DrawOffMarker(SceneObject* button, const char* key, const std::string& field) {
    if (SceneObject* marker = ChildOf(button, "isOff", field))
        marker->SetActive(Settings().ReadInt(key) == 0);
}

constexpr const char* kFallbackFlag = "flags/EN";

}  // namespace

void menuControl::DrawControls() {
    Click();
    DrawOffMarker(buttonMusic, keys::kMusic, "buttonMusic");
    DrawOffMarker(buttonSfx, keys::kSfx, "buttonSfx");
    if (SceneObject* flag = ChildOf(buttonLanguage, "flag", "buttonLanguage")) {
        // The stored code is used directly as the asset name: "FR" loads "flags/FR".
        const std::string path = "flags/" + Settings().ReadString(keys::kLanguage);
        auto* image = flag->GetComponent<Image>();
        // Every code without a flag of its own reads the texts of "EN", so it shows that flag
        // rather than a blank picture; the store logs the missing asset.
        auto picture = engine().assets().LoadTexture(path);
        if (!picture)
            picture = engine().assets().LoadTexture(kFallbackFlag);
        // If not even the fallback loads, the button keeps the picture it had.
        if (image && picture)
            image->sprite = picture;
    }
    SetText(C_ChangeLanguage, Diccionario::ChangeLanguage(), "C_ChangeLanguage");
    SetText(C_OnePlayer, Diccionario::Button1Player(), "C_OnePlayer");
    SetText(C_TwoPlayer, Diccionario::Button2Player(), "C_TwoPlayer");
    SetText(C_ExitGame, Diccionario::OptionsExitGame(), "C_ExitGame");
    SetText(C_ColorP1, Diccionario::ColorPlayer(1), "C_ColorP1");
    SetText(C_ColorP2, Diccionario::ColorPlayer(2), "C_ColorP2");
    SetText(C_BoardTitle, Diccionario::BoardTitle(), "C_BoardTitle");
    SetText(C_StartGame, Diccionario::StartGameMenu(), "C_StartGame");
}

void menuControl::ShowLanguagePanel() {
    Click();
    // An open panel means this call is the closing one. Only a language different from the one
    // noted at opening reloads the current scene; going from EN to FR and back to EN does not.
    if (IsShown(panelLanguages)) {
        // Every caption is drawn at menu start, so a new language takes a fresh menu.
        if (Settings().ReadString(keys::kLanguage) != initialLanguage)
            engine().LoadScene(scene().name());
        SetShown(panelLanguages, false, "panelLanguages");
        return;
    }
    // Noted before the panel appears, so that the closing call has the language from before any
    // choice to compare with.
    initialLanguage = Settings().ReadString(keys::kLanguage);
    SetShown(panelLanguages, true, "panelLanguages");
    RefreshLanguageFlags();
}

void menuControl::RefreshLanguageFlags() {
    SceneObject* flags = ChildOf(panelLanguages, "Panel", "panelLanguages");
    if (!flags)
        return;
    const std::string language = Settings().ReadString(keys::kLanguage);
    for (const char* code : kFlagOrder) {
        SceneObject* flag = ChildOf(flags, code, "panelLanguages/Panel");
        // Only the opacity changes, so the flag keeps its own tint. A stored language outside
        // kFlagOrder leaves all the flags dimmed, and a missing flag is passed over without
        // stopping the rest.
        if (auto* image = flag ? flag->GetComponent<Image>() : nullptr)
            image->color.a = language == code ? 1.0f : kDimmedFlag;
    }
}

void menuControl::ShowPanelGifts() {
    Bridge().ShowInterstitial();
    Click();
    ToggleShown(panelGifts, "panelGifts");
}

// This runs the same way whether the panel is opening or closing.
void menuControl::ShowPanelConfig() {
    Bridge().ShowInterstitial();
    Click();
    ToggleShown(panelConfig, "panelConfig");
    EvaluateIfCanStart();
    // A step of 0 keeps a valid index but still stores and redraws it. It also repairs an index
    // outside the range: a negative one becomes the last, one past the end becomes 0. Each call
    // re-evaluates the start button, and the final one, in ChangeBoard, does so with all three
    // lock markers fresh.
    Player1ChangeColor(0);
    Player2ChangeColor(0);
    ChangeBoard(0);
}

void menuControl::ShowPanelRewarded() {
    Click();
    ToggleShown(panelRewarded, "panelRewarded");
}

void menuControl::GiftOrChestAvailable() {
    SettingsStore& store = Settings();
    bool waiting = false;
    // An absent or unreadable chest time means the gifts panel has never set it up: no alert.
    if (store.Contains(keys::kNextChest)) {
        const auto hours =
            HoursLeft(store.ReadString(keys::kNextChest), engine().device().UtcNow());
        // More than 4 matches is the same limit as kGamesForRoulette = 5 in the roulette code, and
        // the two have to change together. With 3 hours left, 5 matches raise the alert and 4 do
        // not; without a readable chest time even 5 matches raise none.
        waiting = hours && (*hours <= 0 || StoredCount(keys::kGamesDone) > 4);
    }
    if (SceneObject* alert = ChildOf(giftIcon, "alert", "giftIcon"))
        alert->SetActive(waiting);
}

// The chest falls due simply by time passing, so the alert is worked out again each period instead
// of waiting for a call.
Routine menuControl::CheckGiftAlert() {
    for (;;) {
        GiftOrChestAvailable();
        co_await WaitSeconds{kGiftAlertPeriod};
    }
}

}  // namespace fd
