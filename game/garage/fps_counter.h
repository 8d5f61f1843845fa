// The developer frame-rate overlay: the smoothed frame time and frame rate in white over the
// picture. One overlay survives every scene change, so it keeps counting for the whole process.
#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/ui/immediate_gui.h"

namespace game {

/// Smoothing factor of the overlays: the share of the new frame time taken in each frame.
inline constexpr float kOverlaySmoothing = 0.1f;

/// The overlay text "{0:0.0} ms ({1:0.} fps)" for a smoothed frame time in seconds, in the device's
/// culture.
std::string overlayText(float smoothedDeltaTime);

/// Where an overlay's label goes and how it looks, for a screen of `width` x `height` pixels.
struct OverlayLayout {
    engine::Rect rect;       ///< screen pixels from the top-left corner
    engine::GuiStyle style;  ///< alignment, font size (pixels), colour
};

class fpsCounter : public engine::Component {
public:
    /// Exponentially smoothed unscaled frame time, seconds.
    float smoothed_delta_time = 0;

    /// The layout on a `width` x `height` pixel screen: at (5, 600), white, upper left.
    static OverlayLayout layout(int width, int height);

    /// Logs the display's refresh rate (Hz) and keeps its object across scene changes.
    void start() override;
    /// Smooths the unscaled frame time.
    void update() override;
    /// Draws the overlay text.
    void onGui() override;
};

}  // namespace game
