/*
 * Keeps display mode and render resolution apart: setDisplayMode feeds both until the first
 * setResolution call, after which it changes the display mode alone.
 */
#include "engine/render/screen.h"

#include <algorithm>

#include <fmt/format.h>

namespace engine {

std::string Resolution::toString() const { return fmt::format("{} x {} @ {}Hz", width, height, refreshRate); }

void Screen::setDisplayMode(Resolution mode) {
    if (mode.refreshRate <= 0) mode.refreshRate = kDefaultRefreshRate;
    // Sizes stay at least 1 because Canvas::scaleFactor takes logarithms of the render width and
    // height.
    mode.width = std::max(mode.width, 1);
    mode.height = std::max(mode.height, 1);
    display_ = mode;
    if (!gameSetResolution_) {
        width_ = mode.width;
        height_ = mode.height;
    }
}

void Screen::setResolution(int width, int height, bool fullScreen) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    fullScreen_ = fullScreen;
    gameSetResolution_ = true;
    ++setCalls_;
}

}  // namespace engine
