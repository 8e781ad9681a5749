#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <vector>

#include "platform/gl/pixel_rect.h"

namespace fd {

/// GL_BGRA_EXT: the window's order of channels, a format of the driver's extensions rather than
/// of the core headers.
constexpr GLenum kWindowOrder = 0x80E1;

/// Whether the driver makes textures in the window's order of channels, which it copies into the
/// window without swapping them. Asked of the current context once.
bool HasWindowOrder();

/// Makes `texture` (bound to GL_TEXTURE_2D) a single level of `width` x `height` pixels in the
/// window's order where the driver has it, else in RGBA, sampled at its nearest pixel; attaches
/// it as the colour of the bound framebuffer. False when the framebuffer is not complete.
bool AttachColourTexture(GLuint texture, int width, int height);

/// A new single-level texture of `width` x `height` pixels with no content yet, sampled at its
/// nearest pixel, in the window's order of channels where the driver has it; 0 when the driver
/// cannot make it.
GLuint MakeWindowOrderTexture(int width, int height);

/// Puts the pixels `part` of `rgba`, which holds the pixels `whole` (bottom row first), into
/// the same place of `texture`, made by `MakeWindowOrderTexture`; swaps the channels of that
/// part of `rgba` in place where needed.
void UploadWindowOrder(GLuint texture, const PixelRect& part, std::vector<std::uint8_t>& rgba,
                       const PixelRect& whole);

}  // namespace fd
