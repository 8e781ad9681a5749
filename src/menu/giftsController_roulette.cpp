/*
 * Runs a prize roulette that five finished matches unlock. AddGame raises the stored match count,
 * and RefreshRouletteStatus turns that count into progress marks, the button state and the label.
 * The first press of the button starts the MoveRoulette coroutine, which keeps lighting randomly
 * drawn pointers; the next press stops it, and LootRoulette pays for the pointer lit last. The
 * button handler and the coroutine share rouletteRunning, spinCount_ and rndArrow, so the handler
 * has to settle the first two before a new run can count as live.
 */
#include <algorithm>
#include <array>

#include "effects/rotateAllAxis.h"
#include "menu/date_time.h"
#include "menu/giftsController.h"
#include "menu/options.h"
#include "menu/settings_keys.h"
#include "menu/stored_counts.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/settings_store.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"
#include "texts/Diccionario.h"

namespace fd {
namespace {

// Finished matches that make the roulette ready.
constexpr int kGamesForRoulette = 5;
// Every step ends with all pointers dark for this long.
constexpr float kDarkSeconds = 0.05f;
// Coins paid by pointer index; the chest (2) and colour (4, 5) prizes pay no coins.
constexpr std::array<int, 8> kPrizeCoins = {5, 5, 0, 30, 0, 0, 15, 10};
constexpr int kChestPrize = 2;

// An index outside the table pays 0 instead of reading past it: pointer 3 pays 30, pointer 8 pays
// 0.
int PrizeCoins(int arrow) {
    if (arrow < 0 || arrow >= static_cast<int>(kPrizeCoins.size()))
        return 0;
    return kPrizeCoins[static_cast<std::size_t>(arrow)];
}

bool IsColorPrize(int arrow) {
    return arrow == 4 || arrow == 5;
}

}  // namespace

void giftsController::RefreshRouletteStatus() {
    const int games = StoredCount(keys::kGamesDone);
    // With 3 matches stored, marks 0, 1 and 2 show as done; a count above the number of marks
    // simply lights them all.
    for (std::size_t i = 0; i < gamesDone.size(); ++i) {
        if (SceneObject* done = gamesDone[i] ? gamesDone[i]->FindChild("done") : nullptr)
            done->SetActive(static_cast<int>(i) < games);
        else
            Missing(nullptr, "a progress mark with a child \"done\"");
    }
    // This darkens the pointers but leaves rndArrow alone, so the last draw outlives a refresh.
    for (int i = 0; i < static_cast<int>(rouletteArrows.size()); ++i)
        SetArrowShown(i, false);
    // Three stored matches leave the button off and the label asking for 2 more.
    const bool ready = games >= kGamesForRoulette;
    if (!Missing(roulette, "roulette"))
        roulette->interactable = ready;
    if (!Missing(rouletteLabel, "rouletteLabel")) {
        rouletteLabel->text = ready ? Diccionario::RouletteReady()
                                    : Diccionario::RouletteReadyIn(kGamesForRoulette - games);
    }
}

void giftsController::AddGame() {
    AddToStoredCount(keys::kGamesDone, 1);
    RefreshRouletteStatus();
}

// One button serves both ends of a spin, and rouletteRunning tells which press this is.
void giftsController::StartOrStopRoulette() {
    if (!rouletteRunning) {
        if (StoredCount(keys::kGamesDone) < kGamesForRoulette) {
            Log("giftsController: the roulette is not ready");
            return;
        }
        rouletteRunning = true;
        // The new spin number retires an older routine that is still waiting after a quick stop
        // and restart. Without it, that routine would find rouletteRunning true again and two
        // loops would light pointers together.
        StartRoutine(MoveRoulette(shownCount_, ++spinCount_));
        SetShown(tapToStopRoulette, true, "tapToStopRoulette");
        SetSpinning(true);
        // The match count is still unspent here, so the refresh leaves the button usable for the
        // press that stops the spin.
        RefreshRouletteStatus();
        return;
    }
    // The matches are spent when the spin is stopped, not when it starts, so leaving in mid-spin
    // keeps them. The reset comes before the refresh below, which then disables the button and
    // counts from 5 again.
    Settings().WriteInt(keys::kGamesDone, 0);
    rouletteRunning = false;
    options::PlayClip(scene(), soundRouletteFinish);
    SetShown(tapToStopRoulette, false, "tapToStopRoulette");
    SetSpinning(false);
    LootRoulette();
    RefreshRouletteStatus();
}

// Each step lights one pointer drawn afresh, then leaves all dark for a moment.
Routine giftsController::MoveRoulette(int shown, int spin) {
    // The routine keeps the two numbers it was started with and compares them with the present
    // state after its waits.
    const auto live = [this, shown, spin] {
        return Current(shown) && rouletteRunning && spin == spinCount_;
    };
    // Lit and dark time add up to rouletteTime: at 0.2 s a pointer is lit for 0.15 s. The value
    // has to exceed kDarkSeconds to leave any lit time.
    co_await WaitSeconds{rouletteTime - kDarkSeconds};
    while (live()) {
        for (int i = 0; i < static_cast<int>(rouletteArrows.size()); ++i)
            SetArrowShown(i, false);
        co_await WaitSeconds{kDarkSeconds};
        // A stop may fall within the dark moment; without this second check a pointer would light
        // and rndArrow would change after the prize was paid.
        if (!live())
            co_return;
        if (const auto arrow = DrawArrow()) {
            rndArrow = *arrow;
            SetArrowShown(rndArrow, true);
            options::PlayClip(scene(), soundRouletteTick);
        }
        co_await WaitSeconds{rouletteTime - kDarkSeconds};
    }
}

// The first pointer whose range holds a draw from 1 to 100; none when no range holds it.
std::optional<int> giftsController::DrawArrow() {
    const int draw = engine().random().Range(1, 100);
    // The three lists are filled separately, so the shortest one sets how many pointers can be
    // drawn.
    const std::size_t count = std::min(
        {rouletteArrows.size(), rouletteArrowsChanceFrom.size(), rouletteArrowsChanceTo.size()});
    for (std::size_t i = 0; i < count; ++i) {
        // Both bounds belong to the range, so its width is the chance in percent: with 1 to 40 and
        // 41 to 100, a draw of 41 skips pointer 0 and picks pointer 1. Where ranges overlap, the
        // lower index wins.
        if (rouletteArrowsChanceFrom[i] <= draw && draw <= rouletteArrowsChanceTo[i])
            return static_cast<int>(i);
    }
    // The step stays dark and the prize stays the last pointer lit.
    Log("giftsController: no pointer's range holds the draw " + std::to_string(draw));
    return std::nullopt;
}

void giftsController::SetArrowShown(int index, bool shown) {
    if (index < 0 || index >= static_cast<int>(rouletteArrows.size()))
        return;
    SetShown(rouletteArrows[static_cast<std::size_t>(index)], shown, "a roulette pointer");
}

void giftsController::SetSpinning(bool on) {
    if (Missing(roulette, "roulette"))
        return;
    if (auto* spin = roulette->object().GetComponent<rotateAllAxis>())
        spin->enabled = on;
    else
        Missing(nullptr, "the roulette's rotateAllAxis");
}

void giftsController::LootRoulette() {
    std::shared_ptr<Texture> picture;
    if (rndArrow >= 0 && rndArrow < static_cast<int>(rouletteLoots.size()))
        picture = rouletteLoots[static_cast<std::size_t>(rndArrow)];
    // A missing picture is only logged; the prize is still paid.
    if (!picture)
        Log("giftsController: no prize picture for pointer " + std::to_string(rndArrow));
    const int coins = PrizeCoins(rndArrow);
    // Chest and colour prizes arrive here as "x0!"; the branches below run after ShowPrize and put
    // their own wording in lootDetailDesc.
    ShowPrize(picture, "x" + std::to_string(coins) + "!");
    AddCoins(coins);
    if (rndArrow == kChestPrize) {
        // Setting the next chest time to the present moment makes the chest due at once, and
        // CheckChest runs after the write so that it can act on it.
        Settings().WriteString(keys::kNextChest, FormatUtc(engine().device().UtcNow()));
        CheckChest();
        if (lootDetailDesc)
            lootDetailDesc->text = Diccionario::ChestReseted();
    }
    if (IsColorPrize(rndArrow))
        PayColor();
}

// A random palette colour becomes owned; it may be owned already.
void giftsController::PayColor() {
    const int color = engine().random().Range(0, keys::kColorCount - 1);
    Settings().WriteInt(keys::ColorOwned(color), 1);
    // The reward picture is tinted with the colour just won.
    if (rewardDetailImg)
        rewardDetailImg->color = options::BoardColors(color);
    if (lootDetailDesc)
        lootDetailDesc->text = Diccionario::NewColorAvailable();
}

}  // namespace fd
