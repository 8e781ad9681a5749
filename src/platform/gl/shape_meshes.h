#pragma once

#include <array>

#include <GLES3/gl3.h>

#include "platform/render/mesh_renderer.h"

namespace fd {

/// One vertex array per built-in shape, uploaded once and shared by every mesh renderer.
class ShapeMeshes {
  public:
    /// Uploads all shapes into the current GL context.
    ShapeMeshes();
    ~ShapeMeshes();
    ShapeMeshes(const ShapeMeshes&) = delete;
    ShapeMeshes& operator=(const ShapeMeshes&) = delete;

    /// The vertex array of a shape.
    GLuint vertex_array(MeshShape shape) const { return meshes_[Index(shape)].vao; }
    /// The number of indices to draw for a shape.
    GLsizei index_count(MeshShape shape) const { return meshes_[Index(shape)].count; }

  private:
    struct Mesh {
        GLuint vao = 0;
        GLuint buffers[2] = {0, 0};
        GLsizei count = 0;
    };
    static std::size_t Index(MeshShape shape) { return static_cast<std::size_t>(shape); }

    std::array<Mesh, 4> meshes_;
};

}  // namespace fd
