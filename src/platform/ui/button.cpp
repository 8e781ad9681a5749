/*
 * Runs a button's action only after the button itself and the canvas groups from its own object up
 * to the root allow it.
 */
#include "platform/ui/button.h"

#include "platform/scene_object.h"
#include "platform/ui/canvas_group.h"

namespace fd {

bool Button::Click() {
    if (!interactable || !active() || !on_click)
        return false;
    for (const SceneObject* o = &object(); o; o = o->parent()) {
        if (const auto* group = o->GetComponent<CanvasGroup>(); group && !group->interactable) {
            return false;
        }
    }
    on_click();
    return true;
}

}  // namespace fd
