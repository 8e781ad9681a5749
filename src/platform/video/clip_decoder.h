#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/video/theora_clip.h"

namespace fd {

/// Decodes a clip on a thread of its own, a few pictures ahead of what is shown, and sleeps
/// while they wait: a clip nobody asks pictures of costs nothing.
class ClipDecoder {
  public:
    explicit ClipDecoder(std::unique_ptr<TheoraClip> clip);
    ~ClipDecoder();
    ClipDecoder(const ClipDecoder&) = delete;
    ClipDecoder& operator=(const ClipDecoder&) = delete;

    /// Picture number `index`, counting on across loops (0 is the first picture), waiting at
    /// most `timeout` for it; null when it does not come in time or the clip broke. Pictures
    /// before `index` are dropped. The picture stays valid until the next call.
    const VideoFrame* Picture(long index, std::chrono::milliseconds timeout);
    /// Pictures a second.
    double fps() const { return fps_; }

  private:
    void Run();

    static constexpr std::size_t kAhead = 3;
    std::unique_ptr<TheoraClip> clip_;
    const double fps_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::pair<long, VideoFrame>> ready_;
    long decoded_ = 0;
    bool stop_ = false;
    bool broken_ = false;
    VideoFrame current_;
    long current_index_ = -1;
    std::thread thread_;
};

}  // namespace fd
