/*
 * Builds a GL program and finds its uniforms. Build first tries a stored binary; failing that, it
 * compiles both stages, links them and hands the result to the binaries to keep. id_ is set only
 * on success and Uniform asks the driver through it, so a Build must succeed before the first
 * lookup. The GL context must be current for all of this, including the destruction of a built
 * program.
 */
#include "platform/gl/shader_program.h"

#include <vector>

#include "platform/gl/program_binaries.h"
#include "platform/log.h"

namespace fd {
namespace {

std::string InfoLog(GLuint object, bool is_program) {
    GLint length = 0;
    if (is_program) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    // Holds at least one zero byte, so text.data() is a terminated string even when there is no
    // log.
    std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    if (is_program) {
        glGetProgramInfoLog(object, length, nullptr, text.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, text.data());
    }
    return text.data();
}

GLuint Compile(const char* name, GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        Log(std::string("renderer: shader ") + name +
            " does not compile: " + InfoLog(shader, false));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

ShaderProgram::~ShaderProgram() {
    if (id_)
        glDeleteProgram(id_);
}

bool ShaderProgram::Build(const char* name, const char* vertex_source, const char* fragment_source,
                          ProgramBinaries* binaries) {
    if (binaries && !binaries->enabled())
        binaries = nullptr;  // a browser's GL refuses even the request to keep a binary
    const std::uint64_t sources = binaries ? binaries->Identify(vertex_source, fragment_source) : 0;
    if (binaries) {
        GLuint program = glCreateProgram();
        if (binaries->Load(program, name, sources)) {
            id_ = program;
            return true;
        }
        // A program whose load failed is not reused; compiling starts with a new one below.
        glDeleteProgram(program);
    }
    // Both stages are compiled before either result is checked, so one run logs the errors of
    // both.
    GLuint vs = Compile(name, GL_VERTEX_SHADER, vertex_source);
    GLuint fs = Compile(name, GL_FRAGMENT_SHADER, fragment_source);
    if (!vs || !fs) {
        // One of the two may be 0, which glDeleteShader ignores.
        glDeleteShader(vs);
        glDeleteShader(fs);
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    // The hint takes effect at the next link, so it must be set before glLinkProgram.
    if (binaries)
        glProgramParameteri(program, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
    glLinkProgram(program);
    // Detached, the compiled stages are freed now rather than kept with the program for good.
    glDetachShader(program, vs);
    glDetachShader(program, fs);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        Log(std::string("renderer: shader ") + name + " does not link: " + InfoLog(program, true));
        glDeleteProgram(program);
        return false;
    }
    id_ = program;
    if (binaries)
        binaries->Keep(program, name, sources);
    return true;
}

// A location of -1 is remembered too, so a name the program lacks is asked of the driver only
// once.
GLint ShaderProgram::Uniform(const std::string& name) {
    if (auto it = uniforms_.find(name); it != uniforms_.end())
        return it->second;
    const GLint location = glGetUniformLocation(id_, name.c_str());
    uniforms_[name] = location;
    return location;
}

}  // namespace fd
