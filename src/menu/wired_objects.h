#pragma once

#include <string>

namespace fd {

class SceneObject;
class TextLabel;

// Null-safe access to the scene objects a menu component is wired to: a missing object is
// logged under its field name and the step is skipped, so incomplete scene content never crashes.

/// Whether a wired object is shown itself (false when it is missing).
bool IsShown(const SceneObject* object);
/// Shows or hides a wired object.
void SetShown(SceneObject* object, bool shown, const std::string& field);
/// Flips a wired object's own visibility.
void ToggleShown(SceneObject* object, const std::string& field);
/// The direct child `name` of a wired object, or null (logged) when either is missing.
SceneObject* ChildOf(SceneObject* object, const std::string& name, const std::string& field);
/// Sets the text of a wired label.
void SetText(TextLabel* label, const std::string& text, const std::string& field);

}  // namespace fd
