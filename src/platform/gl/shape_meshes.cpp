/*
 * Builds the vertices and indices of the four built-in shapes and uploads them to GL when the
 * object is constructed, then deletes the GL objects when it is destroyed. Each shape's vertex
 * array records its attribute layout and index buffer, so a draw needs only that array and its
 * index count. A GL context must be current at both ends of the object's life.
 */
#include "platform/gl/shape_meshes.h"

#include <cstddef>

#include "platform/gl/shape_geometry.h"

namespace fd {
namespace {

// Describes floats in the buffer currently bound to GL_ARRAY_BUFFER, so that buffer must be bound
// first.
void Attribute(GLuint index, GLint size, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(ShapeVertex),
                          reinterpret_cast<const void*>(offset));
}

}  // namespace

ShapeMeshes::ShapeMeshes() {
    for (MeshShape shape :
         {MeshShape::Box, MeshShape::Cylinder, MeshShape::Quad, MeshShape::Card}) {
        const ShapeGeometry g = BuildShapeGeometry(shape);
        Mesh& m = meshes_[Index(shape)];
        glGenVertexArrays(1, &m.vao);
        glBindVertexArray(m.vao);
        glGenBuffers(2, m.buffers);
        glBindBuffer(GL_ARRAY_BUFFER, m.buffers[0]);
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(g.vertices.size() * sizeof(ShapeVertex)),
                     g.vertices.data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.buffers[1]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(g.indices.size() * sizeof(std::uint16_t)),
                     g.indices.data(), GL_STATIC_DRAW);
        Attribute(0, 3, offsetof(ShapeVertex, position));
        Attribute(1, 3, offsetof(ShapeVertex, normal));
        Attribute(2, 2, offsetof(ShapeVertex, uv));
        Attribute(3, 1, offsetof(ShapeVertex, face));
        m.count = static_cast<GLsizei>(g.indices.size());
    }
    // Unbound so that a later element buffer binding cannot replace the last shape's.
    glBindVertexArray(0);
}

ShapeMeshes::~ShapeMeshes() {
    for (Mesh& m : meshes_) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(2, m.buffers);
    }
}

}  // namespace fd
