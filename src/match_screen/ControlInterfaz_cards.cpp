// The card panel: it mirrors the board of the side on turn, crosses cards out and restores
// them, marks what the last answer rules out, and makes the 3D board follow when it closes.
#include <algorithm>

#include "effects/blink.h"
#include "match/ControlPartida.h"
#include "match/fichaAtributos.h"
#include "match_screen/ControlInterfaz.h"
#include "match_screen/fichaMover.h"
#include "match_screen/screen_wiring.h"
#include "menu/options.h"
#include "menu/settings_keys.h"
#include "platform/host_bridge.h"
#include "platform/scene.h"
#include "platform/settings_store.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"
#include "texts/Diccionario.h"

namespace fd {
namespace {

using wiring::IsShown;
using wiring::SetShown;

// The card "ficha" + n of a board, when its slot is filled from it (same name on both).
fichaAtributos* CardOfSlot(SceneObject* board, int n, SceneObject& slot) {
    // `board` is used without a test, so callers must check it first, as both copying methods do.
    SceneObject* card = board->FindPath("fichas/ficha" + std::to_string(n));
    auto* attributes = card ? card->GetComponent<fichaAtributos>() : nullptr;
    const SceneObject* name = slot.FindChild("name");
    const auto* label = name ? name->GetComponent<TextLabel>() : nullptr;
    // The label must equal the card's name exactly: slot "5" pairs with "ficha5" only when both
    // carry the same name. Showing names in another form on the panel would therefore break the
    // link between slots and cards.
    if (!attributes || !label || label->text != attributes->nombre)
        return nullptr;
    return attributes;
}

fichaMover* MoverOf(fichaAtributos& card) {
    auto* mover = card.object().GetComponent<fichaMover>();
    if (!mover)
        wiring::LogMissing("the card mover of " + card.object().Path());
    return mover;
}

// A card without a mover counts as standing, and nothing is logged; MoverOf is the variant that
// logs.
bool IsLowered(fichaAtributos& card) {
    const fichaMover* mover = card.object().GetComponent<fichaMover>();
    return mover && mover->isClosed;
}

// The visible cross is itself the record of a crossed-out slot. No separate flag is kept, and
// closing the panel reads the cross back.
bool IsCrossed(SceneObject& slot) {
    return IsShown(slot.FindChild("cross"));
}

void StopBlink(SceneObject& slot) {
    if (auto* effect = slot.GetComponent<blink>())
        effect->StopBlink();
}

void SetAssistantMark(SceneObject& slot, bool shown) {
    SetShown(slot.FindChild("assistant"), shown, slot.Path() + "/assistant");
}

std::string RemainingText(int remaining) {
    return std::to_string(remaining) + " / 24";
}

}  // namespace

void ControlInterfaz::RegisterCardOperations() {
    Operation("ChangeVisibilityPanelFichas", &ControlInterfaz::ChangeVisibilityPanelFichas);
    Operation("CambiarEstadoFichaInterfaz", &ControlInterfaz::CambiarEstadoFichaInterfaz);
}

// Opening copies the board into the panel, and closing copies the panel back onto the board. In
// between, taps change only the panel.
void ControlInterfaz::ChangeVisibilityPanelFichas() {
    Bridge().ShowInterstitial();
    if (!IsShown(panelFichas)) {
        LockCamera(true);
        SetShown(panelFichas, true, "panelFichas");
        SetShown(panelJuego, false, "panelJuego");
        SetShown(panelCoin, false, "panelCoin");
        SetShown(panelHistorial, false, "panelHistorial");
        SetShown(panelPreguntas, false, "panelPreguntas");
        CopiaFichas_TableroToInterface();
        DrawNamingMode();
        return;
    }
    SetShown(panelFichas, false, "panelFichas");
    SetShown(panelJuego, true, "panelJuego");
    // Must run before the turn can pass, since the copy finds its board and its counter through
    // turnoDe.
    CopiaFichas_InterfaceToTablero();
    if (descartando) {
        // Cleared before the turn passes, so whatever that call sets off already finds the
        // discarding finished, and one discard ends one turn.
        descartando = false;
        PassTurnAfterCards();
    }
    // Closing also ends naming; on a later opening taps cross cards out again unless naming was
    // started anew.
    resolviendo = false;
}

// Draws both states, so an opening for crossing out also removes the naming look that an earlier
// opening left behind.
void ControlInterfaz::DrawNamingMode() {
    SceneObject* naming = wiring::Child(panelFichas, "naming", "panelFichas");
    SetShown(naming, resolviendo, "panelFichas/naming");
    SetShown(wiring::Child(panelFichas, "close/namingIcon", "panelFichas"), resolviendo,
             "panelFichas/close/namingIcon");
    if (!resolviendo)
        return;
    // Set at each opening, so the texts follow the language in use.
    wiring::SetTextAt(naming, "titleBox/title", Diccionario::TitleResolve(), "panelFichas/naming");
    wiring::SetTextAt(naming, "adviceBox/advice", Diccionario::ResolveAdvice(),
                      "panelFichas/naming");
}

void ControlInterfaz::PassTurnAfterCards() {
    if (!CtrlPartida)
        return;
    // Against the computer the turn changes first and the computer's reply follows at once. With
    // two players the turn is not changed here; only the hand-over screen is scheduled.
    if (Settings().ReadInt(keys::kPlayers) == 1) {
        CtrlPartida->CambiarTurnoJugador();
        CtrlPartida->RespuestaCPU();
        return;
    }
    HideAllPanels();
    // The target is a toggle that opens the hand-over only while it is hidden, which the
    // HideAllPanels call just before ensures. The table stays free of panels for 1.5 seconds
    // first.
    Invoke(&ControlInterfaz::ChangeVisibilityPanelChangePlayer, 1.5f);
}

void ControlInterfaz::CambiarEstadoFichaInterfaz(std::string numeroFicha) {
    // While naming, a tap picks the character instead.
    if (resolviendo) {
        AbrirPanelConfirmarResolver(numeroFicha);
        return;
    }
    SceneObject* slot = wiring::Child(panelFichas, numeroFicha, "panelFichas");
    if (!slot)
        return;
    const bool restore = IsCrossed(*slot);
    // Crossing a card out settles the assistant's suggestion for it, so mark and blinking go.
    // Restoring the card does not bring them back.
    if (!restore) {
        StopBlink(*slot);
        SetAssistantMark(*slot, false);
    }
    DrawSlot(*slot, !restore);
    options::PlayClip(scene(), SoundTouchCard);
}

void ControlInterfaz::DrawSlot(SceneObject& slot, bool crossed) {
    // With AlphaFichasOff at its initial 60, a crossed-out picture gets opacity 60 / 255, about
    // 0.24. The cast to float matters: integer division would give 0 and hide the picture.
    SetShown(slot.FindChild("cross"), crossed, slot.Path() + "/cross");
    // Only the opacity changes: the picture keeps its colours.
    if (auto* pic = wiring::WidgetAt<Image>(&slot, "pic", slot.Path()))
        pic->color.a = crossed ? static_cast<float>(AlphaFichasOff) / 255 : 1;
}

void ControlInterfaz::CopiaFichas_TableroToInterface() {
    SceneObject* board = BoardOnTurn();
    // BoardOnTurn returns a board only when there is a controller, so past this test CtrlPartida
    // can be used without another check.
    if (!board || !panelFichas) {
        wiring::LogMissing(board ? "panelFichas" : "the board on turn");
        return;
    }
    const Color tint =
        options::BoardColors(Settings().ReadInt(keys::PlayerColor(CtrlPartida->turnoDe)));
    // Marks need the assistant setting, an answer not yet used, and TurnoDeJugador to hold, all at
    // once.
    const bool marks = Settings().ReadInt(keys::kAssistant) == 1 && assistantReady &&
                       CtrlPartida->TurnoDeJugador();
    for (int n = 24; n >= 1; --n) {
        SceneObject* slot = wiring::Child(panelFichas, std::to_string(n), "panelFichas");
        if (!slot)
            continue;
        if (auto* frame = slot->GetComponent<Image>())
            frame->color = tint;
        // Slots are shared by both sides and keep their effects between openings, so old blinking
        // stops before this board's marks are worked out.
        StopBlink(*slot);
        fichaAtributos* card = CardOfSlot(board, n, *slot);
        if (card)
            DrawSlot(*slot, IsLowered(*card));
        SetAssistantMark(*slot, false);
        // The cards the answer just received rules out: they would have answered otherwise.
        if (marks && card && !IsLowered(*card) &&
            CtrlPartida->CheckPreguntaCorrecta(PreguntaPorConfirmar, card) != assistantResponse) {
            // Example: the answer was yes, so assistantResponse is true; a standing card for which
            // the question checks false gets the mark and blinks. It is not crossed out, as that
            // takes a tap.
            SetAssistantMark(*slot, true);
            if (auto* effect = slot->GetComponent<blink>())
                effect->StartBlink();
        }
    }
    // The answer is used up even when no card was marked, so reopening the panel shows no marks
    // until assistantReady is set again.
    assistantReady = false;
}

void ControlInterfaz::CopiaFichas_InterfaceToTablero() {
    SceneObject* board = BoardOnTurn();
    if (!board || !panelFichas) {
        wiring::LogMissing(board ? "panelFichas" : "the board on turn");
        return;
    }
    int lowered = 0;
    for (int n = 24; n >= 1; --n) {
        SceneObject* slot = panelFichas->FindChild(std::to_string(n));
        fichaAtributos* card = slot ? CardOfSlot(board, n, *slot) : nullptr;
        fichaMover* mover = card ? MoverOf(*card) : nullptr;
        // A skipped slot adds nothing to `lowered`, so its card counts as still standing in the
        // total below.
        if (!mover)
            continue;
        const bool crossed = IsCrossed(*slot);
        // A move is requested only where panel and board disagree; cards already in the right
        // position are left alone.
        if (crossed && !mover->isClosed) {
            mover->BajarFicha();
        } else if (!crossed && mover->isClosed) {
            mover->SubirFicha();
        }
        // A card still moving drops the request and ends where its move takes it: the record
        // and the count follow the board, not the tap.
        card->descartadaPorPlayer = mover->isClosed;
        lowered += mover->isClosed ? 1 : 0;
    }
    const int side = CtrlPartida->turnoDe == 1 ? 1 : 2;
    // With 9 cards lowered this gives 15, stored for the side on turn and shown in its header as
    // "15 / 24".
    const int remaining = 24 - lowered;
    (side == 1 ? CtrlPartida->restantesPlayer1 : CtrlPartida->restantesPlayer2) = remaining;
    wiring::SetTextAt(side == 1 ? panelPlayer : panelCPU, "remaining", RemainingText(remaining),
                      side == 1 ? "panelPlayer" : "panelCPU");
    SetShown(wiring::Child(panelJuego, "help", "panelJuego"), HintOffered(side, remaining),
             "panelJuego/help");
}

// Counts the computer's descartadaPorCPU flags instead of lowered cards. CtrlPartida must be set
// before the call.
void ControlInterfaz::BajarFichasDescartadasCPU() {
    const auto& candidates = CtrlPartida->allCharsCPU;
    const auto ruled_out = std::count_if(candidates.begin(), candidates.end(),
                                         [](auto* card) { return card && card->descartadaPorCPU; });
    // The total is fixed at 24, not the size of the list: 6 flagged candidates give "18 / 24".
    // Null entries are not counted as ruled out.
    wiring::SetTextAt(panelCPU, "remaining", RemainingText(24 - static_cast<int>(ruled_out)),
                      "panelCPU");
}

bool ControlInterfaz::HintOffered(int side, int remaining) const {
    // With one card left, or none, a hint has nothing more to narrow down.
    if (remaining < 2)
        return false;
    if (side == 1)
        return Settings().ReadInt(keys::kHelp1) == 0;
    // Side 2 is offered a hint only when a second human plays it, never when the computer does.
    return side == 2 && Settings().ReadInt(keys::kHelp2) == 0 &&
           Settings().ReadInt(keys::kPlayers) == 2;
}

}  // namespace fd
