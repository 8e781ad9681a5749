/*
 * Gives the settings store files it cannot use and checks that opening keeps the old bytes under
 * another name and starts an empty store at the original path. The parameterized test breaks a
 * file in one of several ways, records its bytes, opens the store and compares the kept copy with
 * the record. The other tests cover a log that belongs to another database, repeated breakage and
 * the names given to copies. Inner scopes close a store before its database is reopened or
 * overwritten.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/sqlite/broken_database_mover.h"
#include "platform/sqlite/sqlite_settings_store.h"
#include "platform/sqlite/sqlite_test_tools.h"
#include "platform/sqlite/temp_dir.h"

namespace fd {
namespace {

namespace fs = std::filesystem;

// SQLite puts its write-ahead log and shared-memory index beside the database under these
// suffixes; the empty suffix stands for the database itself.
constexpr const char* kCompanions[] = {"", "-wal", "-shm"};

fs::path WithSuffix(const fs::path& file, const std::string& suffix) {
    return fs::path(file.string() + suffix);
}

// The generator starts from the given seed, so a build gets the same bytes on each run and a
// failure can be repeated.
std::string RandomBytes(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string bytes(size, '\0');
    for (char& c : bytes)
        c = static_cast<char>(byte(random));
    return bytes;
}

// A valid store with enough keys to span several pages.
void MakeStore(const fs::path& db) {
    // About 47 bytes of key and value times 300 is some 14 KB. The store closes when the function
    // returns, so callers may edit the file directly.
    SqliteSettingsStore store(db);
    for (int n = 0; n < 300; ++n)
        store.WriteString("KEY_" + std::to_string(n), std::string(40, 'a' + n % 26));
}

// The bytes of the file and of whichever companions it has.
std::map<std::string, std::string> Snapshot(const fs::path& db) {
    std::map<std::string, std::string> files;
    for (const char* suffix : kCompanions) {
        if (fs::exists(WithSuffix(db, suffix)))
            files[suffix] = test::ReadBytes(WithSuffix(db, suffix));
    }
    return files;
}

// A copy's own -wal and -shm files are left out, so one breakage counts as one copy however many
// companions moved with it.
std::vector<fs::path> KeptCopies(const fs::path& dir) {
    std::vector<fs::path> kept;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("settings.db.broken-") && !name.ends_with("-wal") &&
            !name.ends_with("-shm"))
            kept.push_back(entry.path());
    }
    return kept;
}

struct BrokenCase {
    const char* name;
    std::function<void(const fs::path& db)> make;
};

class BrokenStoreTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenStoreTest, IsKeptAsideAndAFreshStoreStarts) {
    test::TempDir dir;
    const fs::path db = dir / "settings.db";
    GetParam().make(db);
    // This has to come before the store opens, since opening moves these files away.
    const auto before = Snapshot(db);
    {
        LogCapture log;
        SqliteSettingsStore store(db);
        EXPECT_TRUE(log.Contains("is not a usable settings store"));
        EXPECT_TRUE(log.Contains("kept the old file as"));
        // Several of the broken files do hold KEY_0, so its absence shows that nothing was carried
        // over into the new store.
        EXPECT_FALSE(store.Contains("KEY_0"));
        store.WriteInt("COINS", 3);
    }

    const auto kept = KeptCopies(dir.path());
    ASSERT_EQ(kept.size(), 1u);
    // Only the companions present beforehand are compared, since a case need not have any. The ==
    // inside EXPECT_TRUE keeps a mismatch from printing kilobytes of binary data.
    for (const auto& [suffix, bytes] : before)
        EXPECT_TRUE(test::ReadBytes(WithSuffix(kept[0], suffix)) == bytes)
            << "companion " << suffix;

    LogCapture log;
    SqliteSettingsStore reopened(db);
    EXPECT_EQ(reopened.ReadInt("COINS"), 3);
    // Silence means the fresh store was accepted as it stood; another replacement would have
    // logged its messages again.
    EXPECT_TRUE(log.lines().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenStoreTest,
    ::testing::Values(BrokenCase{"GarbageWithLog",
                                 [](const fs::path& db) {
                                     test::WriteBytes(db, RandomBytes(8192, 1));
                                     test::WriteBytes(WithSuffix(db, "-wal"), RandomBytes(4096, 2));
                                 }},
                      BrokenCase{"PlainText",
                                 [](const fs::path& db) {
                                     test::WriteBytes(db, "COINS=999\nLANGUAGE=ES\n");
                                 }},
                      BrokenCase{"ForeignDatabase",
                                 [](const fs::path& db) {
                                     // A sound SQLite database, but without a settings table.
                                     test::RunSql(db,
                                                  "CREATE TABLE scores(name TEXT, points INTEGER);"
                                                  "INSERT INTO scores VALUES('ana', 12);");
                                 }},
                      BrokenCase{"LooseSchemaUnderOurName",
                                 [](const fs::path& db) {
                                     // The table has the right name and a readable KEY_0, but its
                                     // value column declares no type, so matching the name alone
                                     // must not be enough.
                                     test::RunSql(
                                         db,
                                         "CREATE TABLE settings(key TEXT PRIMARY KEY, value);"
                                         "INSERT INTO settings VALUES('KEY_0', '1');");
                                 }},
                      BrokenCase{"NewerLayout",
                                 [](const fs::path& db) {
                                     MakeStore(db);
                                     // The contents stay sound and only the version stamp changes,
                                     // so this case is refused on the layout number alone.
                                     test::RunSql(db, "PRAGMA user_version = 2");
                                 }},
                      BrokenCase{"DamagedPage",
                                 [](const fs::path& db) {
                                     MakeStore(db);
                                     std::string bytes = test::ReadBytes(db);
                                     // Replaces 600 bytes from offset 4104 with as many random
                                     // ones, so the length stays the same. SQLite's 100-byte file
                                     // header is untouched, and a check of the header alone would
                                     // accept this file.
                                     bytes.replace(4096 + 8, 600, RandomBytes(600, 3));
                                     test::WriteBytes(db, bytes);
                                 }},
                      BrokenCase{"Truncated",
                                 [](const fs::path& db) {
                                     MakeStore(db);
                                     // The start of the file survives, header included, but half
                                     // of the data it describes is gone.
                                     fs::resize_file(db, fs::file_size(db) / 2);
                                 }}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// A log from another store (a backup restored beside a stale log) must not cost the player the
// sound file: it opens alone and the log is kept aside.
TEST(BrokenStore, AForeignLogIsSetAsideAndTheFileOpensAlone) {
    test::TempDir dir;
    const fs::path db = dir / "settings.db";
    const fs::path other = dir / "other.db";
    MakeStore(db);
    std::string foreign_log;
    {
        SqliteSettingsStore writer(other);
        for (int n = 0; n < 200; ++n)
            writer.WriteString("OTHER_" + std::to_string(n), std::string(90, 'z'));
    }
    {
        // Its log holds only the pages of the last few changes, which do not fit our file.
        SqliteSettingsStore writer(other);
        for (int n = 0; n < 5; ++n)
            writer.WriteString("OTHER_" + std::to_string(n * 40), "changed");
        // Read while the writer is still open, because SQLite normally folds the log into the
        // database and deletes it when the last connection closes.
        foreign_log = test::ReadBytes(WithSuffix(other, "-wal"));
    }
    // MakeStore has already closed its store, so this log is first met when the store below opens
    // the file.
    test::WriteBytes(WithSuffix(db, "-wal"), foreign_log);
    {
        LogCapture log;
        SqliteSettingsStore store(db);
        EXPECT_TRUE(log.Contains("does not belong to it")) << ::testing::PrintToString(log.lines());
        EXPECT_FALSE(log.Contains("is not a usable settings store"));
        EXPECT_EQ(store.ReadString("KEY_0"), std::string(40, 'a'));
        // 299 % 26 is 13, so the last key holds forty letters 'n'. Reading both the first and the
        // last key shows the file kept its own contents.
        EXPECT_EQ(store.ReadString("KEY_299"), std::string(40, 'a' + 299 % 26));
        // OTHER_0 is among the keys changed in the foreign log, so it could turn up here if that
        // log had been applied.
        EXPECT_FALSE(store.Contains("OTHER_0"));
    }
    // The database itself must stay in place; only the log is moved, under a name of its own.
    EXPECT_TRUE(KeptCopies(dir.path()).empty());
    int kept_logs = 0;
    for (const auto& entry : fs::directory_iterator(dir.path())) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("settings.db.foreign-log-") && name.ends_with("-wal")) {
            ++kept_logs;
            EXPECT_TRUE(test::ReadBytes(entry.path()) == foreign_log);
        }
    }
    EXPECT_EQ(kept_logs, 1);
    EXPECT_EQ(test::IntegrityCheck(db), "ok");
}

TEST(BrokenStore, EachBreakageKeepsItsOwnCopy) {
    test::TempDir dir;
    const fs::path db = dir / "settings.db";
    const std::string first = RandomBytes(5000, 4), second = RandomBytes(5000, 5);
    test::WriteBytes(db, first);
    { SqliteSettingsStore store(db); }
    // Both openings can fall within the same second, where names built from the time would
    // collide, so the second copy must not replace the first.
    test::WriteBytes(db, second);
    { SqliteSettingsStore store(db); }

    std::vector<std::string> kept;  // compared whole, not printed: the bytes are random
    for (const fs::path& copy : KeptCopies(dir.path()))
        kept.push_back(test::ReadBytes(copy));
    EXPECT_EQ(kept.size(), 2u);
    // A directory is listed in no particular order, so each content is searched for instead of
    // being compared by position.
    EXPECT_NE(std::find(kept.begin(), kept.end(), first), kept.end());
    EXPECT_NE(std::find(kept.begin(), kept.end(), second), kept.end());
}

TEST(MoveBrokenDatabaseAside, NamesCopiesByUtcTimeWithoutReplacingOne) {
    using namespace std::chrono;
    test::TempDir dir;
    const fs::path db = dir / "settings.db";
    const auto moment = sys_days{year{2024} / March / 5} + hours{7} + minutes{8} + seconds{9};
    test::WriteBytes(db, "first");
    test::WriteBytes(WithSuffix(db, "-wal"), "first log");
    std::error_code error;

    const fs::path kept = MoveBrokenDatabaseAside(db, moment, error);
    EXPECT_EQ(kept, dir / "settings.db.broken-20240305-070809");
    EXPECT_EQ(test::ReadBytes(kept), "first");
    // The companion's suffix follows the whole new name, so the kept database and its log still
    // pair up by SQLite's naming.
    EXPECT_EQ(test::ReadBytes(WithSuffix(kept, "-wal")), "first log");
    EXPECT_FALSE(fs::exists(db));
    EXPECT_FALSE(fs::exists(WithSuffix(db, "-wal")));

    test::WriteBytes(db, "second");
    // The same moment yields a name that is already taken, so "-2" is appended and the first copy
    // keeps its contents.
    const fs::path again = MoveBrokenDatabaseAside(db, moment, error);
    EXPECT_EQ(again, dir / "settings.db.broken-20240305-070809-2");
    EXPECT_EQ(test::ReadBytes(again), "second");
    EXPECT_EQ(test::ReadBytes(kept), "first");
}

}  // namespace
}  // namespace fd
