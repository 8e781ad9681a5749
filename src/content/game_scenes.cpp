/*
 * Ties the scene names "menu" and "room1" to the functions that build them.
 */
#include "content/game_scenes.h"

#include "content/menu/menu_scene.h"
#include "content/room1/room1_scene.h"

namespace fd {

void RegisterGameScenes(Engine& engine) {
    engine.RegisterScene("menu", content::BuildMenu);
    engine.RegisterScene("room1", content::BuildRoom1);
}

}  // namespace fd
