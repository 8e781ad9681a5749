/*
 * Tests the sound switches, effect playback, music muting, language storage and the colour palette
 * without loading the menu. Two small scenes serve as the stage: "sound" has the sound objects,
 * while "silent" has nothing but an options component. Each test writes settings, calls options
 * and then reads back the store, the audio source or the recorded audio events.
 */
#include "menu/options.h"

#include <gtest/gtest.h>

#include "content/common/scene_helpers.h"
#include "platform/audio_source.h"
#include "platform/engine.h"
#include "platform/memory_settings_store.h"
#include "platform/settings_store.h"

namespace fd {
namespace {

// Every test gets its own in-memory store. The store that was installed before is kept in
// previous_ and put back in TearDown, so settings do not leak into other tests.
class OptionsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        previous_ = InstallSettings(std::make_unique<MemorySettingsStore>());
        engine.RegisterScene("sound", [](Scene& s) { content::AddSoundObjects(s); });
        engine.RegisterScene("silent",
                             [](Scene& s) { s.CreateObject("options").AddComponent<options>(); });
        // Only the path matters here, because the recorded events are counted by it.
        clip = std::make_shared<AudioClip>(AudioClip{"sounds/click", "", nullptr});
    }
    void TearDown() override { InstallSettings(std::move(previous_)); }

    Scene& Load(const std::string& name) {
        // The load takes effect in the following frame, so active_scene() is read after Frame(0).
        engine.LoadScene(name);
        engine.Frame(0);
        return *engine.active_scene();
    }
    RecordingAudioOutput& audio() { return static_cast<RecordingAudioOutput&>(engine.audio()); }
    int PlaysOf(const std::string& path) {
        int count = 0;
        for (const auto& e : audio().events())
            count += e.kind == "once" && e.clip == path;
        return count;
    }
    options& Options(Scene& scene) { return *scene.FindPath("options")->GetComponent<options>(); }

    Engine engine;
    std::shared_ptr<AudioClip> clip;
    std::unique_ptr<SettingsStore> previous_;
};

TEST_F(OptionsTest, SwitchesFlipOneToZeroAndAnythingElseToOne) {
    Scene& scene = Load("sound");
    // The switch is not a plain negation: 1 becomes 0, while 0, 2, -1 and a missing key all become
    // 1.
    const std::pair<std::optional<int>, int> cases[] = {
        {1, 0}, {0, 1}, {2, 1}, {-1, 1}, {std::nullopt, 1}};
    for (const char* key : {"MUSIC", "SFX"}) {
        for (auto [before, after] : cases) {
            // A new store per case makes the nullopt case a truly missing key. The store returned
            // here is dropped on purpose; previous_ still holds the one TearDown restores.
            InstallSettings(std::make_unique<MemorySettingsStore>());
            if (before)
                Settings().WriteInt(key, *before);
            if (std::string(key) == "MUSIC")
                Options(scene).TurnOnOffMusic();
            else
                Options(scene).TurnOnOffSfx();
            // The -99 appears only in the failure message and stands for a missing key.
            EXPECT_EQ(Settings().ReadInt(key), after) << key << " from " << before.value_or(-99);
        }
    }
}

TEST_F(OptionsTest, EffectsPlayOnlyWhenSfxIsExactlyOne) {
    Scene& scene = Load("sound");
    for (auto [sfx, plays] : {std::pair{1, 1}, {0, 0}, {2, 0}}) {
        audio().Clear();
        Settings().WriteInt("SFX", sfx);
        options::PlayClip(scene, clip);
        options::PlayClip(scene, clip);
        // PlayClip is called twice per value, so a playing effect must not swallow the next: SFX 1
        // gives 2 plays, 0 and 2 give none.
        EXPECT_EQ(PlaysOf("sounds/click"), 2 * plays) << "SFX " << sfx;
    }
}

TEST_F(OptionsTest, MusicIsMutedNeverStopped) {
    Scene& scene = Load("sound");
    auto* music = scene.FindWithTag("music")->GetComponent<AudioSource>();
    Settings().WriteInt("MUSIC", 1);
    // Goes from 1 to 0 and mutes; the second call goes back to 1 and unmutes.
    Options(scene).TurnOnOffMusic();
    EXPECT_TRUE(music->mute());
    Options(scene).TurnOnOffMusic();
    EXPECT_FALSE(music->mute());
    EXPECT_TRUE(music->is_playing());
    // The track has to keep running while muted, so no stop event may appear at any point.
    for (const auto& e : audio().events())
        EXPECT_NE(e.kind, "stop");
    Settings().WriteInt("MUSIC", 5);
    options::LoadMusicStatus(scene);
    EXPECT_FALSE(music->mute()) << "only 0 mutes";
}

TEST_F(OptionsTest, SceneWithoutSoundObjectsPlaysNothing) {
    // The options component exists, but there is no music or effect source. All three calls have
    // to cope with that even though SFX is 1.
    Scene& scene = Load("silent");
    Settings().WriteInt("SFX", 1);
    options::PlayClip(scene, clip);
    options::LoadMusicStatus(scene);
    Options(scene).TurnOnOffMusic();
    EXPECT_TRUE(audio().events().empty());
}

TEST_F(OptionsTest, ChangeLanguageOnlyStoresTheCode) {
    Scene& scene = Load("silent");
    Options(scene).ChangeLanguage("FR");
    EXPECT_EQ(Settings().ReadString("LANGUAGE"), "FR");
}

TEST(BoardColors, ExactSinglePrecisionPaletteWithIndexZeroOutside) {
    // Compared for exact equality, so a changed digit in any component fails the test.
    const Color expected[14] = {
        {0.08f, 0.12f, 0.78f, 1}, {0.88f, 0, 0, 1},        {0.88f, 0.63f, 0, 1},
        {0.95f, 0.95f, 0.16f, 1}, {0, 0.76f, 0, 1},        {0, 0.75f, 0.75f, 1},
        {0.82f, 0, 0.82f, 1},     {1, 0.63f, 0.82f, 1},    {0.55f, 0, 0, 1},
        {0, 0.6f, 1, 1},          {0.7f, 0.6f, 0.4f, 1},   {0.9f, 0.9f, 0.9f, 1},
        {0.65f, 0.65f, 0.65f, 1}, {0.25f, 0.25f, 0.25f, 1}};
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(options::BoardColors(i), expected[i]) << i;
    // Indexes outside 0 to 13 fall back to the first colour. The smallest int is written as a
    // difference because 2147483648 does not fit an int literal.
    for (int i : {-1, 14, 1000, -2147483647 - 1})
        EXPECT_EQ(options::BoardColors(i), expected[0]) << i;
}

}  // namespace
}  // namespace fd
