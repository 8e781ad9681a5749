#pragma once

#include <string>

#include "match/ControlPartida.h"
#include "match/fichaAtributos.h"
#include "match_screen/ControlInterfaz.h"
#include "platform/ui/text_label.h"
#include "support/game_fixture.h"

namespace fd::testing {

/// The whole match scene, screen included, on a chosen board, with the secret cards picked
/// by number.
class Room1Fixture : public GameFixture {
  protected:
    /// Loads room1 on board design `board` with the computer on turn.
    ControlPartida& LoadMatch(int board) {
        store().WriteInt("BOARD", board);
        store().WriteInt("PLAYERS", 1);
        store().WriteInt("WHOSTARTS", 2);
        Load("room1");
        return Controller();
    }
    ControlPartida& Controller() {
        return *engine.active_scene()
                    ->FindWithTag("GameController")
                    ->GetComponent<ControlPartida>();
    }
    ControlInterfaz& Screen() {
        return *engine.active_scene()->FindWithTag("UIController")->GetComponent<ControlInterfaz>();
    }
    /// Card `number` (1 to 24) of a board.
    static fichaAtributos& Card(SceneObject* board, int number) {
        return *board->FindPath("fichas/ficha" + std::to_string(number))
                    ->GetComponent<fichaAtributos>();
    }
    /// The two secret cards as character selection sets them.
    void PickSecrets(int p1, int p2) {
        ControlPartida& c = Controller();
        c.player1CharId = p1;
        c.player2CharId = p2;
        c.personajePlayer = &Card(c.tableroJugador, p1);
        c.personajePlayer2 = &Card(c.tableroJugador2, p2);
    }
    std::string Banner() {
        return engine.active_scene()->FindWithTag("mensaje")->GetComponent<TextLabel>()->text;
    }
};

}  // namespace fd::testing
