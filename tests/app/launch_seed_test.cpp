// Every launch draws its own random numbers; --seed replays one exactly.
#include <regex>

#include <gtest/gtest.h>

#include "program_process.h"
#include "support/temp_dir.h"

namespace fd {
namespace {

// A short headless run on a fresh data folder: what it printed.
std::string Launch(const std::vector<std::string>& extra) {
    // A new folder for each launch keeps anything saved by one run from affecting the next. It
    // lasts until the function returns, after the process has ended.
    testing::TempDir dir;
    std::vector<std::string> args = {"--headless", "1", "--data-dir", dir.path().string()};
    args.insert(args.end(), extra.begin(), extra.end());
    const testing::ProgramRun run = testing::RunProgram(FACEDOWN_PROGRAM, args);
    EXPECT_EQ(run.exit_code, 0) << run.output;
    return run.output;
}

// Gives an empty string when the summary line is absent. The pattern includes the line's end, so a
// seed followed by other text does not match.
std::string SummarySeed(const std::string& output) {
    std::smatch found;
    const std::regex summary("ended in scene [a-z0-9]+, random seed ([0-9]+)\n");
    return std::regex_search(output, found, summary) ? found[1].str() : "";
}

TEST(LaunchSeed, LaunchesWithoutASeedDrawDifferentOnesAndNameThem) {
    const std::string first = SummarySeed(Launch({}));
    const std::string second = SummarySeed(Launch({}));
    ASSERT_NE(first, "");
    EXPECT_NE(first, second);
}

TEST(LaunchSeed, TheSameSeedReplaysTheSameRunAndIsLogged) {
    const std::string first = Launch({"--seed", "7"});
    EXPECT_EQ(SummarySeed(first), "7");
    EXPECT_NE(first.find("random seed 7 (--seed 7 plays this launch again)"), std::string::npos)
        << first;
    // Compares the entire output, so nothing printed may vary between launches, such as the
    // temporary folder's path or the time of day.
    EXPECT_EQ(Launch({"--seed", "7"}), first);
}

}  // namespace
}  // namespace fd
