#pragma once

#include <memory>
#include <unordered_map>

#include <GLES3/gl3.h>

#include "platform/asset_store.h"
#include "platform/gl/picture_detail.h"
#include "platform/gl/picture_prefetch.h"

namespace fd {

/// The GPU copies of pictures: each texture is uploaded on first use and freed once its picture
/// is gone. A missing or malformed picture draws as plain white. A picture from a file that is
/// only ever drawn at half its size or smaller leaves its largest level out (a quarter of the
/// memory, the same pixels), and is uploaded again in full once it is drawn larger.
class TextureCache {
  public:
    TextureCache() = default;
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    /// The GPU texture of `texture` (the white one for null), uploading it when needed, with at
    /// least the detail that drawing it at `detail` samples.
    GLuint Get(const std::shared_ptr<Texture>& texture, PictureDetail detail = {});
    /// Whether Get would upload `texture` for drawing at `detail`: not on the GPU yet, changed,
    /// or on it without the largest level that `detail` samples.
    bool NeedsUpload(const std::shared_ptr<Texture>& texture, PictureDetail detail) const;
    /// Starts decoding `textures` on other threads (those that come from a file and are not
    /// decoded), so that Get only uploads those whose pixels are ready by then.
    void Prefetch(const std::vector<std::shared_ptr<Texture>>& textures) {
        prefetch_.Start(textures);
    }
    /// Ends what Prefetch started, dropping the pixels of pictures that were not asked for.
    void EndPrefetch() { prefetch_.Finish(); }
    /// A 1x1 white texture, for surfaces without a picture.
    GLuint white();
    /// Frees the GPU copies of pictures that no longer exist.
    void Sweep();
    /// Number of pictures on the GPU, the white one not counted.
    std::size_t size() const { return entries_.size(); }
    /// Number of those uploaded without their largest level.
    std::size_t reduced() const;
    /// Whether pictures drawn small may leave their largest level out (on unless a test compares).
    void set_reduce(bool reduce) { reduce_ = reduce; }

  private:
    struct Entry {
        std::weak_ptr<Texture> owner;
        GLuint id = 0;
        std::uint32_t revision = 0;
        bool reduced = false;  // uploaded without the largest level
    };
    GLuint Upload(Texture& texture, PictureDetail detail, bool& reduced);
    bool Reducible(const Texture& texture, PictureDetail detail) const;
    void Release(GLuint id);

    std::unordered_map<const Texture*, Entry> entries_;
    GLuint white_ = 0;
    bool reduce_ = true;
    PicturePrefetch prefetch_;
};

}  // namespace fd
