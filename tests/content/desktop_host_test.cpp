/*
 * Checks what the desktop host does when the game asks it for pages, videos, interstitials or
 * hiding the window. Each test loads a scene, sends requests through the bridge and then looks at
 * the scene's panels, the counters or the captured log. The back key tests stack host screens over
 * the scene and press the key one frame at a time, to show which layer takes each press.
 */
#include "content/host/desktop_host.h"

#include <gtest/gtest.h>

#include "match/ControlPartida.h"
#include "match_screen/ControlInterfaz.h"
#include "platform/local_host_connection.h"
#include "platform/log.h"
#include "platform/scene_object.h"
#include "support/game_fixture.h"

namespace fd {
namespace {

// The host's pages are the game's own panels; where a scene has none, the request is only
// logged, and the hide action is the window's.
class DesktopHostTest : public testing::GameFixture {
  protected:
    // The connection needs the engine the base fixture provides, and the host is furnished before
    // a test loads its scene. The hide action only counts, so a test can tell that it ran.
    void SetUp() override {
        GameFixture::SetUp();
        connection_ = std::make_unique<LocalHostConnection>(engine);
        content::DesktopHostOptions options;
        options.hide = [this] { ++hides_; };
        content::FurnishDesktopHost(engine, connection_->host(), options);
    }
    void TearDown() override {
        // The connection was built on the engine, so it goes before the base fixture takes its own
        // parts down.
        connection_.reset();
        GameFixture::TearDown();
    }
    bool Shown(const char* path) { return engine.active_scene()->FindPath(path)->active_self(); }
    bool VideoShown() { return engine.active_scene()->FindPath("Canvas/hostVideo") != nullptr; }
    /// Asks for a coin video and lets the stand-in come up.
    void PlayVideo() {
        // The callback counts rewards, so a test can tell a video that paid out from one that was
        // closed early.
        Bridge().ShowRewardedVideo(RewardKind::AddCoin, [this] { ++rewards_; });
        engine.Frame(0);
        ASSERT_TRUE(VideoShown());
    }
    /// Presses the back key for one frame.
    void Back() {
        engine.input().PressBack();
        // A frame of zero length handles the key press without moving the game's time on.
        engine.Frame(0);
    }

    std::unique_ptr<LocalHostConnection> connection_;
    int hides_ = 0;
    int rewards_ = 0;
};

TEST_F(DesktopHostTest, PagesOpenWhereTheSceneHasThemAndHideRunsTheWindowsAction) {
    Load("menu");
    Bridge().OpenServicePage();
    EXPECT_TRUE(Shown("Canvas/panelHowToPlay"));
    EXPECT_FALSE(Shown("Canvas/panelMoreGames"));
    Bridge().OpenOtherGamesPage();
    EXPECT_TRUE(Shown("Canvas/panelMoreGames"));
    Bridge().RequestHide();
    EXPECT_EQ(hides_, 1);

    // This scene has no page to open, so the request must end as a log line.
    Load("room1");
    LogCapture log;
    Bridge().OpenServicePage();
    EXPECT_TRUE(log.Contains("has no service page"));
}

// Each back press closes the topmost host screen only; once none is left the menu has it again.
TEST_F(DesktopHostTest, TheBackKeyClosesTheTopmostHostScreenBeforeTheMenuSeesIt) {
    // Holds the request as a member pointer, so both pages go through the same three presses.
    struct Case {
        const char* name;
        void (HostBridge::*open)();
        const char* page;
    };
    for (const Case& c :
         {Case{"service", &HostBridge::OpenServicePage, "Canvas/panelHowToPlay"},
          Case{"other games", &HostBridge::OpenOtherGamesPage, "Canvas/panelMoreGames"}}) {
        SCOPED_TRACE(c.name);
        Load("menu");
        (Bridge().*c.open)();
        // The video is opened after the page and so lies on top of it.
        PlayVideo();

        Back();
        EXPECT_FALSE(VideoShown()) << "the video is on top";
        EXPECT_EQ(rewards_, 0) << "a video closed early earns nothing";
        EXPECT_TRUE(Shown(c.page));
        // The exit question is the menu's own reply to the back key; while it stays hidden, the
        // press has not reached the menu.
        EXPECT_FALSE(Shown("Canvas/panelConfirmExit"));

        Back();
        EXPECT_FALSE(Shown(c.page));
        EXPECT_FALSE(Shown("Canvas/panelConfirmExit"));

        // No host screen is left to take the third press, so it goes through to the menu.
        Back();
        EXPECT_TRUE(Shown("Canvas/panelConfirmExit"));
    }
}

TEST_F(DesktopHostTest, TheBackKeyClosesTheVideoOverAMatchWithoutSteppingTheMatchBack) {
    Load("room1");
    Scene& scene = *engine.active_scene();
    auto& screen = *scene.FindWithTag("UIController")->GetComponent<ControlInterfaz>();
    // Puts the scene into a running match, so that the back key has something to step back from
    // once the video is closed.
    scene.FindWithTag("GameController")->GetComponent<ControlPartida>()->partidaIniciada = true;
    screen.panelJuego->SetActive(true);
    PlayVideo();

    Back();
    EXPECT_FALSE(VideoShown());
    EXPECT_TRUE(screen.panelJuego->active_self());
    EXPECT_FALSE(screen.panelOptions->active_self());

    Back();
    EXPECT_TRUE(screen.panelOptions->active_self()) << "with the video gone the match steps back";
}

TEST_F(DesktopHostTest, InterstitialsShowNothingAndLogOnlyAtDebugLevel) {
    Load("menu");
    for (const bool debug : {false, true}) {
        SetLogDebug(debug);
        // A new capture for each round keeps the lines of one log level out of the other's check.
        LogCapture log;
        Bridge().ShowInterstitial();
        EXPECT_EQ(log.Contains("interstitial"), debug);
    }
    // The debug switch is not part of the fixture, so it is put back for the tests that follow.
    SetLogDebug(false);
    EXPECT_EQ(engine.active_scene()->FindPath("Canvas/hostVideo"), nullptr);
}

}  // namespace
}  // namespace fd
