/*
 * Checks the SDL-based device: opening addresses, network state, system language and time. The
 * browser is a function handed to the constructor, so the tests record or refuse addresses without
 * starting one. Network and language are steered through environment variables, which the fixture
 * removes after each test because they belong to the whole process.
 */
#include "platform/device/sdl_device.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/log.h"

namespace fd {
namespace {

struct SdlDeviceTest : ::testing::Test {
    std::vector<std::string> opened;
    // Records the address and reports success, so a refusal in a test comes from the device and
    // not from the browser.
    SdlDevice device{[this](const std::string& url) {
                         opened.push_back(url);
                         return true;
                     },
                     ""};

    void TearDown() override {
        unsetenv("FACEDOWN_NETWORK");
        unsetenv("LANG");
        unsetenv("LANGUAGE");
    }
};

TEST_F(SdlDeviceTest, OnlyWebAddressesReachTheBrowser) {
    // The scheme is matched without regard to case, and a space or line break anywhere rules out
    // an otherwise good address.
    const struct {
        std::string url;
        bool opens;
    } cases[] = {
        {"https://example.org/help", true},
        {"HTTP://example.org", true},
        {"market://details?id=org.example.game", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n; rm -rf ~", false},
        {"", false},
    };
    for (const auto& c : cases) {
        opened.clear();
        LogCapture log;
        EXPECT_EQ(device.OpenUrl(c.url), c.opens) << c.url;
        // The return value alone would not show whether a refused address had still been passed to
        // the browser.
        EXPECT_EQ(opened.size(), c.opens ? 1u : 0u) << c.url;
        EXPECT_FALSE(log.lines().empty()) << c.url;
    }
}

TEST_F(SdlDeviceTest, MarketAddressIsLoggedAndRefused) {
    LogCapture log;
    EXPECT_FALSE(device.OpenUrl("market://details?id=org.example.game"));
    EXPECT_TRUE(log.Contains("market://details?id=org.example.game"));
}

TEST_F(SdlDeviceTest, StoreAddressesOpenAsTheStoresWebPageWhereThereIsOne) {
    // The page is the base given to the constructor followed by details?id= and the id, whose
    // upper and lower case is kept. A further parameter, an empty id, a slash in the id or any
    // page but details is refused.
    const struct {
        std::string url;
        std::string page;  // empty: refused
    } cases[] = {
        {"market://details?id=org.example.game",
         "https://store.example/apps/details?id=org.example.game"},
        {"MARKET://details?id=Org.Example_2",
         "https://store.example/apps/details?id=Org.Example_2"},
        {"market://details?id=org.example&referrer=x", ""},
        {"market://details?id=", ""},
        {"market://search?q=games", ""},
        {"market://details?id=org.example/../../evil", ""},
    };
    std::vector<std::string> pages;
    SdlDevice web(
        [&](const std::string& url) {
            pages.push_back(url);
            return true;
        },
        "https://store.example/apps/");
    for (const auto& c : cases) {
        pages.clear();
        EXPECT_EQ(web.OpenUrl(c.url), !c.page.empty()) << c.url;
        EXPECT_EQ(pages,
                  c.page.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.page})
            << c.url;
    }
}

TEST_F(SdlDeviceTest, FailingBrowserIsReported) {
    // The address itself is acceptable and does reach the browser function, so the false returned
    // is that function's own failure passed on.
    SdlDevice broken([](const std::string&) { return false; });
    LogCapture log;
    EXPECT_FALSE(broken.OpenUrl("https://example.org"));
    EXPECT_TRUE(log.Contains("could not open"));
}

TEST_F(SdlDeviceTest, NetworkOverrideWins) {
    setenv("FACEDOWN_NETWORK", "0", 1);
    EXPECT_FALSE(device.NetworkReachable());
    // The same device sees the new value, so the variable has to be read at each call and not once
    // at construction.
    setenv("FACEDOWN_NETWORK", "1", 1);
    EXPECT_TRUE(device.NetworkReachable());
    // --offline forces the answer above the environment, until it is lifted.
    device.ForceNetwork(false);
    EXPECT_FALSE(device.NetworkReachable());
    // The variable is still "1", so lifting the forced answer makes the network reachable again.
    device.ForceNetwork(std::nullopt);
    EXPECT_TRUE(device.NetworkReachable());
}

TEST_F(SdlDeviceTest, SystemLanguageComesFromTheLocale) {
    // A LANGUAGE inherited from the surroundings could influence the answer, so only LANG is left
    // to decide.
    unsetenv("LANGUAGE");
    setenv("LANG", "es_ES.UTF-8", 1);
    EXPECT_EQ(device.SystemLanguage(), "es");
    setenv("LANG", "C.UTF-8", 1);
    EXPECT_EQ(device.SystemLanguage(), std::nullopt);
}

TEST_F(SdlDeviceTest, UtcNowIsWholeSeconds) {
    const auto now = device.UtcNow();
    // Rounding down a time that is already in whole seconds changes nothing; it also keeps the
    // result from running ahead of the system clock read next.
    EXPECT_EQ(now, std::chrono::floor<std::chrono::seconds>(now));
    EXPECT_LE(now, std::chrono::system_clock::now());
}

}  // namespace
}  // namespace fd
