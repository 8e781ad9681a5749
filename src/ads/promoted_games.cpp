#include "ads/promoted_games.h"

namespace fd {

std::vector<PromotedGame> PromotedGames() {
    // Placeholders until a release names the studio's real games.
    return {
        {"org.example.facedown.tiles", "promo/tiles", "Tiles"},
        {"org.example.facedown.lanterns", "promo/lanterns", "Lanterns"},
    };
}

}  // namespace fd
