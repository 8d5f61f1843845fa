// The developer render overlay: like the frame-rate overlay, in dark blue at the top-left corner,
// and it logs the graphics memory size every frame. It lives with its scene.
#pragma once
#include "engine/core/component.h"
#include "game/garage/fps_counter.h"

namespace game {

class render_test_overlay : public engine::Component {
public:
    /// Exponentially smoothed unscaled frame time, seconds.
    float smoothed_delta_time = 0;

    /// The layout on a `width` x `height` pixel screen: at (0, 0), dark blue, upper left.
    static OverlayLayout layout(int width, int height);

    /// Smooths the unscaled frame time and logs the graphics memory size (whole megabytes).
    void update() override;
    /// Draws the overlay text.
    void onGui() override;
};

}  // namespace game
