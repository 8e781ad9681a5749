/*
 * Checks how the game asks its host for rewarded videos and how an earned reward comes back. A
 * request stores a handler under its kind, and a later report, a decimal string, runs the handler
 * stored under that number. Some tests play the host themselves by calling ReportRewardEarned,
 * while others install a LocalHost that records requests and decides whether to pay. The last test
 * leaves the bridge aside and checks the reward status that Core writes to the settings.
 */
#include "platform/host_bridge.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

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

// The newest handler of a kind wins and stays in place after it runs, so two reports of "2" run
// "second" twice. The handler of kind "1" is untouched by either.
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
    // Digits alone are accepted: spaces, a sign, a point or a hex prefix must not be read as 2,
    // and the last entry is too large for a 32-bit int.
    for (const char* odd : {"", " 2", "2 ", "2.0", "Video", "0x2", "+2", "99999999999"}) {
        LogCapture log;
        bridge.ReportRewardEarned(odd);
        EXPECT_TRUE(log.Contains("not a decimal kind")) << '"' << odd << '"';
    }
    LogCapture log;
    // Both are well-formed numbers, but only kind 2 has a handler here, so they are logged with a
    // different message.
    bridge.ReportRewardEarned("1");
    bridge.ReportRewardEarned("0");
    EXPECT_TRUE(log.Contains("without a handler"));
    EXPECT_EQ(runs, 0);
}

TEST_F(HostBridgeTest, ReportsFromTheHostRunOnTheMainThreadFrame) {
    Engine engine;
    // With a poster set, a report only queues the handler, and the next frame runs it. The lambda
    // refers to the local engine, which ends before the fixture's bridge, so no report may follow
    // this test body.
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
    // Ownership moves to the bridge on the next line; the reference stays usable only while the
    // bridge keeps this host.
    LocalHost& local = *host;
    bridge.SetHost(std::move(host));
    int paid = 0;
    local.set_policy([](const std::string& kind) { return kind == "1"; });
    // The amounts differ so that the sum tells which handler ran: the policy refuses kind 2, which
    // leaves 1 rather than 10 or 11.
    bridge.ShowRewardedVideo(RewardKind::Video, [&] { paid += 10; });
    bridge.ShowRewardedVideo(RewardKind::AddCoin, [&] { paid += 1; });
    bridge.ShowInterstitial();
    bridge.OpenServicePage();
    bridge.OpenOtherGamesPage();
    bridge.RequestHide();
    EXPECT_EQ(paid, 1);
    // Requests are recorded in call order, including the video that the policy turned down.
    EXPECT_EQ(local.requests(), (std::vector<std::string>{"video:2", "video:1", "interstitial",
                                                          "service", "other-games", "hide"}));
}

// Only a video watched to the end pays; a scripted outcome decides one video and no more,
// and a host without videos answers nothing, whatever it was scripted to do.
TEST_F(HostBridgeTest, LocalHostPaysOnlyForAVideoWatchedToTheEnd) {
    using Outcome = LocalHost::Outcome;
    struct Case {
        const char* what;
        // None leaves the decision to the presenter, or to an immediate grant where there is no
        // presenter.
        std::optional<Outcome> next;
        std::optional<bool> watched;  // the presenter's answer, none without a presenter
        bool available;
        int paid;
    };
    // The cases fix an order of precedence. Missing videos beat a scripted grant, and a scripted
    // outcome beats the presenter: a scripted grant pays 1 although the presenter would answer
    // false.
    const Case cases[] = {
        {"no presenter grants at once", std::nullopt, std::nullopt, true, 1},
        {"watched to the end", std::nullopt, true, true, 1},
        {"closed early", std::nullopt, false, true, 0},
        {"scripted grant skips the presenter", Outcome::Grant, false, true, 1},
        {"scripted failure", Outcome::Fail, true, true, 0},
        {"scripted cancel", Outcome::Cancel, true, true, 0},
        {"no videos at all", Outcome::Grant, true, false, 0},
    };
    for (const Case& c : cases) {
        bridge.Reset();
        auto host = std::make_unique<LocalHost>(bridge);
        LocalHost& local = *host;
        bridge.SetHost(std::move(host));
        if (c.watched) {
            local.set_presenter(
                [&c](const std::string&, std::function<void(bool)> done) { done(*c.watched); });
        }
        if (c.next)
            local.set_next_outcome(*c.next);
        local.set_videos_available(c.available);
        int paid = 0;
        bridge.ShowRewardedVideo(RewardKind::AddCoin, [&] { ++paid; });
        EXPECT_EQ(paid, c.paid) << c.what;
        // The next video is the presenter's again (or granted at once without one).
        local.set_presenter(nullptr);
        // The last case switched videos off. With them back on and no presenter, exactly one more
        // payment shows that a scripted failure or cancel did not outlast its one video.
        local.set_videos_available(true);
        bridge.ShowRewardedVideo(RewardKind::AddCoin, [&] { ++paid; });
        EXPECT_EQ(paid, c.paid + 1) << c.what << ", then one more";
    }
}

TEST_F(HostBridgeTest, HandlerOfAComponentFromAnEndedSceneDoesNothing) {
    Engine engine;
    struct Payer : Component {
        const char* type_name() const override { return "Payer"; }
    };
    int runs = 0;
    engine.RegisterScene("a", [&](Scene& s) {
        Payer& payer = s.CreateObject("p").AddComponent<Payer>();
        // Guarded ties the handler to the component's life. The bridge still holds it after scene
        // "b" has loaded, but the second report must no longer reach the counter.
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
    // The settings are shared by the whole process, so the store found here is kept and put back
    // at the end.
    auto previous = InstallSettings(std::make_unique<MemorySettingsStore>());
    Engine engine;
    // Set by the scene's builder, so it may be used only after the load and the first frame.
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
    // Failed EXPECT checks do not leave the test early, so the former store is restored after them
    // too.
    InstallSettings(std::move(previous));
}

}  // namespace
}  // namespace fd
