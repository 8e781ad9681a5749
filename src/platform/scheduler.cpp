/*
 * Keeps a scene's pending work in three lists: game-time entries for calls and routine waits,
 * routines waiting on real time, and routines waiting for the next frame. A routine runs until it
 * awaits; the awaitable finds the scheduler through the routine's promise and stores the handle in
 * one of the lists. The lists hold bare handles, so dropping one without resuming it means
 * destroying it by hand. They are brought up to date before a callback or routine runs, because it
 * may add to them or cancel from them.
 */
#include "platform/scheduler.h"

#include <algorithm>

namespace fd {
namespace {

// A zero or negative period would never let the frame end.
constexpr double kShortestPeriod = 0.0005;

Component* OwnerOf(Routine::Handle handle) {
    return handle.promise().owner;
}

}  // namespace

Scheduler::~Scheduler() {
    for (auto& entry : entries_) {
        if (entry.routine)
            entry.routine.destroy();
    }
    for (auto& waiter : real_waiters_)
        waiter.routine.destroy();
    for (auto& waiter : frame_waiters_)
        waiter.routine.destroy();
}

void Scheduler::Call(Component* owner, const std::string& name, float delay,
                     std::function<void()> fn) {
    entries_.push_back(
        {owner, name, clock_.time() + std::max(0.0f, delay), -1, next_seq_++, std::move(fn), {}});
}

void Scheduler::Repeat(Component* owner, const std::string& name, float delay, float period,
                       std::function<void()> fn) {
    // The lower bound also keeps a negative period from being taken for a one-off call in RunNext:
    // 0 and -2 both become 0.0005.
    const double safe_period = std::max<double>(kShortestPeriod, period);
    entries_.push_back({owner,
                        name,
                        clock_.time() + std::max(0.0f, delay),
                        safe_period,
                        next_seq_++,
                        std::move(fn),
                        {}});
}

void Scheduler::Cancel(const Component* owner, const std::string& name) {
    std::erase_if(entries_,
                  [&](const Entry& e) { return !e.routine && e.owner == owner && e.name == name; });
}

void Scheduler::CancelAll(const Component* owner) {
    std::erase_if(entries_, [&](Entry& e) {
        if (e.owner != owner)
            return false;
        if (e.routine)
            e.routine.destroy();
        return true;
    });
    auto end_waits = [&](std::vector<Waiter>& waiters) {
        std::erase_if(waiters, [&](Waiter& w) {
            // The owner is read from the promise, so this test has to come before the routine is
            // destroyed.
            if (OwnerOf(w.routine) != owner)
                return false;
            w.routine.destroy();
            return true;
        });
    };
    end_waits(real_waiters_);
    end_waits(frame_waiters_);
}

bool Scheduler::IsScheduled(const Component* owner, const std::string& name) const {
    // A one-off call is erased before it runs, so inside its own function it no longer counts as
    // scheduled; a repeating call still does.
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return !e.routine && e.owner == owner && e.name == name;
    });
}

int Scheduler::PendingCalls(const Component* owner) const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return !e.routine && e.owner == owner;
    }));
}

void Scheduler::StartRoutine(Component* owner, Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle)
        return;
    // Both fields must be set before the first resume: a wait reaches the scheduler through the
    // promise, and WaitGame copies the owner into its entry.
    handle.promise().scheduler = this;
    handle.promise().owner = owner;
    Resume(handle);
}

int Scheduler::LiveRoutines(const Component* owner) const {
    int count = 0;
    for (const auto& e : entries_)
        count += (e.routine && e.owner == owner) ? 1 : 0;
    for (const auto& w : real_waiters_)
        count += OwnerOf(w.routine) == owner ? 1 : 0;
    for (const auto& w : frame_waiters_)
        count += OwnerOf(w.routine) == owner ? 1 : 0;
    return count;
}

