#pragma once

#include <functional>
#include <string>

#include "content/room1/match_table_builder.h"
#include "match/ControlPartida.h"
#include "match/fichaAtributos.h"
#include "match/recording_match_screen.h"
#include "support/engine_fixture.h"

namespace fd::testing {

/// The match table with the rules and a recording stand-in for the match screen: the rules'
/// tests play on it without building the screen.
class MatchFixture : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        TuneTable([](Scene&) {});
    }

    /// Registers the table scene with `tune` run on it after it is built and before it
    /// starts, for scene values such as `forceBoardIndex`.
    void TuneTable(std::function<void(Scene&)> tune) {
        engine.RegisterScene(kTable, [tune](Scene& scene) {
            content::BuildMatchTable(scene);
            SceneObject& ui = scene.CreateObject("UIController");
            ui.set_tag("UIController");
            ui.AddComponent<RecordingMatchScreen>().hint_panel = &BuildRecordingHintPanel(scene);
            tune(scene);
        });
    }
    /// Loads the table scene and runs its first frame.
    Scene& LoadTable() { return Load(kTable); }
    /// Loads the table on board design `board`, one player, with the computer on turn.
    ControlPartida& LoadMatch(int board) {
        store().WriteInt("BOARD", board);
        store().WriteInt("PLAYERS", 1);
        store().WriteInt("WHOSTARTS", 2);
        LoadTable();
        return Controller();
    }
    ControlPartida& Controller() {
        return *engine.active_scene()
                    ->FindWithTag("GameController")
                    ->GetComponent<ControlPartida>();
    }
    RecordingMatchScreen& Screen() {
        return *engine.active_scene()->Find("UIController")->GetComponent<RecordingMatchScreen>();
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
    /// The last message the rules put on the banner.
    std::string Banner() { return Screen().banner; }

  private:
    static constexpr const char* kTable = "match-table";
};

}  // namespace fd::testing
