#pragma once

#include <cstdint>
#include <unordered_map>

namespace fd {

/// What stood lately in each place of the interface that a copy may be made of. A group that
/// took another's place, where the one before had itself just taken a place, is changing in
/// place (a label fading, a counter running): it stays only between two of its steps, too
/// briefly for a copy of it to pay for its painting, and is copied only once it stays longer.
class PlaceHistory {
  public:
    /// Frames a group must stay the same before it is copied.
    static constexpr long kSteadyFrames = 2;
    /// The same, in a place whose group changes step by step.
    static constexpr long kSteadyFramesInPlace = 4;
    /// Two changes of a place this many frames apart or fewer are steps of one change.
    static constexpr long kStepFrames = 4;

    /// Notes that in `frame` the place `place` holds the group `group`, and returns the frames
    /// that group must stay before it is copied.
    long Note(std::uint64_t place, std::uint64_t group, long frame);
    /// Forgets the places not noted in `frame`: a place left empty for a frame starts afresh.
    void Forget(long frame);

  private:
    struct Entry {
        std::uint64_t group = 0;
        long noted = 0;
        long changed = 0;  // the frames of its last two changes, 0 for none
        long changed_before = 0;
    };
    std::unordered_map<std::uint64_t, Entry> entries_;
};

}  // namespace fd
