#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/memory_settings_store.h"
#include "platform/settings_store.h"

namespace fd {

/// Expected texts in the catalogue's column order: ES, DE, FR, IT, PT, fallback.
using Six = std::array<std::string_view, 6>;

/// The code that selects each column; "EN" stands for every code that gets the fallback.
inline constexpr std::array<std::string_view, 6> kColumnCodes = {"ES", "DE", "FR",
                                                                 "IT", "PT", "EN"};

/// A text operation bound to its arguments.
using TextCall = std::string (*)();

/// Gives every test a fresh in-memory settings store and puts the previous one back after.
class TextsTest : public ::testing::Test {
  protected:
    void SetUp() override { previous_ = InstallSettings(std::make_unique<MemorySettingsStore>()); }
    void TearDown() override { InstallSettings(std::move(previous_)); }

    static void UseLanguage(std::string_view code) {
        Settings().WriteString("LANGUAGE", std::string(code));
    }

    /// Starts over from an empty store holding only `players` under "PLAYERS" (nothing for
    /// nullopt), so rows of a table do not inherit each other's settings.
    static void UsePlayers(std::optional<int> players) {
        InstallSettings(std::make_unique<MemorySettingsStore>());
        if (players)
            Settings().WriteInt("PLAYERS", *players);
    }

    /// Checks `call` against `expected` with each column's language code stored in turn.
    static void ExpectSix(TextCall call, const Six& expected, std::string_view what) {
        for (std::size_t i = 0; i < kColumnCodes.size(); ++i) {
            UseLanguage(kColumnCodes[i]);
            EXPECT_EQ(call(), expected[i]) << what << " in " << kColumnCodes[i];
        }
    }

  private:
    std::unique_ptr<SettingsStore> previous_;
};

}  // namespace fd
