/*
 * Feeds argument lists straight to ParseLaunchOptions and checks the result, which carries both
 * the options and an error text. An empty error means the list was accepted; a refused list is
 * known only by its non-empty error, since nothing is thrown. One test covers a full valid list,
 * one the optional value of --headless, and a parameterised one the lists that must be refused.
 */
#include "app/launch_options.h"

#include <gtest/gtest.h>

namespace fd {
namespace {

TEST(LaunchOptions, ReadsEveryOption) {
    const ParsedLaunch p =
        ParseLaunchOptions({"--fullscreen", "--size", "720x1560", "--lang", "es", "--data-dir",
                            "/tmp/fd", "--screenshot", "shot.png", "--after", "2.5", "--no-videos",
                            "--offline", "--seed", "18446744073709551615"});
    // Stops here on a refusal, because the option values below mean something only after a list
    // was accepted.
    ASSERT_EQ(p.error, "");
    EXPECT_TRUE(p.options.fullscreen);
    EXPECT_TRUE(p.options.no_videos);
    EXPECT_TRUE(p.options.offline);
    EXPECT_EQ(p.options.width, 720);
    EXPECT_EQ(p.options.height, 1560);
    // Given as "es": the parser turns the code into capitals.
    EXPECT_EQ(p.options.language, "ES");
    EXPECT_EQ(p.options.data_dir, std::filesystem::path("/tmp/fd"));
    EXPECT_EQ(p.options.screenshot, std::filesystem::path("shot.png"));
    EXPECT_DOUBLE_EQ(p.options.screenshot_after, 2.5);
    EXPECT_FALSE(p.options.headless_seconds);
    // 2^64 - 1, the largest seed a 64-bit unsigned number holds; one more is among the refused
    // lists below.
    EXPECT_EQ(p.options.seed, 18446744073709551615u);
    EXPECT_FALSE(ParseLaunchOptions({}).options.no_videos);
    EXPECT_FALSE(ParseLaunchOptions({}).options.offline);
}

TEST(LaunchOptions, HeadlessTakesAnOptionalNumberOfSeconds) {
    EXPECT_EQ(ParseLaunchOptions({"--headless"}).options.headless_seconds, 10.0);
    EXPECT_EQ(ParseLaunchOptions({"--headless", "3"}).options.headless_seconds, 3.0);
    // The word after --headless is another option, so it is not taken as the seconds: the default
    // of 10 stays and --lang is still read.
    const ParsedLaunch p = ParseLaunchOptions({"--headless", "--lang", "DE"});
    EXPECT_EQ(p.options.headless_seconds, 10.0);
    EXPECT_EQ(p.options.language, "DE");
}

class BadCommandLine : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(BadCommandLine, IsRefusedWithAReason) {
    EXPECT_NE(ParseLaunchOptions(GetParam()).error, "");
}

// Each list is one mistake, such as a missing value, trailing characters, a number out of range or
// options that do not go together: --after needs --screenshot, and --screenshot is refused beside
// --headless.
INSTANTIATE_TEST_SUITE_P(
    Mistakes, BadCommandLine,
    ::testing::Values(
        std::vector<std::string>{"--bogus"}, std::vector<std::string>{"--size"},
        std::vector<std::string>{"--size", "540"}, std::vector<std::string>{"--size", "540x"},
        std::vector<std::string>{"--size", "10x10"},
        std::vector<std::string>{"--size", "540x1170x3"},
        std::vector<std::string>{"--size", "-540x1170"}, std::vector<std::string>{"--lang"},
        std::vector<std::string>{"--lang", "e1"},
        std::vector<std::string>{"--lang", "--fullscreen"},
        std::vector<std::string>{"--headless", "soon"},
        std::vector<std::string>{"--headless", "-1"}, std::vector<std::string>{"--headless", "nan"},
        std::vector<std::string>{"--after", "1"},
        std::vector<std::string>{"--screenshot", "a.png", "--after", "x"},
        std::vector<std::string>{"--screenshot", "a.png", "--headless"},
        std::vector<std::string>{"--data-dir"}, std::vector<std::string>{"--seed"},
        std::vector<std::string>{"--seed", "-1"}, std::vector<std::string>{"--seed", "7x"},
        std::vector<std::string>{"--seed", "18446744073709551616"}));

}  // namespace
}  // namespace fd
