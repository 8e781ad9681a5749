#pragma once

namespace fd {

class WindowedGame;

/// Makes `game` the one the page's hooks answer about; null disconnects them. The hooks let a
/// test driving the page see the game (the scene, a stored key, a label) and find where to touch
/// a button; none of them changes the game (one makes every frame drawn, for measuring).
void ConnectPageHooks(WindowedGame* game);

}  // namespace fd
