#pragma once

#include <string>
#include <string_view>

#include "platform/scene_object.h"

namespace fd::wiring {

// Null-safe access to the scene objects the match screen is wired to: a missing object is
// logged under its field name and path, and the step is skipped, so incomplete scene content
// never crashes a match.

/// Whether a wired object is shown itself (false when it is missing).
bool IsShown(const SceneObject* object);
/// Shows or hides a wired object.
void SetShown(SceneObject* object, bool shown, std::string_view field);
/// The descendant of a wired object at a path of child names, or null (logged).
SceneObject* Child(SceneObject* object, const std::string& path, std::string_view field);
/// Logs that `what` is missing from the match scene.
void LogMissing(std::string_view what);

/// The widget W of the descendant at `path` (the object itself for an empty path), or null.
template <class W>
W* WidgetAt(SceneObject* object, const std::string& path, std::string_view field) {
    SceneObject* target = path.empty() ? object : Child(object, path, field);
    if (!target) {
        if (path.empty())
            LogMissing(field);
        return nullptr;
    }
    W* widget = target->GetComponent<W>();
    if (!widget)
        LogMissing("the widget of " + std::string(field) + (path.empty() ? "" : "/" + path));
    return widget;
}

/// Sets the text of the label at `path` under a wired object.
void SetTextAt(SceneObject* object, const std::string& path, const std::string& text,
               std::string_view field);

}  // namespace fd::wiring
