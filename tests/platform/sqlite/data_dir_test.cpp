/*
 * Checks which folder ResolveDataDir picks from a command-line value and environment variables.
 * Each table row supplies its sources; the test expands them against a fresh temporary folder and
 * passes a lookup over the row's map instead of the real environment. The result is compared with
 * the expected folder, or with an empty path plus a log message when there is none. A separate
 * test covers a path already taken by a file.
 */
#include "platform/sqlite/data_dir.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "platform/log.h"
#include "platform/sqlite/temp_dir.h"

namespace fd {
namespace {

namespace fs = std::filesystem;

struct DataDirCase {
    const char* name;
    std::optional<std::string> command_line;         // relative to the test folder
    std::map<std::string, std::string> environment;  // "@" stands for the test folder
    std::string expected;  // relative to the test folder; empty when no folder is found
};

class DataDirTest : public ::testing::TestWithParam<DataDirCase> {};

// A leading "@" is replaced by the folder, so "@own" becomes root/own, while "relative/xdg" passes
// through unchanged and stays relative.
std::string InFolder(const std::string& value, const fs::path& root) {
    return value.starts_with("@") ? (root / value.substr(1)).string() : value;
}

TEST_P(DataDirTest, PicksTheFirstSourceThatIsSet) {
    const DataDirCase& c = GetParam();
    test::TempDir root;
    const EnvironmentLookup environment = [&](const char* name) {
        const auto it = c.environment.find(name);
        // A variable missing from the row gives an empty string, the same answer as one set to "".
        return it == c.environment.end() ? std::string() : InFolder(it->second, root.path());
    };
    std::optional<fs::path> command_line;
    // An empty command line still sets the optional, to an empty path, unlike the rows with
    // nullopt.
    if (c.command_line)
        command_line = InFolder(*c.command_line, root.path());

    LogCapture log;
    const fs::path dir = ResolveDataDir(command_line, environment);
    if (c.expected.empty()) {
        EXPECT_TRUE(dir.empty());
        EXPECT_TRUE(log.Contains("no data folder"));
        return;
    }
    EXPECT_EQ(dir, root / c.expected);
    // The temporary folder starts empty, so a result such as cli/nested exists only if the call
    // created it, parent included.
    EXPECT_TRUE(fs::is_directory(dir));
}

const std::map<std::string, std::string> kAll = {
    {"FACEDOWN_DATA_DIR", "@own"}, {"XDG_DATA_HOME", "@xdg"}, {"HOME", "@home"}};

INSTANTIATE_TEST_SUITE_P(
    Sources, DataDirTest,
    ::testing::Values(DataDirCase{"CommandLineFirst", "@cli/nested", kAll, "cli/nested"},
                      DataDirCase{"OwnVariable", std::nullopt, kAll, "own"},
                      DataDirCase{"XdgDataHome",
                                  std::nullopt,
                                  {{"XDG_DATA_HOME", "@xdg"}, {"HOME", "@home"}},
                                  "xdg/facedown"},
                      DataDirCase{"RelativeXdgIgnored",
                                  std::nullopt,
                                  {{"XDG_DATA_HOME", "relative/xdg"}, {"HOME", "@home"}},
                                  "home/.local/share/facedown"},
                      DataDirCase{
                          "EmptyValuesCountAsUnset",
                          "",
                          {{"FACEDOWN_DATA_DIR", ""}, {"XDG_DATA_HOME", ""}, {"HOME", "@home"}},
                          "home/.local/share/facedown"},
                      DataDirCase{"NothingSet", std::nullopt, {}, ""}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(DataDir, AFileInTheWayIsReportedNotUsed) {
    test::TempDir root;
    test::WriteBytes(root / "taken", "a file, not a folder");
    LogCapture log;
    EXPECT_TRUE(ResolveDataDir(root / "taken", [](const char*) { return std::string(); }).empty());
    EXPECT_TRUE(log.Contains("cannot use data folder"));
}

}  // namespace
}  // namespace fd
