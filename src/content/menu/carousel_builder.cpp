/*
 * Builds the carousel's objects, wires them into its component and fills its list of games. The
 * clip player draws into the icon, and a tap anywhere on the root opens a game through the
 * component.
 */
#include "content/menu/carousel_builder.h"

#include "ads/promoted_games.h"
#include "ads/selfAdsCarroussel.h"
#include "content/common/widgets.h"
#include "platform/ui/button.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text_label.h"
#include "platform/video/video_player.h"

namespace fd::content {

SceneObject& BuildCarousel(Scene& scene, SceneObject& parent, UiPlace place) {
    SceneObject& root = UiObject(scene, "selfAdsCarroussel", parent, place);
    // At the default 360 by 420 the picture is 324 square at the top, leaving 96 below it for the
    // name.
    const float side = place.size.x * 0.9f;
    const float name_height = place.size.y - side;
    auto& carousel = root.AddComponent<selfAdsCarroussel>();
    root.AddComponent<Button>().on_click = [&carousel] { carousel.OpenGame(); };

    // Needs no size: the player shows its frames through `target`, the icon.
    carousel.vPlayer =
        &UiObject(scene, "video", root, {{0.5f, 0.5f}, {0, 0}, {0, 0}}).AddComponent<VideoPlayer>();
    auto& icon = UiObject(scene, "icon", root, {{0.5f, 1}, {0, -side / 2}, {side, side}})
                     .AddComponent<RawImage>();
    carousel.iconHolder = &icon;
    carousel.vPlayer->target = &icon;
    carousel.nameHolder =
        &UiText(scene, "name", root, {{0.5f, 0}, {0, name_height / 2}, {place.size.x, name_height}},
                name_height * 0.55f, theme::kInk, true);

    // The three lists run in parallel: one index means the same game in each, so they must grow
    // together.
    for (const PromotedGame& game : PromotedGames()) {
        carousel.URLs.push_back(game.package);
        carousel.videos.push_back(game.clip);
        carousel.names.push_back(game.name);
    }
    return root;
}

}  // namespace fd::content
