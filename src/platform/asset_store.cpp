/*
 * Finds asset files in the root folders and keeps what it loads by asset path, failed pictures and
 * sounds included. Loading is lazy: LoadTexture reads a picture's size and LoadClip notes a file
 * name, while DecodePixels later fills in the pixels and then measures the opaque band. Materials
 * wrap a texture from the same cache, so they share its pixels.
 */
#include "platform/asset_store.h"

#include <atomic>

#include <stb/stb_image.h>

#include "platform/log.h"

namespace fd {

std::uint64_t NextTextureSerial() {
    // Atomic, so that any thread may make a picture.
    static std::atomic<std::uint64_t> next{1};
    // Relaxed order is enough: the numbers must differ, but they order no other memory.
    return next.fetch_add(1, std::memory_order_relaxed);
}

namespace {

// Asset paths are relative names inside the asset folders; anything that could climb out of
// them is refused.
bool IsSafeAssetPath(const std::string& path) {
    // A leading slash would make root / path discard the root, and a backslash is a separator on
    // some platforms.
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos)
        return false;
    // Compares whole path parts, so "a/../b" is refused while "a..b" passes.
    for (const auto& part : std::filesystem::path(path)) {
        if (part == "..")
            return false;
    }
    return true;
}

}  // namespace

AssetStore::AssetStore(std::vector<std::filesystem::path> roots) : roots_(std::move(roots)) {}

std::optional<std::filesystem::path> AssetStore::Resolve(
    const std::string& path, const std::vector<std::string>& extensions) const {
    if (!IsSafeAssetPath(path))
        return std::nullopt;
    // Folders are the outer loop, so a .jpg in the first folder beats a .png in the second.
    for (const auto& root : roots_) {
        for (const auto& ext : extensions) {
            std::filesystem::path candidate = root / (path + ext);
            std::error_code ec;
            if (std::filesystem::is_regular_file(candidate, ec))
                return candidate;
        }
    }
    return std::nullopt;
}

std::shared_ptr<Texture> AssetStore::LoadTexture(const std::string& path) {
    // A remembered null is returned as well, so a path that failed once is not searched again,
    // even after AddRoot.
    if (auto it = textures_.find(path); it != textures_.end())
        return it->second;
    // The empty extension comes last and lets a path that already carries its extension be found.
    auto file = Resolve(path, {".png", ".jpg", ""});
    if (!file) {
        Log("assets: no picture " + path);
        textures_[path] = nullptr;  // asked again and again by every card: say it once
        return nullptr;
    }
    // Only the size now: a scene builds every board design but shows one, and the pixels of
    // the others need never be decoded.
    int w = 0, h = 0, channels = 0;
    if (!stbi_info(file->c_str(), &w, &h, &channels)) {
        Log("assets: cannot decode " + file->string() + ": " + stbi_failure_reason());
        textures_[path] = nullptr;
        return nullptr;
    }
    auto texture = std::make_shared<Texture>();
    texture->path = path;
    texture->width = w;
    texture->height = h;
    // With rgba left empty, this name is what DecodePixels later loads from.
    texture->file = file->string();
    textures_[path] = texture;
    return texture;
}

std::shared_ptr<Material> AssetStore::LoadMaterial(const std::string& path) {
    if (auto it = materials_.find(path); it != materials_.end())
        return it->second;
    auto texture = LoadTexture(path);
    // Not remembered here: LoadTexture keeps the failure, so a repeat returns null without a
    // second log line.
    if (!texture)
        return nullptr;
    auto material = std::make_shared<Material>();
    material->path = path;
    material->main_texture = texture;
    materials_[path] = material;
    return material;
}

std::shared_ptr<AudioClip> AssetStore::LoadClip(const std::string& path) {
    if (auto it = clips_.find(path); it != clips_.end())
        return it->second;
    auto file = Resolve(path, {".wav", ".ogg", ""});
    if (!file) {
        Log("assets: no sound " + path);
        clips_[path] = nullptr;
        return nullptr;
    }
    // The file is not opened here, so a clip with unusable contents is still returned and fails
    // only when played.
    auto clip = std::make_shared<AudioClip>();
    clip->path = path;
    clip->file = file->string();
    clips_[path] = clip;
    return clip;
}

namespace {

// The longest run of `true` in `flags`, as its first index and one past its last.
std::pair<int, int> LongestRun(const std::vector<bool>& flags) {
    std::pair<int, int> best{0, 0};
    // Runs one index past the end so that a run reaching the last flag is closed too. For true,
    // true, false, true the result is {0, 2}; between equal runs the first wins.
    for (int i = 0, start = 0; i <= static_cast<int>(flags.size()); ++i) {
        if (i < static_cast<int>(flags.size()) && flags[static_cast<std::size_t>(i)])
            continue;
        if (i - start > best.second - best.first)
            best = {start, i};
        start = i + 1;
    }
    return best;
}

}  // namespace

Texture::Band OpaqueBand(const Texture& texture) {
    const int w = texture.width, h = texture.height;
    // Pixels that are absent or do not match the size give an empty band instead of an
    // out-of-range read.
    if (w <= 0 || h <= 0 || texture.rgba.size() != static_cast<std::size_t>(w) * h * 4)
        return {};
    std::vector<bool> rows(static_cast<std::size_t>(h), true),
        columns(static_cast<std::size_t>(w), true);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Byte 3 of each pixel is its alpha; one pixel below 255 rules out both its row and
            // its column.
            if (texture.rgba[(static_cast<std::size_t>(y) * w + x) * 4 + 3] != 255) {
                rows[static_cast<std::size_t>(y)] = false;
                columns[static_cast<std::size_t>(x)] = false;
            }
        }
    }
    const auto [top, bottom] = LongestRun(rows);
    const auto [left, right] = LongestRun(columns);
    // Compares areas: in a 100 by 50 picture, 20 opaque rows cover 2000 pixels and beat 30 opaque
    // columns covering 1500. A tie goes to the rows, so with no opaque row or column at all this
    // branch returns the empty band.
    if (static_cast<long>(bottom - top) * w >= static_cast<long>(right - left) * h)
        return bottom > top ? Texture::Band{0, top, w, bottom} : Texture::Band{};
    return Texture::Band{left, 0, right, h};
}

bool DecodePixels(Texture& texture) {
    const auto size = static_cast<std::size_t>(texture.width) * texture.height * 4;
    if (!texture.rgba.empty() && texture.rgba.size() == size)
        return true;
    if (texture.file.empty())
        return false;
    int w = 0, h = 0, channels = 0;
    // The final 4 forces four bytes per pixel whatever the file holds, which the size arithmetic
    // here relies on.
    stbi_uc* pixels = stbi_load(texture.file.c_str(), &w, &h, &channels, 4);
    if (!pixels) {
        Log("assets: cannot decode " + texture.file + ": " + stbi_failure_reason());
        return false;
    }
    texture.width = w;
    texture.height = h;
    texture.rgba.assign(pixels, pixels + static_cast<std::size_t>(w) * h * 4);
    stbi_image_free(pixels);
    // Must follow the assignments above, because OpaqueBand checks the pixel count against width
    // and height.
    texture.opaque_band = OpaqueBand(texture);
    return true;
}

}  // namespace fd
