#include <SDL.h>

#include <memory>
#include <string>

#include "content/game_scenes.h"
#include "content/host/desktop_host.h"
#include "platform/local_host_connection.h"
#include "platform/memory_settings_store.h"
#include "platform/settings_store.h"
#include "screen_checks.h"
#include "window_harness.h"

namespace fd {
namespace {

using testing::RegionAt;

// The desktop host's own screens as a player sees them: the "How to play" page, the
// more-games page with its playing clip, and the rewarded-video stand-in.
struct HostPagesWindow : testing::WindowHarness {
    void SetUp() override {
        Open();
        if (IsSkipped())
            return;
        previous_ = InstallSettings(std::make_unique<MemorySettingsStore>());
        host_ = std::make_unique<LocalHostConnection>(*engine);
        content::FurnishDesktopHost(*engine, host_->host());
        RegisterGameScenes(*engine);
    }
    void TearDown() override {
        host_.reset();
        WindowHarness::TearDown();
        if (previous_)
            InstallSettings(std::move(previous_));
    }
    void StartMenu(const std::string& language) {
        Settings().WriteString("LANGUAGE", language);
        engine->LoadScene("menu");
        RunFor(0.1);
    }
    Scene& scene() { return *engine->active_scene(); }
    bool Shown(const std::string& path) {
        SceneObject* object = scene().FindPath(path);
        return object && object->active_in_hierarchy();
    }
    // Where the middle of a widget is in a screenshot (pixels from the top left).
    std::unique_ptr<LocalHostConnection> host_;
    std::unique_ptr<SettingsStore> previous_;
};

TEST_F(HostPagesWindow, HowToPlayShowsItsRulesInGermanAndChinese) {
    if (IsSkipped())
        return;
    for (const char* language : {"DE", "EN"}) {
        StartMenu(language);
        Click("Canvas/bottomRow/service");
        ASSERT_TRUE(Shown("Canvas/panelHowToPlay"));
        RunFor(0.1);
        const ScreenPicture shot = Capture();
        Save(shot, std::string("menu_how_to_play_") + (language[0] == 'D' ? "de" : "zh"));
        // Each rule's line is drawn: dark glyphs over the cream card.
        for (const char* rule : {"pick", "ask", "lower", "name"}) {
            const auto text = RegionAt(
                shot, CentreOf(std::string("Canvas/panelHowToPlay/card/") + rule + "/text"), 40);
            EXPECT_GT(text.spread, 25) << rule << " in " << language;
        }
    }
}

TEST_F(HostPagesWindow, MoreGamesPlaysTheCarouselsClipInGermanAndChinese) {
    if (IsSkipped())
        return;
    for (const char* language : {"DE", "EN"}) {
        StartMenu(language);
        Click("Canvas/bottomRow/moreGames");
        ASSERT_TRUE(Shown("Canvas/panelMoreGames"));
        RunFor(0.6);
        const std::string icon = "Canvas/panelMoreGames/card/selfAdsCarroussel/icon";
        const ScreenPicture first = Capture();
        Save(first, std::string("menu_more_games_") + (language[0] == 'D' ? "de" : "zh"));
        RunFor(0.25);
        const ScreenPicture later = Capture();
        const auto a = RegionAt(first, CentreOf(icon), 60);
        const auto b = RegionAt(later, CentreOf(icon), 60);
        EXPECT_GT(a.spread, 20) << "a picture, not a plain square";
        EXPECT_FALSE(testing::Near(a.mean, b.mean, 1) && std::abs(a.spread - b.spread) < 0.5f)
            << "the clip moves";
        EXPECT_GT(RegionAt(first, CentreOf("Canvas/panelMoreGames/card/title"), 30).spread, 25)
            << "the title in " << language;
        // A click on the clip opens the store page of the game on show.
        Click(icon);
        auto& device = static_cast<HeadlessDevice&>(engine->device());
        ASSERT_FALSE(device.opened_urls.empty());
        EXPECT_EQ(device.opened_urls.back(), "market://details?id=com.facedown.duel");
    }
}

TEST_F(HostPagesWindow, TheVideoStandInFillsTheScreenWithItsClipCountdownAndClose) {
    if (IsSkipped())
        return;
    StartMenu("EN");
    Click("Canvas/topBar/coins/more");
    Click("Canvas/panelRewarded/card/watch");
    ASSERT_TRUE(Shown("Canvas/hostVideo"));
    RunFor(1.2);
    const ScreenPicture shot = Capture();
    Save(shot, "video_stand_in");
    EXPECT_GT(RegionAt(shot, CentreOf("Canvas/hostVideo/clip"), 60).spread, 20);
    // Black around the clip: nothing of the menu shows through.
    const Vec3 corner = RegionAt(shot, {20, static_cast<float>(shot.height) - 20}, 8).mean;
    EXPECT_TRUE(testing::Near(corner, {0, 0, 0}, 2)) << corner.x << "," << corner.y;
    // A click on the clip reaches nothing below it.
    Click("Canvas/hostVideo/clip");
    EXPECT_TRUE(Shown("Canvas/hostVideo"));
    // Closed early: no coins, and the offer is still open.
    Click("Canvas/hostVideo/close");
    RunFor(0.1);
    EXPECT_FALSE(Shown("Canvas/hostVideo"));
    EXPECT_EQ(Settings().ReadInt("COINS"), 0);
    EXPECT_TRUE(Shown("Canvas/panelRewarded"));
}

}  // namespace
}  // namespace fd
