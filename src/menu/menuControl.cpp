#include "menu/menuControl.h"

#include "menu/options.h"
#include "menu/settings_keys.h"
#include "menu/stored_settings.h"
#include "platform/engine.h"
#include "platform/host_bridge.h"
#include "platform/log.h"
#include "platform/settings_store.h"

namespace fd {

menuControl::menuControl() {
    Operation("SetGamePlayers", &menuControl::SetGamePlayers);
    Operation("initGame", &menuControl::initGame);
    Operation("RateDelayed", &menuControl::RateDelayed);
}

void menuControl::Start() {
    if (InitialiseStoredSettings(engine().device()))
        Invoke("RateDelayed", 2.0f);
    options::LoadMusicStatus(scene());
}

void menuControl::SetGamePlayers(int players) {
    nPlayers = players;
}

void menuControl::initGame() {
    Bridge().ShowInterstitial();
    Settings().WriteInt(keys::kPlayers, nPlayers);
    engine().LoadScene("room1");
}

void menuControl::RateDelayed() {
    Log("menu: rating check (the prompt comes with the menu)");
}

}  // namespace fd
