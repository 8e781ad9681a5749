// The hint assistant: one attribute of the opponent's card, among those on which the asking
// side's raised cards still differ, so that every hint lets the player lower a card.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "match/ControlPartida.h"
#include "match/fichaAtributos.h"
#include "match/match_screen_port.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/ui/text_label.h"
#include "texts/Diccionario.h"

namespace fd {
namespace {

// One hint category: the attribute it reveals (booleans as "true" or "false"), the display
// object(s) that show it and the title.
struct HintCategory {
    const char* name;
    // Every attribute, yes/no ones included, is reduced to a string, so one comparison and one
    // draw serve all categories.
    std::string (*value)(const CardAttributes&);
    bool yes_no;  // shown as "si" or "no" beside `display`; else as `display` + value
    const char* display;
    // Gets the secret card's value; categories whose title is the same for every value ignore it.
    std::string (*title)(const std::string& value);
};

// ShowHint compares against this exact "true", so both spellings must change together.
std::string Flag(bool value) {
    return value ? "true" : "false";
}

std::string ValueWord(const std::string& value) {
    return Diccionario::PistaResolver(value);
}

// The fixed order matters: it is the order of the candidate list the draw picks from.
const std::array<HintCategory, 10> kCategories = {{
    {"pelo", [](const CardAttributes& c) { return c.peloColor; }, false, "pelo", ValueWord},
    {"peloLongitud", [](const CardAttributes& c) { return c.peloLongitud; }, false, "pelostyle",
     ValueWord},
    {"ojos", [](const CardAttributes& c) { return c.colorOjos; }, false, "ojos", ValueWord},
    {"skin", [](const CardAttributes& c) { return c.colorPiel; }, false, "skin",
     [](const std::string&) { return Diccionario::Skin(); }},
    {"gafas", [](const CardAttributes& c) { return Flag(c.tieneGafas); }, true, "gafas",
     [](const std::string&) { return Diccionario::Glasses(); }},
    {"pendientes", [](const CardAttributes& c) { return Flag(c.tienePendientes); }, true,
     "pendientes", [](const std::string&) { return Diccionario::Earrings(); }},
    {"barba", [](const CardAttributes& c) { return Flag(c.tieneBarba); }, true, "barba",
     [](const std::string&) { return Diccionario::Beard(); }},
    {"bigote", [](const CardAttributes& c) { return Flag(c.tieneBigote); }, true, "bigote",
     [](const std::string&) { return Diccionario::Moustache(); }},
    {"hat", [](const CardAttributes& c) { return Flag(c.tieneSombrero); }, true, "sombrero",
     [](const std::string&) { return Diccionario::Hat(); }},
    {"accesorios", [](const CardAttributes& c) { return Flag(c.tieneAccesorioPelo); }, true,
     "accesoriopelo", [](const std::string&) { return Diccionario::AccHair(); }},
}};

// Looks children up by name, "ficha1" up to the child count of "fichas", so a number missing from
// that range or an object without a card component is skipped. A board without "fichas" yields an
// empty list, which ends in no hint.
std::vector<const fichaAtributos*> RaisedCards(const SceneObject& board) {
    std::vector<const fichaAtributos*> raised;
    const SceneObject* fichas = board.FindChild("fichas");
    if (!fichas)
        return raised;
    for (int i = 1; i <= fichas->child_count(); ++i) {
        const SceneObject* object = fichas->FindChild("ficha" + std::to_string(i));
        const fichaAtributos* card = object ? object->GetComponent<fichaAtributos>() : nullptr;
        // Uses the player's own mark, not descartadaPorCPU, which tracks what the computer has
        // ruled out.
        if (card && !card->descartadaPorPlayer)
            raised.push_back(card);
    }
    return raised;
}

// Comparing each card with the first is enough: if none differs from it, all are equal. For blue,
// blue, green the third card settles it as true. Because two different values cannot both match
// the secret card, revealing such an attribute contradicts at least one raised card. An empty list
// gives false without front() being reached, since the lambda never runs.
bool ValuesDiffer(const HintCategory& category, const std::vector<const fichaAtributos*>& cards) {
    return std::any_of(cards.begin(), cards.end(), [&](const fichaAtributos* card) {
        return category.value(*card) != category.value(*cards.front());
    });
}

// The returned pointers refer to entries of kCategories, which lives for the whole run, so they
// stay valid after the call. Their order follows the table, so reordering it changes which hint a
// given random draw selects.
std::vector<const HintCategory*> QualifyingCategories(
    const std::vector<const fichaAtributos*>& cards) {
    std::vector<const HintCategory*> open;
    for (const HintCategory& category : kCategories) {
        if (!cards.empty() && ValuesDiffer(category, cards))
            open.push_back(&category);
    }
    return open;
}

// A child missing from the panel is logged and skipped, so the remaining parts of the hint are
// still shown.
void SetShown(SceneObject& ventana, const std::string& child, bool shown) {
    if (SceneObject* object = ventana.FindChild(child)) {
        object->SetActive(shown);
    } else {
        Log("ControlPartida: the hint panel has no \"" + child + "\"");
    }
}

// Takes the value from the secret card, not from the raised cards, which only decided that the
// category is worth revealing.
void ShowHint(SceneObject& ventana, const HintCategory& category, const CardAttributes& secret) {
    const std::string value = category.value(secret);
    if (category.yes_no) {
        // Both marks are set on each yes/no hint, so a mark left on by an earlier one cannot show
        // next to its opposite.
        SetShown(ventana, "si", value == "true");
        SetShown(ventana, "no", value != "true");
        SetShown(ventana, category.display, true);
    } else {
        // The child's name is the display prefix joined to the value: prefix "pelo" with a value
        // "x" looks for "pelox". A new attribute value therefore needs a panel object of the
        // matching name.
        SetShown(ventana, category.display + value, true);
    }
    SceneObject* title = ventana.FindChild("pistaTitle");
    if (auto* label = title ? title->GetComponent<TextLabel>() : nullptr)
        label->text = category.title(value);
    // Swaps the panel from its offer controls to the finished hint, leaving the close control and
    // the title visible.
    for (const char* offer : {"confirm", "cancel", "video"})
        SetShown(ventana, offer, false);
    SetShown(ventana, "closeRewarded", true);
    SetShown(ventana, "pistaTitle", true);
}

}  // namespace

// Any turn value but 2 counts as side 1. The board belongs to the side asking, while the secret
// card is the other side's: on turn 2 that is tableroJugador2 with personajePlayer.
void ControlPartida::ObtenerPista() {
    SceneObject* board = turnoDe == 2 ? tableroJugador2 : tableroJugador;
    const fichaAtributos* secret = turnoDe == 2 ? personajePlayer : personajePlayer2;
    SceneObject* panel = CtrlUI ? CtrlUI->HintPanel() : nullptr;
    SceneObject* ventana = panel ? panel->FindChild("ventana") : nullptr;
    if (!board || !secret || !ventana) {
        Log("ControlPartida: no board, secret card or hint panel for a hint");
        return;
    }
    // Distinct values over the raised cards: a category qualifies when they differ.
    const std::vector<const HintCategory*> open = QualifyingCategories(RaisedCards(*board));
    // Happens with no raised card, with a single one, or when those left agree on all ten
    // categories; the panel is then left untouched.
    if (open.empty())
        return;
    // Both bounds can be drawn, hence the minus one: three open categories give 0 to 2. The check
    // above keeps the upper bound from becoming -1.
    const int pick = engine().random().Range(0, static_cast<int>(open.size()) - 1);
    ShowHint(*ventana, *open[static_cast<std::size_t>(pick)], *secret);
}

}  // namespace fd
