#pragma once

#include "content/roster/roster.h"
#include "platform/scene.h"

namespace fd::content {

/// Where a board's cards stand: 4 rows of 6, card 1 at the top left as its owner sees it.
struct CardSlot {
    Vec3 position;  // in the board's space: x to the owner's right, z away from the owner
};
CardSlot SlotOfCard(int number);

/// One player's board of one design: a base painted in the player's colour, the child
/// "fichas" holding "ficha1" to "ficha24" (each a hinge at the card's foot carrying its
/// `fichaAtributos` and the card "carta"), and "fichaPropia", the secret card on the table.
/// `side` is 1 or 2; the board faces its player's seat.
SceneObject& BuildBoard(Scene& scene, const Roster& roster, int side, SceneObject* parent);

}  // namespace fd::content
