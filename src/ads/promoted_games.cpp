#include "ads/promoted_games.h"

namespace fd {

std::vector<PromotedGame> PromotedGames() {
    // The studio's other editions of the game, under its own store namespace; their clips are
    // drawn by facedown-art from this game's own cards (see the README).
    return {
        {"com.facedown.duel", "promo/duel", "Facedown Duel"},
        {"com.facedown.party", "promo/party", "Facedown Party"},
    };
}

}  // namespace fd
