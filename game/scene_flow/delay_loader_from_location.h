// Sends the player from a location back to the garage: when it starts it takes the car away and
// hides the finish and pause panels at once, and 2 s later hands over to the animated loader.
// The location hands it the panel hiding when it builds it, so this loader never includes the run.
#pragma once
#include <functional>

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace game {

class delayLoaderFromLocation : public engine::Component {
public:
    /// Hides the location's finish and pause panels; handed in with the location's run controller.
    std::function<void()> hideRunPanels;

    /// Sets the time scale to 1 and starts the delayed return.
    void start() override;
    /// Car away, panels hidden, 2 s wait, audio on, special and test-drive flags off, then the
    /// loader with "GARAGE".
    engine::Routine delayedReturnToGarage();
};

}  // namespace game
