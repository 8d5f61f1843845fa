// What the drawing backend reports about the graphics device. A run without a window has no
// device and reports zeros.
#pragma once
#include <string>

#include "engine/core/engine.h"

namespace engine {

/// The graphics device of the running engine.
class GraphicsDevice : public Service {
public:
    /// Memory of the graphics device, whole megabytes (0: unknown or no device).
    int graphicsMemorySize = 0;
    /// Name of the device as the driver gives it (empty without a window).
    std::string deviceName;
};

}  // namespace engine
