#include "content/room1/screen_panels_builder_parts.h"
#include "match_screen/ControlInterfaz.h"
#include "platform/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text_label.h"

namespace fd::content {
namespace {

constexpr Vec2 kHeaderSize{500, 200};
constexpr float kHeaderY = -150;
constexpr float kMarkerY = -276;

// What each side's header looks like: its corner of the screen and the side its avatar sits.
// In landscape both stand in the left column, the player's above the opponent's.
struct HeaderLook {
    const char* name;
    Vec2 corner;
    float x;       // centre, from the corner
    float avatar;  // avatar centre, from the header's centre
    const char* number;
    float landscape_y;  // centre, from the top of the left column
};

// In a two-player match the avatar carries the player's number (the hider drawn over it).
SceneObject& AddAvatar(Scene& scene, SceneObject& header, const HeaderLook& look, Image*& back) {
    SceneObject& avatar =
        UiObject(scene, "avatar", header, {{0.5f, 0.5f}, {look.avatar, 0}, {150, 150}});
    back = &UiBox(avatar, theme::kWhite, 75);
    auto& face = UiObject(scene, "face", avatar, {{0.5f, 0.5f}, {0, 0}, {104, 130}})
                     .AddComponent<RawImage>();
    face.material = scene.engine().assets().LoadMaterial("chars/ask");
    SceneObject& hider = UiObject(scene, "hider", avatar, {{1, 0}, {-14, 14}, {64, 64}});
    UiBox(hider, theme::kInk, 32);
    UiText(scene, "number", hider, {{0.5f, 0.5f}, {0, 0}, {64, 64}}, 40, theme::kWhite, true).text =
        look.number;
    return hider;
}

SceneObject& AddHeader(Scene& scene, SceneObject& canvas, const HeaderLook& look, Image*& back,
                       SceneObject*& hider) {
    SceneObject& header =
        UiObject(scene, look.name, canvas, {look.corner, {look.x, kHeaderY}, kHeaderSize});
    UiLandscape(header, {{0, 1}, {kLandscapeColumn / 2, look.landscape_y}, kHeaderSize});
    UiBox(header, {theme::kCard.r, theme::kCard.g, theme::kCard.b, 0.94f}, 40);
    hider = &AddAvatar(scene, header, look, back);
    const float text_x = -look.avatar * 0.42f;
    UiText(scene, "stats", header, {{0.5f, 0.5f}, {text_x, 36}, {300, 70}}, 46, theme::kInk, true);
    UiText(scene, "remaining", header, {{0.5f, 0.5f}, {text_x, -40}, {300, 64}}, 44, theme::kInk)
        .text = "24 / 24";
    return header;
}

// A bar under the header, in the side's colour, while that side is on turn.
SceneObject& AddMarker(Scene& scene, SceneObject& canvas, const HeaderLook& look,
                       const char* name) {
    SceneObject& marker =
        UiObject(scene, name, canvas, {look.corner, {look.x, kMarkerY}, {420, 28}});
    UiLandscape(
        marker,
        {{0, 1}, {kLandscapeColumn / 2, look.landscape_y + kMarkerY - kHeaderY}, {420, 28}});
    UiBox(marker, theme::kWhite, 14);
    marker.SetActive(false);
    return marker;
}

}  // namespace

void BuildHeaders(Scene& scene, SceneObject& canvas, ControlInterfaz& screen) {
    const HeaderLook player{"panelPlayer", {0, 1}, 280, -150, "1", kHeaderY};
    const HeaderLook opponent{"panelCPU", {1, 1}, -280, 150, "2", kHeaderY - 300};
    screen.panelPlayer = &AddHeader(scene, canvas, player, screen.P1avatarBack, screen.hider1);
    screen.panelCPU = &AddHeader(scene, canvas, opponent, screen.P2avatarBack, screen.hider2);
    screen.flechaPlayer = &AddMarker(scene, canvas, player, "flechaPlayer");
    screen.flechaCPU = &AddMarker(scene, canvas, opponent, "flechaCPU");
}

}  // namespace fd::content
