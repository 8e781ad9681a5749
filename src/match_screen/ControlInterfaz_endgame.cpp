// Character selection: each human picks the character the opponent must find; against the
// computer it then draws its own, and the opening goes on to the coin toss or the seat.
#include <charconv>
#include <optional>

#include "match/ControlPartida.h"
#include "match/fichaAtributos.h"
#include "match_screen/ControlInterfaz.h"
#include "match_screen/screen_wiring.h"
#include "menu/settings_keys.h"
#include "platform/engine.h"
#include "platform/host_bridge.h"
#include "platform/log.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene.h"
#include "platform/settings_store.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "texts/Diccionario.h"
#include "texts/format_text.h"

namespace fd {
namespace {

using wiring::SetShown;

// Cards are numbered 1 to kCards. The same number names the slot in the selection panel, the
// board's "fichas/ficha<n>" object and the picture under Materials, so the three have to stay in
// step.
constexpr int kCards = 24;
// When the computer draws the human's character it draws again, at most this often.
constexpr int kCpuRedraws = 3;
constexpr Color kSlotGrey{120 / 255.0f, 120 / 255.0f, 120 / 255.0f, 1};
constexpr Color kSlotPicked{225 / 255.0f, 25 / 255.0f, 25 / 255.0f, 1};

// Reads a slot name as a card number. The whole text has to be digits that fit the range: "7"
// gives 7, while "7a" stops before the end, "close" has no digits, and "0" and "25" fall outside 1
// to 24, so all four give nullopt.
std::optional<int> CardNumber(const std::string& ficha) {
    int number = 0;
    const char* end = ficha.data() + ficha.size();
    const auto [last, error] = std::from_chars(ficha.data(), end, number);
    if (ficha.empty() || error != std::errc() || last != end || number < 1 || number > kCards)
        return std::nullopt;
    return number;
}

// Returns null when the board lacks that card or the card has no fichaAtributos.
// PlayerConfirmaFicha uses that null to tell that there is nothing to confirm yet.
fichaAtributos* CardOf(SceneObject* board, int number) {
    SceneObject* card = wiring::Child(board, "fichas/ficha" + std::to_string(number), "board");
    return card ? card->GetComponent<fichaAtributos>() : nullptr;
}

// Every slot frame grey; then the slot named `picked`, if any, red.
void PaintSlots(SceneObject* panel, const std::string& picked) {
    if (!panel)
        return;
    for (SceneObject* slot : panel->children()) {
        auto* frame = slot->GetComponent<Image>();
        // The "close" object is a child of the same panel as the slots, so it is skipped by name
        // to keep its own colour.
        if (frame && slot->name() != "close")
            frame->color = slot->name() == picked ? kSlotPicked : kSlotGrey;
    }
}

}  // namespace

// Pairs each operation name with its method; several of the methods live in the other
// ControlInterfaz files. The string is independent of the C++ name, so renaming a method does not
// rename its operation.
void ControlInterfaz::RegisterEndgameOperations() {
    Operation("IniciarSeleccionFichas", &ControlInterfaz::IniciarSeleccionFichas);
    Operation("PlayerEligeFicha", &ControlInterfaz::PlayerEligeFicha);
    Operation("PlayerConfirmaFicha", &ControlInterfaz::PlayerConfirmaFicha);
    Operation("Resolver", &ControlInterfaz::Resolver);
    Operation("AbrirPanelConfirmarResolver", &ControlInterfaz::AbrirPanelConfirmarResolver);
    Operation("CerrarPanelConfirmarResolver", &ControlInterfaz::CerrarPanelConfirmarResolver);
    Operation("ConfirmarResolucion", &ControlInterfaz::ConfirmarResolucion);
    Operation("ShowGameResult", &ControlInterfaz::ShowGameResult);
    Operation("ShowCPUResult", &ControlInterfaz::ShowCPUResult);
    Operation("showYouLose", &ControlInterfaz::showYouLose);
    Operation("ChangeVisibilityPanelHistory", &ControlInterfaz::ChangeVisibilityPanelHistory);
    Operation("ActualizaLog", &ControlInterfaz::ActualizaLog);
    Operation("ShowOptions", &ControlInterfaz::ShowOptions);
    Operation("DrawOptionsControls", &ControlInterfaz::DrawOptionsControls);
    Operation("ShowExitGame", &ControlInterfaz::ShowExitGame);
    Operation("ReturnToMenu", &ControlInterfaz::ReturnToMenu);
    Operation("ReloadCurrentScene", &ControlInterfaz::ReloadCurrentScene);
    Operation("ShowPanelRewarded", &ControlInterfaz::ShowPanelRewarded);
    Operation("RequestRewardedVideo", &ControlInterfaz::RequestRewardedVideo);
    Operation("VideoSuccCallBack", &ControlInterfaz::VideoSuccCallBack);
}

// Card "7" becomes "chars/", then CFolder, then "/Materials/7", so CFolder alone decides which set
// of pictures the screen uses.
std::string ControlInterfaz::CardPicturePath(const std::string& number) const {
    return "chars/" + CFolder + "/Materials/" + number;
}

// Leaves the previous picture in place when the widget or the material cannot be found. A null
// root only affects the name used for the lookup here; nothing is loaded without a widget.
void ControlInterfaz::ShowCardPicture(SceneObject* root, const std::string& path,
                                      const std::string& number) {
    auto* image = wiring::WidgetAt<RawImage>(root, path, root ? root->name() : "a panel");
    if (auto picture = image ? engine().assets().LoadMaterial(CardPicturePath(number)) : nullptr)
        image->material = picture;
}

void ControlInterfaz::ShowCardOnTable(SceneObject* tableCard, int number) {
    auto* renderer = tableCard ? tableCard->GetComponentInChildren<MeshRenderer>() : nullptr;
    if (!renderer) {
        wiring::LogMissing("the table card of a secret character");
        return;
    }
    // The mesh renderer holds a Material itself, whereas RawImage takes the loaded pointer, hence
    // the dereference. Without a loaded picture the card keeps the material it had.
    if (auto picture = engine().assets().LoadMaterial(CardPicturePath(std::to_string(number))))
        renderer->material = *picture;
}

// Opens the selection for the given player number. The text and the slot colours are set before
// the panel is shown, and it is shown after HideAllPanels so that the hiding cannot undo it.
void ControlInterfaz::IniciarSeleccionFichas(int player) {
    HideAllPanels();
    wiring::SetTextAt(panelElegirFicha, "desc",
                      FormatText(Diccionario::ChooseCharacterDesc(), player), "panelElegirFicha");
    PaintSlots(panelElegirFicha, "");
    SetShown(panelElegirFicha, true, "panelElegirFicha");
}

// Only records the number, so a player may tap several slots and the last one counts. The choice
// becomes final in PlayerConfirmaFicha, which sets the personajePlayer pointers; while the first
// of them is null, the tap belongs to player 1.
void ControlInterfaz::PlayerEligeFicha(std::string ficha) {
    const std::optional<int> number = CardNumber(ficha);
    if (!number) {
        Log("ControlInterfaz: no card slot \"" + ficha + "\"");
        return;
    }
    if (!CtrlPartida || (CtrlPartida->personajePlayer && CtrlPartida->personajePlayer2)) {
        Log("ControlInterfaz: both characters are already chosen");
        return;
    }
    PaintSlots(panelElegirFicha, ficha);
    // "close" comes up once a valid pick is recorded, and PlayerConfirmaFicha takes it away again.
    SetShown(wiring::Child(panelElegirFicha, "close", "panelElegirFicha"), true, "close");
    (CtrlPartida->personajePlayer ? CtrlPartida->player2CharId : CtrlPartida->player1CharId) =
        *number;
}

// Fixes the recorded pick of whoever is choosing. Against the computer one confirmation completes
// both characters; with two humans it runs twice, and the first run reopens the panel for player
// 2.
void ControlInterfaz::PlayerConfirmaFicha() {
    Bridge().ShowInterstitial();
    if (!CtrlPartida)
        return;
    ControlPartida& c = *CtrlPartida;
    if (c.personajePlayer && c.personajePlayer2) {
        Log("ControlInterfaz: both characters are already chosen");
        return;
    }
    // Taken before the assignment below, which makes personajePlayer non-null. Testing the pointer
    // again afterwards would send player 1's card to player 2's place on the table.
    const bool second = c.personajePlayer != nullptr;
    const int number = second ? c.player2CharId : c.player1CharId;
    fichaAtributos* card = CardOf(second ? c.tableroJugador2 : c.tableroJugador, number);
    if (!card)
        return;  // no slot was tapped
    (second ? c.personajePlayer2 : c.personajePlayer) = card;
    ShowCardOnTable(second ? c.fichaJugador2 : c.fichaJugador, number);

    // After player 1 confirms, personajePlayer2 is still null: two humans go back to the
    // selection, a single one gets the computer's draw. When player 2 confirms, both branches are
    // skipped.
    const int players = Settings().ReadInt(keys::kPlayers);
    if (players >= 2 && !c.personajePlayer2) {
        IniciarSeleccionFichas(2);
    } else if (players == 1 && !c.personajePlayer2) {
        DrawCpuCharacter();
    }
    // Tested after the branches because DrawCpuCharacter may just have filled the second
    // character. With two humans this first holds on the second confirmation.
    if (c.personajePlayer && c.personajePlayer2)
        ContinueOpening(players);
    // Hidden last, after a possible reopening for player 2, so that player starts without "close"
    // until a slot is tapped.
    SetShown(wiring::Child(panelElegirFicha, "close", "panelElegirFicha"), false, "close");
}

// Needs CtrlPartida and a settled player1CharId; PlayerConfirmaFicha has seen to both before it
// calls.
void ControlInterfaz::DrawCpuCharacter() {
    ControlPartida& c = *CtrlPartida;
    RandomSource& random = engine().random();
    c.player2CharId = random.Range(1, kCards);
    // Stops at the first number that differs from the human's. If the human has 7 and the draws
    // are 7, 7, 12, the second redraw settles it. If the first draw and all three redraws give 7,
    // both sides keep the same character.
    for (int redraw = 0; redraw < kCpuRedraws && c.player2CharId == c.player1CharId; ++redraw)
        c.player2CharId = random.Range(1, kCards);
    c.personajePlayer2 = CardOf(c.tableroJugador2, c.player2CharId);
    ShowCardOnTable(c.fichaJugador2, c.player2CharId);
}

// Both characters are set: a replay goes straight to the previous winner's seat, any other
// match to the coin toss.
void ControlInterfaz::ContinueOpening(int players) {
    // ConfirmarResolucion and ShowCPUResult store 1 or 2 here at the end of a match; 0 leads to
    // the coin toss.
    const int whoStarts = Settings().ReadInt(keys::kWhoStarts);
    if (whoStarts == 0) {
        ChangeVisibilityPanelCoin();
        return;
    }
    // With two humans the message carries the seat number. Against the computer, seat 1 is the
    // human and seat 2 the computer, each with its own text; another value gives no message, but
    // the opening still goes on to the camera.
    if (players != 1) {
        CtrlPartida->MostrarMensaje(FormatText(Diccionario::Replay2P(), whoStarts));
    } else if (whoStarts == 1 || whoStarts == 2) {
        CtrlPartida->MostrarMensaje(whoStarts == 1 ? Diccionario::Replay1P_Player()
                                                   : Diccionario::Replay1P_CPU());
    }
    SetShown(panelElegirFicha, false, "panelElegirFicha");
    CtrlPartida->UbicarCamara();
}

}  // namespace fd
