// A linked shader program with its uniform locations looked up once by name.
#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/backend/sdl_gl/gl_api.h"

namespace engine::glr {

/// A shader program; throws std::runtime_error with the driver's log when it does not build.
class Program {
public:
    /// Compiles and links `vertex` and `fragment` GLSL, binding each attribute name to its index.
    Program(const std::string& vertex, const std::string& fragment, const std::vector<std::pair<int, const char*>>& attributes);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    /// Makes it the current program.
    void use() const { gl::UseProgram(id_); }
    /// Location of uniform `name` (-1 when the driver optimised it away).
    GLint loc(const char* name);
    /// The program's id.
    GLuint id() const { return id_; }

private:
    GLuint id_ = 0;
    std::map<std::string, GLint> locations_;
};

}  // namespace engine::glr
