#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/asset_store.h"
#include "platform/audio_output.h"
#include "platform/component.h"
#include "platform/device_services.h"
#include "platform/routine.h"

namespace fd {

class Button;
class Image;
class SceneObject;
class TextLabel;

/// The gifts panel of the menu: a chest that opens every `hoursBetweenChest` hours and pays
/// coins, and a roulette that is ready after five finished matches and pays a random prize.
/// It sits on the panel's object and follows the panel being shown and hidden.
class giftsController : public Component {
  public:
    giftsController();
    const char* type_name() const override { return "giftsController"; }
    nlohmann::json Fields() const override;

    void Awake() override;
    void Start() override;

    /// Opens the chest when it is available: shows a prize of 20 to 35 coins and starts the wait.
    void LootChest();
    /// Makes the chest available now.
    void resetChest();
    /// Hides the prize panel.
    void HideLootDetail();
    /// Draws the chest controls from whether the chest is available.
    void RefreshChestStatus();

    /// Starts the roulette when it is ready, or stops it and pays the prize under its pointer.
    void StartOrStopRoulette();
    /// Counts one more finished match towards the roulette.
    void AddGame();
    /// Redraws the progress marks, pointers, roulette button and status line.
    void RefreshRouletteStatus();
    /// Pays the prize of the current pointer and shows it.
    void LootRoulette();

    /// The roulette button; its object carries the `rotateAllAxis` that spins while it turns.
    Button* roulette = nullptr;
    /// The chest button, enabled only while the chest is available.
    Button* chest = nullptr;
    /// Countdown to the next chest, shown only while the chest is not available.
    TextLabel* chestCountdown = nullptr;
    /// Highlight shown only while the chest is available.
    Image* chestRadial = nullptr;
    /// Hours from one opening of the chest to the next.
    int hoursBetweenChest = 12;
    /// Shows the prize just won.
    SceneObject* panelLootDetail = nullptr;
    /// The roulette's prize pointers, one per prize index.
    std::vector<SceneObject*> rouletteArrows;
    /// The roulette's progress marks, each with a child "done".
    std::vector<SceneObject*> gamesDone;
    /// Seconds of one roulette step.
    float rouletteTime = 0.2f;
    /// The roulette's status line.
    TextLabel* rouletteLabel = nullptr;
    /// Hint shown while the roulette turns.
    SceneObject* tapToStopRoulette = nullptr;
    /// Per pointer, the lowest and highest draw from 1 to 100 that selects it.
    std::vector<int> rouletteArrowsChanceFrom;
    std::vector<int> rouletteArrowsChanceTo;
    /// The prize text.
    TextLabel* lootDetailDesc = nullptr;
    /// The chest prize's picture.
    std::shared_ptr<Texture> ChestLoot;
    /// The roulette prizes' pictures by prize index.
    std::vector<std::shared_ptr<Texture>> rouletteLoots;
    /// Roulette step, roulette stop and chest opening sounds.
    std::shared_ptr<AudioClip> soundRouletteTick;
    std::shared_ptr<AudioClip> soundRouletteFinish;
    std::shared_ptr<AudioClip> soundChestOpen;
    /// The prize picture in `panelLootDetail`.
    Image* rewardDetailImg = nullptr;

  private:
    // Panel visibility (giftsController.cpp).
    Routine WatchPanel();
    void PanelShown();
    void PanelHidden();
    bool Current(int shown) const { return showing && shown == shownCount_; }
    bool Missing(const void* field, const char* name);
    void SetShown(SceneObject* object, bool shown, const char* name);
    void ShowPrize(const std::shared_ptr<Texture>& picture, const std::string& text);
    void AddCoins(int coins);

    // Chest (giftsController_chest.cpp).
    void WriteChestTimeIfAbsent();
    std::optional<std::chrono::seconds> ChestWait();
    std::chrono::seconds BoundedWait(std::chrono::seconds wait, UtcTime now);
    void CheckChest();
    Routine RefreshChestTime(int shown);

    // Roulette (giftsController_roulette.cpp).
    Routine MoveRoulette(int shown, int spin);
    std::optional<int> DrawArrow();
    void SetArrowShown(int index, bool shown);
    void SetSpinning(bool on);
    void PayColor();

    bool showing = false;
    bool allowChest = false;
    int rndArrow = 0;
    bool rouletteRunning = false;

    int shownCount_ = 0;  // times the panel was shown: a routine of an earlier showing ends
    int spinCount_ = 0;   // times the roulette was started: a routine of an earlier spin ends
    std::set<std::string> reported_;
};

}  // namespace fd
