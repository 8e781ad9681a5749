#include "platform/video/clip_decoder.h"

// A page without threads decodes a clip's pictures on the game's own thread, when they are asked
// for: the clips are small, and a clip nobody asks pictures of still costs nothing.

namespace fd {

ClipDecoder::ClipDecoder(std::unique_ptr<TheoraClip> clip)
    : clip_(std::move(clip)), fps_(clip_->fps()) {}

ClipDecoder::~ClipDecoder() = default;

void ClipDecoder::Run() {}

const VideoFrame* ClipDecoder::Picture(long index, std::chrono::milliseconds) {
    if (index <= current_index_)
        return &current_;
    while (!broken_ && !stop_ && decoded_ <= index) {
        VideoFrame frame;
        if (!clip_->Next(frame)) {
            broken_ = true;
            break;
        }
        if (decoded_ == index) {
            current_ = std::move(frame);
            current_index_ = index;
        }
        ++decoded_;
    }
    return current_index_ == index ? &current_ : nullptr;
}

}  // namespace fd
