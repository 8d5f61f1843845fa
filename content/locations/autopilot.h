// A test aid, not a game feature: drives the run's car the way a player does, by holding and
// releasing the on-screen hold buttons (gas, brake, left, right, handbrake) through pointer events,
// along the centre line of the selected config. Scripts switch it with `autopilot on|off` and ask
// for a handbrake drift with `drift SECONDS`.
//
// Steering: a point ahead on the centre line gives a wheel angle (pure pursuit); since a button
// only turns the wheels toward full lock or back toward straight at a fixed rate, the autopilot
// holds "right" while the wheels point left of that angle and lets go once past it (and mirrored).
// Speed: the bends ahead give the highest speed from which the car can still slow in time; it
// holds gas below it, brakes above it, and lifts when the driven wheels spin or the tyres lock.
// A car that stands still against something with the gas held backs away for a moment (holding
// the brake at a standstill engages reverse) and sets off again.
#pragma once
#include <memory>
#include <string>

#include "content/locations/autopilot_rules.h"

#include "engine/backend/headless/script.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace content {

class autopilotDriver : public engine::Component {
public:
    bool engaged = false;     ///< follows the centre line while on
    float driftLeft = 0;      ///< seconds of game time left of a handbrake drift
    float grip = 0.6f;        ///< friction the speed plan counts on
    float braking = 4.0f;     ///< deceleration the speed plan counts on, m/s^2

    /// Every frame: decides which buttons are held and presses or releases them.
    void update() override;
    /// Lets go of every button it holds.
    void releaseAll();
    /// Distance along the route of the last frame, metres (tests).
    float progress() const { return progress_; }

    /// The driver on the persistent object "autopilot", created on first use.
    static autopilotDriver& instance();

private:
    float progress_ = 0;
    engine::Ref<engine::GameObject> car_;
    engine::Ref<engine::Component> routeOwner_;  // the course whose line `route_` holds
    std::unique_ptr<routeLine> route_;
    float driftTime_ = 0;
    float stuckTime_ = 0;    // seconds the car has stood still with the gas held
    float reverseLeft_ = 0;  // seconds left of backing away from an obstacle
    int driftSide_ = 1;
    void hold(const std::string& button, bool down);
};

/// Adds `autopilot on|off` and `drift SECONDS` to `runner`.
void addAutopilotCommands(engine::ScriptRunner& runner);

}  // namespace content