// Entries with equal due times are ordered by sequence number, the lower first. An empty list also
// gives 0, so callers check for that beforehand.
std::size_t Scheduler::EarliestIndex() const {
    std::size_t best = 0;
    for (std::size_t i = 1; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        const Entry& b = entries_[best];
        if (e.due < b.due || (e.due == b.due && e.seq < b.seq))
            best = i;
    }
    return best;
}

std::optional<double> Scheduler::NextDue() const {
    if (entries_.empty())
        return std::nullopt;
    return entries_[EarliestIndex()].due;
}

std::optional<double> Scheduler::RealSecondsUntilDue() const {
    std::optional<double> soonest;
    const auto consider = [&soonest](double seconds) {
        seconds = std::max(0.0, seconds);
        if (!soonest || seconds < *soonest)
            soonest = seconds;
    };
    // The scale check avoids a division by zero. At scale 0.5, an entry due at 12 with the clock
    // at 10 is 4 real seconds away.
    if (const auto due = NextDue(); due && clock_.time_scale() > 0)
        consider((*due - clock_.time()) / clock_.time_scale());
    for (const Waiter& w : real_waiters_)
        consider(w.due - clock_.real_time());
    return soonest;
}

void Scheduler::RunNext() {
    if (entries_.empty())
        return;
    const std::size_t index = EarliestIndex();
    Entry& entry = entries_[index];
    if (entry.routine) {
        Routine::Handle handle = entry.routine;
        // Erased before resuming, since the routine may queue its next wait in this same list.
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
        Resume(handle);
        return;
    }
    std::function<void()> fn = entry.fn;  // the entry may be cancelled while it runs
    const float saved_delta = clock_.delta_time();
    if (entry.period < 0) {
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
    } else {
        clock_.set_delta_time(static_cast<float>(entry.period));
        // Rescheduled before the call so that fn can cancel the repetition, and because anything
        // fn queues may move the entries and leave the reference dangling. The new sequence number
        // puts it behind entries already queued for the same time.
        entry.due += entry.period;
        entry.seq = next_seq_++;
    }
    fn();
    clock_.set_delta_time(saved_delta);
}

void Scheduler::ResumeFrameWaiters() {
    std::vector<Waiter> ready;
    // The swap leaves an empty list, so a routine that awaits another frame is resumed by the next
    // call, not by this loop.
    ready.swap(frame_waiters_);
    for (auto& waiter : ready)
        Resume(waiter.routine);
}

void Scheduler::ResumeRealTimeWaiters() {
    std::vector<Waiter> ready;
    std::erase_if(real_waiters_, [&](const Waiter& w) {
        if (w.due > clock_.real_time())
            return false;
        ready.push_back(w);
        return true;
    });
    for (auto& waiter : ready)
        Resume(waiter.routine);
}

void Scheduler::WaitGame(Routine::Handle handle, float seconds) {
    entries_.push_back({OwnerOf(handle),
                        {},
                        clock_.time() + std::max(0.0f, seconds),
                        -1,
                        next_seq_++,
                        {},
                        handle});
}

void Scheduler::WaitReal(Routine::Handle handle, float seconds) {
    real_waiters_.push_back({handle, clock_.real_time() + std::max(0.0f, seconds)});
}

void Scheduler::WaitFrame(Routine::Handle handle) {
    frame_waiters_.push_back({handle, 0});
}

void Scheduler::Resume(Routine::Handle handle) {
    // A routine that stopped at a wait has stored its handle again by now, so only a finished one
    // is destroyed.
    handle.resume();
    if (handle.done())
        handle.destroy();
}

void WaitSeconds::await_suspend(Routine::Handle handle) const {
    handle.promise().scheduler->WaitGame(handle, seconds);
}

void WaitRealSeconds::await_suspend(Routine::Handle handle) const {
    handle.promise().scheduler->WaitReal(handle, seconds);
}

void NextFrame::await_suspend(Routine::Handle handle) const {
    handle.promise().scheduler->WaitFrame(handle);
}

}  // namespace fd
