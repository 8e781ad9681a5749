#pragma once

#include <string>
#include <vector>

#include "match/match_screen_port.h"
#include "platform/component.h"
#include "platform/scene.h"
#include "platform/ui/text_label.h"

namespace fd::testing {

/// A stand-in for the match screen that records what the rules ask of it, so the rules play
/// without any of the screen's panels.
class RecordingMatchScreen : public Component, public MatchScreenPort {
  public:
    const char* type_name() const override { return "RecordingMatchScreen"; }

    void SwitchElementosTurnoJugador() override {
        calls.push_back("SwitchElementosTurnoJugador()");
    }
    void IniciarSeleccionFichas(int player) override {
        calls.push_back("IniciarSeleccionFichas(" + std::to_string(player) + ")");
    }
    void ChangeVisibilityPanelJuego() override { calls.push_back("ChangeVisibilityPanelJuego()"); }
    void ChangeVisibilityPanelChangePlayer() override {
        calls.push_back("ChangeVisibilityPanelChangePlayer()");
    }
    void MostrarRespuesta(std::string pregunta, std::string respuesta) override {
        calls.push_back("MostrarRespuesta(" + pregunta + ", " + respuesta + ")");
    }
    void ShowCPUResult() override { calls.push_back("ShowCPUResult()"); }
    void ShowGameResult(bool playerHasWon) override {
        calls.push_back(std::string("ShowGameResult(") + (playerHasWon ? "true" : "false") + ")");
    }
    void ShowBannerMessage(std::string text, float seconds) override {
        banner = std::move(text);
        banner_seconds = seconds;
    }
    void PlayMatchSound(MatchSound sound) override { sounds.push_back(sound); }
    SceneObject* HintPanel() const override { return hint_panel; }

    /// The screen calls, oldest first, e.g. "SwitchElementosTurnoJugador()".
    std::vector<std::string> calls;
    /// The last banner message and how long it was to stay.
    std::string banner;
    float banner_seconds = 0;
    /// The sounds asked for, oldest first.
    std::vector<MatchSound> sounds;
    SceneObject* hint_panel = nullptr;
};

/// A hint panel with every child the rules may show: the offer, the hint's title and close
/// button, the yes/no badges and one display object per attribute and value.
inline SceneObject& BuildRecordingHintPanel(Scene& scene) {
    SceneObject& panel = scene.CreateObject("panelRewarded");
    SceneObject& ventana = scene.CreateObject("ventana", &panel);
    const char* const children[] = {
        "video",       "cancel",         "confirm",        "closeRewarded",  "si",
        "no",          "gafas",          "pendientes",     "barba",          "bigote",
        "sombrero",    "accesoriopelo",  "pelomarron",     "pelonegro",      "peloamarillo",
        "pelonaranja", "pelostylelargo", "pelostylecorto", "pelostylecalvo", "ojosmarron",
        "ojosverde",   "ojosazul",       "skinblanco",     "skinnegro"};
    for (const char* name : children)
        scene.CreateObject(name, &ventana);
    scene.CreateObject("pistaTitle", &ventana).AddComponent<TextLabel>();
    return panel;
}

}  // namespace fd::testing
