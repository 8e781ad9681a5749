#pragma once

#include <memory>
#include <string>

#include "platform/audio_output.h"
#include "platform/component.h"
#include "platform/math.h"

namespace fd {

class Scene;

/// The sound switches, the one way every sound effect is played, the music's mute, the
/// language switch and the player-colour palette.
class options : public Component {
  public:
    options();
    const char* type_name() const override { return "options"; }

    /// Flips "MUSIC" (1 → 0, anything else → 1), then applies it to the music.
    void TurnOnOffMusic();
    /// Flips "SFX" the same way.
    void TurnOnOffSfx();
    /// Stores a new language code; texts follow when their scene is drawn again.
    void ChangeLanguage(std::string language);

    /// Mutes the music (the object tagged "music") when "MUSIC" is 0; never stops it.
    static void LoadMusicStatus(Scene& scene);
    /// Plays a clip once on the object tagged "audioSourceSfx" when "SFX" is exactly 1.
    static void PlayClip(Scene& scene, const std::shared_ptr<AudioClip>& clip);
    /// The colour of palette index `index` (index 0's colour outside 0 to 13).
    static Color BoardColors(int index);
};

}  // namespace fd
