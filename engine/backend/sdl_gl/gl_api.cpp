/*
 * Defines the function pointers and fills them, both by expanding the header's one list.
 */
#include "engine/backend/sdl_gl/gl_api.h"

#include <string>

namespace engine::gl {

#define SLIP_GL_DEFINE(type, name) type name = nullptr;
SLIP_GL_FUNCTIONS(SLIP_GL_DEFINE)
#undef SLIP_GL_DEFINE

const char* load(void* (*getProc)(const char*)) {
// Clear is looked up as "glClear". The first failure returns at once, leaving the entries after it
// unloaded.
#define SLIP_GL_LOAD(type, name)                                      \
    name = reinterpret_cast<type>(getProc("gl" #name));                \
    if (!name) return "gl" #name;
    SLIP_GL_FUNCTIONS(SLIP_GL_LOAD)
#undef SLIP_GL_LOAD
    return nullptr;
}

}  // namespace engine::gl
