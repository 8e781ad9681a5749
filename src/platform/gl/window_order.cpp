/*
 * Makes, attaches and fills textures whose channel order depends on one question to the driver,
 * with the answer kept for the rest of the process. Creation and upload both read that answer, so
 * the format handed to glTexSubImage2D matches the storage made earlier. The calls need a current
 * GL context and change what is bound to GL_TEXTURE_2D.
 */
#include "platform/gl/window_order.h"

#include <string_view>
#include <utility>

namespace fd {
namespace {

bool AskDriver() {
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint i = 0; i < count; ++i) {
        const auto* name = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, i));
        if (name && std::string_view(name) == "GL_EXT_texture_format_BGRA8888")
            return true;
    }
    return false;
}

void Nearest() {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// GL keeps errors until they are read, so old ones are drained before a check that should judge
// only the calls after it. The bound ends the loop even if the driver keeps reporting an error.
void ClearErrors() {
    for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i) {
    }
}

bool Attach(GLuint texture, GLenum format, int width, int height) {
    ClearErrors();
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, format,
                 GL_UNSIGNED_BYTE, nullptr);
    Nearest();  // a single level, complete for sampling too
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    return glGetError() == GL_NO_ERROR &&
           glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

}  // namespace

bool HasWindowOrder() {
    static const bool has = AskDriver();
    return has;
}

bool AttachColourTexture(GLuint texture, int width, int height) {
    // If the first try fails, the second specifies the same texture again as RGBA, which replaces
    // its level.
    return (HasWindowOrder() && Attach(texture, kWindowOrder, width, height)) ||
           Attach(texture, GL_RGBA, width, height);
}

GLuint MakeWindowOrderTexture(int width, int height) {
    const GLenum format = HasWindowOrder() ? kWindowOrder : GL_RGBA;
    ClearErrors();
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, format,
                 GL_UNSIGNED_BYTE, nullptr);
    Nearest();
    if (glGetError() == GL_NO_ERROR)
        return texture;
    glDeleteTextures(1, &texture);
    return 0;
}

void UploadWindowOrder(GLuint texture, const PixelRect& part, std::vector<std::uint8_t>& rgba,
                       const PixelRect& whole) {
    const GLenum format = HasWindowOrder() ? kWindowOrder : GL_RGBA;
    // Byte offset of a pixel in `rgba`: with `whole` at (10, 20) and 100 wide, pixel (12, 21) is
    // at (1 * 100 + 2) * 4 = 408.
    const auto at = [&](int x, int y) {
        return (static_cast<std::size_t>(y - whole.y) * whole.width +
                static_cast<std::size_t>(x - whole.x)) *
               4;
    };
    if (format == kWindowOrder) {
        for (int y = part.y; y < part.y + part.height; ++y) {
            for (std::size_t i = at(part.x, y); i < at(part.x + part.width, y); i += 4)
                std::swap(rgba[i], rgba[i + 2]);
        }
    }
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Rows of `part` lie `whole.width` pixels apart in memory. The length goes back to 0
    // afterwards because it is context state that would skew later uploads.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, whole.width);
    glTexSubImage2D(GL_TEXTURE_2D, 0, part.x, part.y, part.width, part.height, format,
                    GL_UNSIGNED_BYTE, rgba.data() + at(part.x, part.y));
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

}  // namespace fd
