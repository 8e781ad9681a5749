#pragma once

#include "platform/scene.h"

namespace fd::content {

/// Fills the gifts panel `panelGifts` (a full-screen widget the menu shows and hides) and puts
/// the `giftsController` on it, wired to what it builds. Under a dimmed backdrop, the card
/// "window" holds the chest ("chestRadial" glow, "chest" button, "chestCountdown"), the
/// roulette ("roulette" wheel that spins while it turns, eight "segments/segment" + index
/// prizes each with its pointer "arrow", "tapToStopRoulette", "rouletteLabel", five
/// "gamesDone/mark" + index progress marks with their child "done") and "close", which closes
/// the panel through the menu. The hidden prize panel "panelLootDetail" shows
/// "rewardDetailImg", "lootDetailDesc" and its own "close".
void BuildGiftsPanel(Scene& scene, SceneObject& panelGifts);

}  // namespace fd::content
