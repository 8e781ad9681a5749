/*
 * Checks how many steady frames PlaceHistory asks of a group before its copy, judged by how often
 * the group in the same place changed lately. Each frame calls Note for the occupied places and
 * then Forget with the same frame number, which drops places not noted in it.
 */
#include "platform/gl/place_history.h"

#include <gtest/gtest.h>

#include <vector>

namespace fd {
namespace {

constexpr long kFresh = PlaceHistory::kSteadyFrames;
constexpr long kStepping = PlaceHistory::kSteadyFramesInPlace;

TEST(PlaceHistoryTest, OnlyAGroupThatChangesStepByStepInItsPlaceWaitsLongerForItsCopy) {
    struct Case {
        const char* what;
        std::vector<std::uint64_t> groups;  // the place's group frame by frame, 0 when empty
        long steady;                        // what the last frame asks
    };
    // Two changes close together make a fade. In {7, 7, 8, 8, 9} they fall on frames 3 and 5 and
    // count; five frames apart, on 6 and 11, they do not.
    const Case cases[] = {
        {"a group that appears", {7}, kFresh},
        {"one that takes another's place once", {7, 8}, kFresh},
        {"a fade, a step every frame", {7, 8, 9}, kStepping},
        {"a fade still between two of its steps", {7, 8, 9, 9}, kStepping},
        {"steps two frames apart, as at a higher frame rate", {7, 7, 8, 8, 9}, kStepping},
        {"changes further apart than steps", {7, 7, 7, 7, 7, 8, 8, 8, 8, 8, 9}, kFresh},
        {"after a frame with the place empty", {7, 8, 0, 9}, kFresh},
        {"a group that came back after one frame away", {7, 8, 7}, kStepping},
    };
    for (const Case& c : cases) {
        PlaceHistory history;
        long steady = 0;
        long frame = 0;
        for (const std::uint64_t group : c.groups) {
            ++frame;
            // An empty place is not noted at all, so Forget below ends its history: in {7, 8, 0,
            // 9} the 9 starts afresh.
            if (group != 0)
                steady = history.Note(1, group, frame);
            history.Forget(frame);
        }
        EXPECT_EQ(steady, c.steady) << c.what;
    }
}

TEST(PlaceHistoryTest, PlacesAreKeptApart) {
    PlaceHistory history;
    // By frame 3 place 1 has changed twice in a row, enough for kStepping, and place 2 must not
    // inherit that.
    for (long frame = 1; frame <= 3; ++frame) {
        history.Note(1, static_cast<std::uint64_t>(10 + frame), frame);  // fading
        EXPECT_EQ(history.Note(2, 5, frame), kFresh) << frame;           // still beside it
        history.Forget(frame);
    }
}

}  // namespace
}  // namespace fd
