/*
 * Fills a short queue of numbered pictures on a worker thread while the caller takes them out. One
 * mutex guards the queue and the flags, and one condition variable signals both ways: room in the
 * queue, and a new picture or a broken clip. Destruction sets stop_, wakes the worker and joins
 * it.
 */
#include "platform/video/clip_decoder.h"

namespace fd {

// thread_ is declared last, so Run starts only once the mutex, queue and flags exist.
ClipDecoder::ClipDecoder(std::unique_ptr<TheoraClip> clip)
    : clip_(std::move(clip)), fps_(clip_->fps()), thread_([this] { Run(); }) {}

ClipDecoder::~ClipDecoder() {
    {
        const std::lock_guard lock(mutex_);
        stop_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void ClipDecoder::Run() {
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this] { return stop_ || ready_.size() < kAhead; });
            if (stop_)
                return;
        }
        VideoFrame frame;
        // Decoding runs unlocked, so Picture can take queued pictures meanwhile.
        const bool ok = clip_->Next(frame);
        const std::lock_guard lock(mutex_);
        if (!ok) {
            broken_ = true;
            changed_.notify_all();
            return;
        }
        ready_.emplace_back(decoded_++, std::move(frame));
        changed_.notify_all();
    }
}

const VideoFrame* ClipDecoder::Picture(long index, std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    if (index <= current_index_)
        return &current_;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // Asked for 5 with 3, 4 and 5 queued, this drops 3 and 4, which makes room for the worker.
        while (!ready_.empty() && ready_.front().first < index) {
            ready_.pop_front();
            changed_.notify_all();
        }
        if (!ready_.empty()) {
            current_ = std::move(ready_.front().second);
            current_index_ = ready_.front().first;
            ready_.pop_front();
            changed_.notify_all();
            return &current_;
        }
        if (broken_ || changed_.wait_until(lock, deadline) == std::cv_status::timeout)
            return nullptr;
    }
}

}  // namespace fd
