#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace fd {

/// One decoded picture of a clip: 8-bit RGBA rows from the top.
struct VideoFrame {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

/// An Ogg Theora clip held in memory and decoded one picture at a time, from the start again
/// after the last. Not thread-safe: one thread decodes it.
class TheoraClip {
  public:
    /// Reads and checks the clip's headers; null, with the reason in `error`, when the bytes
    /// are not a Theora clip this decoder can play.
    static std::unique_ptr<TheoraClip> Open(std::vector<std::uint8_t> bytes, std::string* error);
    ~TheoraClip();
    TheoraClip(const TheoraClip&) = delete;
    TheoraClip& operator=(const TheoraClip&) = delete;

    /// Decodes the next picture into `frame`, going back to the first after the last; false
    /// when the stream is damaged or holds no picture at all.
    bool Next(VideoFrame& frame);
    /// Pictures a second.
    double fps() const { return fps_; }
    int width() const;
    int height() const;

  private:
    struct State;
    TheoraClip() = default;
    bool Restart(std::string* error);
    bool NextPacket(void* packet);
    bool DecodeOne(VideoFrame& frame, bool* got);

    std::vector<std::uint8_t> bytes_;
    std::size_t read_ = 0;
    double fps_ = 0;
    std::unique_ptr<State> state_;
};

}  // namespace fd
