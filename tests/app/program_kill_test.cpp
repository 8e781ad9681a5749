#include <sqlite3.h>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/program_process.h"
#include "support/temp_dir.h"

namespace fd {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr unsigned kSeed = 20261225;
constexpr int kKills = 12;
const char* const kGet =
    "get COINS GAMES_DONE NEXT_CHEST BOARD_COLOR_2 P1C PLAYERS WHOSTARTS REWARD_STATUS";

// The session's commands, in order, without comments.
std::vector<std::string> Session() {
    std::ifstream file(FACEDOWN_KILL_SESSION);
    std::vector<std::string> commands;
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && line.front() != '#')
            commands.push_back(line);
    }
    return commands;
}

std::vector<std::string> DriverArgs(const fs::path& data) {
    return {"--keep-going", "--data-dir", data.string()};
}

// The stored keys as the driver reports them; null when the answer is not one.
json Keys(const std::string& answer) {
    const json parsed = json::parse(answer, nullptr, false);
    return parsed.is_object() && parsed.value("ok", false) ? parsed["result"] : json();
}

// The keys after each command of a run that nobody kills; first, those of a fresh install.
std::vector<json> ReferenceStates(const std::vector<std::string>& commands, const fs::path& data) {
    testing::LiveProgram driver(FACEDOWN_DRIVER, DriverArgs(data));
    std::vector<json> states;
    driver.WriteLine(kGet);
    states.push_back(Keys(driver.ReadLine()));
    for (const std::string& command : commands) {
        driver.WriteLine(command);
        driver.ReadLine();
        driver.WriteLine(kGet);
        states.push_back(Keys(driver.ReadLine()));
    }
    return states;
}

std::string IntegrityCheck(const fs::path& file) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_exec(
            db, "PRAGMA integrity_check",
            [](void* out, int, char** values, char**) {
                *static_cast<std::string*>(out) = values[0] ? values[0] : "";
                return 0;
            },
            &result, nullptr);
    }
    sqlite3_close(db);
    return result;
}

// The real program's whole path to the disk: the driver runs the scenes on the player's
// settings file, answers each command once its writes are done, and is killed with SIGKILL
// just after it was handed the next command. After a restart every key must hold what the
// last answered command left, or what the next one made of it.
TEST(ProgramKill, AnsweredChangesSurviveAKillAtAnyCommand) {
    std::signal(SIGPIPE, SIG_IGN);
    const std::vector<std::string> commands = Session();
    ASSERT_GT(commands.size(), 20u);
    testing::TempDir dir(testing::ScratchPlace::kMemory);
    const std::vector<json> states = ReferenceStates(commands, dir.path() / "reference");
    ASSERT_EQ(states.size(), commands.size() + 1);
    ASSERT_EQ(states.back()["GAMES_DONE"]["int"], 1) << "the session finishes a match";

    std::mt19937 random(kSeed);
    std::uniform_int_distribution<std::size_t> pick(0, commands.size() - 1);
    for (int round = 0; round < kKills; ++round) {
        const std::size_t killed_at = pick(random);
        const fs::path data = dir.path() / ("round" + std::to_string(round));
        {
            testing::LiveProgram driver(FACEDOWN_DRIVER, DriverArgs(data));
            for (std::size_t i = 0; i < killed_at; ++i) {
                driver.WriteLine(commands[i]);
                ASSERT_FALSE(driver.ReadLine().empty()) << "the driver ended at " << commands[i];
            }
            driver.WriteLine(commands[killed_at]);
            driver.Kill();
        }
        SCOPED_TRACE("killed while given \"" + commands[killed_at] + "\"");
        const fs::path script = dir.path() / "get.txt";
        std::ofstream(script) << kGet << '\n';
        std::vector<std::string> args = DriverArgs(data);
        args.push_back(script.string());
        const testing::ProgramRun restart = testing::RunProgram(FACEDOWN_DRIVER, args);
        const json after = Keys(restart.output.substr(0, restart.output.find('\n')));
        ASSERT_TRUE(after.is_object()) << restart.output;
        const json& answered = states[killed_at];
        const json& next = states[killed_at + 1];
        for (const auto& [key, value] : after.items()) {
            EXPECT_TRUE(value == answered[key] || value == next[key])
                << key << " is " << value << ", answered " << answered[key] << ", next "
                << next[key];
        }
        EXPECT_EQ(IntegrityCheck(data / "settings.db"), "ok");
    }
}

}  // namespace
}  // namespace fd
