// Drift scoring of the timed runs, on the timer-and-drift-points panel: every rendered frame while
// the car drifts at 30 km/h or more and the run's gate is open it adds angle / 10 x speed points
// per 1/60 s of the frame, shows them and colours the angle bar. It stands still while the panel
// is hidden (pause, finish).
#pragma once
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/graphic.h"
#include "game/location/drift_scoring.h"

namespace game {

class drift_points : public engine::Component {
public:
    /// True while the car drifts; written by the drift check every physics step.
    static bool drifting;

    engine::Ref<engine::Label> drift_points_text;  ///< points display
    engine::Ref<engine::Image> drift_angle_line;   ///< the angle bar; only its colour changes
    std::int32_t driftPoints = 0;                  ///< points of the current run
    float driftAngle = 0;                          ///< absolute drift angle of the last scoring frame
    bool access_to_drifting = false;               ///< the run's scoring gate
    engine::Color idleLineColor = kIdleLineColor;  ///< not scoring
    engine::Color goodAngleColor = kGoodAngleColor;  ///< angle 0.4 to 0.7
    engine::Color overAngleColor = kOverAngleColor;  ///< angle above 0.7

    /// The bar starts idle.
    void start() override;
    /// Scores one frame from the active player vehicle's last physics step.
    void update() override;

    /// Puts the class-wide fields back to their defaults (tests).
    static void resetStatics();

private:
    frameScaledPoints pay_;  // scales each frame's points by its frame time
};

}  // namespace game
