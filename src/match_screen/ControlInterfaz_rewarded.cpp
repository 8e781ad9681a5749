// The hint offer and the rewarded videos of the match: a hint for the side on turn, or the
// result's coins once more. The host calls back only when a video was watched to the end.
#include "match/ControlPartida.h"
#include "match_screen/ControlInterfaz.h"
#include "match_screen/screen_wiring.h"
#include "menu/settings_keys.h"
#include "menu/stored_counts.h"
#include "platform/engine.h"
#include "platform/host_bridge.h"
#include "platform/log.h"
#include "platform/settings_store.h"
#include "platform/ui/button.h"
#include "platform/ui/text_label.h"

namespace fd {
namespace {

using wiring::IsShown;
using wiring::SetShown;

constexpr int kRewardHint = 0;
constexpr int kRewardDouble = 1;
constexpr int kStatusPending = -1;
constexpr int kStatusNone = 0;
constexpr int kStatusDue = 1;
constexpr float kPendingPoll = 0.5f;  // seconds of real time

bool IsOfferButton(const std::string& name) {
    return name == "video" || name == "cancel" || name == "confirm";
}

}  // namespace

SceneObject* ControlInterfaz::HintPanel() const {
    return panelRewarded;
}

void ControlInterfaz::ShowPanelRewarded() {
    Bridge().ShowInterstitial();
    if (IsShown(panelRewarded)) {
        SetShown(panelRewarded, false, "panelRewarded");
        return;
    }
    SetOffersInteractable(engine().device().NetworkReachable());
    SetShown(panelRewarded, true, "panelRewarded");
    // Clears a hint shown earlier and brings the offer back.
    if (SceneObject* ventana = wiring::Child(panelRewarded, "ventana", "panelRewarded")) {
        for (SceneObject* child : ventana->children())
            child->SetActive(IsOfferButton(child->name()));
    }
}

void ControlInterfaz::RequestRewardedVideo(int type) {
    SettingsStore& store = Settings();
    if (store.ReadInt(keys::kRewardStatus) == kStatusPending) {
        Log("ControlInterfaz: another reward is pending; no video now");
        return;
    }
    if (!RewardStillOpen(type)) {
        Log("ControlInterfaz: reward " + std::to_string(type) + " is not on offer");
        return;
    }
    store.WriteInt(keys::kRewardType, type);
    store.WriteInt(keys::kRewardStatus, kStatusDue);
    // The bridge keeps the handler across scene loads; once this match is gone it must not run.
    Bridge().ShowRewardedVideo(RewardKind::Video, Guarded([this] { VideoSuccCallBack(); }));
}

// Only what the screen offers can be asked for: the hint once per side, the double once per
// result of a one-player match.
bool ControlInterfaz::RewardStillOpen(int type) const {
    if (type == kRewardHint)
        return CtrlPartida && Settings().ReadInt(keys::Help(CtrlPartida->turnoDe)) == 0;
    return type == kRewardDouble && resultadoMostrado && !dobleCobrado &&
           Settings().ReadInt(keys::kPlayers) == 1;
}

void ControlInterfaz::VideoSuccCallBack() {
    // Both offers go before the check starts: it may decide at once and bring one back.
    SetOffersInteractable(false);
    ShowDoubleOffer(false);
    StartRoutine(CheckRewardedVideo());
}

Routine ControlInterfaz::CheckRewardedVideo() {
    while (Settings().ReadInt(keys::kRewardStatus) == kStatusPending)
        co_await WaitRealSeconds{kPendingPoll};
    const int type = Settings().ReadInt(keys::kRewardType);
    const int status = Settings().ReadInt(keys::kRewardStatus);
    if (status == kStatusDue && type == kRewardDouble) {
        PayDouble();
    } else if (status == kStatusDue && type == kRewardHint) {
        PayHint();
    } else if (status == kStatusNone) {
        ShowDoubleOffer(true);
        SetOffersInteractable(true);
    }
}

void ControlInterfaz::PayDouble() {
    // Paid: nothing is due any more, so a repeated report of the same video pays nothing.
    Settings().WriteInt(keys::kRewardStatus, kStatusNone);
    if (dobleCobrado)
        return;
    dobleCobrado = true;
    AddToStoredCount(keys::kCoins, coinsOnHold);
    wiring::SetTextAt(panelGameResult, "rewardPanel/qty", "+" + std::to_string(2 * coinsOnHold),
                      "panelGameResult");
}

void ControlInterfaz::PayHint() {
    Settings().WriteInt(keys::kRewardStatus, kStatusNone);
    ShowDoubleOffer(true);
    if (!CtrlPartida)
        return;
    const std::string used = keys::Help(CtrlPartida->turnoDe);
    if (Settings().ReadInt(used) != 0) {
        Log("ControlInterfaz: side " + std::to_string(CtrlPartida->turnoDe) + " has had its hint");
        return;
    }
    Settings().WriteInt(used, 1);
    SetShown(C_Help ? C_Help->object().parent() : nullptr, false, "C_Help's button");
    CtrlPartida->ObtenerPista();
}

void ControlInterfaz::SetOffersInteractable(bool interactable) {
    for (const char* name : {"video", "confirm"}) {
        const std::string path = std::string("ventana/") + name;
        if (auto* tap = wiring::WidgetAt<Button>(panelRewarded, path, "panelRewarded"))
            tap->interactable = interactable;
    }
}

void ControlInterfaz::ShowDoubleOffer(bool shown) {
    // Once the double has paid, its offer stays away for this result.
    SetShown(wiring::Child(panelGameResult, "rewardPanel/panelDouble", "panelGameResult"),
             shown && !dobleCobrado, "panelDouble");
}

}  // namespace fd
