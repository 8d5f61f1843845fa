// A test aid, not a game feature: drives the run's car the way a player does, by holding and
// releasing the on-screen hold buttons (gas, brake, left, right, handbrake) through pointer events,
// along a racing line through the selected config (autopilot_line.h). Scripts switch it with
// `autopilot on|off` and ask for a handbrake drift with `drift SECONDS`.
//
// Steering: a point ahead on the line gives a wheel angle (pure pursuit); since a button
// only turns the wheels toward full lock or back toward straight at a fixed rate, the autopilot
// holds "right" while the wheels point left of that angle and lets go once past it (and mirrored);
// once the front tyres slide past their grip peak it adds no more lock (the wheels can only move
// in steps of several degrees, and a step too far only scrubs speed).
// Speed: the line's speed plan gives the highest speed from which the car can still slow in time
// for the bends ahead; it holds gas below it, brakes above it, stays off the gas while the car
// runs wide of the line in a bend, and lifts when the driven wheels spin or the tyres lock.
// A car that stands still against something with the gas held backs away for a moment (holding
// the brake at a standstill engages reverse, and in reverse the brake is the pedal that drives)
// and sets off again. A drift turns in with a flick of lock, not full lock, which with the
// handbrake on at speed would spin the car round.
#pragma once
#include <memory>
#include <string>

#include "content/locations/autopilot_line.h"
#include "content/locations/autopilot_rules.h"

#include "engine/backend/headless/script.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace engine {
class EventSystem;
class VehicleController;
}

namespace content {

class configRoute;

class autopilotDriver : public engine::Component {
public:
    bool engaged = false;      ///< follows the racing line while on
    float driftLeft = 0;       ///< seconds of game time left of a handbrake drift
    float grip = 0.9f;         ///< friction the speed plan counts on in open bends, of g, on tyres peaking at 1 (scaled to the car's)
    float hairpinGrip = 0.62f; ///< friction the speed plan counts on in hairpins, of g, on tyres peaking at 1 (scaled to the car's)
    float braking = 7.0f;      ///< deceleration the speed plan counts on on the level, m/s^2
    float room = 3.5f;         ///< metres either side of the centre line the racing line may use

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
    std::unique_ptr<routeLine> route_;            // the racing line
    std::unique_ptr<speedPlan> plan_;             // speeds along `route_`
    float plannedWith_[4] = {0, 0, 0, 0};         // grip, hairpin grip, braking and room of the plan
    float driftTime_ = 0;
    float stuckTime_ = 0;    // seconds the car has stood still with the gas held
    float reverseLeft_ = 0;  // seconds left of backing away from an obstacle
    int driftSide_ = 1;
    enum class button { gas, brake, left, right, handbrake };  // the five hold buttons it drives
    void hold(engine::EventSystem& events, button which, bool down);

    // The steps of one frame, in the order update takes them.
    struct decision;
    engine::GameObject* carToDrive();
    void planRoute(const configRoute& routeData, const float* planInputs);
    void followLine(engine::GameObject& carObject, engine::VehicleController& controller, float speed, float planGrip,
                    decision& choice);
    float steerAlongLine(engine::GameObject& carObject, engine::VehicleController& controller, const engine::Vector3& heading,
                         float speed, float curvature, float planGrip, decision& choice);
    void paceAlongLine(float speed, float side, float slide, decision& choice);
    float steerToward(engine::VehicleController& controller, decision& choice);
    void keepTraction(engine::VehicleController& controller, float speed, decision& choice);
    void backAwayWhenStuck(engine::VehicleController& controller, bool onRoute, bool wantsToGo, decision& choice);
    void driftWithHandbrake(float steerAngle, decision& choice);
    void holdButtons(const decision& choice);
};

/// Adds `autopilot on|off` and `drift SECONDS` to `runner`.
void addAutopilotCommands(engine::ScriptRunner& runner);

}  // namespace content
