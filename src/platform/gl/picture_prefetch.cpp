#include "platform/gl/picture_prefetch.h"

#include <algorithm>

#include <stb/stb_image.h>

#include "platform/gl/half_size.h"

namespace fd {

PicturePrefetch::~PicturePrefetch() {
    Finish();
}

void PicturePrefetch::Start(const std::vector<std::shared_ptr<Texture>>& textures) {
    Finish();
    for (const auto& texture : textures) {
        if (!texture || texture->file.empty() || !texture->rgba.empty())
            continue;
        const Texture* key = texture.get();
        if (std::none_of(slots_.begin(), slots_.end(),
                         [key](const Slot& s) { return s.texture == key; })) {
            Slot slot;
            slot.texture = key;
            slot.file = texture->file;
            slots_.push_back(std::move(slot));
        }
    }
#ifndef __EMSCRIPTEN__
    stopping_ = false;
    const std::size_t count = std::min(slots_.size(), kMostThreads);
    for (std::size_t i = 0; i < count; ++i)
        threads_.emplace_back([this, i, count] { DecodeEvery(i, count); });
#endif
}

// Each thread takes every `step`-th picture, so the first ones given are ready first.
void PicturePrefetch::DecodeEvery(std::size_t first, std::size_t step) {
    for (std::size_t i = first; i < slots_.size(); i += step) {
        if (stopping_) {
            std::lock_guard lock(mutex_);
            slots_[i].done = true;
        } else {
            Decode(slots_[i]);
        }
        decoded_.notify_all();
    }
}

// Only the slot's result is shared: the picture itself is not touched here.
void PicturePrefetch::Decode(Slot& slot) {
    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels = stbi_load(slot.file.c_str(), &w, &h, &channels, 4);
    Texture decoded;  // this thread's own, for what is worked out from the pixels
    if (pixels) {
        decoded.width = w;
        decoded.height = h;
        decoded.rgba.assign(pixels, pixels + static_cast<std::size_t>(w) * h * 4);
    }
    stbi_image_free(pixels);
    const Texture::Band band = OpaqueBand(decoded);
    auto smaller = pixels ? SmallerCopies(decoded.rgba.data(), w, h) : decltype(slot.smaller)();
    std::lock_guard lock(mutex_);
    slot.width = w;
    slot.height = h;
    slot.rgba = std::move(decoded.rgba);
    slot.opaque_band = band;
    slot.smaller = std::move(smaller);
    slot.done = true;
}

bool PicturePrefetch::Take(Texture& texture, std::vector<std::vector<std::uint8_t>>& smaller) {
    auto it = std::find_if(slots_.begin(), slots_.end(),
                           [&texture](const Slot& s) { return s.texture == &texture; });
    if (it == slots_.end() || threads_.empty())
        return false;
    std::unique_lock lock(mutex_);
    decoded_.wait(lock, [&it] { return it->done; });
    if (it->rgba.empty())
        return false;  // the caller's own decoding says why
    texture.width = it->width;
    texture.height = it->height;
    texture.rgba = std::move(it->rgba);
    texture.opaque_band = it->opaque_band;
    smaller = std::move(it->smaller);
    it->texture = nullptr;  // taken once: a later picture may come back at the same address
    return true;
}

void PicturePrefetch::Finish() {
    stopping_ = true;
    for (std::thread& thread : threads_)
        thread.join();
    threads_.clear();
    slots_.clear();
}

}  // namespace fd
