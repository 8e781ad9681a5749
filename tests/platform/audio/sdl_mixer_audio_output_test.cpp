/*
 * Checks the SDL_mixer sound output without any sound hardware. Clips are WAV files written on the
 * spot, played through numbered sources and judged by how many sounds a source has playing and how
 * loud it is. The fixture selects SDL's dummy driver through the environment, which has to happen
 * before the output opens its device. Two tests replace that driver to make opening fail, and the
 * last one asks for sounds first and opens the device afterwards.
 */
#include "platform/audio/sdl_mixer_audio_output.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/log.h"
#include "support/temp_dir.h"

namespace fd {
namespace {

// Writes the lowest byte first, as WAV requires, whatever the byte order of the machine:
// 0x12345678 becomes 78 56 34 12.
void Put32(std::ofstream& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.put(static_cast<char>((v >> (8 * i)) & 0xff));
}

void Put16(std::ofstream& out, std::uint16_t v) {
    out.put(static_cast<char>(v & 0xff));
    out.put(static_cast<char>(v >> 8));
}

// A quiet mono tone as a 16-bit WAV file; long enough to outlast any test.
std::string WriteTone(const std::filesystem::path& folder, const std::string& name, int seconds) {
    constexpr int kRate = 8000;
    // Two bytes for each sample: 30 seconds give 8000 * 30 * 2 = 480000.
    const std::uint32_t bytes = static_cast<std::uint32_t>(kRate * seconds * 2);
    const std::string path = (folder / name).string();
    // Binary mode keeps sample bytes that happen to equal a newline from being translated on some
    // platforms.
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 of format chunk, 8 of data
    // header and then the samples, hence 36 more than the data.
    Put32(out, 36 + bytes);
    out.write("WAVEfmt ", 8);
    // The length of the format fields that follow, up to but not including "data".
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, kRate);
    // Bytes per second; the next two fields are the bytes per sample frame and the bits per
    // sample. All three must agree with the mono 16-bit samples below.
    Put32(out, kRate * 2);
    Put16(out, 2);
    Put16(out, 16);
    out.write("data", 4);
    Put32(out, bytes);
    // The sine is cut to a signed 16-bit value before it becomes unsigned, because converting a
    // negative floating-point number straight to an unsigned type is undefined. An amplitude of
    // 1000 out of 32767 keeps the tone quiet.
    for (int i = 0; i < kRate * seconds; ++i)
        Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(
                       1000 * std::sin(2 * 3.14159265 * 440 * i / kRate))));
    return path;
}

struct SdlMixerAudioOutputTest : ::testing::Test {
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    // The environment belongs to the whole process, so the driver is cleared here, including one
    // that a test put in place of the dummy.
    void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }

    // The path is the name by which log messages mention the clip, the file is where its sound
    // lies on disk. At 30 seconds a clip does not run out during a test, which would lower
    // PlayingCount.
    AudioClip Clip(const std::string& name) {
        AudioClip clip;
        clip.path = "sounds/" + name;
        clip.file = WriteTone(dir.path(), name + ".wav", 30);
        return clip;
    }

    // Each test's own: test processes run side by side and would rewrite one another's clips.
    testing::TempDir dir;
};

TEST_F(SdlMixerAudioOutputTest, MusicLoopsAndMutesWithoutStopping) {
    SdlMixerAudioOutput audio;
    ASSERT_TRUE(audio.is_open());
    AudioClip music = Clip("music");
    const int source = audio.CreateSource();

    audio.PlayLoop(source, music, 0.5f);
    EXPECT_EQ(audio.PlayingCount(source), 1);
    EXPECT_NEAR(audio.Loudness(source), 0.5f, 0.01f);

    audio.SetMuted(source, true);
    EXPECT_EQ(audio.PlayingCount(source), 1) << "muted music goes on silently";
    EXPECT_EQ(audio.Loudness(source), 0);

    audio.SetMuted(source, false);
    EXPECT_EQ(audio.PlayingCount(source), 1);
    // Unmuting brings back the volume given to PlayLoop, so that volume has to survive the time
    // spent muted.
    EXPECT_NEAR(audio.Loudness(source), 0.5f, 0.01f);

    audio.PlayLoop(source, music, 1);
    EXPECT_EQ(audio.PlayingCount(source), 1) << "a new loop replaces the old one";

    audio.Stop(source);
    EXPECT_EQ(audio.PlayingCount(source), 0);
}

TEST_F(SdlMixerAudioOutputTest, EffectsOverlapDecodeOnceAndFollowTheirSourceMute) {
    SdlMixerAudioOutput audio;
    ASSERT_TRUE(audio.is_open());
    AudioClip click = Clip("click");
    // The second source plays nothing; it shows that counts are kept for each source and not for
    // the whole output.
    const int effects = audio.CreateSource();
    const int music = audio.CreateSource();

    audio.PlayOnce(effects, click, 1);
    // The address of the decoded sound is noted after the first play. Finding the same address
    // after the second shows that the sound was reused and not decoded again.
    const void* decoded = click.backend_data.get();
    ASSERT_NE(decoded, nullptr);
    audio.PlayOnce(effects, click, 1);
    EXPECT_EQ(click.backend_data.get(), decoded);
    EXPECT_EQ(audio.PlayingCount(effects), 2);
    EXPECT_EQ(audio.PlayingCount(music), 0);

    audio.SetMuted(effects, true);
    // Started after the mute, so it must take on the muted state of its source; the two earlier
    // effects go on and bring the count to three.
    audio.PlayOnce(effects, click, 1);
    EXPECT_EQ(audio.PlayingCount(effects), 3);
    EXPECT_EQ(audio.Loudness(effects), 0) << "a muted source's new effect is not heard";

    // Releasing a source also ends the sounds it still has playing, here all three.
    audio.ReleaseSource(effects);
    EXPECT_EQ(audio.PlayingCount(effects), 0);
}

