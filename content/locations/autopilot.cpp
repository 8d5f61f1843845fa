#include "content/locations/autopilot.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "content/locations/autopilot_rules.h"
#include "content/locations/location_world.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/event_system.h"
#include "engine/vehicle/vehicle_controller.h"
#include "game/location/bttn_pressed.h"
#include "game/location/car_input.h"
#include "game/location/car_canvas_core.h"
#include "game/location/core_of_location.h"
#include "game/state/core.h"

namespace content {

namespace {

constexpr float kDriftLock = 10.0f;  // degrees of lock a handbrake drift turns in with
constexpr float kSlide = 8.0f;       // degrees between heading and travel from which the car is sliding
constexpr float kStraight = 0.004f;  // 1/m: a bend of a radius above 250 m counts as straight
constexpr float kWideSlack = 1.0f;   // metres wide of the line a bend may take before the gas waits
constexpr float kWideLift = 3.0f;    // m/s less speed with gas per metre wider than that
// Slip ratio of a braked front tyre past which the brake is let go for a moment: a little past
// the forward curve's peak, so a locked front never takes the steering away in a bend.
constexpr float kBrakeSlip = 0.15f;

engine::GameObject* liveCar() { return engine::Engine::current().findLiveWithTag("car"); }

const configRoute* currentRoute(game::core_of_location& run) {
    game::core* s = game::core::Instance();
    if (!s) return nullptr;
    for (auto& ref : run.configs_holder) {
        engine::GameObject* course = ref.get();
        if (course && course->activeSelf() && course->name == s->selected_config) return course->getComponent<configRoute>();
    }
    return nullptr;
}

// How much of their grip peak the front tyres' slip angle uses, turning toward `towardAngle`
// (degrees, + right): 1 at the peak of their sideways curve, 0 when they grip the other way.
float frontSlipUse(engine::VehicleController& vc, float towardAngle) {
    float use = 0;
    int n = 0;
    for (engine::VehicleWheel* w : {&vc.frontLeftWheel, &vc.frontRightWheel}) {
        engine::WheelHit hit;
        if (!w->wheelCollider || !w->wheelCollider->getGroundHit(hit)) continue;
        // A tyre pushing the car right slides left of its heading: negative slip angle.
        float slip = towardAngle >= 0 ? -hit.sidewaysSlip : hit.sidewaysSlip;
        use += slip / std::max(w->wheelCollider->sidewaysFriction.extremumSlip, 1e-3f);
        ++n;
    }
    return n ? use / static_cast<float>(n) : 0.0f;
}

}  // namespace

autopilotDriver& autopilotDriver::instance() {
    engine::Engine& e = engine::Engine::current();
    if (engine::GameObject* g = e.findIncludingInactive("autopilot"))
        if (auto* d = g->getComponent<autopilotDriver>()) return *d;
    engine::GameObject* g = e.createObject("autopilot");
    e.dontDestroyOnLoad(g);
    return *g->addComponent<autopilotDriver>();
}

void autopilotDriver::hold(engine::EventSystem& events, button which, bool down) {
    game::core_of_location* run = game::core_of_location::Instance();
    game::car_input* input = run ? run->carInput.get() : nullptr;
    if (!input) return;
    game::bttn_pressed* pressed = which == button::gas     ? input->gas_bttn.get()
                                  : which == button::brake ? input->brake_bttn.get()
                                  : which == button::left  ? input->left_bttn.get()
                                  : which == button::right ? input->right_bttn.get()
                                                           : input->handbrake_bttn.get();
    if (!pressed) return;
    engine::GameObject* widget = &pressed->gameObject();
    bool held = pressed->input == 1;
    if (down == held) return;
    if (down && !widget->activeInHierarchy()) return;
    // A button the game let go of (a restart releases every button) is pressed anew.
    events.release(*widget);
    if (down) events.press(*widget);
}

void autopilotDriver::releaseAll() {
    auto& events = engine::Engine::current().service<engine::EventSystem>();
    for (button b : {button::gas, button::brake, button::left, button::right, button::handbrake}) hold(events, b, false);
}

// What the autopilot holds this frame, and what its later steps need of the earlier ones.
struct autopilotDriver::decision {
    bool gas = false;
    bool brake = false;
    bool handbrake = false;
    int steer = 0;                // -1 left, 0 neither, 1 right
    float wantedAngle = 0;        // wheel angle it aims for, degrees, + right
    bool frontSaturated = false;  // the front tyres are past their grip peak: no more lock
    float curveSign = 1;          // 1 when the line ahead bends right, -1 left
};

void autopilotDriver::update() {
    if (!engaged && driftLeft <= 0) return;
    engine::GameObject* carObject = carToDrive();
    if (!carObject) return;  // no run, or the controls are hidden (pause, finish)
    auto* controller = carObject->getComponent<engine::VehicleController>();
    if (!controller) return;
    if (car_.get() != carObject) {  // a new car: a fresh start from the spawn
        car_ = carObject;
        progress_ = 0;
        stuckTime_ = reverseLeft_ = 0;
    }
    const float speed = std::max(0.0f, controller->forwardSpeed());
    const configRoute* routeData = currentRoute(*game::core_of_location::Instance());

    // The plan's grip is for tyres whose side grip peaks at 1; stickier tyres carry more speed.
    const float tyrePeak =
        controller->wheel(0).wheelCollider ? controller->wheel(0).wheelCollider->sidewaysFriction.extremumValue : 1.0f;
    const float planInputs[4] = {grip * tyrePeak, hairpinGrip * tyrePeak, braking, room};
    if (routeData) planRoute(*routeData, planInputs);

    decision choice;
    if (routeData && routeData->path.size() >= 2) followLine(*carObject, *controller, speed, planInputs[0], choice);
    else choice.gas = driftLeft > 0;
    const float steerAngle = steerToward(*controller, choice);
    const bool wantsToGo = choice.gas;
    keepTraction(*controller, speed, choice);
    backAwayWhenStuck(*controller, routeData != nullptr, wantsToGo, choice);
    if (driftLeft > 0) driftWithHandbrake(steerAngle, choice);
    holdButtons(choice);
}

engine::GameObject* autopilotDriver::carToDrive() {
    game::core_of_location* run = game::core_of_location::Instance();
    engine::GameObject* carObject = car_.get();
    if (!carObject || carObject->isDestroyQueued() || !carObject->activeInHierarchy()) carObject = liveCar();
    if (!run || !carObject || !run->carCanvasCore || !run->carCanvasCore->car_controll_bttns_panel ||
        !run->carCanvasCore->car_controll_bttns_panel->activeInHierarchy()) {
        return nullptr;
    }
    return carObject;
}

// The racing line and its speed plan are made again when the course or what they count on changes.
void autopilotDriver::planRoute(const configRoute& routeData, const float* planInputs) {
    if (routeOwner_.get() == &routeData && std::equal(planInputs, planInputs + 4, plannedWith_)) return;
    route_ = std::make_unique<routeLine>(sharedRacingLine(routeData.path, room));
    plan_ = std::make_unique<speedPlan>(*route_, planInputs[0], planInputs[1], braking);
    routeOwner_ = const_cast<configRoute*>(&routeData);
    std::copy(planInputs, planInputs + 4, plannedWith_);
}

void autopilotDriver::followLine(engine::GameObject& carObject, engine::VehicleController& controller, float speed, float planGrip,
                                 decision& choice) {
    const routeLine& route = *route_;
    const engine::Vector3 position = carObject.transform().position();
    const engine::Vector3 heading = carObject.transform().forward();
    progress_ = route.project(position, progress_, 10, 40);
    float look = std::clamp(5.0f + 0.3f * speed, 7.0f, 24.0f);
    engine::Vector3 target = route.pointAt(progress_ + look);
    float targetAngle = headingError(heading, position, target);
    // Pure pursuit: the arc through the target point, and the yaw rate it needs at this speed.
    float curvature = 2.0f * std::sin(targetAngle) / look;
    engine::Vector3 onLine = route.pointAt(progress_);
    engine::Vector3 tangent = route.pointAt(progress_ + 1) - route.pointAt(progress_ - 1);
    float tangentLength = std::hypot(tangent.x, tangent.z);
    float side = 0;  // + right of the line, metres
    if (tangentLength > 1e-3f) {
        // Plus a pull back toward the line against the outward drift pure pursuit lets build.
        side = ((position.x - onLine.x) * tangent.z - (position.z - onLine.z) * tangent.x) / tangentLength;
        curvature -= 0.004f * std::clamp(side, -4.0f, 4.0f);
    }
    const float slide = steerAlongLine(carObject, controller, heading, speed, curvature, planGrip, choice);
    choice.curveSign = targetAngle >= 0 ? 1.0f : -1.0f;
    paceAlongLine(speed, side, slide, choice);
}

// The wheel angle that turns the car onto the line's arc; returns the angle from the heading to
// the way the car really moves, degrees, + right.
float autopilotDriver::steerAlongLine(engine::GameObject& carObject, engine::VehicleController& controller,
                                      const engine::Vector3& heading, float speed, float curvature, float planGrip,
                                      decision& choice) {
    float wantedYawRate = speed * curvature;  // rad/s, + turning right
    // Yaw rate about world up; + turning right (yaw turns +z toward +x).
    float yawRate = 0, slide = 0;
    if (auto* body = carObject.getComponent<engine::Rigidbody>()) {
        yawRate = body->angularVelocity().y;
        // The angle from the heading to the way the car really moves (+ right): steering into
        // it catches a slide.
        engine::Vector3 velocity = body->velocity();
        if (std::hypot(velocity.x, velocity.z) > 5) slide = headingError(heading, {0, 0, 0}, velocity) * engine::kRad2Deg;
    }
    choice.wantedAngle = std::atan(curvature * 2.55f) * engine::kRad2Deg + 5.0f * (wantedYawRate - yawRate) + slide;
    // No more lock than the tyres can use at this speed (a little slip angle on top), save to
    // catch a slide.
    float speedMs = controller.speed() / 3.6f;
    float usable = std::atan(2.55f * planGrip * 9.81f / std::max(speedMs * speedMs, 1.0f)) * engine::kRad2Deg + 6.0f;
    usable = std::max(usable, std::abs(slide) + 3.0f);
    choice.wantedAngle = std::clamp(choice.wantedAngle, -usable, usable);
    // Front tyres past their grip peak in a bend taken at speed: more lock only scrubs, so
    // hold the lock where it is. Not in a slide or a spin, where only more lock brings the
    // car round.
    choice.frontSaturated = speed > 8 && std::abs(slide) < kSlide && frontSlipUse(controller, choice.wantedAngle) > 0.95f;
    return slide;
}

// Gas and brake from the speed plan; `side` is how far right of the line the car runs, metres.
void autopilotDriver::paceAlongLine(float speed, float side, float slide, decision& choice) {
    // The slowest point the car reaches before its pedals take effect.
    float allowed = plan_->lowestAhead(progress_, 2.0f + 0.3f * speed);
    // Running wide of the line in a bend: stay off the gas until the car comes back, as a
    // driver lifts when the car will not turn in. Only the gas: braking in the bend would
    // load the front tyres that are already sliding. Not in a slide, where lifting would
    // spin the car and the throttle holds it.
    float bend = plan_->curvatureAt(progress_ + 0.3f * speed);
    bool turning = std::abs(bend) > kStraight && std::abs(slide) < kSlide;
    float wide = turning ? (bend > 0 ? -side : side) : 0.0f;  // metres, + toward the outside
    float liftBelow = std::max(allowed - kWideLift * std::max(0.0f, wide - kWideSlack), 0.6f * allowed);
    bool past = progress_ >= route_->length() - 1;
    choice.gas = !past && speed < liftBelow - 0.5f;
    choice.brake = past || speed > allowed + 1.5f;
}

// Steering toward the wanted angle with the rate-limited buttons; returns the wheels' angle now,
// degrees.
float autopilotDriver::steerToward(engine::VehicleController& controller, decision& choice) {
    float maxAngle = std::max(controller.maxSteerAngle, 1.0f);
    choice.wantedAngle = std::clamp(choice.wantedAngle, -maxAngle, maxAngle);
    float angle = controller.frontLeftWheel.wheelCollider ? controller.frontLeftWheel.wheelCollider->steerAngle() : 0;
    if (choice.wantedAngle > 0.5f) choice.steer = angle < choice.wantedAngle && !choice.frontSaturated ? 1 : 0;
    else if (choice.wantedAngle < -0.5f) choice.steer = angle > choice.wantedAngle && !choice.frontSaturated ? -1 : 0;
    return angle;
}

// Traction: lift off while the driven rear wheels spin, ease off the brake while they lock.
void autopilotDriver::keepTraction(engine::VehicleController& controller, float speed, decision& choice) {
    engine::WheelHit rearRight;
    if (controller.rearRightWheel.wheelCollider && controller.rearRightWheel.wheelCollider->getGroundHit(rearRight)) {
        if (choice.gas && rearRight.forwardSlip > 0.25f) choice.gas = false;
        if (choice.gas && std::abs(rearRight.sidewaysSlip) > 0.3f && speed > 5) choice.gas = false;
    }
    engine::WheelHit frontLeft;
    if (choice.brake && controller.frontLeftWheel.wheelCollider && controller.frontLeftWheel.wheelCollider->getGroundHit(frontLeft) &&
        frontLeft.forwardSlip < -kBrakeSlip)
        choice.brake = false;
}

// Stuck against something: back away with the wheels turned the other way, then go on.
void autopilotDriver::backAwayWhenStuck(engine::VehicleController& controller, bool onRoute, bool wantsToGo, decision& choice) {
    float dt = engine::Time::deltaTime();
    if (reverseLeft_ > 0) {
        reverseLeft_ -= dt;
        // Held at a standstill the brake engages reverse, and in reverse the pedals swap roles:
        // the brake then drives backwards (and the gas would brake, and at a standstill select
        // first gear again).
        // Slowly: a few metres back are enough, and a fast reverse with the wheels turned can
        // leave the road.
        choice.gas = false;
        choice.brake = controller.speed() < 8.0f;
        choice.steer = choice.wantedAngle > 0 ? -1 : 1;
        if (reverseLeft_ <= 0) stuckTime_ = 0;
    } else if (controller.direction() < 0) {
        // Done backing away: in reverse the gas brakes the car to a stop, and at a standstill
        // selects first gear.
        choice.gas = true;
        choice.brake = false;
    } else if (engaged && onRoute && wantsToGo && controller.speed() < 2.0f) {
        stuckTime_ += dt;
        if (stuckTime_ > 2.5f) reverseLeft_ = 2.0f;
    } else {
        stuckTime_ = 0;
    }
}

// A handbrake drift: a short pull with the wheels turned into the bend, gas held; `steerAngle`
// is the wheels' angle now, degrees.
void autopilotDriver::driftWithHandbrake(float steerAngle, decision& choice) {
    if (driftTime_ == 0) driftSide_ = choice.curveSign >= 0 ? 1 : -1;
    driftTime_ += engine::Time::deltaTime();
    driftLeft -= engine::Time::deltaTime();
    choice.handbrake = driftTime_ < 0.6f;
    choice.gas = true;
    choice.brake = false;
    // Into the bend, but no further than a flick: full lock with the handbrake on at speed
    // would spin the car round.
    if (driftTime_ < 0.6f) choice.steer = steerAngle * static_cast<float>(driftSide_) < kDriftLock ? driftSide_ : 0;
    if (driftLeft <= 0) {
        driftLeft = 0;
        driftTime_ = 0;
    }
}

void autopilotDriver::holdButtons(const decision& choice) {
    auto& events = engine::Engine::current().service<engine::EventSystem>();
    hold(events, button::gas, choice.gas);
    hold(events, button::brake, choice.brake);
    hold(events, button::left, choice.steer < 0);
    hold(events, button::right, choice.steer > 0);
    hold(events, button::handbrake, choice.handbrake);
}

void addAutopilotCommands(engine::ScriptRunner& runner) {
    runner.addCommand("autopilot", [](const std::string& arg) {
        if (arg == "on") {
            autopilotDriver::instance().engaged = true;
        } else if (arg == "off") {
            autopilotDriver& d = autopilotDriver::instance();
            d.engaged = false;
            d.driftLeft = 0;
            d.releaseAll();
        } else {
            throw engine::ScriptError("autopilot takes 'on' or 'off', not '" + arg + "'");
        }
    });
    runner.addCommand("drift", [](const std::string& arg) {
        std::size_t used = 0;
        float seconds = 0;
        try {
            seconds = std::stof(arg, &used);
        } catch (const std::exception&) {
            used = 0;
        }
        if (used == 0 || used != arg.size() || !(seconds > 0) || !std::isfinite(seconds))
            throw engine::ScriptError("drift takes a number of seconds, not '" + arg + "'");
        autopilotDriver::instance().driftLeft = seconds;
    });
}

}  // namespace content
