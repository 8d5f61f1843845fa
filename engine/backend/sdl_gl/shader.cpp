/*
 * Compiles a vertex and a fragment shader, links them into one GL program and finds its uniforms
 * by name through a cache. When the driver refuses a stage, the GL objects made so far are
 * released and its log is thrown as a std::runtime_error.
 */
#include "engine/backend/sdl_gl/shader.h"

#include <stdexcept>

namespace engine::glr {

namespace {
GLuint compile(GLenum kind, const std::string& source) {
    GLuint s = gl::CreateShader(kind);
    const char* text = source.c_str();
    gl::ShaderSource(s, 1, &text, nullptr);
    gl::CompileShader(s);
    GLint ok = 0;
    gl::GetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        gl::GetShaderInfoLog(s, sizeof log, nullptr, log);
        gl::DeleteShader(s);
        throw std::runtime_error(std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log);
    }
    return s;
}
}  // namespace

Program::Program(const std::string& vertex, const std::string& fragment,
                 const std::vector<std::pair<int, const char*>>& attributes) {
    GLuint vs = compile(GL_VERTEX_SHADER, vertex);
    GLuint fs = 0;
    try {
        fs = compile(GL_FRAGMENT_SHADER, fragment);
    } catch (...) {
        // The handle is a plain number that unwinding would not free.
        gl::DeleteShader(vs);
        throw;
    }
    id_ = gl::CreateProgram();
    gl::AttachShader(id_, vs);
    gl::AttachShader(id_, fs);
    // Slot bindings take effect at the next link, so they must come before it.
    for (auto& [index, name] : attributes) gl::BindAttribLocation(id_, static_cast<GLuint>(index), name);
    gl::LinkProgram(id_);
    // Still attached, the shaders are only marked here and go when the program does.
    gl::DeleteShader(vs);
    gl::DeleteShader(fs);
    GLint ok = 0;
    gl::GetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        gl::GetProgramInfoLog(id_, sizeof log, nullptr, log);
        // A constructor that throws never gets its destructor run, so the program is deleted here.
        gl::DeleteProgram(id_);
        throw std::runtime_error(std::string("shader link: ") + log);
    }
}

Program::~Program() {
    if (id_) gl::DeleteProgram(id_);
}

GLint Program::loc(const char* name) {
    auto it = locations_.find(name);
    if (it != locations_.end()) return it->second;
    GLint l = gl::GetUniformLocation(id_, name);
    // A name the program lacks is stored as -1 too, sparing repeat queries.
    locations_.emplace(name, l);
    return l;
}

}  // namespace engine::glr
