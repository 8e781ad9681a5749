/*
 * Keeps the music, effects and language choices in the settings store and offers the menu code
 * shared helpers for sound and palette colours. The switches write the store, and the helpers read
 * it afresh on each call, so no copy here can fall out of step. Music needs its status applied to
 * the audio source after a change, whereas effects are checked at the moment a clip is played.
 */
#include "menu/options.h"

#include <array>

#include "menu/settings_keys.h"
#include "platform/audio_source.h"
#include "platform/scene.h"
#include "platform/settings_store.h"

namespace fd {
namespace {

// Only 1 turns into 0; anything else becomes 1, so an unexpected value such as 7 ends up as on.
int Flipped(int stored) {
    return stored == 1 ? 0 : 1;
}

// The position in this table is the colour number that gets stored as a player's choice and in
// ownership keys, so reordering entries would change colours already chosen or bought.
constexpr std::array<Color, 14> kPalette = {{
    {0.08f, 0.12f, 0.78f, 1},  // deep blue
    {0.88f, 0.0f, 0.0f, 1},    // red
    {0.88f, 0.63f, 0.0f, 1},   // orange
    {0.95f, 0.95f, 0.16f, 1},  // yellow
    {0.0f, 0.76f, 0.0f, 1},    // green
    {0.0f, 0.75f, 0.75f, 1},   // teal
    {0.82f, 0.0f, 0.82f, 1},   // magenta
    {1.0f, 0.63f, 0.82f, 1},   // pink
    {0.55f, 0.0f, 0.0f, 1},    // dark red
    {0.0f, 0.6f, 1.0f, 1},     // sky blue
    {0.7f, 0.6f, 0.4f, 1},     // tan
    {0.9f, 0.9f, 0.9f, 1},     // light grey
    {0.65f, 0.65f, 0.65f, 1},  // grey
    {0.25f, 0.25f, 0.25f, 1},  // dark grey
}};

}  // namespace

options::options() {
    Operation("TurnOnOffMusic", &options::TurnOnOffMusic);
    Operation("TurnOnOffSfx", &options::TurnOnOffSfx);
    Operation("ChangeLanguage", &options::ChangeLanguage);
}

void options::TurnOnOffMusic() {
    Settings().WriteInt(keys::kMusic, Flipped(Settings().ReadInt(keys::kMusic)));
    LoadMusicStatus(scene());
}

void options::TurnOnOffSfx() {
    Settings().WriteInt(keys::kSfx, Flipped(Settings().ReadInt(keys::kSfx)));
}

// This only stores the code; captions follow when the language panel closes and the menu is loaded
// again.
void options::ChangeLanguage(std::string language) {
    Settings().WriteString(keys::kLanguage, language);
}

void options::LoadMusicStatus(Scene& scene) {
    SceneObject* music = scene.FindWithTag("music");
    if (!music)
        return;
    if (auto* source = music->GetComponent<AudioSource>()) {
        // The source is only muted or unmuted, not stopped or started.
        source->set_mute(Settings().ReadInt(keys::kMusic) == 0);
    }
}

void options::PlayClip(Scene& scene, const std::shared_ptr<AudioClip>& clip) {
    SceneObject* player = scene.FindWithTag("audioSourceSfx");
    // The setting is read per clip, so switching effects off silences the very next one.
    if (!player || Settings().ReadInt(keys::kSfx) != 1)
        return;
    if (auto* source = player->GetComponent<AudioSource>())
        source->PlayOneShot(clip);
}

Color options::BoardColors(int index) {
    // An index outside the table gives deep blue, entry 0, instead of reading past the end.
    if (index < 0 || index >= static_cast<int>(kPalette.size()))
        return kPalette[0];
    return kPalette[static_cast<std::size_t>(index)];
}

}  // namespace fd
