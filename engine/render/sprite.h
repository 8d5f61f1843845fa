// A picture for interface images (preview pictures, icons): a data asset held by the resource
// store, so folders of them load with Resources::loadAll<Sprite>.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/data_asset.h"

namespace engine {

/// An RGBA picture, rows from the top, 8 bits per channel.
struct Sprite : DataAsset {
    int width = 0;                      ///< pixels
    int height = 0;                     ///< pixels
    std::vector<std::uint8_t> pixels;   ///< width * height * 4 bytes: red, green, blue, alpha
    /// True when the pixel buffer holds exactly width * height RGBA pixels.
    bool valid() const {
        return width > 0 && height > 0 && pixels.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    }
};

}  // namespace engine
