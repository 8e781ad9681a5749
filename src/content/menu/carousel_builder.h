#pragma once

#include "content/common/widgets.h"
#include "platform/scene.h"

namespace fd::content {

/// The cross-promotion carousel "selfAdsCarroussel" under `parent`, a tappable rectangle at
/// `place`, with its "video" player, the "icon" that shows the clip (a square as wide as the
/// carousel) and the "name" label under it, listing the games of `PromotedGames()`.
SceneObject& BuildCarousel(Scene& scene, SceneObject& parent,
                           UiPlace place = {{0.5f, 0.1f}, {0, 0}, {360, 420}});

}  // namespace fd::content
