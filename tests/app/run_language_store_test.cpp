#include "app/run_language_store.h"

#include <gtest/gtest.h>

#include "platform/memory_settings_store.h"

namespace fd {
namespace {

TEST(RunLanguageStore, CommandLineLanguageHoldsUntilThePlayerPicksOne) {
    auto stored = std::make_unique<MemorySettingsStore>();
    MemorySettingsStore& below = *stored;
    below.WriteString("LANGUAGE", "DE");
    RunLanguageStore store(std::move(stored), "ES");

    EXPECT_EQ(store.ReadString("LANGUAGE"), "ES");
    EXPECT_EQ(below.ReadString("LANGUAGE"), "DE") << "the stored choice stays";
    store.WriteInt("COINS", 3);
    EXPECT_EQ(below.ReadInt("COINS"), 3) << "other keys pass through";

    store.WriteString("LANGUAGE", "IT");
    EXPECT_EQ(store.ReadString("LANGUAGE"), "IT");
    EXPECT_EQ(below.ReadString("LANGUAGE"), "IT");
}

TEST(RunLanguageStore, FirstRunLeavesTheDeviceLanguageForALaterRun) {
    auto stored = std::make_unique<MemorySettingsStore>();
    MemorySettingsStore& below = *stored;
    RunLanguageStore store(std::move(stored), "FR");
    // The first start asks whether a language is stored: for this run one is, so the
    // device language is stored by the next run without one.
    EXPECT_TRUE(store.Contains("LANGUAGE"));
    EXPECT_FALSE(below.Contains("LANGUAGE"));
}

}  // namespace
}  // namespace fd
