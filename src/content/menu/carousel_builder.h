#pragma once

#include "platform/scene.h"

namespace fd::content {

/// The cross-promotion carousel "selfAdsCarroussel" under `parent`, a tappable square near the
/// bottom of it (move it through its RectTransform), with its "video" player, the "icon" that
/// shows the clip and the "name" label, listing the games of `PromotedGames()`.
SceneObject& BuildCarousel(Scene& scene, SceneObject& parent);

}  // namespace fd::content
