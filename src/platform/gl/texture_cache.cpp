#include "platform/gl/texture_cache.h"

#include <algorithm>
#include <vector>

#include "platform/gl/half_size.h"
#include "platform/log.h"

namespace fd {
namespace {

int LevelCount(int width, int height) {
    int levels = 1;
    while ((width >> levels) > 0 || (height >> levels) > 0)
        ++levels;
    return levels;
}

// The smaller copies are made on the processor (`SmallerCopies`): a software GL driver spends
// 100 ms compiling its own mipmap pass on first use, and a plain 2x2 average is all a halving
// needs.
void UploadSmallerLevels(int width, int height,
                         const std::vector<std::vector<std::uint8_t>>& levels) {
    for (std::size_t i = 0; i < levels.size(); ++i) {
        width = std::max(1, width / 2);
        height = std::max(1, height / 2);
        glTexSubImage2D(GL_TEXTURE_2D, static_cast<GLint>(i + 1), 0, 0, width, height, GL_RGBA,
                        GL_UNSIGNED_BYTE, levels[i].data());
    }
}

// Storage for every level is made at once, so the driver never rebuilds the texture as levels
// arrive. The smaller levels are made here unless `smaller` holds them.
GLuint MakeTexture(int width, int height, const std::uint8_t* rgba, bool mipmaps,
                   const std::vector<std::vector<std::uint8_t>>& smaller = {}) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexStorage2D(GL_TEXTURE_2D, mipmaps ? LevelCount(width, height) : 1, GL_RGBA8, width, height);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    if (mipmaps) {
        const auto made = smaller.empty() ? SmallerCopies(rgba, width, height)
                                          : std::vector<std::vector<std::uint8_t>>();
        UploadSmallerLevels(width, height, smaller.empty() ? made : smaller);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    } else {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    }
    return id;
}

}  // namespace

TextureCache::~TextureCache() {
    for (auto& [key, entry] : entries_)
        Release(entry.id);
    if (white_)
        glDeleteTextures(1, &white_);
}

void TextureCache::Release(GLuint id) {
    if (id && id != white_)
        glDeleteTextures(1, &id);
}

GLuint TextureCache::white() {
    if (!white_) {
        const std::uint8_t pixel[4] = {255, 255, 255, 255};
        white_ = MakeTexture(1, 1, pixel, true);  // same sampling as pictures: one shader variant
    }
    return white_;
}

bool TextureCache::Reducible(const Texture& texture, PictureDetail detail) const {
    // Only a picture that can be read from its file again can grow back.
    return reduce_ && !texture.file.empty() &&
           LeavesLargestLevel(detail, texture.width, texture.height);
}

GLuint TextureCache::Upload(Texture& texture, PictureDetail detail, bool& reduced) {
    std::vector<std::vector<std::uint8_t>> smaller;
    if (!prefetch_.Take(texture, smaller))
        DecodePixels(texture);
    const auto expected = static_cast<std::size_t>(texture.width) * texture.height * 4;
    if (texture.width <= 0 || texture.height <= 0 || texture.rgba.size() != expected) {
        Log("renderer: picture " + texture.path + " has no usable pixels; drawn white");
        return 0;
    }
    reduced = Reducible(texture, detail);
    GLuint id = 0;
    if (reduced) {
        // The half-size copy becomes the largest level; the copies below it are the same ones
        // a full upload makes, so what is sampled is unchanged.
        if (smaller.empty())
            smaller = SmallerCopies(texture.rgba.data(), texture.width, texture.height);
        std::vector<std::uint8_t> half = std::move(smaller.front());
        smaller.erase(smaller.begin());
        id = MakeTexture(texture.width / 2, texture.height / 2, half.data(), true, smaller);
    } else {
        id = MakeTexture(texture.width, texture.height, texture.rgba.data(), true, smaller);
    }
    // The driver keeps its own copy; a picture from a file can be decoded again if needed.
    if (!texture.file.empty())
        std::vector<std::uint8_t>().swap(texture.rgba);
    return id;
}

GLuint TextureCache::Get(const std::shared_ptr<Texture>& texture, PictureDetail detail) {
    if (!texture)
        return white();
    auto it = entries_.find(texture.get());
    // A freed picture's address may come back for a new one: the owner tells them apart.
    if (it != entries_.end() && it->second.owner.lock() != texture) {
        Release(it->second.id);
        entries_.erase(it);
        it = entries_.end();
    }
    // A picture whose pixels changed (a video's) is uploaded anew.
    // So is one whose largest level was left out, once it is drawn large enough to need it.
    if (it != entries_.end() && (it->second.revision != texture->revision ||
                                 (it->second.reduced && !Reducible(*texture, detail)))) {
        Release(it->second.id);
        entries_.erase(it);
        it = entries_.end();
    }
    if (it == entries_.end()) {
        bool reduced = false;
        Entry entry{texture, Upload(*texture, detail, reduced), texture->revision, reduced};
        if (!entry.id)
            entry.id = white();
        it = entries_.emplace(texture.get(), entry).first;
        texture->gpu_id = entry.id;
    }
    return it->second.id;
}

bool TextureCache::NeedsUpload(const std::shared_ptr<Texture>& texture,
                               PictureDetail detail) const {
    if (!texture)
        return false;
    const auto it = entries_.find(texture.get());
    return it == entries_.end() || it->second.owner.lock() != texture ||
           it->second.revision != texture->revision ||
           (it->second.reduced && !Reducible(*texture, detail));
}

std::size_t TextureCache::reduced() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                  [](const auto& e) { return e.second.reduced; }));
}

void TextureCache::Sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.owner.expired()) {
            Release(it->second.id);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace fd
