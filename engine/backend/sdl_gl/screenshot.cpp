/*
 * Reads the current framebuffer into a top-down, opaque RGBA picture and encodes such a picture as
 * PNG; only the reading half touches OpenGL.
 */
#include "engine/backend/sdl_gl/screenshot.h"

#include <cstring>

#include "engine/backend/sdl_gl/gl_api.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>

namespace engine {

Picture readFramebuffer(int width, int height) {
    Picture p;
    p.width = width;
    p.height = height;
    p.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    // Alignment 1 rules out row padding whatever was set before, so rows lie exactly width * 4
    // bytes apart; the setting stays in the context.
    gl::PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl::ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, p.pixels.data());
    // OpenGL's rows run from the bottom.
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> tmp(row);
    // Swaps rows from both ends inwards: with height 5, rows 0 and 1 trade places with 4 and 3,
    // and row 2 stays.
    for (int y = 0; y < height / 2; ++y) {
        std::uint8_t* a = p.pixels.data() + static_cast<std::size_t>(y) * row;
        std::uint8_t* b = p.pixels.data() + static_cast<std::size_t>(height - 1 - y) * row;
        std::memcpy(tmp.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, tmp.data(), row);
    }
    for (std::size_t i = 3; i < p.pixels.size(); i += 4) p.pixels[i] = 255;  // the window is opaque
    return p;
}

bool writePng(const Picture& picture, const std::string& path) {
    if (picture.width <= 0 || picture.height <= 0) return false;
    return stbi_write_png(path.c_str(), picture.width, picture.height, 4, picture.pixels.data(), picture.width * 4) != 0;
}

}  // namespace engine
