/*
 * Opens and closes the two pages that the desktop host asks for by name. Opening picks the panel
 * by its path under the canvas, writes its texts in the current language and only then activates
 * it, so a language change is picked up the next time the page opens. The panels must already be
 * built.
 */
#include "content/menu/host_pages.h"

#include "platform/log.h"
#include "platform/ui/text_label.h"
#include "texts/Diccionario.h"

namespace fd::content {
namespace {

// A missing label is logged and skipped, so the other texts are still drawn and the page still
// opens.
void SetText(SceneObject& panel, const std::string& path, const std::string& text) {
    SceneObject* object = panel.FindPath(path);
    auto* label = object ? object->GetComponent<TextLabel>() : nullptr;
    if (!label) {
        Log("host page: no label " + path + " under " + panel.name());
        return;
    }
    label->text = text;
}

void DrawHowToPlay(SceneObject& panel) {
    SetText(panel, "card/title", Diccionario::HowToPlayTitle());
    SetText(panel, "card/pick/text", Diccionario::HowToPlayPick());
    SetText(panel, "card/ask/text", Diccionario::HowToPlayAsk());
    SetText(panel, "card/lower/text", Diccionario::HowToPlayLower());
    SetText(panel, "card/name/text", Diccionario::HowToPlayName());
}

void DrawMoreGames(SceneObject& panel) {
    SetText(panel, "card/title", Diccionario::MoreGamesTitle());
}

}  // namespace

bool ShowHostPage(Scene& scene, const std::string& page) {
    const bool service = page == "service";
    if (!service && page != "other-games") {
        Log("host page: no page " + page);
        return false;
    }
    SceneObject* panel =
        scene.FindPath(service ? "Canvas/panelHowToPlay" : "Canvas/panelMoreGames");
    if (!panel) {
        Log("host page: the scene " + scene.name() + " has no " + page + " page");
        return false;
    }
    if (service) {
        DrawHowToPlay(*panel);
    } else {
        DrawMoreGames(*panel);
    }
    panel->SetActive(true);
    return true;
}

bool CloseHostPage(SceneObject& object) {
    // Pages are recognised by object name alone, so these names must stay equal to the ones in the
    // paths of ShowHostPage.
    const bool page = object.name() == "panelHowToPlay" || object.name() == "panelMoreGames";
    if (!page || !object.active_self())
        return false;
    object.SetActive(false);
    return true;
}

}  // namespace fd::content
