/*
 * Runs the promoted-games carousel on a headless engine, frame by frame, and reads its icon, name
 * and opened store links back from the scene. The fixture builds the scene, swaps the three
 * parallel lists before the first frame and notes the clock in start_. Tests then advance with
 * RunTo to moments counted from that start and sample opacity, text or clip. The timing they hold
 * the carousel to is a six-second period with a half-second fade at each end.
 */
#include "ads/selfAdsCarroussel.h"

#include <gtest/gtest.h>

#include "ads/promoted_games.h"
#include "content/menu/carousel_builder.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/ui/button.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"
#include "platform/video/video_player.h"

namespace fd {
namespace {

class CarouselTest : public ::testing::Test {
  protected:
    void SetUp() override { Fresh(kFrame); }

    // A new scene with the built carousel, its lists replaced by `games` before it starts.
    void Fresh(float frame,
               std::vector<PromotedGame> games = {{"org.example.one", "promo/duel", "One"}}) {
        // Kept for RunTo, so a test that picks another frame length advances at that same length
        // afterwards.
        frame_ = frame;
        engine.RegisterScene("ads", [games](Scene& scene) {
            SceneObject& canvas = scene.CreateObject("Canvas");
            canvas.AddComponent<RectTransform>().Stretch();
            auto& c = *content::BuildCarousel(scene, canvas).GetComponent<selfAdsCarroussel>();
            // The builder has already filled the lists with the promoted games, so they are
            // emptied before the test's own are added at matching indexes.
            c.URLs.clear();
            c.videos.clear();
            c.names.clear();
            for (const auto& game : games) {
                c.URLs.push_back(game.package);
                c.videos.push_back(game.clip);
                c.names.push_back(game.name);
            }
        });
        engine.LoadScene("ads");
        // A frame of no length brings the scene up without using any of the first fade, so start_
        // marks the beginning of cycle one.
        engine.Frame(0);
        start_ = engine.clock().time();
        // Fresh may run several times in one test on the same device; links opened by an earlier
        // carousel must not count for the next.
        device().opened_urls.clear();
    }
    // Looked up again on each call, because every Fresh loads a new scene and a kept reference
    // would point into the old one.
    selfAdsCarroussel& carousel() {
        return *engine.active_scene()
                    ->FindPath("Canvas/selfAdsCarroussel")
                    ->GetComponent<selfAdsCarroussel>();
    }
    HeadlessDevice& device() { return static_cast<HeadlessDevice&>(engine.device()); }
    float IconOpacity() { return carousel().iconHolder->color.a; }
    float NameOpacity() { return carousel().nameHolder->color.a; }
    // The argument is a moment since start_, not a duration: RunTo(2) and then RunTo(5.8) runs 3.8
    // seconds more. The 1e-9 of slack keeps rounding in the summed clock from adding a whole extra
    // frame.
    void RunTo(double seconds) {
        while (engine.clock().time() < start_ + seconds - 1e-9)
            engine.Frame(frame_);
    }
    // Clicks the button component directly, so neither hit-testing nor a finger position plays a
    // part.
    bool Tap() {
        return engine.active_scene()
            ->FindPath("Canvas/selfAdsCarroussel")
            ->GetComponent<Button>()
            ->Click();
    }

    // A power of two is exact in binary floating point, so summed frames do not drift: six seconds
    // are exactly 768 frames.
    static constexpr float kFrame = 1.0f / 128;
    Engine engine;

