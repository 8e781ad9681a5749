#include "platform/video/video_player.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/ui/raw_image.h"
#include "platform/video/clip_fixture.h"
#include "support/temp_dir.h"

namespace fd {
namespace {

class VideoPlayerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(
            art::WriteTheoraClip(testing::ColourClip({{200, 40, 40}, {40, 200, 40}, {40, 40, 200}}),
                                 dir_.path() / "clips/rgb.ogv"),
            "");
        std::ofstream(dir_.path() / "clips/broken.ogv") << "not a clip at all";
        EngineBackends backends;
        backends.asset_roots = {dir_.path()};
        engine_ = std::make_unique<Engine>(std::move(backends));
        engine_->RegisterScene("video", [this](Scene& scene) {
            SceneObject& object = scene.CreateObject("screen");
            picture_ = &object.AddComponent<RawImage>();
            player_ = &object.AddComponent<VideoPlayer>();
            player_->target = picture_;
        });
        engine_->LoadScene("video");
        engine_->Frame(0);
    }
    // The red channel in the middle of the picture shown.
    int Red() const {
        const Texture& t = *picture_->texture;
        return t.rgba[(static_cast<std::size_t>(t.height / 2) * t.width + t.width / 2) * 4];
    }
    void Run(double seconds) { engine_->RunFor(static_cast<float>(seconds), 0.025f); }

    testing::TempDir dir_;
    std::unique_ptr<Engine> engine_;
    RawImage* picture_ = nullptr;
    VideoPlayer* player_ = nullptr;
};

// One picture per clip frame as game time passes, none while hidden, the first again after
// the last: a paused carousel neither skips nor races ahead when it shows again.
TEST_F(VideoPlayerTest, ShowsEachPictureInTurnPausesWhileHiddenAndLoops) {
    player_->Play("clips/rgb");
    ASSERT_NE(picture_->texture, nullptr);
    EXPECT_GT(Red(), 150);
    const std::uint32_t first = picture_->texture->revision;
    Run(0.1);
    EXPECT_EQ(player_->Fields()["frame"], 1);
    EXPECT_LT(Red(), 90);
    EXPECT_NE(picture_->texture->revision, first) << "a new picture is uploaded again";
    // The window loop sleeps while nothing changes; a call due at the next picture wakes it.
    EXPECT_TRUE(player_->IsInvoking("Wake"));

    player_->object().SetActive(false);
    Run(1);
    player_->object().SetActive(true);
    EXPECT_EQ(player_->Fields()["frame"], 1);
    Run(0.2);
    EXPECT_EQ(player_->Fields()["frame"], 3);
    EXPECT_GT(Red(), 150) << "the fourth picture is the first again";
    EXPECT_FALSE(player_->failed());
}

TEST_F(VideoPlayerTest, AClipThatCannotPlayLeavesNoPictureAndIsLoggedOnce) {
    player_->Play("clips/rgb");
    for (const char* clip : {"clips/missing", "clips/broken"}) {
        LogCapture log;
        player_->Play(clip);
        EXPECT_TRUE(player_->failed()) << clip;
        EXPECT_EQ(picture_->texture, nullptr) << clip;
        Run(0.5);
        player_->Play("clips/rgb");
        EXPECT_FALSE(player_->failed());
        player_->Play(clip);
        int lines = 0;
        for (const std::string& line : log.lines())
            lines += line.find(clip) != std::string::npos;
        EXPECT_EQ(lines, 1) << clip;
    }
}

}  // namespace
}  // namespace fd
