/*
 * Exercises SqliteSettingsStore against a real database file: defaults, values and types after a
 * reopen, changes of type, and when a write reaches the file. The fixture gives each test its own
 * temporary folder, and Open returns a new store on the same settings.db there, so a second store
 * shows what the first one left in the file. SettingsEntry with Write and Mismatch lets one list
 * drive both the integer and the text checks.
 */
#include "platform/sqlite/sqlite_settings_store.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/sqlite/settings_entry.h"
#include "platform/sqlite/temp_dir.h"

namespace fd {
namespace {

using test::SettingsEntry;

// Values that a careless store loses: extremes, encodings, quoting, and texts that look like
// numbers or SQL.
std::vector<SettingsEntry> AwkwardEntries() {
    // The explicit length 18 in CONTROL keeps the zero byte and the "nul" after it; without it the
    // text would end at "tab".
    return {
        {"COINS", 42},
        {"coins", -7},  // keys are case-sensitive
        {"ZERO", 0},
        {"MIN", INT_MIN},
        {"MAX", INT_MAX},
        {"MINUS_ONE", -1},
        {"EMPTY", std::string()},
        {"LANGUAGE", std::string("ES")},
        {"NUMBER_TEXT", std::string("12345")},
        {"UTF8", std::string("Ñandú über café — 中文，全角。 🎲")},
        {"QUOTES", std::string("it's \"quoted\" `back`")},
        {"SQL", std::string("'); DROP TABLE settings; --")},
        {"CONTROL", std::string("line\nbreak\ttab\0nul", 18)},
        {"LONG", std::string(100000, 'x')},
        {"key with 'quote'", 1},
        {"\"; DELETE FROM settings; --", 2},
        {"clé ключ 键", std::string("value")},
        {"", 3},
    };
}

class SqliteSettingsStoreTest : public ::testing::Test {
  protected:
    std::unique_ptr<SqliteSettingsStore> Open() {
        return std::make_unique<SqliteSettingsStore>(dir_ / "settings.db");
    }

