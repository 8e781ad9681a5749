#pragma once

#include <algorithm>
#include <functional>
#include <string>

#include "effects/blink.h"
#include "match/TouchCamera.h"
#include "match_screen/fichaMover.h"
#include "platform/audio_output.h"
#include "platform/local_host.h"
#include "platform/settings_store.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "room1_fixture.h"

namespace fd::testing {

/// A match scene past its opening: secret cards picked, a side on turn after the first turn
/// change, and a host that records the interstitials asked for.
class ScreenFixture : public Room1Fixture {
  protected:
    /// Loads board 0 with `players` players and puts side `side` on turn as the coin would.
    ControlPartida& StartMatch(int players, int side, int p1_secret = 1, int p2_secret = 2) {
        store().WriteInt("BOARD", 0);
        store().WriteInt("PLAYERS", players);
        store().WriteInt("WHOSTARTS", 0);
        store().WriteInt("SFX", 1);
        Load("room1");
        auto host = std::make_unique<LocalHost>(Bridge());
        host_ = host.get();
        Bridge().SetHost(std::move(host));
        PickSecrets(p1_secret, p2_secret);
        ControlPartida& c = Controller();
        c.turnoDe = side == 1 ? 0 : 1;
        c.CambiarTurnoJugador();
        Screen().ChangeVisibilityPanelJuego();
        audio().Clear();
        return c;
    }

    /// The first card of board 0 that `wanted` accepts.
    int FirstCard(const std::function<bool(const fichaAtributos&)>& wanted) {
        if (!engine.active_scene())
            Load("room1");
        for (int n = 1; n <= 24; ++n) {
            if (wanted(Card(Controller().tableroJugador, n)))
                return n;
        }
        ADD_FAILURE() << "no such card";
        return 1;
    }

    /// Asks `code` through the question panels, as the taps would.
    void Ask(const std::string& code) {
        Screen().ChangeVisibilityPanelPreguntas();
        Screen().MakeQuestion(code);
        Screen().ConfirmQuestion();
    }

    SceneObject& Slot(int n) { return *Screen().panelFichas->FindChild(std::to_string(n)); }
    bool Crossed(int n) { return Slot(n).FindChild("cross")->active_self(); }
    bool Marked(int n) { return Slot(n).FindChild("assistant")->active_self(); }
    bool Blinking(int n) { return Slot(n).GetComponent<blink>()->IsInvoking("ChangeAlpha"); }
    float PictureAlpha(int n) { return Slot(n).FindChild("pic")->GetComponent<Image>()->color.a; }
    fichaMover& Mover(SceneObject* board, int n) {
        return *Card(board, n).object().GetComponent<fichaMover>();
    }
    static bool Shown(const SceneObject* object) { return object && object->active_self(); }
    std::string Text(SceneObject* object, const std::string& path) {
        return object->FindPath(path)->GetComponent<TextLabel>()->text;
    }
    Button& BarButton(const std::string& name) {
        return *Screen().panelJuego->FindChild(name)->GetComponent<Button>();
    }
    nlohmann::json ScreenField(const std::string& name) { return Screen().Fields().at(name); }

    /// Opens the card panel, taps the slots and closes it again.
    void CrossOnPanel(std::initializer_list<int> slots) {
        Screen().ChangeVisibilityPanelFichas();
        for (int n : slots)
            Screen().CambiarEstadoFichaInterfaz(std::to_string(n));
        Screen().ChangeVisibilityPanelFichas();
    }

    int Interstitials() const {
        return static_cast<int>(
            std::count(host_->requests().begin(), host_->requests().end(), "interstitial"));
    }
    RecordingAudioOutput& audio() { return static_cast<RecordingAudioOutput&>(engine.audio()); }
    std::vector<std::string> Sounds() {
        std::vector<std::string> clips;
        for (const auto& event : audio().events()) {
            if (event.kind == "once")
                clips.push_back(event.clip);
        }
        return clips;
    }

  private:
    LocalHost* host_ = nullptr;
};

}  // namespace fd::testing
