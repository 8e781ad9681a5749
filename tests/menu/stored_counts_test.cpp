/*
 * Tests the counters kept in the settings store, such as coins: reading one never gives a negative
 * number, and adding to one stays between 0 and the largest int. Each test runs on its own
 * in-memory store, and the previous one is put back afterwards.
 */
#include "menu/stored_counts.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "platform/memory_settings_store.h"
#include "platform/settings_store.h"

namespace fd {
namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

class StoredCountsTest : public ::testing::Test {
  protected:
    void SetUp() override { previous_ = InstallSettings(std::make_unique<MemorySettingsStore>()); }
    void TearDown() override { InstallSettings(std::move(previous_)); }

  private:
    std::unique_ptr<SettingsStore> previous_;
};

TEST_F(StoredCountsTest, SumsSaturateInsteadOfWrapping) {
    struct Case {
        int stored, amount, expected;
    };
    // A negative stored value counts as 0 before the sum, so -1 + 4 gives 4, not 3. Sums past the
    // top stop at kMax, and 5 - 100 stops at 0.
    const Case cases[] = {
        {7, 2, 9},    {kMax, 4, kMax}, {kMax - 3, 35, kMax}, {kMax, kMax, kMax},   {-1, 4, 4},
        {kMin, 2, 2}, {20, -20, 0},    {5, -100, 0},         {kMax, -1, kMax - 1}, {0, kMin, 0},
    };
    for (const Case c : cases) {
        Settings().WriteInt("COINS", c.stored);
        EXPECT_EQ(AddToStoredCount("COINS", c.amount), c.expected) << c.stored << " + " << c.amount;
        // The sum is both returned and stored, and the two must agree.
        EXPECT_EQ(Settings().ReadInt("COINS"), c.expected) << c.stored << " + " << c.amount;
    }
}

TEST_F(StoredCountsTest, ANegativeOrTextCountReadsAsZeroAndTheNextSumHealsIt) {
    Settings().WriteInt("GAMES_DONE", -2147483643);
    EXPECT_EQ(StoredCount("GAMES_DONE"), 0);
    Settings().WriteString("COINS", "lots");
    EXPECT_EQ(StoredCount("COINS"), 0);
    // The text counts as 0, so adding 4 gives 4, and the number takes the place of the text under
    // the same key.
    EXPECT_EQ(AddToStoredCount("COINS", 4), 4);
    EXPECT_EQ(Settings().ReadString("COINS"), "");
}

}  // namespace
}  // namespace fd
