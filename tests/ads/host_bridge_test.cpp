#include "platform/host_bridge.h"

#include <gtest/gtest.h>

#include "ads/Core.h"
#include "platform/engine.h"
#include "platform/local_host.h"
#include "platform/log.h"
#include "platform/memory_settings_store.h"
#include "platform/settings_store.h"

namespace fd {
namespace {

struct HostBridgeTest : ::testing::Test {
    HostBridge bridge;
};

TEST_F(HostBridgeTest, HandlerPerKindIsReplacedAndKept) {
    std::vector<std::string> ran;
    bridge.ShowRewardedVideo(RewardKind::Video, [&] { ran.push_back("first"); });
    bridge.ShowRewardedVideo(RewardKind::Video, [&] { ran.push_back("second"); });
    bridge.ShowRewardedVideo(RewardKind::AddCoin, [&] { ran.push_back("coin"); });
    bridge.ReportRewardEarned("2");
    bridge.ReportRewardEarned("2");
    bridge.ReportRewardEarned("1");
    EXPECT_EQ(ran, (std::vector<std::string>{"second", "second", "coin"}));
}

TEST_F(HostBridgeTest, OddReportsAreLoggedAndIgnored) {
    int runs = 0;
    bridge.ShowRewardedVideo(RewardKind::Video, [&] { ++runs; });
    for (const char* odd : {"", " 2", "2 ", "2.0", "Video", "0x2", "+2", "99999999999"}) {
        LogCapture log;
        bridge.ReportRewardEarned(odd);
        EXPECT_TRUE(log.Contains("not a decimal kind")) << '"' << odd << '"';
    }
    LogCapture log;
    bridge.ReportRewardEarned("1");
    bridge.ReportRewardEarned("0");
    EXPECT_TRUE(log.Contains("without a handler"));
    EXPECT_EQ(runs, 0);
}

TEST_F(HostBridgeTest, ReportsFromTheHostRunOnTheMainThreadFrame) {
    Engine engine;
    bridge.SetMainThreadPoster([&](std::function<void()> task) { engine.Post(std::move(task)); });
    int runs = 0;
    bridge.ShowRewardedVideo(RewardKind::Video, [&] { ++runs; });
    bridge.ReportRewardEarned("2");
    EXPECT_EQ(runs, 0);
    engine.Frame(0.01f);
    EXPECT_EQ(runs, 1);
}

TEST_F(HostBridgeTest, LocalHostLogsRequestsAndFollowsItsPolicy) {
    auto host = std::make_unique<LocalHost>(bridge);
    LocalHost& local = *host;
    bridge.SetHost(std::move(host));
    int paid = 0;
    local.set_policy([](const std::string& kind) { return kind == "1"; });
    bridge.ShowRewardedVideo(RewardKind::Video, [&] { paid += 10; });
    bridge.ShowRewardedVideo(RewardKind::AddCoin, [&] { paid += 1; });
    bridge.ShowInterstitial();
    bridge.OpenServicePage();
    bridge.OpenOtherGamesPage();
    bridge.RequestHide();
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(local.requests(), (std::vector<std::string>{"video:2", "video:1", "interstitial",
                                                          "service", "other-games", "hide"}));
}

TEST_F(HostBridgeTest, HandlerOfAComponentFromAnEndedSceneDoesNothing) {
    Engine engine;
    struct Payer : Component {
        const char* type_name() const override { return "Payer"; }
    };
    int runs = 0;
    engine.RegisterScene("a", [&](Scene& s) {
        Payer& payer = s.CreateObject("p").AddComponent<Payer>();
        bridge.ShowRewardedVideo(RewardKind::Video, payer.Guarded([&] { ++runs; }));
    });
    engine.RegisterScene("b", [](Scene&) {});
    engine.LoadScene("a");
    engine.Frame(0);
    bridge.ReportRewardEarned("2");
    engine.LoadScene("b");
    engine.Frame(0);
    bridge.ReportRewardEarned("2");
    EXPECT_EQ(runs, 1);
}

TEST(Core, HandlersWriteTheRewardStatus) {
    auto previous = InstallSettings(std::make_unique<MemorySettingsStore>());
    Engine engine;
    Core* core = nullptr;
    engine.RegisterScene("s",
                         [&](Scene& s) { core = &s.CreateObject("core").AddComponent<Core>(); });
    engine.LoadScene("s");
    engine.Frame(0);
    core->InitializeAds();
    core->HandleRewardBasedVideoRewarded();
    EXPECT_EQ(Settings().ReadInt("REWARD_STATUS"), 1);
    core->HandleRewardBasedVideoFailedToLoad();
    EXPECT_EQ(Settings().ReadInt("REWARD_STATUS"), 0);
    EXPECT_FALSE(core->config.rewardId.empty());
    InstallSettings(std::move(previous));
}

}  // namespace
}  // namespace fd
