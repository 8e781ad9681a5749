#include "platform/gl/texel_copy.h"

namespace fd {
namespace {

constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
out vec2 v_uv;
void main() {
    v_uv = a_uv;
    gl_Position = vec4(a_position, 0.0, 1.0);
}
)";

constexpr int kFloatsPerVertex = 4;

}  // namespace

// Full precision throughout, the sampler too: at lower precision the driver converts the texel,
// and a program that converts it runs through its general code rather than its row-by-row one.
const char* const kTexelCopyShader = R"(#version 300 es
precision highp float;
in vec2 v_uv;
uniform highp sampler2D u_texture;
out vec4 o_color;
void main() {
    o_color = texture(u_texture, v_uv);
}
)";

TexelCopy::~TexelCopy() {
    if (vao_)
        glDeleteVertexArrays(1, &vao_);
    if (buffer_)
        glDeleteBuffers(1, &buffer_);
}

bool TexelCopy::Ready() {
    if (tried_)
        return vao_ != 0;
    tried_ = true;
    if (!program_.Build("texel copy", kVertexShader, kTexelCopyShader, binaries_))
        return false;
    glUseProgram(program_.id());
    glUniform1i(program_.Uniform("u_texture"), 0);
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &buffer_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    const GLsizei stride = kFloatsPerVertex * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(2 * sizeof(float)));
    glBindVertexArray(0);
    return true;
}

bool TexelCopy::Copy(GLuint texture, int width, int height, const std::vector<PixelRect>& rects) {
    vertices_.clear();
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    for (const PixelRect& r : rects) {
        if (r.empty())
            continue;
        const float x0 = static_cast<float>(r.x), y0 = static_cast<float>(r.y);
        const float x1 = x0 + static_cast<float>(r.width), y1 = y0 + static_cast<float>(r.height);
        // Two triangles that share an edge exactly, which the driver takes as one rectangle.
        for (const auto& [x, y] :
             {std::pair{x0, y0}, {x1, y0}, {x1, y1}, {x0, y0}, {x1, y1}, {x0, y1}}) {
            vertices_.insert(vertices_.end(), {x / w * 2 - 1, y / h * 2 - 1, x / w, y / h});
        }
    }
    if (vertices_.empty())
        return true;  // and the program is not built for nothing (a screen without a table)
    if (!Ready())
        return false;
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    glViewport(0, 0, width, height);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glUseProgram(program_.id());
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)),
                 vertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size() / kFloatsPerVertex));
    glBindVertexArray(0);
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    return true;
}

}  // namespace fd
