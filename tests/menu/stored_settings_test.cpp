/*
 * Checks how the stored settings are filled in when the program starts, together with the language
 * and date helpers. The fixture puts a SQLite store in a temporary folder in place as the
 * installed store, so that InitialiseStoredSettings and the assertions work on the same data
 * through Settings(). The tests of a first and a later start set the language or time of a
 * headless device, run the initialisation and read the keys back. The other tests call the helpers
 * directly and need no store.
 */
#include "menu/stored_settings.h"

#include <gtest/gtest.h>

#include "menu/date_time.h"
#include "platform/memory_settings_store.h"
#include "platform/settings_store.h"
#include "platform/sqlite/sqlite_settings_store.h"
#include "support/temp_dir.h"

namespace fd {
namespace {

class StoredSettingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // InstallSettings hands back the store it replaces. Keeping that one lets TearDown
        // reinstall it, so later tests in the process don't go on using this test's store.
        previous_ = InstallSettings(std::make_unique<SqliteSettingsStore>(dir_.path() / "s.db"));
    }
    void TearDown() override { InstallSettings(std::move(previous_)); }

    testing::TempDir dir_;
    std::unique_ptr<SettingsStore> previous_;
    HeadlessDevice device;
};

TEST_F(StoredSettingsTest, FirstStartWritesEveryDefault) {
    // Japanese has no code of its own in LanguageCodeFor, so LANGUAGE has to come out as the
    // fallback EN below.
    device.language = "ja";
    EXPECT_FALSE(InitialiseStoredSettings(device)) << "no rating check on the very first start";
    SettingsStore& s = Settings();
    const std::pair<const char*, int> ints[] = {
        {"COINS", 0}, {"P1C", 0}, {"P2C", 1},       {"BOARD", 0},        {"BOARD_0", 1},
        {"MUSIC", 1}, {"SFX", 1}, {"WHOSTARTS", 0}, {"REWARD_STATUS", 0}};
    for (auto [key, value] : ints) {
        // Contains is asked as well because several defaults are 0, and reading back a 0 does not
        // by itself show that the key was written.
        EXPECT_TRUE(s.Contains(key)) << key;
        EXPECT_EQ(s.ReadInt(key), value) << key;
    }
    // Keys 0 and 1 start at 1, keys 2 to 13 at 0.
    for (int n = 0; n < 14; ++n) {
        EXPECT_EQ(s.ReadInt("BOARD_COLOR_" + std::to_string(n)), n < 2 ? 1 : 0) << n;
        EXPECT_TRUE(s.Contains("BOARD_COLOR_" + std::to_string(n)));
    }
    EXPECT_FALSE(s.Contains("BOARD_1"));
    EXPECT_FALSE(s.Contains("GAMES_DONE"));
    EXPECT_EQ(s.ReadString("LANGUAGE"), "EN");
    EXPECT_EQ(s.ReadString("INSTALLDATE"), FormatUtc(device.now));
}

TEST_F(StoredSettingsTest, LaterStartKeepsChoicesAndResetsOnlyTheTwoFlags) {
    InitialiseStoredSettings(device);
    SettingsStore& s = Settings();
    const std::pair<const char*, int> changed[] = {
        {"COINS", 57},        {"P1C", 5},   {"P2C", 9}, {"BOARD", 2},
        {"BOARD_COLOR_7", 1}, {"MUSIC", 0}, {"SFX", 0}};
    for (auto [key, value] : changed)
        s.WriteInt(key, value);
    // Both flags are moved away from their default of 0, so that the reset on the next start can
    // be seen.
    s.WriteInt("WHOSTARTS", 2);
    s.WriteInt("REWARD_STATUS", -1);
    s.WriteString("LANGUAGE", "IT");
    const std::string installed = s.ReadString("INSTALLDATE");
    // With another time and another language on the device, an INSTALLDATE or LANGUAGE written
    // afresh would differ from the kept one.
    device.now += std::chrono::hours(30);
    device.language = "de";

    EXPECT_TRUE(InitialiseStoredSettings(device));
    for (auto [key, value] : changed)
        EXPECT_EQ(s.ReadInt(key), value) << key;
    EXPECT_EQ(s.ReadInt("WHOSTARTS"), 0);
    EXPECT_EQ(s.ReadInt("REWARD_STATUS"), 0);
    EXPECT_EQ(s.ReadString("LANGUAGE"), "IT");
    EXPECT_EQ(s.ReadString("INSTALLDATE"), installed);
}

TEST(LanguageCodeFor, MapsTheDeviceLanguage) {
    // The whole language part has to match, ignoring case and whatever follows "_" or "-": "ca"
    // and "CA-es" both give ES, while "cat" falls back to EN.
    const std::pair<std::optional<std::string>, const char*> cases[] = {
        {"es", "ES"}, {"ca", "ES"},         {"es_MX", "ES"}, {"CA-es", "ES"}, {"fr", "FR"},
        {"de", "DE"}, {"it", "IT"},         {"pt_BR", "PT"}, {"en", "EN"},    {"ja", "EN"},
        {"", "EN"},   {std::nullopt, "EN"}, {"cat", "EN"}};
    for (const auto& [language, code] : cases) {
        EXPECT_EQ(LanguageCodeFor(language), code) << language.value_or("(none)");
    }
}

TEST(DateTime, WritesAndReadsOneStrictForm) {
    const UtcTime moment = std::chrono::sys_days{std::chrono::year{2026} / 12 / 22} +
                           std::chrono::hours{23} + std::chrono::minutes{18} +
                           std::chrono::seconds{36};
    EXPECT_EQ(FormatUtc(moment), "2026-12-22 23:18:36");
    EXPECT_EQ(ParseUtc("2026-12-22 23:18:36"), moment);
    EXPECT_EQ(ParseUtc("2024-02-29 00:00:00").has_value(), true);
    // Each string misses the form or the calendar in some way: 2025 has no 29 February although
    // 2024 above has, and hour 24 and minute 60 are just past their ranges.
    for (const char* bad : {"", "2026-12-22", "2026-12-22T23:18:36", "2026-12-22 23:18:36Z",
                            " 2026-12-22 23:18:36", "2026-13-01 00:00:00", "2025-02-29 00:00:00",
                            "2026-12-22 24:00:00", "2026-12-22 23:60:00", "2026-12-22 23:18:3x",
                            "12/22/2026 23:18:36", "+026-12-22 23:18:36"}) {
        EXPECT_FALSE(ParseUtc(bad).has_value()) << '"' << bad << '"';
    }
}

TEST(DateTime, HoursLeftAndDaysSince) {
    const UtcTime now = std::chrono::sys_days{std::chrono::year{2026} / 12 / 22};
    // A moment still to come gives positive hours and a past one negative. DaysSince counts the
    // other way and keeps fractions, so 36 hours ago is 1.5 days.
    EXPECT_DOUBLE_EQ(*HoursLeft(FormatUtc(now + std::chrono::hours(12)), now), 12.0);
    EXPECT_DOUBLE_EQ(*HoursLeft(FormatUtc(now), now), 0.0) << "a chest reset to now is available";
    EXPECT_LT(*HoursLeft(FormatUtc(now - std::chrono::minutes(30)), now), 0.0);
    EXPECT_DOUBLE_EQ(*DaysSince(FormatUtc(now - std::chrono::hours(36)), now), 1.5);
    EXPECT_FALSE(HoursLeft("tomorrow", now).has_value());
    EXPECT_FALSE(DaysSince("", now).has_value());
}

}  // namespace
}  // namespace fd
