#pragma once

#include <string>
#include <unordered_map>

#include <GLES3/gl3.h>

namespace fd {

class ProgramBinaries;

/// A linked vertex and fragment shader pair, with its uniform locations looked up once.
class ShaderProgram {
  public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    /// Compiles and links the two sources, or loads the program from `binaries` when they keep
    /// it (and keeps it there when not); logs the compiler's message and returns false on error.
    bool Build(const char* name, const char* vertex_source, const char* fragment_source,
               ProgramBinaries* binaries = nullptr);
    /// The program's handle, 0 until built.
    GLuint id() const { return id_; }
    /// The location of a uniform (-1 when the program has none of that name).
    GLint Uniform(const std::string& name);

  private:
    GLuint id_ = 0;
    std::unordered_map<std::string, GLint> uniforms_;
};

}  // namespace fd
