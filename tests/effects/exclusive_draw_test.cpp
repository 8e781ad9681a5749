/*
 * Draws 500 times from each small range and compares the set of values seen with the set expected,
 * so a stray value and a missing one both fail; an empty or reversed range gives its minimum.
 */
#include "effects/exclusive_draw.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/random_source.h"

namespace fd {
namespace {

TEST(DrawBelow, NeverGivesTheExclusiveMaximum) {
    struct Case {
        int min, max_exclusive;
        std::set<int> values;
    };
    const Case cases[] = {
        {5, 6, {5}}, {0, 3, {0, 1, 2}}, {-2, 0, {-2, -1}}, {7, 7, {7}}, {9, 2, {9}},
    };
    RandomSource random(42);
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 500; ++i)
            seen.insert(DrawBelow(random, c.min, c.max_exclusive));
        EXPECT_EQ(seen, c.values) << c.min << " to " << c.max_exclusive;
    }
}

}  // namespace
}  // namespace fd
