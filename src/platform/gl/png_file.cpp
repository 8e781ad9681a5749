/*
 * Checks that a screen picture's bytes match its size, makes the target's folder and writes the
 * picture as a four-channel PNG.
 */
#include "platform/gl/png_file.h"

#include <stb/stb_image_write.h>

#include "platform/log.h"

namespace fd {

bool WritePng(const std::filesystem::path& file, const ScreenPicture& picture) {
    const auto expected = static_cast<std::size_t>(picture.width) * picture.height * 4;
    if (picture.width <= 0 || picture.height <= 0 || picture.rgba.size() != expected) {
        Log("screenshot: nothing to save");
        return false;
    }
    // The error is not looked at: a folder that cannot be made shows up as a failed write below.
    std::error_code ec;
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), ec);
    if (!stbi_write_png(file.c_str(), picture.width, picture.height, 4, picture.rgba.data(),
                        picture.width * 4)) {
        Log("screenshot: cannot write " + file.string());
        return false;
    }
    return true;
}

}  // namespace fd
