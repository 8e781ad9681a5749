// Asking a question: the category chooser, the question panels, the confirmation and the
// answer panel, which also shows the computer's questions.
#include "match/ControlPartida.h"
#include "match_screen/ControlInterfaz.h"
#include "match_screen/screen_wiring.h"
#include "menu/options.h"
#include "platform/engine.h"
#include "platform/host_bridge.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text_label.h"
#include "texts/Diccionario.h"
#include "texts/format_text.h"

namespace fd {
namespace {

using wiring::IsShown;
using wiring::SetShown;

// The picture of the human's own secret card, as the table card shows it.
std::shared_ptr<Material> OwnCardPicture(const ControlPartida& controller) {
    // ShowCardOnTable has put the secret picture on this card, so reading it back from the mesh
    // avoids working out the path again. A missing card or renderer gives null.
    const auto* renderer = controller.fichaJugador
                               ? controller.fichaJugador->GetComponentInChildren<MeshRenderer>()
                               : nullptr;
    if (!renderer) {
        wiring::LogMissing("the picture of fichaJugador");
        return nullptr;
    }
    // The renderer holds its material by value while RawImage wants a shared pointer, so a new
    // Material is built from it.
    return std::make_shared<Material>(renderer->material);
}

}  // namespace

void ControlInterfaz::RegisterQuestionOperations() {
    Operation("ChangeVisibilityPanelPreguntas", &ControlInterfaz::ChangeVisibilityPanelPreguntas);
    Operation("ChangeVisibilityPanelHair", &ControlInterfaz::ChangeVisibilityPanelHair);
    Operation("ChangeVisibilityPanelEyes", &ControlInterfaz::ChangeVisibilityPanelEyes);
    Operation("ChangeVisibilityPanelAccessories",
              &ControlInterfaz::ChangeVisibilityPanelAccessories);
    Operation("ChangeVisibilityPanelOther", &ControlInterfaz::ChangeVisibilityPanelOther);
    Operation("MakeQuestion", &ControlInterfaz::MakeQuestion);
    Operation("ChangeVisibilityPanelConfirm", &ControlInterfaz::ChangeVisibilityPanelConfirm);
    Operation("ConfirmQuestion", &ControlInterfaz::ConfirmQuestion);
    Operation("MostrarRespuesta", &ControlInterfaz::MostrarRespuesta);
    Operation("OcultarRespuesta", &ControlInterfaz::OcultarRespuesta);
}

// Toggles the category chooser. The back key also calls this while a category or confirmation
// panel is open: ShowCategory has hidden the chooser by then, so the call falls through to showing
// it again.
void ControlInterfaz::ChangeVisibilityPanelPreguntas() {
    Bridge().ShowInterstitial();
    // On the computer's turn the chooser neither opens nor closes, yet the interstitial has
    // already been requested.
    if (CpuOnTurn())
        return;
    if (IsShown(panelPreguntas)) {
        SetShown(panelPreguntas, false, "panelPreguntas");
        return;
    }
    // Opening locks the camera; the closing branch above leaves the lock as it is.
    LockCamera(true);
    HideAllPanels();
    SetShown(panelPreguntas, true, "panelPreguntas");
}

// Swaps the chooser for one category panel. Hiding panelPreguntas matters beyond looks, since
// ChangeVisibilityPanelPreguntas decides by its visibility whether to open or close.
void ControlInterfaz::ShowCategory(SceneObject* panel, std::string_view field) {
    SetShown(panel, true, field);
    SetShown(panelPreguntas, false, "panelPreguntas");
}

void ControlInterfaz::ChangeVisibilityPanelHair() {
    ShowCategory(panelHair, "panelHair");
}

void ControlInterfaz::ChangeVisibilityPanelEyes() {
    ShowCategory(panelEyes, "panelEyes");
}

void ControlInterfaz::ChangeVisibilityPanelAccessories() {
    ShowCategory(panelAccessories, "panelAccessories");
}

void ControlInterfaz::ChangeVisibilityPanelOther() {
    ShowCategory(panelOther, "panelOther");
}

// Keeps the question's key, not its sentence, because ConfirmQuestion needs the key to check the
// answer.
void ControlInterfaz::MakeQuestion(std::string QuestionType) {
    wiring::SetTextAt(panelConfirm, "ventana/question",
                      Diccionario::ObtenerTextoPregunta(QuestionType), "panelConfirm");
    // The move comes after the text lookup, as QuestionType can no longer be relied on once it has
    // been moved from.
    PreguntaPorConfirmar = std::move(QuestionType);
    ChangeVisibilityPanelConfirm();
}

// A plain flip, so one operation both opens and closes the panel. MakeQuestion counts on it being
// hidden when it calls.
void ControlInterfaz::ChangeVisibilityPanelConfirm() {
    SetShown(panelConfirm, !IsShown(panelConfirm), "panelConfirm");
}

// Answers the pending question: it is checked by key, logged, and then shown through
// MostrarRespuesta, whose closing counterpart OcultarRespuesta starts the discarding.
void ControlInterfaz::ConfirmQuestion() {
    if (!CtrlPartida)
        return;
    // The log keeps the sentence exactly as the player confirmed it.
    const auto* shown =
        wiring::WidgetAt<TextLabel>(panelConfirm, "ventana/question", "panelConfirm");
    // Falls back to the dictionary text when the label is missing, so the log entry still has its
    // question line.
    const std::string sentence =
        shown ? shown->text : Diccionario::ObtenerTextoPregunta(PreguntaPorConfirmar);
    const bool answer = CtrlPartida->CheckPreguntaCorrecta(PreguntaPorConfirmar, nullptr);
    // The log gets the fixed words "True" or "False", and ActualizaLog prints them as stored; only
    // the answer panel below receives the translated word.
    CtrlPartida->GuardarLog(sentence, answer ? "True" : "False");
    ChangeVisibilityPanelJuego();
    // Stored before MostrarRespuesta raises assistantReady, so whoever sees the flag finds the
    // answer to this question and not the one before.
    assistantResponse = answer;
    options::PlayClip(scene(), answer ? SoundCorrect : SoundIncorrect);
    MostrarRespuesta(Diccionario::ObtenerTextoPregunta(PreguntaPorConfirmar),
                     Diccionario::ObtenerTrueFalseTraducido(answer ? "true" : "false"));
}

// Serves both directions. TurnoDeJugador tells whether the human asked, which selects the picture
// and decides whether assistantReady is raised.
void ControlInterfaz::MostrarRespuesta(std::string pregunta, std::string respuesta) {
    SetShown(panelRespuesta, true, "panelRespuesta");
    const bool human_asked = CtrlPartida && CtrlPartida->TurnoDeJugador();
    if (auto* foto = wiring::WidgetAt<RawImage>(panelRespuesta, "foto", "panelRespuesta")) {
        if (human_asked) {
            foto->material = engine().assets().LoadMaterial("chars/ask");
        } else if (CtrlPartida) {
            // The computer is asking about the human's character, so the human's own card is shown
            // beside the question. If its picture cannot be read, foto is given a null material.
            foto->material = OwnCardPicture(*CtrlPartida);
        }
    }
    if (human_asked)
        assistantReady = true;
    // Without a controller the title is requested for turn 0.
    const int turno = CtrlPartida ? CtrlPartida->turnoDe : 0;
    wiring::SetTextAt(panelRespuesta, "Panel/titulo", Diccionario::ResponseTitle(turno),
                      "panelRespuesta");
    wiring::SetTextAt(panelRespuesta, "Panel/pregunta", pregunta, "panelRespuesta");
    wiring::SetTextAt(panelRespuesta, "Panel/respuesta",
                      FormatText(Diccionario::ResponseResponse(), respuesta), "panelRespuesta");
}

// Closing the answer moves the match on, and the side on turn decides how: the computer discards
// and hands over at once, the human gets the cards panel to discard by hand.
void ControlInterfaz::OcultarRespuesta() {
    Bridge().ShowInterstitial();
    SetShown(panelRespuesta, false, "panelRespuesta");
    if (!CtrlPartida)
        return;
    if (CpuOnTurn()) {
        // The computer's cards go down before CambiarTurnoJugador, while the turn is still its
        // own.
        BajarFichasDescartadasCPU();
        CtrlPartida->CambiarTurnoJugador();
        return;
    }
    // Set before the panel is toggled, so the discarding mode is already in force when
    // ChangeVisibilityPanelFichas runs.
    descartando = true;
    ChangeVisibilityPanelFichas();
}

}  // namespace fd
