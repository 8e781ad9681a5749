// The computer opponent: random useful questions answered from the human's real card, and the
// naming of a character once its candidates are down to one or cannot be told apart.
#include <algorithm>
#include <cctype>

#include "match/ControlPartida.h"
#include "match/fichaAtributos.h"
#include "match/match_screen_port.h"
#include "menu/settings_keys.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/settings_store.h"
#include "shared/question_codes.h"
#include "texts/Diccionario.h"

namespace fd {
namespace {

// Draws before the computer gives up looking for a question. Even with a single useful entry
// left among the 18, every draw misses it only about once in 10^37 turns.
constexpr int kMaxDraws = 1500;

bool IsQuestionCode(const std::string& code) {
    return std::find(kQuestionCodes.begin(), kQuestionCodes.end(), code) != kQuestionCodes.end();
}

bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isspace(c) != 0; });
}

const char* AnswerText(bool answer) {
    return answer ? "true" : "false";
}

}  // namespace

void ControlPartida::IniciarTurnoCPU() {
    if (!ReadyForCpuTurn())
        return;
    if (fichasRestantesCPU == 1 || PreguntasRestantesCPU() == 0) {
        CPU_Resuelve();
        return;
    }
    Log("Preguntas restantes " + std::to_string(PreguntasRestantesCPU()));
    const int index = DrawCpuQuestion();
    if (index < 0) {
        CPU_Resuelve();
        return;
    }
    AskCpuQuestion(index);
}

bool ControlPartida::ReadyForCpuTurn() const {
    // Without the human's card, or off its own turn, an answer would be made up or come from
    // the computer's own card, and could rule out the human's character.
    if (!personajePlayer) {
        Log("ControlPartida: the computer has no secret card to ask about");
        return false;
    }
    if (turnoDe != 2) {
        Log("ControlPartida: the computer was started on turn " + std::to_string(turnoDe));
        return false;
    }
    return true;
}

int ControlPartida::DrawCpuQuestion() {
    const int last = static_cast<int>(tiposPreguntas.size()) - 1;
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        const int index = engine().random().Range(0, last);
        std::string& entry = tiposPreguntas[static_cast<std::size_t>(index)];
        if (PreguntaSinFichas(entry))
            entry.clear();
        if (!entry.empty())
            return index;
    }
    return -1;
}

void ControlPartida::AskCpuQuestion(int index) {
    std::string& entry = tiposPreguntas[static_cast<std::size_t>(index)];
    const std::string pregunta = entry;
    ++preguntasRealizadas;
    entry.clear();
    const bool acertada = CheckPreguntaCorrecta(pregunta, nullptr);
    DescartarFichasCPU(pregunta, acertada);
    GuardarLog(Diccionario::ObtenerTextoPregunta(pregunta), acertada ? "True" : "False");
    ShowCpuQuestion(pregunta, acertada);
}

void ControlPartida::ShowCpuQuestion(const std::string& pregunta, bool acertada) {
    if (!CtrlUI) {
        Log("ControlPartida: no match screen to show the computer's question " + pregunta);
        return;
    }
    CtrlUI->PlayMatchSound(acertada ? MatchSound::Correct : MatchSound::Incorrect);
    CtrlUI->MostrarRespuesta(Diccionario::ObtenerTextoPregunta(pregunta),
                             Diccionario::ObtenerTrueFalseTraducido(AnswerText(acertada)));
}

int ControlPartida::PreguntasRestantesCPU() {
    return static_cast<int>(std::count_if(tiposPreguntas.begin(), tiposPreguntas.end(),
                                          [](const std::string& q) { return !IsBlank(q); }));
}

bool ControlPartida::PreguntaSinFichas(const std::string& pregunta) {
    bool any_yes = false;
    bool any_no = false;
    for (const fichaAtributos* card : allCharsCPU) {
        if (!card || card->descartadaPorCPU)
            continue;
        (AnswerQuestion(pregunta, *card) ? any_yes : any_no) = true;
        if (any_yes && any_no)
            return false;
    }
    return true;
}

void ControlPartida::DescartarFichasCPU(const std::string& pregunta, bool acertada) {
    // Every card answers no to an unknown code; ruling them all out on a yes would be wrong.
    // A card missing from the board counts as ruled out.
    const bool known = IsQuestionCode(pregunta);
    int remaining = 0;
    for (fichaAtributos* card : allCharsCPU) {
        if (!card)
            continue;
        if (known && AnswerQuestion(pregunta, *card) != acertada)
            card->descartadaPorCPU = true;
        remaining += card->descartadaPorCPU ? 0 : 1;
    }
    fichasRestantesCPU = remaining;
}

void ControlPartida::CPU_Resuelve() {
    std::vector<fichaAtributos*> candidates;
    for (fichaAtributos* card : allCharsCPU) {
        if (card && !card->descartadaPorCPU)
            candidates.push_back(card);
    }
    if (candidates.empty()) {
        Log("ControlPartida: the computer has no candidate left to name");
        return;
    }
    const int pick = engine().random().Range(0, static_cast<int>(candidates.size()) - 1);
    const fichaAtributos& named = *candidates[static_cast<std::size_t>(pick)];
    MostrarMensaje("Your character is " + named.nombre + "!");
    if (!CtrlUI) {
        Log("ControlPartida: no match screen to show the computer's naming");
        return;
    }
    // Candidates that no question tells apart leave a guess, and a wrong name loses for the
    // computer as it does for a human.
    if (ComprobarAciertoPlayer(named.nombre)) {
        CtrlUI->ShowCPUResult();
        return;
    }
    Settings().WriteInt(keys::kWhoStarts, 1);
    CtrlUI->ShowGameResult(true);
}

}  // namespace fd
