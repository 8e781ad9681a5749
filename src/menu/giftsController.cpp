#include "menu/giftsController.h"

#include "menu/settings_keys.h"
#include "menu/stored_counts.h"
#include "platform/log.h"
#include "platform/scene_object.h"
#include "platform/settings_store.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"

namespace fd {

giftsController::giftsController() {
    Operation("LootChest", &giftsController::LootChest);
    Operation("resetChest", &giftsController::resetChest);
    Operation("HideLootDetail", &giftsController::HideLootDetail);
    Operation("RefreshChestStatus", &giftsController::RefreshChestStatus);
    Operation("StartOrStopRoulette", &giftsController::StartOrStopRoulette);
    Operation("AddGame", &giftsController::AddGame);
    Operation("RefreshRouletteStatus", &giftsController::RefreshRouletteStatus);
    Operation("LootRoulette", &giftsController::LootRoulette);
}

nlohmann::json giftsController::Fields() const {
    return {{"hoursBetweenChest", hoursBetweenChest},
            {"rouletteTime", rouletteTime},
            {"rouletteArrows", rouletteArrows.size()},
            {"gamesDone", gamesDone.size()},
            {"rouletteArrowsChanceFrom", rouletteArrowsChanceFrom},
            {"rouletteArrowsChanceTo", rouletteArrowsChanceTo},
            {"rouletteLoots", rouletteLoots.size()},
            {"showing", showing},
            {"allowChest", allowChest},
            {"rndArrow", rndArrow},
            {"rouletteRunning", rouletteRunning}};
}

void giftsController::Awake() {
    StartRoutine(WatchPanel());
}

void giftsController::Start() {
    WriteChestTimeIfAbsent();
}

// The panel is shown and hidden by the menu; once a frame the controller notices the change
// and runs its own steps, so whoever toggles the panel needs to know nothing of the gifts.
Routine giftsController::WatchPanel() {
    for (;;) {
        co_await NextFrame{};
        const bool shown = active();
        if (shown && !showing)
            PanelShown();
        else if (!shown && showing)
            PanelHidden();
    }
}

void giftsController::PanelShown() {
    WriteChestTimeIfAbsent();
    showing = true;
    ++shownCount_;
    CheckChest();
    StartRoutine(RefreshChestTime(shownCount_));
    RefreshRouletteStatus();
}

void giftsController::PanelHidden() {
    // The routines of this showing end at their next step.
    showing = false;
}

bool giftsController::Missing(const void* field, const char* name) {
    if (field)
        return false;
    if (reported_.insert(name).second)
        Log(std::string("giftsController: ") + name + " is not set");
    return true;
}

void giftsController::SetShown(SceneObject* target, bool shown, const char* name) {
    if (!Missing(target, name))
        target->SetActive(shown);
}

void giftsController::HideLootDetail() {
    SetShown(panelLootDetail, false, "panelLootDetail");
}

// Every prize starts from an untinted picture, so a colour prize's tint never stays on the
// next prize shown.
void giftsController::ShowPrize(const std::shared_ptr<Texture>& picture, const std::string& text) {
    SetShown(panelLootDetail, true, "panelLootDetail");
    if (!Missing(rewardDetailImg, "rewardDetailImg")) {
        rewardDetailImg->sprite = picture;
        rewardDetailImg->color = {1, 1, 1, 1};
    }
    if (!Missing(lootDetailDesc, "lootDetailDesc"))
        lootDetailDesc->text = text;
}

void giftsController::AddCoins(int coins) {
    AddToStoredCount(keys::kCoins, coins);
}

}  // namespace fd
