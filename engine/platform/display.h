// The system's display as the platform reports it. The backend reports the monitor's mode at
// start-up; a run without a window keeps 1920 x 1080 at 60 Hz. Some drivers report a refresh rate
// of 0 Hz for "unknown"; it counts as 60 Hz, so nothing downstream divides by it or offers a
// frame rate the display cannot show.
#pragma once
#include "engine/core/engine.h"
#include "engine/render/screen.h"

namespace engine {

/// The display of the running engine; its mode is held by the Screen service.
class Display : public Service {
public:
    /// The display's current mode: width and height in pixels, refresh rate in hertz (never 0).
    Resolution currentResolution() const;
    /// Backend use: the mode the system reports (a refresh rate of 0 Hz or less counts as 60 Hz).
    void report(int width, int height, int refreshRate);
    /// The mode of a run without a window: 1920 x 1080 at 60 Hz.
    static Resolution headlessMode() { return {1920, 1080, kDefaultRefreshRate}; }
};

}  // namespace engine
