// Drift-school credits, on the credits-and-points panel: every frame after all updates it scores
// the car's drift angle (angle / 6 x speed per 1/60 s of the frame at 30 km/h or more, any
// slide), turns the points into credits at the ticket's rate and shows both; when the panel is
// hidden as the player leaves, it pays the credits into the wallet.
#pragma once
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/graphic.h"
#include "game/location/drift_scoring.h"

namespace game {

class CreditsForDrift : public engine::Component {
public:
    engine::Ref<engine::Label> credits;            ///< credits display
    engine::Ref<engine::Label> drift_points_text;  ///< points display
    engine::Ref<engine::Image> drift_angle_line;   ///< the angle bar; only its colour changes
    std::int32_t driftPoints = 0;                  ///< points of this visit
    std::int32_t pointsPerCredit = 100;            ///< points per credit; from the ticket name at start
    std::int32_t earnedCredits = 0;                ///< credits of this visit; recomputed every frame
    float driftAngle = 0;                          ///< absolute drift angle of the last scoring frame
    engine::Color idleLineColor = kIdleLineColor;  ///< not scoring, or angle below 0.4
    engine::Color goodAngleColor = kGoodAngleColor;  ///< angle 0.4 to 0.7
    engine::Color overAngleColor = kOverAngleColor;  ///< angle above 0.7

    /// The bar starts idle; the rate comes from the second '_'-part of the ticket name.
    void start() override;
    /// Scores the frame (unless paused) and refreshes the credits.
    void lateUpdate() override;
    /// Pays the visit's credits into the wallet, with two developer log lines.
    void onDisable() override;

private:
    std::int32_t paidCredits_ = 0;  // credits of this visit already in the wallet
    frameScaledPoints pay_;         // scales each frame's points by its frame time
};

}  // namespace game
