/*
 * Puts a null check in front of each scene-object access, so a missing object ends in a skipped
 * step or a false or null result.
 */
#include "menu/wired_objects.h"

#include "platform/log.h"
#include "platform/scene_object.h"
#include "platform/ui/text_label.h"

namespace fd {
namespace {

void LogMissing(const std::string& field) {
    Log("menu: " + field + " is missing from the scene");
}

}  // namespace

bool IsShown(const SceneObject* object) {
    return object && object->active_self();
}

void SetShown(SceneObject* object, bool shown, const std::string& field) {
    if (!object) {
        LogMissing(field);
        return;
    }
    object->SetActive(shown);
}

void ToggleShown(SceneObject* object, const std::string& field) {
    // A missing object counts as hidden, so this asks to show it and SetShown logs it.
    SetShown(object, !IsShown(object), field);
}

SceneObject* ChildOf(SceneObject* object, const std::string& name, const std::string& field) {
    // A null parent and an absent child take the same path and log the same "field/name".
    SceneObject* child = object ? object->FindChild(name) : nullptr;
    if (!child)
        LogMissing(field + "/" + name);
    return child;
}

void SetText(TextLabel* label, const std::string& text, const std::string& field) {
    if (!label) {
        LogMissing(field);
        return;
    }
    label->text = text;
}

}  // namespace fd
