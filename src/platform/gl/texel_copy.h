#pragma once

#include <GLES3/gl3.h>

#include <vector>

#include "platform/gl/pixel_rect.h"
#include "platform/gl/shader_program.h"

namespace fd {

/// A fragment program that copies `u_texture` at `v_uv`, the one the copies of the interface are
/// drawn with too.
extern const char* const kTexelCopyShader;

/// Copies rectangles of a texture into the same places of the bound framebuffer, one texel to a
/// pixel, by drawing them as quads: the software rasteriser copies such a quad row by row with
/// its fast code, where it takes a framebuffer blit through its general one.
class TexelCopy {
  public:
    TexelCopy() = default;
    TexelCopy(const TexelCopy&) = delete;
    TexelCopy& operator=(const TexelCopy&) = delete;
    ~TexelCopy();

    /// Copies `rects` of `texture` (sampled at its nearest texel, `width` x `height` pixels, the
    /// size of the bound framebuffer) without blending. False, and nothing drawn, when the
    /// program cannot be built (it is built on first use).
    bool Copy(GLuint texture, int width, int height, const std::vector<PixelRect>& rects);
    /// Where the program is loaded from and kept, when it is built.
    void set_binaries(ProgramBinaries* binaries) { binaries_ = binaries; }

  private:
    bool Ready();

    ShaderProgram program_;
    ProgramBinaries* binaries_ = nullptr;
    GLuint vao_ = 0;
    GLuint buffer_ = 0;
    bool tried_ = false;
    std::vector<float> vertices_;
};

}  // namespace fd
