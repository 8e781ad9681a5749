// The question history: every question of the match with its answer, newest first, each row in
// the colour of the side that asked it.
#include "match/ControlPartida.h"
#include "match_screen/ControlInterfaz.h"
#include "match_screen/screen_wiring.h"
#include "menu/options.h"
#include "menu/settings_keys.h"
#include "platform/settings_store.h"
#include "platform/ui/text_label.h"
#include "texts/Diccionario.h"

namespace fd {
namespace {

using wiring::IsShown;
using wiring::SetShown;

constexpr int kHistoryRows = 34;

Color SideColour(int side) {
    return options::BoardColors(Settings().ReadInt(keys::PlayerColor(side)));
}

}  // namespace

void ControlInterfaz::ChangeVisibilityPanelHistory() {
    if (IsShown(panelHistorial)) {
        // The camera stays locked until the bar is next shown through its own toggle.
        SetShown(panelHistorial, false, "panelHistorial");
        SetShown(panelJuego, true, "panelJuego");
        return;
    }
    LockCamera(true);
    SetShown(panelHistorial, true, "panelHistorial");
    SetShown(panelJuego, false, "panelJuego");
    SetShown(panelFichas, false, "panelFichas");
    SetShown(panelCoin, false, "panelCoin");
    SetShown(panelPreguntas, false, "panelPreguntas");
    ActualizaLog();
}

void ControlInterfaz::ActualizaLog() {
    SceneObject* content =
        wiring::Child(panelHistorial, "Historial/Viewport/Content", "panelHistorial");
    std::vector<TextLabel*> rows;
    for (int i = 1; i <= kHistoryRows; ++i) {
        auto* row =
            content ? wiring::WidgetAt<TextLabel>(content, std::to_string(i), "history") : nullptr;
        if (row)
            row->text.clear();
        rows.push_back(row);
    }
    if (!CtrlPartida)
        return;
    const std::vector<std::string>& log = CtrlPartida->logPreguntas;
    const Color first = SideColour(1);
    const Color second = SideColour(2);
    Color colour =
        options::BoardColors(Settings().ReadInt(keys::PlayerColor(CtrlPartida->lastLogSaved)));
    // The log holds pairs, a question line then its answer; the newest record goes first.
    const std::size_t records = log.size() / 2;
    for (std::size_t row = 0; row < rows.size() && row < records; ++row) {
        const std::size_t record = records - 1 - row;
        if (rows[row]) {
            rows[row]->text = "#" + std::to_string(record + 1) + " " + log[2 * record] + "\n     " +
                              Diccionario::LogRespuesta() + ": " + log[2 * record + 1];
            rows[row]->color = colour;
        }
        // Turns strictly alternate, so the rows alternate between the two sides' colours.
        colour = colour == first ? second : first;
    }
}

}  // namespace fd
