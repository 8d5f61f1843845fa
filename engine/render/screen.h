// The screen and the frame pacing as the game sees them. The display mode is what the system
// reports for the monitor (the backend tells it at start-up; without a window it is 1920 x 1080 at
// 60 Hz); the render resolution is what the game asked for with setResolution and what the
// backend renders at, scaled into the window. Touch positions are in render-resolution pixels.
#pragma once
#include <string>

#include "engine/core/engine.h"

namespace engine {

/// A screen mode: pixels and refresh rate in hertz.
struct Resolution {
    int width = 0;        ///< pixels
    int height = 0;       ///< pixels
    int refreshRate = 0;  ///< hertz
    bool operator==(const Resolution&) const = default;
    /// The engine's text form: "1920 x 1080 @ 60Hz".
    std::string toString() const;
};

/// Refresh rate assumed when the system reports 0 Hz (unknown), hertz.
inline constexpr int kDefaultRefreshRate = 60;

/// The screen of the running engine: display mode and render resolution.
class Screen : public Service {
public:
    /// The display's current mode (refresh rate never 0).
    Resolution currentResolution() const { return display_; }
    /// Backend use: the mode the system reports; a refresh rate of 0 or less counts as 60 Hz. The
    /// render resolution follows the display until the game sets one.
    void setDisplayMode(Resolution mode);
    /// Render width, pixels.
    int width() const { return width_; }
    /// Render height, pixels.
    int height() const { return height_; }
    /// True when the game asked for full screen.
    bool fullScreen() const { return fullScreen_; }
    /// Sets the render resolution (pixels, at least 1 each) and the full-screen flag.
    void setResolution(int width, int height, bool fullScreen);
    /// Times setResolution was called (tests check that a setting is not applied twice).
    int setResolutionCalls() const { return setCalls_; }

private:
    Resolution display_{1920, 1080, kDefaultRefreshRate};
    int width_ = 1920;
    int height_ = 1080;
    bool fullScreen_ = true;
    bool gameSetResolution_ = false;
    int setCalls_ = 0;
};

/// Frame pacing asked for by the game.
class Application : public Service {
public:
    /// Frames per second to aim at when vertical sync is off; -1 lets the platform choose.
    int targetFrameRate = -1;
    /// Display refreshes per frame; 0 switches vertical sync off.
    int vSyncCount = 1;
    /// Seconds a frame should at least take for the backend's limiter: 1 / targetFrameRate while
    /// vertical sync is off and a positive rate is set, else 0 (no limit beyond vertical sync).
    float frameLimitSeconds() const {
        return vSyncCount == 0 && targetFrameRate > 0 ? 1.0f / static_cast<float>(targetFrameRate) : 0.0f;
    }
};

}  // namespace engine
