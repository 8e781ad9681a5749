#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/game_clock.h"
#include "platform/routine.h"

namespace fd {

class Component;

/// Delayed calls, repeating calls and timed routines of one scene, keyed by their owner and a
/// name so they can be cancelled. Entries run in game-time order, each at its own due time, so
/// a sequence gives the same result whatever the frame rate.
class Scheduler {
  public:
    explicit Scheduler(GameClock& clock) : clock_(clock) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// Runs `fn` once, `delay` game seconds from now.
    void Call(Component* owner, const std::string& name, float delay, std::function<void()> fn);
    /// Runs `fn` after `delay`, then every `period` game seconds until cancelled. While it runs,
    /// the clock's step duration is the period.
    void Repeat(Component* owner, const std::string& name, float delay, float period,
                std::function<void()> fn);
    /// Cancels every delayed and repeating call of `owner` with this name.
    void Cancel(const Component* owner, const std::string& name);
    /// Cancels every call and ends every routine of `owner`.
    void CancelAll(const Component* owner);
    /// Whether a call of `owner` with this name is pending.
    bool IsScheduled(const Component* owner, const std::string& name) const;
    /// Number of pending calls of `owner` (any name).
    int PendingCalls(const Component* owner) const;

    /// Starts a routine owned by `owner`: it runs at once up to its first wait.
    void StartRoutine(Component* owner, Routine routine);
    /// Number of live routines of `owner`.
    int LiveRoutines(const Component* owner) const;

    /// Due time of the earliest game-time entry, if any.
    std::optional<double> NextDue() const;
    /// Real seconds from the clock's present until a call or a routine's wait in game or real
    /// time is due. Game-time entries never come due while the time scale is 0. Routines
    /// waiting for the next frame do not count: they ask for no frame of their own, and a
    /// watcher that polls once a frame must not keep an idle window drawing.
    std::optional<double> RealSecondsUntilDue() const;
    /// Whether a routine waits for the next frame: a watcher polling for something.
    bool HasFrameWaiters() const { return !frame_waiters_.empty(); }
    /// Runs the earliest game-time entry. The caller has set the clock to its due time.
    void RunNext();
    /// Resumes the routines waiting for the end of a frame.
    void ResumeFrameWaiters();
    /// Resumes the routines whose real-time wait is over.
    void ResumeRealTimeWaiters();

    // Used by the awaitables of routine.h.
    void WaitGame(Routine::Handle handle, float seconds);
    void WaitReal(Routine::Handle handle, float seconds);
    void WaitFrame(Routine::Handle handle);

  private:
    struct Entry {
        Component* owner = nullptr;
        std::string name;
        double due = 0;
        double period = -1;  // < 0: once
        std::uint64_t seq = 0;
        std::function<void()> fn;
        Routine::Handle routine;  // set for a routine's game-time wait
    };
    struct Waiter {
        Routine::Handle routine;
        double due = 0;  // real time, for real-time waits
    };

    void Resume(Routine::Handle handle);
    std::size_t EarliestIndex() const;

    GameClock& clock_;
    std::vector<Entry> entries_;
    std::vector<Waiter> real_waiters_;
    std::vector<Waiter> frame_waiters_;
    std::uint64_t next_seq_ = 0;
};

}  // namespace fd
