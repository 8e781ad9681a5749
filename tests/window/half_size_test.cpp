#include "platform/gl/half_size.h"

#include <gtest/gtest.h>

namespace fd {
namespace {

using Pixels = std::vector<std::uint8_t>;

TEST(HalfSize, AveragesEachBlockAndKeepsOddEdges) {
    // Three columns halve to one: its block is the first two columns of both rows.
    const Pixels rgba = {0,   0, 0, 255, 200, 100, 50, 255, 9, 9, 9, 255,
                         100, 0, 0, 255, 100, 100, 50, 255, 9, 9, 9, 255};
    EXPECT_EQ(HalfSize(rgba.data(), 3, 2), (Pixels{100, 50, 25, 255}));
    const Pixels one = {10, 20, 30, 40};
    EXPECT_EQ(HalfSize(one.data(), 1, 1), one);
}

TEST(HalfSize, SeeThroughPixelsDoNotDarkenTheirNeighbours) {
    // A white opaque pixel beside three black fully transparent ones stays white, a quarter
    // opaque; a block with no opacity at all keeps the plain average colour.
    const Pixels edge = {255, 255, 255, 255, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(HalfSize(edge.data(), 2, 2), (Pixels{255, 255, 255, 64}));
    const Pixels clear = {100, 0, 0, 0, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(HalfSize(clear.data(), 2, 2), (Pixels{50, 0, 0, 0}));
}

}  // namespace
}  // namespace fd
