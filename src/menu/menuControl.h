#pragma once

#include "platform/component.h"

namespace fd {

/// The main menu. For now it runs the stored-settings start-up and starts matches; the full
/// menu (panels, shop, gifts) is built on it.
class menuControl : public Component {
  public:
    menuControl();
    const char* type_name() const override { return "menuControl"; }
    nlohmann::json Fields() const override { return {{"nPlayers", nPlayers}}; }

    void Start() override;

    /// Chooses one or two players for the next match.
    void SetGamePlayers(int players);
    /// Starts a match: stores "PLAYERS" and loads "room1".
    void initGame();
    /// The rating check, scheduled 2 s into every menu start but the first.
    void RateDelayed();

    int nPlayers = 1;
};

}  // namespace fd
