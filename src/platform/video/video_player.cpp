/*
 * Plays a clip by turning elapsed game time into a picture number and asking ClipDecoder for that
 * picture. Play resets the counters, opens the clip and shows picture 0; after that Update adds
 * each frame's time and Present copies a new picture into the texture the target shows. Each
 * picture shown also schedules a wake-up for the next one.
 */
#include "platform/video/video_player.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/ui/raw_image.h"
#include "platform/video/clip_decoder.h"

namespace fd {
namespace {

// 16 << 20 is 16777216 bytes (16 MiB); a file of exactly that size still passes.
constexpr std::size_t kLargestClip = 16 << 20;

bool ReadFile(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return bytes.size() <= kLargestClip;
}

}  // namespace

VideoPlayer::VideoPlayer() {
    // The name must match the one ScheduleWake passes to Invoke and CancelInvoke.
    Operation("Wake", &VideoPlayer::Wake);
}
VideoPlayer::~VideoPlayer() = default;

nlohmann::json VideoPlayer::Fields() const {
    return {{"clip", clip},
            {"playing", decoder_ != nullptr},
            {"failed", failed_},
            {"frame", shown_},
            {"pictures", pictures_}};
}

void VideoPlayer::Play(const std::string& clip_path) {
    // A clip that failed is not tried again either, until another clip has been given in between.
    if (clip_path == clip && (decoder_ || failed_))
        return;
    clip = clip_path;
    // Joins the old decoder's thread before the next clip is opened.
    decoder_.reset();
    played_ = 0;
    shown_ = -1;
    std::string error;
    failed_ = !Open(clip_path, &error);
    if (failed_) {
        // reported_ is shared with Present, so a path is logged at most once per player, whichever
        // way it fails.
        if (reported_.insert(clip_path).second)
            Log("video: cannot play " + clip_path + ": " + error);
        // Otherwise the previous clip's last picture would stay on the target.
        if (target)
            target->texture = nullptr;
        return;
    }
    Present(0);
}

bool VideoPlayer::Open(const std::string& clip_path, std::string* error) {
    const auto file = engine().assets().Resolve(clip_path, {".ogv"});
    if (!file) {
        *error = "no such clip";
        return false;
    }
    std::vector<std::uint8_t> bytes;
    if (!ReadFile(*file, bytes)) {
        *error = "cannot read " + file->string();
        return false;
    }
    auto theora = TheoraClip::Open(std::move(bytes), error);
    if (!theora)
        return false;
    decoder_ = std::make_unique<ClipDecoder>(std::move(theora));
    picture_ = std::make_shared<Texture>();
    picture_->path = "video:" + clip_path;
    return true;
}

void VideoPlayer::Update() {
    if (!decoder_)
        return;
    played_ += engine().clock().delta_time();
    // At 30 pictures a second, 0.51 s gives floor(15.3) = 15. After a long frame the number jumps
    // ahead and the decoder drops the pictures between.
    Present(static_cast<long>(std::floor(played_ * decoder_->fps())));
}

void VideoPlayer::Present(long index) {
    // Several updates can fall within one picture's time; only the first does any work.
    if (index == shown_)
        return;
    const VideoFrame* frame = decoder_->Picture(index, patience);
    if (!frame) {
        // Late pictures are skipped; a clip that broke while playing is given up.
        if (reported_.insert(clip).second)
            Log("video: no picture " + std::to_string(index) + " of " + clip + " in time");
        return;
    }
    picture_->width = frame->width;
    picture_->height = frame->height;
    // Copied, because the decoder's picture lasts only until the next Picture call. The texture
    // object is reused, so its revision marks the new pixels.
    picture_->rgba = frame->rgba;
    ++picture_->revision;
    shown_ = index;
    ++pictures_;
    if (target)
        target->texture = picture_;
    ScheduleWake();
}

// The window loop sleeps while the screen stays the same; a call due when the next picture is
// wakes it in time for it.
void VideoPlayer::ScheduleWake() {
    // With picture 15 shown at 30 a second and 0.51 s played, the next is due in 16 / 30 - 0.51,
    // about 0.023 s.
    const double next = static_cast<double>(shown_ + 1) / decoder_->fps() - played_;
    // Dropping the earlier call keeps one wake-up pending at a time.
    CancelInvoke("Wake");
    Invoke("Wake", std::max(0.001f, static_cast<float>(next)));
}

}  // namespace fd
