// The match options, leaving or replaying the match, and the back key that steps back through
// the match screen's panels.
#include "match/ControlPartida.h"
#include "match_screen/ControlInterfaz.h"
#include "match_screen/screen_wiring.h"
#include "menu/options.h"
#include "menu/settings_keys.h"
#include "platform/engine.h"
#include "platform/host_bridge.h"
#include "platform/settings_store.h"

namespace fd {
namespace {

using wiring::IsShown;
using wiring::SetShown;

}  // namespace

void ControlInterfaz::ShowOptions() {
    Bridge().ShowInterstitial();
    HideAllPanels();
    DrawOptionsControls();
    SetShown(panelOptions, true, "panelOptions");
}

void ControlInterfaz::DrawOptionsControls() {
    SettingsStore& store = Settings();
    SetShown(wiring::Child(buttonMusic, "isOff", "buttonMusic"), store.ReadInt(keys::kMusic) == 0,
             "buttonMusic/isOff");
    SetShown(wiring::Child(buttonSfx, "isOff", "buttonSfx"), store.ReadInt(keys::kSfx) == 0,
             "buttonSfx/isOff");
}

void ControlInterfaz::ShowExitGame() {
    HideAllPanels();
    SetShown(panelExitGame, true, "panelExitGame");
}

void ControlInterfaz::ReturnToMenu() {
    engine().LoadScene("menu");
}

void ControlInterfaz::ReloadCurrentScene() {
    engine().LoadScene(scene().name());
}

void ControlInterfaz::Update() {
    if (!engine().input().back_pressed() || !CtrlPartida || !CtrlPartida->partidaIniciada ||
        IsShown(panelRespuesta))
        return;
    options::PlayClip(scene(), SoundClick);
    StepBack();
}

void ControlInterfaz::StepBack() {
    for (SceneObject* panel : {panelHair, panelEyes, panelAccessories, panelOther, panelConfirm}) {
        if (IsShown(panel)) {
            ChangeVisibilityPanelPreguntas();
            return;
        }
    }
    // A finished match, or a hand-over under way, only takes the click: stepping back there
    // would hide the computer's win or hand the turn back to the player who just ended it.
    if (IsShown(panelGameResult) || IsShown(panelCPUResolved) || HandOverUnderWay())
        return;
    if (!IsShown(panelJuego)) {
        if (IsShown(panelFichas)) {
            ChangeVisibilityPanelFichas();
        } else {
            ChangeVisibilityPanelJuego();
        }
        return;
    }
    if (!IsShown(panelOptions))
        ShowOptions();
}

bool ControlInterfaz::HandOverUnderWay() const {
    return IsShown(panelChangePlayer) ||
           IsInvoking(&ControlInterfaz::ChangeVisibilityPanelChangePlayer);
}

}  // namespace fd
