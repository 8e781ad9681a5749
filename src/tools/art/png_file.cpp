/*
 * Encodes a canvas as an 8-bit RGBA PNG, turning a failure to make the folder or write the file
 * into a text that names the path.
 */
#include "tools/art/png_file.h"

#include <stb_image_write.h>

#include <system_error>

namespace fd::art {

std::string WritePng(const Canvas& canvas, const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    if (error) {
        return "cannot create folder " + path.parent_path().string() + ": " + error.message();
    }
    if (canvas.width() == 0 || canvas.height() == 0) {
        return "cannot write an empty picture to " + path.string();
    }
    const std::vector<std::uint8_t> rgba = canvas.ToRgba8();
    // Four bytes per pixel and no padding between rows, hence the stride of width * 4. A result of
    // 0 means failure.
    if (stbi_write_png(path.string().c_str(), canvas.width(), canvas.height(), 4, rgba.data(),
                       canvas.width() * 4) == 0) {
        return "cannot write " + path.string();
    }
    return {};
}

}  // namespace fd::art
