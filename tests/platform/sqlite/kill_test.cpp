#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/sqlite/child_process.h"
#include "platform/sqlite/settings_entry.h"
#include "platform/sqlite/sqlite_settings_store.h"
#include "platform/sqlite/sqlite_test_tools.h"
#include "platform/sqlite/temp_dir.h"

namespace fd {
namespace {

namespace fs = std::filesystem;

constexpr unsigned kSeed = 20240611;
constexpr int kRounds = 60;
constexpr int kMostWritesBeforeKill = 40;
constexpr std::uint32_t kWriterLimit = 100000;

// Write `index` of `round`: integers (spread over negatives) and texts alternate, so that kills
// land in both kinds of commit.
test::SettingsEntry WriteOf(int round, std::uint32_t index) {
    const std::string key = "r" + std::to_string(round) + "." + std::to_string(index);
    if (index % 2 == 0)
        return {key, static_cast<int>(index * 2654435761u)};
    return {key, "text " + key + " ✓ " + std::string(index % 50, 'x')};
}

std::string CounterKey(int round) {
    return "r" + std::to_string(round) + ".counter";
}

// The child: writes until killed, acknowledging each write once the store has returned.
void StreamWrites(const fs::path& db, int round, int report_fd) {
    SqliteSettingsStore store(db);
    for (std::uint32_t index = 0; index < kWriterLimit; ++index) {
        test::Write(store, WriteOf(round, index));
        store.WriteInt(CounterKey(round), static_cast<int>(index));
        if (write(report_fd, &index, sizeof index) != sizeof index)
            return;
    }
}

// Kills the writer once it has acknowledged `target` writes; the last acknowledged index, -1
// for none.
int RunWriterUntilKilled(const fs::path& db, int round, int target) {
    test::ChildProcess child([&](int fd) { StreamWrites(db, round, fd); });
    int last = -1;
    std::uint32_t index = 0;
    while (last + 1 < target && child.ReadExactly(&index, sizeof index))
        last = static_cast<int>(index);
    child.Kill();
    // Acknowledgements already in the pipe were given before the kill and count as well.
    while (child.ReadExactly(&index, sizeof index))
        last = static_cast<int>(index);
    const int status = child.Wait();
    EXPECT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself";
    return last;
}

std::string FirstMismatch(SettingsStore& store, const std::vector<test::SettingsEntry>& entries) {
    for (const auto& entry : entries) {
        if (std::string mismatch = test::Mismatch(store, entry); !mismatch.empty())
            return mismatch;
    }
    return {};
}

TEST(SqliteSettingsStoreKill, AcknowledgedWritesSurviveKillsAtRandomMoments) {
    test::TempDir dir(testing::ScratchPlace::kMemory);
    const fs::path db = dir / "settings.db";
    std::mt19937 random(kSeed);
    std::uniform_int_distribution<int> writes_before_kill(0, kMostWritesBeforeKill);
    std::vector<test::SettingsEntry> acknowledged;

    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int last = RunWriterUntilKilled(db, round, writes_before_kill(random));
        for (int index = 0; index <= last; ++index)
            acknowledged.push_back(WriteOf(round, static_cast<std::uint32_t>(index)));

        LogCapture log;
        SqliteSettingsStore store(db);
        ASSERT_EQ(FirstMismatch(store, acknowledged), "");
        // The counter may also show the write that was under way when the kill came.
        const int counter = store.ReadInt(CounterKey(round));
        if (last >= 0) {
            EXPECT_TRUE(counter == last || counter == last + 1) << "counter " << counter;
        }
        EXPECT_FALSE(log.Contains("settings:")) << log.lines().front();
        EXPECT_EQ(test::IntegrityCheck(db), "ok");
    }
}

}  // namespace
}  // namespace fd
