// Pictures of the window: the drawn frame read back from OpenGL and saved as PNG.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// An RGBA picture, rows from the top, 8 bits per channel.
struct Picture {
    int width = 0;                     ///< pixels
    int height = 0;                    ///< pixels
    std::vector<std::uint8_t> pixels;  ///< width * height * 4 bytes
};

/// Reads the current framebuffer's `width` x `height` pixels (needs a current GL context).
Picture readFramebuffer(int width, int height);

/// Writes `picture` as a PNG file; false when the file cannot be written.
bool writePng(const Picture& picture, const std::string& path);

}  // namespace engine
