// Where the picture sits in the window. The game renders at its render resolution; the window
// shows that picture as large as fits, centred, keeping its shape (bars fill the rest). Positions
// go both ways: render pixels to window pixels for drawing, window pixels to render pixels for the
// mouse. Both use a bottom-left origin.
#pragma once
#include <algorithm>

#include "engine/core/math.h"

namespace engine {

/// The fit of a render resolution into a window.
struct Letterbox {
    int windowWidth = 1, windowHeight = 1;  ///< drawable pixels of the window
    int renderWidth = 1, renderHeight = 1;  ///< render resolution, pixels
    float x = 0, y = 0;                     ///< bottom-left corner of the picture in the window, pixels
    float scale = 1;                        ///< window pixels per render pixel

    /// The fit of `renderW` x `renderH` into a `windowW` x `windowH` window (sizes below 1 count as 1).
    static Letterbox fit(int windowW, int windowH, int renderW, int renderH) {
        Letterbox l;
        l.windowWidth = std::max(windowW, 1);
        l.windowHeight = std::max(windowH, 1);
        l.renderWidth = std::max(renderW, 1);
        l.renderHeight = std::max(renderH, 1);
        l.scale = std::min(static_cast<float>(l.windowWidth) / static_cast<float>(l.renderWidth),
                           static_cast<float>(l.windowHeight) / static_cast<float>(l.renderHeight));
        l.x = (static_cast<float>(l.windowWidth) - static_cast<float>(l.renderWidth) * l.scale) * 0.5f;
        l.y = (static_cast<float>(l.windowHeight) - static_cast<float>(l.renderHeight) * l.scale) * 0.5f;
        return l;
    }
    /// Width of the picture in the window, pixels.
    float width() const { return static_cast<float>(renderWidth) * scale; }
    /// Height of the picture in the window, pixels.
    float height() const { return static_cast<float>(renderHeight) * scale; }
    /// A render-resolution point in window pixels.
    Vector2 toWindow(const Vector2& p) const { return {x + p.x * scale, y + p.y * scale}; }
    /// A window point in render pixels, held inside the picture.
    Vector2 toRender(const Vector2& p) const {
        float rx = (p.x - x) / scale, ry = (p.y - y) / scale;
        return {std::clamp(rx, 0.0f, static_cast<float>(renderWidth)), std::clamp(ry, 0.0f, static_cast<float>(renderHeight))};
    }
};

}  // namespace engine
