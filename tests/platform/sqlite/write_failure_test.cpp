/*
 * Checks how SqliteSettingsStore copes when its file cannot be written: values stay readable in
 * memory, the log tells the cause and the file is not damaged. The scenarios run in a forked child
 * that records facts, and the parent makes the assertions, since a failed expectation in the child
 * would not reach the parent's test result. Scenarios based on permissions first give up root;
 * those for a full disk lower the file-size limit with SIGXFSZ ignored. Reopening the file tells
 * what was saved from what was only in memory.
 */
#include <signal.h>
#include <sys/resource.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/log.h"
#include "platform/sqlite/child_process.h"
#include "platform/sqlite/sqlite_settings_store.h"
#include "platform/sqlite/sqlite_test_tools.h"
#include "platform/sqlite/temp_dir.h"

namespace fd {
namespace {

namespace fs = std::filesystem;

// Each scenario runs in a child process as an unprivileged user, since root ignores file
// permissions, and so that a file-size limit stays in the child.
struct FailureCase {
    const char* name;
    // Runs after the seeding store has closed and before the next one opens, so that store meets
    // the trouble at start.
    std::function<void(const fs::path& dir)> before_open;
    // Runs once the store is open, for trouble that begins in mid-run.
    std::function<void()> after_open;
    // Undoes the trouble after the write of COINS and before the write of P1C.
    std::function<void(const fs::path& dir)> mend;
    const char* coins_saved;  // "COINS" in the file after the run
    const char* p1c_saved;    // "P1C", written after the mend
};

void SetFileSizeLimit(rlim_t limit) {
    rlimit limits{};
    getrlimit(RLIMIT_FSIZE, &limits);
    // Only the soft limit moves, so the process may raise it again without root; RLIM_INFINITY
    // becomes the hard limit, the highest value allowed.
    limits.rlim_cur = limit == RLIM_INFINITY ? limits.rlim_max : limit;
    setrlimit(RLIMIT_FSIZE, &limits);
}

void Nothing(const fs::path&) {}

class WriteFailureTest : public ::testing::TestWithParam<FailureCase> {};

void RunScenario(const FailureCase& c, test::Facts& facts) {
    // Comes before the folder is created, so that the unprivileged user owns it and may change its
    // permissions.
    if (!test::DropRootPrivileges()) {
        facts["skip"] = "cannot switch to an unprivileged user";
        return;
    }
    // Past the limit the kernel sends SIGXFSZ, which ends the process by default; with the signal
    // ignored, the write fails with an error instead.
    signal(SIGXFSZ, SIG_IGN);
    test::TempDir dir;
    const fs::path db = dir / "settings.db";
    {
        SqliteSettingsStore seed(db);
        seed.WriteInt("COINS", 5);
        seed.WriteString("LANGUAGE", "ES");
    }
    c.before_open(dir.path());
    {
        SqliteSettingsStore store(db);
        c.after_open();
        LogCapture log;
        store.WriteInt("COINS", 9);
        facts["logged"] = log.Contains("could not save COINS") ? "yes" : "no";
        facts["coins"] = std::to_string(store.ReadInt("COINS"));
        facts["language"] = store.ReadString("LANGUAGE");
        c.mend(dir.path());
        store.WriteInt("P1C", 3);
    }
    // The earlier store is closed by now, so these values come from the file; a P1C that was never
    // saved reads as 0.
    SqliteSettingsStore reopened(db);
    facts["coins_saved"] = std::to_string(reopened.ReadInt("COINS"));
    facts["p1c_saved"] = std::to_string(reopened.ReadInt("P1C"));
    facts["integrity"] = test::IntegrityCheck(db);
}

TEST_P(WriteFailureTest, GameGoesOnWithTheValueInMemory) {
    const FailureCase& c = GetParam();
    test::Facts facts = test::RunInChild([&c](test::Facts& out) { RunScenario(c, out); });
    // A child that skipped ends normally with no other observations, so this comes before the
    // checks, where a missing fact would read as empty and fail.
    if (facts.contains("skip"))
        GTEST_SKIP() << facts["skip"];
    EXPECT_EQ(facts["exit"], "0");
    EXPECT_EQ(facts["logged"], "yes");
    EXPECT_EQ(facts["coins"], "9");
    EXPECT_EQ(facts["language"], "ES");
    EXPECT_EQ(facts["coins_saved"], c.coins_saved);
    EXPECT_EQ(facts["p1c_saved"], c.p1c_saved);
    EXPECT_EQ(facts["integrity"], "ok");
}

INSTANTIATE_TEST_SUITE_P(
    Causes, WriteFailureTest,
    ::testing::Values(
        // The connection stays read-only for the run, so nothing is saved, nor damaged.
        FailureCase{"ReadOnlyFile",
                    [](const fs::path& dir) {
                        fs::permissions(dir / "settings.db", fs::perms::owner_read);
                    },
                    [] {},
                    [](const fs::path& dir) {
                        fs::permissions(dir / "settings.db",
                                        fs::perms::owner_read | fs::perms::owner_write);
                    },
                    "5", "0"},
        FailureCase{"ReadOnlyFolder",
                    [](const fs::path& dir) {
                        // Read and search rights still let the file be opened, but SQLite cannot
                        // create its -wal file beside it.
                        fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
                    },
                    [] {}, [](const fs::path& dir) { fs::permissions(dir, fs::perms::owner_all); },
                    "5", "0"},
        // A file-size limit fails writes the way a full disk does; once space is back, the next
        // write saves the one that failed as well.
        FailureCase{"DiskFull", Nothing, [] { SetFileSizeLimit(1); },
                    [](const fs::path&) { SetFileSizeLimit(RLIM_INFINITY); }, "9", "3"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// The value in memory already matches, but the file never got it: writing it again must save it.
TEST(WriteFailure, TheSameValueWrittenAgainAfterAFailureIsSaved) {
    test::Facts facts = test::RunInChild([](test::Facts& out) {
        signal(SIGXFSZ, SIG_IGN);
        test::TempDir dir;
        const fs::path db = dir / "settings.db";
        {
            SqliteSettingsStore store(db);
            store.WriteInt("COINS", 5);
            SetFileSizeLimit(1);
            store.WriteInt("COINS", 9);
            SetFileSizeLimit(RLIM_INFINITY);
            // COINS is 5 in the file and 9 in memory here; a comparison with memory alone would
            // drop this write and leave 5 in the file.
            store.WriteInt("COINS", 9);
        }
        out["coins_saved"] = std::to_string(SqliteSettingsStore(db).ReadInt("COINS"));
    });
    EXPECT_EQ(facts["exit"], "0");
    EXPECT_EQ(facts["coins_saved"], "9");
}

TEST(WriteFailure, BrokenFileThatCannotBeSetAsideIsLeftAlone) {
    test::Facts facts = test::RunInChild([](test::Facts& out) {
        if (!test::DropRootPrivileges()) {
            out["skip"] = "cannot switch to an unprivileged user";
            return;
        }
        test::TempDir dir;
        const fs::path db = dir / "settings.db";
        test::WriteBytes(db, "not a database, but the player's file");
        // Renaming a file needs write permission on its folder, so taking that away blocks setting
        // it aside. The file has to be written before this.
        fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
        LogCapture log;
        SqliteSettingsStore store(db);
        store.WriteInt("COINS", 4);
        out["logged"] = log.Contains("could not set") ? "yes" : "no";
        out["coins"] = std::to_string(store.ReadInt("COINS"));
        out["file"] = test::ReadBytes(db);
    });
    if (facts.contains("skip"))
        GTEST_SKIP() << facts["skip"];
    EXPECT_EQ(facts["exit"], "0");
    EXPECT_EQ(facts["logged"], "yes");
    EXPECT_EQ(facts["coins"], "4");
    EXPECT_EQ(facts["file"], "not a database, but the player's file");
}

// Space runs out before the game starts: the log must blame the disk, not the file's rights.
TEST(WriteFailure, AFullDiskAtStartIsReportedAsAFullDisk) {
    test::Facts facts = test::RunInChild([](test::Facts& out) {
        signal(SIGXFSZ, SIG_IGN);
        test::TempDir dir;
        const fs::path db = dir / "settings.db";
        SqliteSettingsStore(db).WriteInt("COINS", 5);
        // "existing" has to come first: it uses the file written above, which "fresh" then
        // removes.
        for (const char* start : {"existing", "fresh"}) {
            if (std::string(start) == "fresh")
                fs::remove(db);
            // The limit is set and the log captured before the store opens, so trouble during
            // opening is recorded too.
            SetFileSizeLimit(1);
            LogCapture log;
            SqliteSettingsStore store(db);
            store.WriteInt("COINS", 9);
            SetFileSizeLimit(RLIM_INFINITY);
            out[std::string(start) + " full"] = log.Contains("disk full") ? "yes" : "no";
            out[std::string(start) + " read-only"] = log.Contains("read-only") ? "yes" : "no";
            out[std::string(start) + " coins"] = std::to_string(store.ReadInt("COINS"));
        }
    });
    EXPECT_EQ(facts["exit"], "0");
    // A fact the child never sent reads as an empty string, so it fails both the "yes" and the
    // "no" comparison.
    for (const char* start : {"existing", "fresh"}) {
        EXPECT_EQ(facts[std::string(start) + " full"], "yes") << start;
        EXPECT_EQ(facts[std::string(start) + " read-only"], "no") << start;
        EXPECT_EQ(facts[std::string(start) + " coins"], "9") << start;
    }
}

}  // namespace
}  // namespace fd
