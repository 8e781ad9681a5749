#include "content/menu/carousel_builder.h"

#include "ads/promoted_games.h"
#include "ads/selfAdsCarroussel.h"
#include "ads/video_player.h"
#include "content/menu/menu_widgets.h"
#include "platform/ui/button.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text_label.h"

namespace fd::content {

SceneObject& BuildCarousel(Scene& scene, SceneObject& parent) {
    SceneObject& root =
        UiObject(scene, "selfAdsCarroussel", parent, {{0.5f, 0.1f}, {0, 0}, {360, 420}});
    auto& carousel = root.AddComponent<selfAdsCarroussel>();
    root.AddComponent<Button>().on_click = [&carousel] { carousel.OpenGame(); };

    carousel.vPlayer =
        &UiObject(scene, "video", root, {{0.5f, 0.5f}, {0, 0}, {0, 0}}).AddComponent<VideoPlayer>();
    auto& icon =
        UiObject(scene, "icon", root, {{0.5f, 0.6f}, {0, 0}, {320, 320}}).AddComponent<RawImage>();
    icon.color = menu_theme::kInk;
    carousel.iconHolder = &icon;
    carousel.nameHolder = &UiText(scene, "name", root, {{0.5f, 0.08f}, {0, 0}, {360, 70}}, 44,
                                  menu_theme::kWhite, true);

    for (const PromotedGame& game : PromotedGames()) {
        carousel.URLs.push_back(game.package);
        carousel.videos.push_back(game.clip);
        carousel.names.push_back(game.name);
    }
    return root;
}

}  // namespace fd::content
