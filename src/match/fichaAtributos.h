#pragma once

#include "platform/component.h"
#include "shared/card_attributes.h"

namespace fd {

/// One character card on a board: its authored attributes and the two match flags.
class fichaAtributos : public Component, public CardAttributes {
  public:
    const char* type_name() const override { return "fichaAtributos"; }
    nlohmann::json Fields() const override;

    /// The computer opponent has ruled this card out (only on player 1's board).
    bool descartadaPorCPU = false;
    /// The player owning this board has lowered it.
    bool descartadaPorPlayer = false;
};

}  // namespace fd
