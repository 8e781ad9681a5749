#include "content/host/desktop_host.h"

#include <gtest/gtest.h>

#include "platform/local_host_connection.h"
#include "platform/log.h"
#include "support/game_fixture.h"

namespace fd {
namespace {

// The host's pages are the game's own panels; where a scene has none, the request is only
// logged, and the hide action is the window's.
class DesktopHostTest : public testing::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        connection_ = std::make_unique<LocalHostConnection>(engine);
        content::DesktopHostOptions options;
        options.hide = [this] { ++hides_; };
        content::FurnishDesktopHost(engine, connection_->host(), options);
    }
    void TearDown() override {
        connection_.reset();
        GameFixture::TearDown();
    }
    bool Shown(const char* path) { return engine.active_scene()->FindPath(path)->active_self(); }

    std::unique_ptr<LocalHostConnection> connection_;
    int hides_ = 0;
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

    Load("room1");
    LogCapture log;
    Bridge().OpenServicePage();
    EXPECT_TRUE(log.Contains("has no service page"));
}

TEST_F(DesktopHostTest, InterstitialsShowNothingAndLogOnlyAtDebugLevel) {
    Load("menu");
    for (const bool debug : {false, true}) {
        SetLogDebug(debug);
        LogCapture log;
        Bridge().ShowInterstitial();
        EXPECT_EQ(log.Contains("interstitial"), debug);
    }
    SetLogDebug(false);
    EXPECT_EQ(engine.active_scene()->FindPath("Canvas/hostVideo"), nullptr);
}

}  // namespace
}  // namespace fd
