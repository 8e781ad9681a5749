#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio_output.h"
#include "platform/math.h"

namespace fd {

/// A number for a new picture that no picture made before it in this run has.
std::uint64_t NextTextureSerial();

/// A picture, 8-bit RGBA rows from the top. A picture loaded from a file keeps only its size
/// until something needs its pixels (see `DecodePixels`); the renderer uploads it on first use.
struct Texture {
    std::string path;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    std::string file;            // where the pixels come from, empty for pictures made in memory
    std::uint32_t gpu_id = 0;    // the renderer's handle, 0 until uploaded
    std::uint32_t revision = 0;  // raised when the pixels change, so they are uploaded again
    // Tells this picture from one made later at the same address, once this one is freed.
    std::uint64_t serial = NextTextureSerial();
    /// The widest band of whole rows or whole columns in which every pixel is fully opaque, in
    /// pixels from the top left (empty until decoded from its file, or when there is none).
    struct Band {
        int left = 0, top = 0, right = 0, bottom = 0;
    } opaque_band;
};

/// The widest band of whole rows or columns of `texture`'s pixels that are all fully opaque.
Texture::Band OpaqueBand(const Texture& texture);

/// What a renderer draws a surface with: a colour and an optional main texture.
struct Material {
    std::string path;
    Color color{1, 1, 1, 1};
    std::shared_ptr<Texture> main_texture;
};

/// Loads assets by path ("chars/ask", "flags/ES", "sounds/click") from a list of folders,
/// first match wins, and keeps each loaded asset for later requests. A missing asset is
/// logged and gives null.
class AssetStore {
  public:
    explicit AssetStore(std::vector<std::filesystem::path> roots = {});

    /// Adds a folder to search after the existing ones.
    void AddRoot(const std::filesystem::path& root) { roots_.push_back(root); }
    const std::vector<std::filesystem::path>& roots() const { return roots_; }

    /// The file for an asset path, trying each extension in turn.
    std::optional<std::filesystem::path> Resolve(const std::string& path,
                                                 const std::vector<std::string>& extensions) const;
    /// A picture (.png or .jpg), decoded.
    std::shared_ptr<Texture> LoadTexture(const std::string& path);
    /// A material whose main texture is the picture at `path` (so "chars/default/Materials/3"
    /// loads that card's portrait).
    std::shared_ptr<Material> LoadMaterial(const std::string& path);
    /// A sound (.wav or .ogg); decoding is left to the audio backend.
    std::shared_ptr<AudioClip> LoadClip(const std::string& path);

  private:
    std::vector<std::filesystem::path> roots_;
    std::map<std::string, std::shared_ptr<Texture>> textures_;
    std::map<std::string, std::shared_ptr<Material>> materials_;
    std::map<std::string, std::shared_ptr<AudioClip>> clips_;
};

/// Makes sure `texture.rgba` holds its pixels, decoding its file if they are not in memory;
/// false (and a log line) when there are none to be had.
bool DecodePixels(Texture& texture);

}  // namespace fd