  private:
    float frame_ = kFrame;
    double start_ = 0;
};

// Registers a scene of its own, since Fresh would replace the very lists this test compares with
// PromotedGames.
TEST_F(CarouselTest, BuilderListsThePromotedGames) {
    engine.RegisterScene("built", [](Scene& scene) {
        SceneObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<RectTransform>().Stretch();
        content::BuildCarousel(scene, canvas);
    });
    engine.LoadScene("built");
    engine.Frame(0);
    const auto games = PromotedGames();
    ASSERT_FALSE(games.empty());
    selfAdsCarroussel& c = carousel();
    ASSERT_EQ(c.URLs.size(), games.size());
    EXPECT_EQ(c.URLs[0], games[0].package);
    EXPECT_EQ(c.names[0], games[0].name);
    ASSERT_NE(c.vPlayer, nullptr);
    EXPECT_EQ(c.vPlayer->clip, games[0].clip);
    EXPECT_EQ(c.nameHolder->text, games[0].name);
    EXPECT_TRUE(c.Fields()["running"]);
}

TEST_F(CarouselTest, OneGameFadesInHoldsAndFadesOutEverySixSecondsAtAnyFrameRate) {
    struct Sample {
        double at;
        float opacity;
    };
    // With half-second fades, 0.25 s is halfway in and 5.75 s halfway through the fade that starts
    // at 5.5 s. 6.1 s is 0.1 s into the second cycle, hence 0.1 / 0.5 = 0.2.
    const Sample samples[] = {{0.25, 0.5f}, {0.6, 1}, {5.4, 1},      {5.75, 0.5f},
                              {6.1, 0.2f},  {6.6, 1}, {11.75, 0.5f}, {12.1, 0.2f}};
    // A fade moves opacity by 2 per second, so one frame of 1/30 s shifts it by about 0.067. The
    // tolerance below therefore grows with the frame instead of being fixed.
    for (float frame : {1.0f / 30, 1.0f / 60, 1.0f / 144}) {
        Fresh(frame);
        const Color scene_colour = carousel().nameHolder->color;
        for (const Sample& s : samples) {
            RunTo(s.at);
            // Sampled at frame ends, so to within a frame.
            EXPECT_NEAR(IconOpacity(), s.opacity, frame / 0.5f + 1e-3f)
                << s.at << " s, frame " << frame;
            EXPECT_FLOAT_EQ(NameOpacity(), IconOpacity());
        }
        EXPECT_EQ(carousel().nameHolder->color.r, scene_colour.r);  // opacity only
    }
}

// A late frame in each fade would add up: after ten cycles the carousel would be twenty
// frames behind. The next game's name must appear exactly one period after the last.
TEST_F(CarouselTest, EachGameFollowsExactlyOnePeriodLaterAtAnyFrameRate) {
    for (float frame : {1.0f / 60, 1.0f / 10}) {
        // The two names must differ, because a new cycle is noticed only by the text changing.
        Fresh(frame, {{"org.example.one", "a", "One"}, {"org.example.two", "b", "Two"}});
        const double begun = engine.clock().time();
        std::vector<double> changes;
        std::string shown = carousel().nameHolder->text;
        while (changes.size() < 10) {
            engine.Frame(frame);
            if (carousel().nameHolder->text != shown) {
                shown = carousel().nameHolder->text;
                // The moment is the end of the frame that showed the new name. At 1/10 s a period
                // is 60 frames, and the tolerance of 1e-4 s is far below one frame, so a single
                // frame of delay already fails.
                changes.push_back(engine.clock().time() - begun);
            }
        }
        for (std::size_t i = 0; i < changes.size(); ++i)
            EXPECT_NEAR(changes[i], 6.0 * static_cast<double>(i + 1), 1e-4) << "frame " << frame;
    }
}

// The build's own clip plays into the icon; a game whose clip is missing keeps an empty icon
// under its fading name, says so once, and the next game plays as usual.
TEST_F(CarouselTest, AMissingClipLeavesTheIconEmptyAndTheCarouselMovesOn) {
    // Opened before Fresh so that a report made while the first game starts is captured too.
    LogCapture log;
    Fresh(kFrame,
          {{"org.example.one", "promo/none", "One"}, {"org.example.two", "promo/duel", "Two"}});
    RunTo(1);
    EXPECT_FLOAT_EQ(IconOpacity(), 0);
    EXPECT_FLOAT_EQ(NameOpacity(), 1);
    // One second into the second cycle, past its fade-in, so the second game should be fully
    // visible.
    RunTo(7);
    EXPECT_EQ(carousel().nameHolder->text, "Two");
    EXPECT_FLOAT_EQ(IconOpacity(), 1);
    ASSERT_NE(carousel().iconHolder->texture, nullptr);
    EXPECT_EQ(carousel().iconHolder->texture->path, "video:promo/duel");
    RunTo(13.5);  // the missing clip's second turn
    // Lines are counted rather than merely searched for, since the clip's second turn at 12 s must
    // add no further report.
    int reports = 0;
    for (const std::string& line : log.lines())
        reports += line.find("promo/none") != std::string::npos;
    EXPECT_EQ(reports, 1);
}

TEST_F(CarouselTest, GamesFollowInTurnAndWrapAround) {
    Fresh(kFrame, {{"org.example.one", "clip/one", "One"}, {"org.example.two", "clip/two", "Two"}});
    // Each sample lies in the middle of a period: 3, 9, 15 and 21 s fall in cycles one to four,
    // and the third cycle returns to the first game.
    const std::pair<double, const char*> samples[] = {
        {3, "One"}, {9, "Two"}, {15, "One"}, {21, "Two"}};
    for (auto [at, name] : samples) {
        RunTo(at);
        EXPECT_EQ(carousel().nameHolder->text, name) << at;
        EXPECT_EQ(carousel().vPlayer->clip,
                  std::string("clip/") + (name[0] == 'O' ? "one" : "two"));
    }
}

TEST_F(CarouselTest, ListsThatDoNotFitKeepItTransparent) {
    // Each shape gives package names, clips and display names in that order: all empty, names
    // missing, and one clip for two games.
    const std::vector<std::vector<std::string>> shapes[] = {
        {{}, {}, {}},
        {{"org.example.one"}, {"a"}, {}},
        {{"org.example.one", "org.example.two"}, {"a"}, {"One", "Two"}},
    };
    for (const auto& shape : shapes) {
        engine.RegisterScene("odd", [shape](Scene& scene) {
            SceneObject& canvas = scene.CreateObject("Canvas");
            canvas.AddComponent<RectTransform>().Stretch();
            auto& c = *content::BuildCarousel(scene, canvas).GetComponent<selfAdsCarroussel>();
            c.URLs = shape[0];
            c.videos = shape[1];
            c.names = shape[2];
        });
        LogCapture log;
        engine.LoadScene("odd");
        engine.Frame(0);
        // Seven seconds reach past the first period, so a carousel that only woke up in its second
        // cycle would be caught as well.
        engine.RunFor(7, kFrame);
        EXPECT_FLOAT_EQ(IconOpacity(), 0);
        EXPECT_FLOAT_EQ(NameOpacity(), 0);
        Tap();
        EXPECT_TRUE(device().opened_urls.empty());
        EXPECT_TRUE(log.Contains("selfAdsCarroussel"));
    }
}

// The taps fall in the hold, in the fade-out and in the next cycle. At 5.8 s the first game is
// still on show, as the turn passes only at 6 s, so its link is expected twice.
TEST_F(CarouselTest, TapOpensTheGameOnShowEvenWhileItFadesOut) {
    Fresh(kFrame, {{"org.example.one", "a", "One"}, {"org.example.two", "b", "Two"}});
    RunTo(2);
    ASSERT_TRUE(Tap());
    RunTo(5.8);  // fading out
    ASSERT_TRUE(Tap());
    RunTo(7);
    ASSERT_TRUE(Tap());
    EXPECT_EQ(device().opened_urls,
              (std::vector<std::string>{"market://details?id=org.example.one",
                                        "market://details?id=org.example.one",
                                        "market://details?id=org.example.two"}));
}

// The identifier ends up inside a market link, where "&referrer=x" would add a parameter of its
// own. Accepted names have several dotted parts, so "single" fails, and no part may start with a
// digit, as "2example" does.
TEST_F(CarouselTest, OnlyPackageIdentifiersReachTheStore) {
    const std::pair<const char*, bool> cases[] = {
        {"org.example.game_2", true},
        {"single", false},
        {"org.example.game&referrer=x", false},
        {"org.example/../game", false},
        {"https://elsewhere.example", false},
        {"org.2example.game", false},
        {"", false},
    };
    for (auto [package, opens] : cases) {
        Fresh(kFrame, {{package, "a", "A"}});
        RunTo(1);
        // Called directly rather than through the button, so the outcome depends on the identifier
        // alone.
        carousel().OpenGame();
        EXPECT_EQ(device().opened_urls.size(), opens ? 1u : 0u) << package;
    }
}

// With no fade time there is no fraction of it to reach, yet opacity must land on 1. The
// comparison also fails for NaN, which a division of zero by zero would give.
TEST_F(CarouselTest, FadesOfNoLengthStillShowTheGame) {
    Fresh(kFrame);
    carousel().fadeDuration = 0;
    RunTo(6.5);  // the next cycle fades in with no fade time
    EXPECT_FLOAT_EQ(IconOpacity(), 1);
}

}  // namespace
}  // namespace fd
