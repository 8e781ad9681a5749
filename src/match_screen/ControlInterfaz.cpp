// The match screen's start-up and the helpers its halves share.
#include "match_screen/ControlInterfaz.h"

#include <utility>
#include <vector>

#include "match/ControlPartida.h"
#include "match/TouchCamera.h"
#include "match/fichaAtributos.h"
#include "match_screen/screen_wiring.h"
#include "match_screen/transicionMensaje.h"
#include "menu/options.h"
#include "menu/settings_keys.h"
#include "platform/engine.h"
#include "platform/host_bridge.h"
#include "platform/log.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene.h"
#include "platform/settings_store.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"
#include "texts/Diccionario.h"

namespace fd {
namespace {

using wiring::IsShown;
using wiring::SetShown;

// A label of the start-up and the catalogue text it gets.
struct LabelText {
    // A pointer to member, not to a label: the constant table belongs to no instance, and
    // InicializarPorIdioma applies it to its own object with `this->*entry.label`.
    TextLabel* ControlInterfaz::*label;
    const char* field;
    std::string (*text)();
};

// In the order the labels are set; C_ResolveText keeps the text of the scene.
const LabelText kLabelTexts[] = {
    {&ControlInterfaz::C_ButtonResolve, "C_ButtonResolve", &Diccionario::ButtonResolve},
    {&ControlInterfaz::C_ButtonAsk, "C_ButtonAsk", &Diccionario::ButtonAsk},
    {&ControlInterfaz::C_TitleHistory, "C_TitleHistory", &Diccionario::TitleResponseHistory},
    {&ControlInterfaz::C_OptionsExitGame, "C_OptionsExitGame", &Diccionario::OptionsExitGame},
    {&ControlInterfaz::C_TitleResolve, "C_TitleResolve", &Diccionario::ButtonResolve},
    {&ControlInterfaz::C_TitleNewQuestion, "C_TitleNewQuestion", &Diccionario::TitleNewQuestion},
    {&ControlInterfaz::C_ResolveAdvice, "C_ResolveAdvice", &Diccionario::ResolveAdvice},
    {&ControlInterfaz::C_Hair, "C_Hair", &Diccionario::Hair},
    {&ControlInterfaz::C_Eyes, "C_Eyes", &Diccionario::Eyes},
    {&ControlInterfaz::C_Accessories, "C_Accessories", &Diccionario::Accessories},
    {&ControlInterfaz::C_Other, "C_Other", &Diccionario::Other},
    {&ControlInterfaz::C_HairBrown, "C_HairBrown", &Diccionario::Brown},
    {&ControlInterfaz::C_HairBlack, "C_HairBlack", &Diccionario::Black},
    {&ControlInterfaz::C_HairBlonde, "C_HairBlonde", &Diccionario::Blonde},
    {&ControlInterfaz::C_HairGinger, "C_HairGinger", &Diccionario::Ginger},
    {&ControlInterfaz::C_HairLong, "C_HairLong", &Diccionario::Long},
    {&ControlInterfaz::C_HairShort, "C_HairShort", &Diccionario::Short},
    {&ControlInterfaz::C_HairBald, "C_HairBald", &Diccionario::Bald},
    {&ControlInterfaz::C_EyesBrown, "C_EyesBrown", &Diccionario::Brown},
    {&ControlInterfaz::C_EyesGreen, "C_EyesGreen", &Diccionario::Green},
    {&ControlInterfaz::C_EyesBlue, "C_EyesBlue", &Diccionario::Blue},
    {&ControlInterfaz::C_AccGlasses, "C_AccGlasses", &Diccionario::Glasses},
    {&ControlInterfaz::C_AccEarrings, "C_AccEarrings", &Diccionario::Earrings},
    {&ControlInterfaz::C_AccHair, "C_AccHair", &Diccionario::AccHair},
    {&ControlInterfaz::C_AccHat, "C_AccHat", &Diccionario::Hat},
    {&ControlInterfaz::C_OtherSkinW, "C_OtherSkinW", &Diccionario::Skin},
    {&ControlInterfaz::C_OtherSkinB, "C_OtherSkinB", &Diccionario::Skin},
    {&ControlInterfaz::C_OtherBeard, "C_OtherBeard", &Diccionario::Beard},
    {&ControlInterfaz::C_OtherMoustache, "C_OtherMoustache", &Diccionario::Moustache},
    {&ControlInterfaz::C_ConfirmQuestionTitle, "C_ConfirmQuestionTitle",
     &Diccionario::TitleNewQuestion},
    {&ControlInterfaz::C_HairTitle, "C_HairTitle", &Diccionario::TitleNewQuestion},
    {&ControlInterfaz::C_EyesTitle, "C_EyesTitle", &Diccionario::TitleNewQuestion},
    {&ControlInterfaz::C_AccTitle, "C_AccTitle", &Diccionario::TitleNewQuestion},
    {&ControlInterfaz::C_OtherTitle, "C_OtherTitle", &Diccionario::TitleNewQuestion},
    {&ControlInterfaz::C_ConfirmQuestionHeader, "C_ConfirmQuestionHeader",
     &Diccionario::ConfirmQuestionHeader},
    {&ControlInterfaz::C_VictoryButtonExit, "C_VictoryButtonExit", &Diccionario::VictoryButtonExit},
    {&ControlInterfaz::C_VictoryButtonRepeat, "C_VictoryButtonRepeat",
     &Diccionario::VictoryButtonRepeat},
    {&ControlInterfaz::C_CPUResolvesTitle, "C_CPUResolvesTitle", &Diccionario::CPUResolvesTitle},
    {&ControlInterfaz::C_Help, "C_Help", &Diccionario::Help},
    {&ControlInterfaz::C_HelpTitle, "C_HelpTitle", &Diccionario::HelpTitle},
};

// Looks up the stored colour number on every call instead of keeping it, then maps it through the
// board palette. Callers pass side 1 or 2.
Color PlayerColour(int side) {
    return options::BoardColors(Settings().ReadInt(keys::PlayerColor(side)));
}

// Replaces the whole colour, opacity included. A missing image is logged under `field` and
// skipped, so the caller can go on with the next one.
void Tint(Image* image, Color colour, std::string_view field) {
    if (!image) {
        wiring::LogMissing(field);
        return;
    }
    image->color = colour;
}

// May return null, so both callers in Start test the result before they set a colour.
Image* ImageOf(SceneObject* object, std::string_view field) {
    return wiring::WidgetAt<Image>(object, "", field);
}

}  // namespace

// Each area registers its own operations, and all of it happens at construction, so the names are
// bound before Start runs.
ControlInterfaz::ControlInterfaz() {
    RegisterSetUpOperations();
    RegisterQuestionOperations();
    RegisterCardOperations();
    RegisterTurnOperations();
    RegisterEndgameOperations();
}

// Each operation name is spelled exactly like its method; renaming a method leaves the string
// behind unless it is changed too.
void ControlInterfaz::RegisterSetUpOperations() {
    Operation("InicializarPorIdioma", &ControlInterfaz::InicializarPorIdioma);
    Operation("InicializarFichas", &ControlInterfaz::InicializarFichas);
    Operation("ColorBoards", &ControlInterfaz::ColorBoards);
    Operation("HideAllPanels", &ControlInterfaz::HideAllPanels);
    Operation("ClickSound", &ControlInterfaz::ClickSound);
    Operation("ElegidoLadoCoin", &ControlInterfaz::ElegidoLadoCoin);
    Operation("ChangeVisibilityPanelCoin", &ControlInterfaz::ChangeVisibilityPanelCoin);
}

// Reports plain values only. Panels, labels and sounds are left out, and so are the two flags that
// guard the paying of a result.
nlohmann::json ControlInterfaz::Fields() const {
    return {{"AlphaFichasOff", AlphaFichasOff}, {"PreguntaPorConfirmar", PreguntaPorConfirmar},
            {"resolviendo", resolviendo},       {"nombreResolver", nombreResolver},
            {"descartando", descartando},       {"turnosPasados", turnosPasados},
            {"assistantReady", assistantReady}, {"assistantResponse", assistantResponse},
            {"coinsOnHold", coinsOnHold},       {"CFolder", CFolder}};
}

// The order matters: CtrlPartida is looked up first because InicializarFichas and ColorBoards
// reach the boards through it. Without a match controller the first logs and returns, and the
// second tints only the avatars.
void ControlInterfaz::Start() {
    // The settings store outlives a match, so the reward status is reset before anything else here
    // can depend on it.
    Settings().WriteInt(keys::kRewardStatus, 0);
    if (SceneObject* game = scene().FindWithTag("GameController"))
        CtrlPartida = game->GetComponent<ControlPartida>();
    InicializarPorIdioma();
    InicializarFichas();
    // Switched on at every start, whatever was stored before. CopiaFichas_TableroToInterface reads
    // this key before it marks any card.
    Settings().WriteInt(keys::kAssistant, 1);
    options::LoadMusicStatus(scene());
    // Zero means that the side's hint is unused: HintOffered tests these two keys, so both sides
    // begin the match with their hint available.
    Settings().WriteInt(keys::kHelp1, 0);
    Settings().WriteInt(keys::kHelp2, 0);
    // Any stored count other than 1 is treated as two players here.
    const bool two_players = Settings().ReadInt(keys::kPlayers) != 1;
    SetShown(hider1, two_players, "hider1");
    SetShown(hider2, two_players, "hider2");
    // Alone against the computer the human always holds the device; two players pass it.
    ShowSecretCardsTo(two_players ? 0 : 1);
    // The markers get their side's colour once, here; later turn changes only need to show one and
    // hide the other.
    if (Image* marker = ImageOf(flechaPlayer, "flechaPlayer"))
        marker->color = PlayerColour(1);
    if (Image* marker = ImageOf(flechaCPU, "flechaCPU"))
        marker->color = PlayerColour(2);
    // Only a number of 1 or more replaces the folder name: a stored 3 gives "3", while 0 or less
    // keeps "default".
    if (const int board = Settings().ReadInt(keys::kBoard); board >= 1)
        CFolder = std::to_string(board);
    ColorBoards();
}

// Sets every label that is present and gathers the absent ones into a single log line, so a scene
// lacking some labels still gets its other texts.
void ControlInterfaz::InicializarPorIdioma() {
    if (TextoElegirLadoCoin)
        TextoElegirLadoCoin->text = Diccionario::CoinSelection();
    wiring::SetTextAt(panelPlayer, "stats", Diccionario::GetPlayerTitle(1), "panelPlayer");
    wiring::SetTextAt(panelCPU, "stats", Diccionario::GetPlayerTitle(2), "panelCPU");
    std::string missing;
    for (const LabelText& entry : kLabelTexts) {
        if (TextLabel* label = this->*entry.label) {
            label->text = entry.text();
        } else {
            // The separator goes in only when a name is already there: with two labels absent the
            // list reads "C_Hair, C_Eyes".
            missing += std::string(missing.empty() ? "" : ", ") + entry.field;
        }
    }
    // The coin caption has no row in kLabelTexts, so its absence is added to the list separately.
    if (!TextoElegirLadoCoin)
        missing += std::string(missing.empty() ? "" : ", ") + "TextoElegirLadoCoin";
    if (!missing.empty())
        Log("match screen: labels missing from the scene: " + missing);
}

// Both panels are filled from player 1's board alone. CardOfSlot later compares these names with
// the cards of the board on turn, and passes over a slot whose label differs from the card's name.
void ControlInterfaz::InicializarFichas() {
    SceneObject* board = CtrlPartida ? CtrlPartida->tableroJugador : nullptr;
    // Covers both a missing match controller and a controller without a board; either way the
    // slots keep what the scene gave them.
    if (!board) {
        wiring::LogMissing("player 1's board");
        return;
    }
    // The selection panel takes each picture first, then the card panel.
    std::vector<SceneObject*> panels;
    // Pairing each panel with its field name lets a missing one be logged once and dropped, while
    // the other is still filled.
    for (auto [panel, field] :
         {std::pair{panelElegirFicha, "panelElegirFicha"}, std::pair{panelFichas, "panelFichas"}}) {
        if (panel)
            panels.push_back(panel);
        else
            wiring::LogMissing(field);
    }
    // Slots and cards share their numbers: n = 7 copies the card at "fichas/ficha7" into slot "7"
    // of each panel.
    for (int n = 1; n <= 24; ++n) {
        const std::string slot = std::to_string(n);
        SceneObject* card = wiring::Child(board, "fichas/ficha" + slot, "tableroJugador");
        const auto* attributes = card ? card->GetComponent<fichaAtributos>() : nullptr;
        // A card that is absent or has no attributes leaves its slot untouched in both panels.
        if (!attributes)
            continue;
        // The renderer may sit below the card object, hence the search through its children. It
        // can also be null; then the name is still copied, without a picture.
        const auto* renderer = card->GetComponentInChildren<MeshRenderer>();
        for (SceneObject* panel : panels) {
            wiring::SetTextAt(panel, slot + "/name", attributes->nombre, panel->name());
            // A card without a picture leaves the slot's own.
            auto* pic = wiring::WidgetAt<Image>(panel, slot + "/pic", panel->name());
            if (pic && renderer && renderer->material.main_texture)
                pic->sprite = renderer->material.main_texture;
        }
    }
}

// The table objects are left to the match controller, but the avatars are tinted even when there
// is none.
void ControlInterfaz::ColorBoards() {
    // The same painting as the match controller's own at its start.
    if (CtrlPartida)
        CtrlPartida->ColorBoards();
    Tint(P1avatarBack, PlayerColour(1), "P1avatarBack");
    Tint(P2avatarBack, PlayerColour(2), "P2avatarBack");
}

void ControlInterfaz::HideAllPanels() {
    // A panel that must close along with the others needs a row here, because callers such as
    // ChangeVisibilityPanelCoin rely on this list to clear the screen before they show their own.
    const std::pair<SceneObject*, const char*> panels[] = {
        {panelCoin, "panelCoin"},
        {panelHistorial, "panelHistorial"},
        {panelFichas, "panelFichas"},
        {panelJuego, "panelJuego"},
        {panelPreguntas, "panelPreguntas"},
        {panelHair, "panelHair"},
        {panelEyes, "panelEyes"},
        {panelAccessories, "panelAccessories"},
        {panelOther, "panelOther"},
        {panelConfirm, "panelConfirm"},
        {panelConfirmResolver, "panelConfirmResolver"},
        {panelRespuesta, "panelRespuesta"},
        {panelCPUResolved, "panelCPUResolved"},
        {panelOptions, "panelOptions"},
        {panelExitGame, "panelExitGame"},
        {panelElegirFicha, "panelElegirFicha"},
        {panelChangePlayer, "panelChangePlayer"}};
    for (auto [panel, field] : panels)
        SetShown(panel, false, field);
}

void ControlInterfaz::ClickSound() {
    options::PlayClip(scene(), SoundClick);
}

void ControlInterfaz::ClickButtonSound(const std::shared_ptr<AudioClip>& audio) {
    options::PlayClip(scene(), audio ? audio : SoundClick);
}

void ControlInterfaz::PlayMatchSound(MatchSound sound) {
    // There is no default case, so a value added to MatchSound plays nothing until it gets a case
    // of its own.
    switch (sound) {
        case MatchSound::Coin:
            options::PlayClip(scene(), SoundCoin);
            return;
        case MatchSound::Correct:
            options::PlayClip(scene(), SoundCorrect);
            return;
        case MatchSound::Incorrect:
            options::PlayClip(scene(), SoundIncorrect);
            return;
    }
}

// The banner is looked up by tag on each call. Without the object, or without its
// transicionMensaje, the message is dropped and nothing is logged.
void ControlInterfaz::ShowBannerMessage(std::string text, float seconds) {
    SceneObject* banner = scene().FindWithTag("mensaje");
    if (auto* transition = banner ? banner->GetComponent<transicionMensaje>() : nullptr)
        transition->MostrarMensaje(std::move(text), seconds);
}

void ControlInterfaz::ElegidoLadoCoin(std::string lado) {
    Bridge().ShowInterstitial();
    // A non-empty caraElegida means that a side was already chosen, so a second tap stops here
    // before another throw. The interstitial has been requested by then, on every tap.
    if (!CtrlPartida || !CtrlPartida->caraElegida.empty())
        return;
    // Stored before the throw, so the choice is in place while LanzarMoneda runs; it also closes
    // the guard above to later taps.
    CtrlPartida->caraElegida = lado;
    CtrlPartida->LanzarMoneda();
    // This is a toggle: it closes the panel because the panel is showing while its choices are
    // tapped. Called with the panel hidden, it would open it.
    ChangeVisibilityPanelCoin();
}

void ControlInterfaz::ChangeVisibilityPanelCoin() {
    // Closing only hides the panel; the camera lock taken at opening stays as it is.
    if (IsShown(panelCoin)) {
        SetShown(panelCoin, false, "panelCoin");
        return;
    }
    LockCamera(true);
    // Hiding comes before showing because HideAllPanels covers panelCoin too; in the reverse order
    // the coin panel would vanish again at once.
    HideAllPanels();
    SetShown(panelCoin, true, "panelCoin");
}

// Side 2 is the computer only in a one-player match; with two players it is a human, and this is
// false on both turns.
bool ControlInterfaz::CpuOnTurn() const {
    return CtrlPartida && CtrlPartida->turnoDe == 2 && Settings().ReadInt(keys::kPlayers) == 1;
}

// Null when there is no controller or when the controller lacks that board, so callers must test
// it. Any turnoDe other than 2 selects player 1's board.
SceneObject* ControlInterfaz::BoardOnTurn() const {
    if (!CtrlPartida)
        return nullptr;
    return CtrlPartida->turnoDe == 2 ? CtrlPartida->tableroJugador2 : CtrlPartida->tableroJugador;
}

// A scene without a main camera and a camera without TouchCamera are handled alike: one log entry,
// and the lock stays unchanged.
void ControlInterfaz::LockCamera(bool locked) {
    SceneObject* camera = scene().main_camera();
    auto* touch = camera ? camera->GetComponent<TouchCamera>() : nullptr;
    if (!touch) {
        wiring::LogMissing("the table camera");
        return;
    }
    locked ? touch->BloquearCamaraPermanente() : touch->DesbloquearCamara();
}

}  // namespace fd
