// The set-up panel: browsing and buying player colours and character boards.
#include <cstdint>

#include "menu/menuControl.h"
#include "menu/options.h"
#include "menu/settings_keys.h"
#include "menu/stored_counts.h"
#include "menu/wired_objects.h"
#include "platform/log.h"
#include "platform/scene_object.h"
#include "platform/settings_store.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"

namespace fd {
namespace {

// Past either end the index jumps to the other end; a bigger step does not carry over.
int Wrapped(int index, int valueChange, int last) {
    // The sum is made in 64 bits, so a large step cannot overflow int before the range checks.
    const std::int64_t next = static_cast<std::int64_t>(index) + valueChange;
    if (next < 0)
        return last;
    // With last = 13, index 13 and step 1 give 14 and so 0; index 12 and step 5 give 17, which
    // also becomes 0, not 3.
    if (next > last)
        return 0;
    return static_cast<int>(next);
}

// Any value other than 0 counts as owned; purchases and the roulette's colour prize write 1.
bool Owned(const std::string& key) {
    return Settings().ReadInt(key) != 0;
}

// Reads and writes the balance in one step, so no cached copy can go stale.
bool Spend(int price) {
    // A balance equal to the price is enough: 20 coins pay a price of 20 and leave 0. On false the
    // balance is untouched.
    if (StoredCount(keys::kCoins) < price)
        return false;
    AddToStoredCount(keys::kCoins, -price);
    return true;
}

void Paint(Image* swatch, int colorIdx, const std::string& field) {
    if (!swatch) {
        Log("menu: " + field + " is missing from the scene");
        return;
    }
    // BoardColors answers an index outside the palette with its first colour, so a bad index still
    // paints something.
    swatch->color = options::BoardColors(colorIdx);
}

}  // namespace

void menuControl::Player1ChangeColor(int valueChange) {
    Click();
    P1ColorIdx = Wrapped(P1ColorIdx, valueChange, keys::kColorCount - 1);
    // The colour on show is stored even when it is not owned; the lock marker is what keeps the
    // match from starting with it.
    Settings().WriteInt(keys::kP1Color, P1ColorIdx);
    RefreshPlayerColors();
}

void menuControl::Player2ChangeColor(int valueChange) {
    Click();
    P2ColorIdx = Wrapped(P2ColorIdx, valueChange, keys::kColorCount - 1);
    Settings().WriteInt(keys::kP2Color, P2ColorIdx);
    RefreshPlayerColors();
}

void menuControl::ChangeBoard(int valueChange) {
    Click();
    boardIdx = Wrapped(boardIdx, valueChange, keys::kBoardCount - 1);
    Settings().WriteInt(keys::kBoard, boardIdx);
    RefreshBoard();
    // The marker has to be set before EvaluateIfCanStart, which looks at what is shown and not at
    // the store.
    SetShown(BoardLocked, !Owned(keys::BoardOwned(boardIdx)), "BoardLocked");
    EvaluateIfCanStart();
}

void menuControl::RefreshPlayerColors() {
    Paint(P1Color, P1ColorIdx, "P1Color");
    Paint(P2Color, P2ColorIdx, "P2Color");
    // Both markers are redrawn whichever player changed, because ownership belongs to the colour
    // and not to a player.
    SetShown(P1ColorLocked, !Owned(keys::ColorOwned(P1ColorIdx)), "P1ColorLocked");
    SetShown(P2ColorLocked, !Owned(keys::ColorOwned(P2ColorIdx)), "P2ColorLocked");
    EvaluateIfCanStart();
}

void menuControl::RefreshBoard() {
    RawImage* previews[] = {BoardChar1, BoardChar2, BoardChar3, BoardChar4};
    for (int i = 0; i < 4; ++i) {
        // Board 3 uses entries 12 to 15. A slot without an entry is logged and keeps its earlier
        // picture, while the other slots are still drawn.
        const std::int64_t entry = 4 * static_cast<std::int64_t>(boardIdx) + i;
        if (!previews[i] || entry < 0 || entry >= static_cast<std::int64_t>(charsMats.size())) {
            Log("menu: no preview " + std::to_string(i + 1) + " for board " +
                std::to_string(boardIdx));
            continue;
        }
        previews[i]->material = charsMats[static_cast<std::size_t>(entry)];
    }
}

void menuControl::EvaluateIfCanStart() {
    if (!startGameButton) {
        Log("menu: startGameButton is missing from the scene");
        return;
    }
    // The visible markers serve as the state here, so callers have to refresh them first or the
    // button follows an outdated choice.
    startGameButton->interactable =
        !IsShown(P1ColorLocked) && !IsShown(P2ColorLocked) && !IsShown(BoardLocked);
}

void menuControl::BuyColorP1() {
    BuyColor(P1ColorIdx);
}

void menuControl::BuyColorP2() {
    BuyColor(P2ColorIdx);
}

void menuControl::BuyColor(int index) {
    // The range is checked before Spend, so no coins leave for a colour that does not exist.
    if (index < 0 || index >= keys::kColorCount) {
        Log("menu: there is no colour " + std::to_string(index) + " to buy");
        return;
    }
    if (!Spend(boardColorPrice))
        return;
    options::PlayClip(scene(), SoundBuy);
    Settings().WriteInt(keys::ColorOwned(index), 1);
    // Both players are redrawn because they may be showing the same colour, and its lock then has
    // to vanish from both swatches.
    Player1ChangeColor(0);
    Player2ChangeColor(0);
}

void menuControl::BuyBoard() {
    if (boardIdx < 0 || boardIdx >= keys::kBoardCount) {
        Log("menu: there is no board " + std::to_string(boardIdx) + " to buy");
        return;
    }
    if (!Spend(charactersBoardPrice))
        return;
    options::PlayClip(scene(), SoundBuy);
    Settings().WriteInt(keys::BoardOwned(boardIdx), 1);
    // A step of 0 stays on the bought board, reads its new ownership, hides BoardLocked and lets
    // the start button follow.
    ChangeBoard(0);
}

}  // namespace fd
