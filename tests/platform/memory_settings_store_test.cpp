/*
 * Pins down the in-memory settings store: a missing key reads as a default, and a later write
 * replaces both the value and its type.
 */
#include "platform/memory_settings_store.h"

#include <gtest/gtest.h>

namespace fd {
namespace {

TEST(MemorySettingsStore, MissingKeysReadAsDefaults) {
    MemorySettingsStore store;
    EXPECT_EQ(store.ReadInt("COINS"), 0);
    EXPECT_EQ(store.ReadString("LANGUAGE"), "");
    EXPECT_FALSE(store.Contains("COINS"));
}

TEST(MemorySettingsStore, TheStoredTypeFollowsTheWriter) {
    MemorySettingsStore store;
    store.WriteString("COINS", "seven");
    EXPECT_EQ(store.ReadInt("COINS"), 0);
    store.WriteInt("COINS", 7);
    EXPECT_EQ(store.ReadInt("COINS"), 7);
    // Text "7" here would mean that the store converts between types.
    EXPECT_EQ(store.ReadString("COINS"), "");
    EXPECT_TRUE(store.Contains("COINS"));
}

}  // namespace
}  // namespace fd
