// The end of a match: naming a character, the computer's naming, and the result panel with
// its reward, the match count and the starter of the next match.
#include "match/ControlPartida.h"
#include "match/fichaAtributos.h"
#include "match_screen/ControlInterfaz.h"
#include "match_screen/screen_wiring.h"
#include "menu/options.h"
#include "menu/settings_keys.h"
#include "menu/stored_counts.h"
#include "platform/host_bridge.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/settings_store.h"
#include "platform/ui/text_label.h"
#include "texts/Diccionario.h"
#include "texts/format_text.h"

namespace fd {
namespace {

using wiring::SetShown;

// The amount paid also goes into coinsOnHold, and PayDouble adds it once more: a win pays 4 and,
// doubled, the panel reads +8.
constexpr int kWinCoins = 4;
constexpr int kLossCoins = 2;
constexpr const char* kStars[] = {"star1", "star2", "star3"};

// The lookup names panelGameResult as the owner whatever panel is passed in, so this helper suits
// that panel only.
void ShowPart(SceneObject* panel, const std::string& part, bool shown) {
    SetShown(wiring::Child(panel, part, "panelGameResult"), shown, part);
}

}  // namespace

// Opens the cards panel for naming a character. The same panel serves discarding after an answer,
// so both flags are switched before it opens; on the computer's turn nothing changes.
void ControlInterfaz::Resolver() {
    Bridge().ShowInterstitial();
    if (!CtrlPartida || CpuOnTurn())
        return;
    descartando = false;
    resolviendo = true;
    ChangeVisibilityPanelFichas();
}

// numeroFicha finds both the slot in panelFichas and the card picture. The name comes from the
// slot's label, and that text is what ConfirmarResolucion later checks, so the label has to match
// the character's name.
void ControlInterfaz::AbrirPanelConfirmarResolver(std::string numeroFicha) {
    auto* name = wiring::WidgetAt<TextLabel>(panelFichas, numeroFicha + "/name", "panelFichas");
    // Returning here leaves an earlier nombreResolver untouched and the confirmation panel as it
    // was.
    if (!name)
        return;
    SetShown(panelConfirmResolver, true, "panelConfirmResolver");
    nombreResolver = name->text;
    wiring::SetTextAt(panelConfirmResolver, "ventana/question",
                      FormatText(Diccionario::ResolveText(), nombreResolver),
                      "panelConfirmResolver");
    ShowCardPicture(panelConfirmResolver, "charImage", numeroFicha);
}

// nombreResolver survives the closing; the next slot opened overwrites it.
void ControlInterfaz::CerrarPanelConfirmarResolver() {
    SetShown(panelConfirmResolver, false, "panelConfirmResolver");
}

void ControlInterfaz::ConfirmarResolucion() {
    // ShowGameResult has its own guard against repeats, but resultadoMostrado is needed here too:
    // a late confirmation would otherwise overwrite the stored starter of the next match.
    if (!CtrlPartida || nombreResolver.empty() || resultadoMostrado) {
        Log("ControlInterfaz: no character picked to name, or the match is over");
        return;
    }
    const bool won = CtrlPartida->ComprobarAciertoPlayer(nombreResolver);
    const int onTurn = CtrlPartida->turnoDe;
    // The winner starts the next match. If side 1 names correctly, 1 is stored; if it names
    // wrongly, the other side wins and 2 is stored. A wrong naming by side 2 stores 1.
    // ContinueOpening reads the value.
    Settings().WriteInt(keys::kWhoStarts, won ? onTurn : (onTurn == 1 ? 2 : 1));
    ShowGameResult(won);
}

void ControlInterfaz::ShowGameResult(bool playerHasWon) {
    // A second call (a double tap, a late naming) must not pay or count the match again.
    if (resultadoMostrado) {
        Log("ControlInterfaz: the match result is already shown");
        return;
    }
    // Raised before anything is paid or counted. It also opens the way for RewardStillOpen to
    // accept the doubling of the reward.
    resultadoMostrado = true;
    Bridge().ShowInterstitial();
    HideAllPanels();
    const int players = Settings().ReadInt(keys::kPlayers);
    // With two humans somebody wins either way, so a wrong naming still gets the victory panel;
    // ShowVictory passes playerHasWon and the turn on to word the title. ShowLoss is thus left to
    // matches with another player count.
    const bool victory = playerHasWon || players == 2;
    const int reward = victory ? ShowVictory(playerHasWon, players) : ShowLoss();
    wiring::SetTextAt(panelGameResult, "rewardPanel/qty", "+" + std::to_string(reward),
                      "panelGameResult");
    // Set for two humans as well, though RewardStillOpen offers the doubling only when the player
    // count is 1.
    coinsOnHold = reward;
    options::PlayClip(scene(), victory ? SoundWin : SoundLose);
    ShowSecretCards(players);
    SetShown(panelGameResult, true, "panelGameResult");
    AddToStoredCount(keys::kGamesDone, 1);
}

// Returns the reward to display, which is not proof of payment: with two humans it still returns
// 4, but the reward panel is hidden and no coins are stored.
int ControlInterfaz::ShowVictory(bool playerHasWon, int players) {
    const int onTurn = CtrlPartida ? CtrlPartida->turnoDe : 0;
    wiring::SetTextAt(panelGameResult, "title", Diccionario::VictoryTitle(playerHasWon, onTurn),
                      "panelGameResult");
    // The logo and the confetti stay as authored in a one-player victory.
    if (players == 2)
        ShowPart(panelGameResult, "winLogo", true);
    ShowPart(panelGameResult, "loseLogo", false);
    for (const char* star : kStars)
        ShowPart(panelGameResult, star, true);
    ShowPart(panelGameResult, "rewardPanel", players != 2);
    if (players != 2)
        AddToStoredCount(keys::kCoins, kWinCoins);
    return kWinCoins;
}

// Sets every part that a win may show differently, the confetti included, and pays the smaller
// reward straight away.
int ControlInterfaz::ShowLoss() {
    wiring::SetTextAt(panelGameResult, "title", Diccionario::LoseTitle(), "panelGameResult");
    ShowPart(panelGameResult, "winLogo", false);
    ShowPart(panelGameResult, "confetti", false);
    ShowPart(panelGameResult, "loseLogo", true);
    for (const char* star : kStars)
        ShowPart(panelGameResult, star, false);
    ShowPart(panelGameResult, "rewardPanel", true);
    AddToStoredCount(keys::kCoins, kLossCoins);
    return kLossCoins;
}

// Reveals both characters by their numbers. Without a controller the pictures stay as they were,
// while the second title is still set from the player count.
void ControlInterfaz::ShowSecretCards(int players) {
    if (CtrlPartida) {
        ShowCardPicture(panelGameResult, "player1/card",
                        std::to_string(CtrlPartida->player1CharId));
        ShowCardPicture(panelGameResult, "player2/card",
                        std::to_string(CtrlPartida->player2CharId));
    }
    wiring::SetTextAt(panelGameResult, "player2/title", players == 2 ? "Player " : "CPU",
                      "panelGameResult");
}

// Announces that the computer has named the human's character, taken from personajePlayer. It pays
// and counts nothing; that happens in ShowGameResult, reached through showYouLose.
void ControlInterfaz::ShowCPUResult() {
    if (!CtrlPartida)
        return;
    const fichaAtributos* own = CtrlPartida->personajePlayer;
    wiring::SetTextAt(panelCPUResolved, "Panel/solucion",
                      FormatText(Diccionario::CPUResolvesText(), own ? own->nombre : ""),
                      "panelCPUResolved");
    ShowCardPicture(panelCPUResolved, "Panel/charImage",
                    std::to_string(CtrlPartida->player1CharId));
    SetShown(panelCPUResolved, true, "panelCPUResolved");
    // Seat 2 is the computer's in a one-player match, so a replay opens with the computer.
    Settings().WriteInt(keys::kWhoStarts, 2);
}

// An argument-free way into the losing result. ShowGameResult ignores it if a result is already on
// show, so the loss cannot be paid twice.
void ControlInterfaz::showYouLose() {
    ShowGameResult(false);
}

}  // namespace fd
