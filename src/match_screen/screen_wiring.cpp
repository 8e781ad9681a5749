/*
 * Turns scene lookups into log-and-skip steps: SetTextAt goes through WidgetAt, which goes through
 * Child, and whichever link breaks first writes the one log entry.
 */
#include "match_screen/screen_wiring.h"

#include "platform/log.h"
#include "platform/ui/text_label.h"

namespace fd::wiring {

void LogMissing(std::string_view what) {
    Log("match screen: " + std::string(what) + " is missing from the scene");
}

// A null object is not logged here, so a toggle that reads it as hidden goes on to SetShown, which
// logs it.
bool IsShown(const SceneObject* object) {
    return object && object->active_self();
}

void SetShown(SceneObject* object, bool shown, std::string_view field) {
    if (!object) {
        LogMissing(field);
        return;
    }
    object->SetActive(shown);
}

SceneObject* Child(SceneObject* object, const std::string& path, std::string_view field) {
    if (!object) {
        LogMissing(field);
        return nullptr;
    }
    SceneObject* child = object->FindPath(path);
    // Field and path are joined to name the exact spot: "panelJuego" and "help" log as
    // "panelJuego/help".
    if (!child)
        LogMissing(std::string(field) + "/" + path);
    return child;
}

void SetTextAt(SceneObject* object, const std::string& path, const std::string& text,
               std::string_view field) {
    if (auto* label = WidgetAt<TextLabel>(object, path, field))
        label->text = text;
}

}  // namespace fd::wiring
