// The coin label and the coin video.
#include "menu/menuControl.h"
#include "menu/settings_keys.h"
#include "menu/stored_counts.h"
#include "menu/wired_objects.h"
#include "platform/host_bridge.h"
#include "platform/settings_store.h"

namespace fd {
namespace {

constexpr float kCoinLabelPeriod = 2.5f;
constexpr int kCoinVideoReward = 2;

}  // namespace

void menuControl::RequestRewarded() {
    // The bridge keeps the handler across scene loads; once this menu is gone it must not run.
    Bridge().ShowRewardedVideo(RewardKind::AddCoin, Guarded([this] { AddCocinSucc(); }));
}

void menuControl::AddCocinSucc() {
    SetShown(panelRewarded, false, "panelRewarded");
    SettingsStore& store = Settings();
    store.WriteInt(keys::kRewardType, 2);
    store.WriteInt(keys::kRewardStatus, -1);
    AddToStoredCount(keys::kCoins, kCoinVideoReward);
    // A fresh run shows the new balance now; the earlier run keeps its own rhythm.
    StartRoutine(RefreshCoins());
}

Routine menuControl::RefreshCoins() {
    for (;;) {
        SetText(userCoins, "x" + std::to_string(StoredCount(keys::kCoins)), "userCoins");
        co_await WaitSeconds{kCoinLabelPeriod};
    }
}

}  // namespace fd