    test::TempDir dir_;
};

TEST_F(SqliteSettingsStoreTest, MissingKeysReadAsDefaults) {
    auto store = Open();
    EXPECT_EQ(store->ReadInt("COINS"), 0);
    EXPECT_EQ(store->ReadString("LANGUAGE"), "");
    EXPECT_FALSE(store->Contains("COINS"));
}

TEST_F(SqliteSettingsStoreTest, ValuesAndTypesSurviveReopen) {
    const std::vector<SettingsEntry> entries = AwkwardEntries();
    auto store = Open();
    // The whole list is written before the first check, so a key that overwrote another, as
    // "coins" would "COINS" if case were ignored, shows up as a mismatch.
    for (const SettingsEntry& entry : entries)
        test::Write(*store, entry);
    for (const SettingsEntry& entry : entries)
        EXPECT_EQ(test::Mismatch(*store, entry), "");

    // The new store is built before the assignment destroys the old one, so for a moment both have
    // the file open.
    store = Open();
    for (const SettingsEntry& entry : entries)
        EXPECT_EQ(test::Mismatch(*store, entry), "");
    EXPECT_FALSE(store->Contains("Coins"));
}

TEST_F(SqliteSettingsStoreTest, LatestWriteWinsAfterReopen) {
    auto store = Open();
    // Each pass adds 2 to what it reads back, starting from the default 0, so five passes give 10.
    for (int match = 0; match < 5; ++match)
        store->WriteInt("COINS", store->ReadInt("COINS") + 2);
    store->WriteString("LANGUAGE", "DE");
    store->WriteString("LANGUAGE", "FR");

    store = Open();
    EXPECT_EQ(store->ReadInt("COINS"), 10);
    EXPECT_EQ(store->ReadString("LANGUAGE"), "FR");
}

TEST_F(SqliteSettingsStoreTest, AWriteOfTheOtherTypeReplacesTheValueAndItsType) {
    auto store = Open();
    store->WriteString("COINS", "seven");
    store->WriteInt("LANGUAGE", 3);
    EXPECT_EQ(store->ReadInt("COINS"), 0);
    EXPECT_EQ(store->ReadString("LANGUAGE"), "");
    {
        // COINS holds a text and LANGUAGE an integer at this point, so both writes below change
        // the type and must log it.
        LogCapture log;
        store->WriteInt("COINS", 7);
        store->WriteString("LANGUAGE", "IT");
        EXPECT_TRUE(log.Contains("COINS held a text; it now holds an integer"));
        EXPECT_TRUE(log.Contains("LANGUAGE held an integer; it now holds a text"));
    }

    store = Open();
    EXPECT_EQ(store->ReadInt("COINS"), 7);
    EXPECT_EQ(store->ReadString("COINS"), "");
    EXPECT_EQ(store->ReadString("LANGUAGE"), "IT");
    EXPECT_EQ(store->ReadInt("LANGUAGE"), 0);
}

// A write of the value already stored leaves the file alone; a change is still committed.
TEST_F(SqliteSettingsStoreTest, RewritingTheStoredValueCommitsNothing) {
    auto store = Open();
    store->WriteInt("WHOSTARTS", 0);
    store->WriteString("LANGUAGE", "ES");
    const auto wal = dir_ / "settings.db-wal";
    // The size is taken while the store is open, because SQLite normally removes the -wal file
    // when the last connection closes.
    const auto size_before = std::filesystem::file_size(wal);
    store->WriteInt("WHOSTARTS", 0);
    store->WriteString("LANGUAGE", "ES");
    EXPECT_EQ(std::filesystem::file_size(wal), size_before);
    store->WriteInt("WHOSTARTS", 2);
    EXPECT_GT(std::filesystem::file_size(wal), size_before);
    EXPECT_EQ(Open()->ReadInt("WHOSTARTS"), 2);
}

// The hook that flushes a cached file runs once per write that reached the file, and only then,
// with the file already holding the value.
TEST_F(SqliteSettingsStoreTest, AfterCommitRunsOncePerWriteThatReachedTheFile) {
    auto store = Open();
    int commits = 0;
    int coins_at_commit = -1;
    store->set_after_commit([&] {
        ++commits;
        // A second store reads the file itself, so it sees the new value only if the commit is
        // complete when the hook runs.
        coins_at_commit = Open()->ReadInt("COINS");
    });
    const struct {
        const char* what;
        std::function<void()> write;
        int commits_after;
    } steps[] = {
        {"new key", [&] { store->WriteInt("COINS", 5); }, 1},
        {"same value", [&] { store->WriteInt("COINS", 5); }, 1},
        {"changed value", [&] { store->WriteInt("COINS", 9); }, 2},
        {"new text key", [&] { store->WriteString("LANGUAGE", "DE"); }, 3},
        {"same text", [&] { store->WriteString("LANGUAGE", "DE"); }, 3},
    };
    // The counts are running totals and the steps build on each other, so their order matters: 5
    // is new (1), 5 again adds nothing (1), 9 is a change (2).
    for (const auto& step : steps) {
        step.write();
        EXPECT_EQ(commits, step.commits_after) << step.what;
    }
    EXPECT_EQ(coins_at_commit, 9);
}

TEST(SqliteSettingsStorePath, OddCharactersInTheFolderNameAreKept) {
    test::TempDir root;
    // In an SQLite URI "?" starts the parameters, "#" a fragment, and "%20" means a space, so a
    // path put into one unescaped would name another file.
    const std::filesystem::path dir = root / "José's ?#%20 data";
    std::filesystem::create_directory(dir);
    SqliteSettingsStore(dir / "settings.db").WriteInt("COINS", 11);

    EXPECT_TRUE(std::filesystem::exists(dir / "settings.db"));
    EXPECT_EQ(SqliteSettingsStore(dir / "settings.db").ReadInt("COINS"), 11);
}

}  // namespace
}  // namespace fd
