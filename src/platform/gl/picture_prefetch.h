#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/asset_store.h"

namespace fd {

/// Decodes pictures from their files on a few threads of its own, in about the order given, with
/// their smaller copies for mipmaps, while the caller's thread gets on with other work; the
/// caller takes each picture's pixels when it needs them, waiting only for one that is not ready
/// yet. Where there are no threads (a browser page) nothing is decoded ahead and every picture is
/// decoded as it is taken.
class PicturePrefetch {
  public:
    PicturePrefetch() = default;
    ~PicturePrefetch();
    PicturePrefetch(const PicturePrefetch&) = delete;
    PicturePrefetch& operator=(const PicturePrefetch&) = delete;

    /// Starts decoding the pictures among `textures` that come from a file and hold no pixels
    /// yet, each once; a decoding already under way is finished first.
    void Start(const std::vector<std::shared_ptr<Texture>>& textures);
    /// Moves the decoded pixels of `texture` into it (with their opaque band, as `DecodePixels`
    /// finds it) and its smaller copies (each half the size
    /// of the one before, down to 1x1) into `smaller`, waiting for them if needed; false when it
    /// was not started or its file could not be decoded, and the caller decodes it as usual.
    bool Take(Texture& texture, std::vector<std::vector<std::uint8_t>>& smaller);
    /// Waits for the pictures being decoded, skips those not begun and drops the pixels that were
    /// not taken.
    void Finish();

    /// The most threads one start decodes on: a frame rarely needs more pictures at once.
    static constexpr std::size_t kMostThreads = 3;

  private:
    struct Slot {
        const Texture* texture = nullptr;
        std::string file;
        bool done = false;
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> rgba;
        std::vector<std::vector<std::uint8_t>> smaller;
        Texture::Band opaque_band;
    };
    void DecodeEvery(std::size_t first, std::size_t step);
    void Decode(Slot& slot);

    std::vector<Slot> slots_;  // fixed while the threads run; each slot's result under mutex_
    std::mutex mutex_;
    std::condition_variable decoded_;
    std::atomic<bool> stopping_{false};
    std::vector<std::thread> threads_;
};

}  // namespace fd