TEST_F(SdlMixerAudioOutputTest, MissingOrBrokenClipIsLoggedOnceAndSkipped) {
    SdlMixerAudioOutput audio;
    ASSERT_TRUE(audio.is_open());
    const std::string broken = (dir.path() / "broken.wav").string();
    std::ofstream(broken) << "not a sound";
    // A missing file, a file that is no sound and an empty file name. Both kinds of play use the
    // same clip, so the single log line shows that the second failure stays quiet.
    for (const std::string& file : {std::string("/nonexistent/x.wav"), broken, std::string()}) {
        AudioClip clip{"sounds/bad", file, nullptr};
        const int source = audio.CreateSource();
        LogCapture log;
        audio.PlayOnce(source, clip, 1);
        audio.PlayLoop(source, clip, 1);
        EXPECT_EQ(audio.PlayingCount(source), 0) << file;
        EXPECT_EQ(log.lines().size(), 1u) << file;
        EXPECT_TRUE(log.Contains("sounds/bad")) << file;
    }
}

TEST_F(SdlMixerAudioOutputTest, WithoutADeviceItIsSilentAndSaysSoOnce) {
    // Replaces the fixture's dummy driver with a name SDL does not know, before the output is
    // built and tries to open.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    LogCapture log;
    SdlMixerAudioOutput audio;
    EXPECT_FALSE(audio.is_open());
    AudioClip clip = Clip("silent");
    const int source = audio.CreateSource();
    audio.PlayLoop(source, clip, 1);
    audio.PlayOnce(source, clip, 1);
    audio.SetMuted(source, true);
    audio.Stop(source);
    audio.ReleaseSource(source);
    EXPECT_EQ(audio.PlayingCount(source), 0);
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(clip.backend_data, nullptr) << "nothing is decoded without a device";
}

// A driver that starts but cannot open its device (here: a file in a missing folder) leaves
// nothing of the sound system running, such as its thread looking for new devices.
TEST_F(SdlMixerAudioOutputTest, ADeviceThatCannotOpenLeavesTheSoundSystemDown) {
    // SDL's disk driver writes its sound to the file named in SDL_DISKAUDIOFILE. It starts
    // normally, and only opening the device fails, because the folder is missing.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/no/such/folder/sound.raw", 1);
    LogCapture log;
    {
        SdlMixerAudioOutput audio;
        EXPECT_FALSE(audio.is_open());
        // Asked while the output still exists, so the shutdown must come from the failed opening
        // and not from the destructor.
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    }
    // The fixture clears only SDL_AUDIODRIVER, so this variable would otherwise stay set for later
    // tests.
    unsetenv("SDL_DISKAUDIOFILE");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("cannot open the sound device"), std::string::npos);
}

// The program opens the device after its first frame; the menu's music was asked for by then.
TEST_F(SdlMixerAudioOutputTest, LoopsAskedForBeforeTheDeviceOpensStartWhenItDoes) {
    // Built with false, the output leaves the device closed until Open is called.
    SdlMixerAudioOutput audio(false);
    EXPECT_FALSE(audio.is_open());
    AudioClip music = Clip("early_music");
    AudioClip effect = Clip("early_effect");
    // One source for each thing that can happen to a waiting loop: left alone, muted, stopped or
    // released. The first two must start on opening, the other two must not.
    const int playing = audio.CreateSource();
    const int muted = audio.CreateSource();
    const int stopped = audio.CreateSource();
    const int released = audio.CreateSource();
    audio.PlayLoop(playing, music, 0.5f);
    audio.PlayOnce(playing, effect, 1);
    audio.PlayLoop(muted, music, 1);
    audio.SetMuted(muted, true);
    audio.PlayLoop(stopped, music, 1);
    audio.Stop(stopped);
    audio.PlayLoop(released, music, 1);
    audio.ReleaseSource(released);

    audio.Open();
    ASSERT_TRUE(audio.is_open());
    EXPECT_EQ(audio.PlayingCount(playing), 1) << "the loop, not the effect, which was dropped";
    // The volume and the mute given before opening have to be remembered with the loop and applied
    // once it starts.
    EXPECT_NEAR(audio.Loudness(playing), 0.5f, 0.01f);
    EXPECT_EQ(audio.PlayingCount(muted), 1);
    EXPECT_EQ(audio.Loudness(muted), 0);
    EXPECT_EQ(audio.PlayingCount(stopped), 0);
    EXPECT_EQ(audio.PlayingCount(released), 0);
    audio.Open();
    EXPECT_EQ(audio.PlayingCount(playing), 1) << "opening again changes nothing";
}

}  // namespace
}  // namespace fd
