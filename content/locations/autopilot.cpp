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

void autopilotDriver::update() {
    if (!engaged && driftLeft <= 0) return;
    game::core_of_location* run = game::core_of_location::Instance();
    engine::GameObject* carObject = car_.get();
    if (!carObject || carObject->isDestroyQueued() || !carObject->activeInHierarchy()) carObject = liveCar();
    if (!run || !carObject || !run->carCanvasCore || !run->carCanvasCore->car_controll_bttns_panel ||
        !run->carCanvasCore->car_controll_bttns_panel->activeInHierarchy()) {
        return;  // no run, or the controls are hidden (pause, finish)
    }
    auto* vc = carObject->getComponent<engine::VehicleController>();
    if (!vc) return;
    if (car_.get() != carObject) {  // a new car: a fresh start from the spawn
        car_ = carObject;
        progress_ = 0;
        stuckTime_ = reverseLeft_ = 0;
    }
    const engine::Vector3 pos = carObject->transform().position();
    const engine::Vector3 fwd = carObject->transform().forward();
    const float v = std::max(0.0f, vc->forwardSpeed());
    const configRoute* routeData = currentRoute(*run);

    bool gas = false, brake = false, handbrake = false;
    int steer = 0;
    float wantedAngle = 0;
    bool frontSaturated = false;
    float curveSign = 1;
    // The plan's grip is for tyres whose side grip peaks at 1; stickier tyres carry more speed.
    const float tyre = vc->wheel(0).wheelCollider ? vc->wheel(0).wheelCollider->sidewaysFriction.extremumValue : 1.0f;
    const float settings[4] = {grip * tyre, hairpinGrip * tyre, braking, room};
    if (routeData && (routeOwner_.get() != routeData || !std::equal(settings, settings + 4, plannedWith_))) {
        route_ = std::make_unique<routeLine>(sharedRacingLine(routeData->path, room));
        plan_ = std::make_unique<speedPlan>(*route_, settings[0], settings[1], braking);
        routeOwner_ = const_cast<configRoute*>(routeData);
        std::copy(settings, settings + 4, plannedWith_);
    }
    if (routeData && routeData->path.size() >= 2) {
        const routeLine& route = *route_;
        progress_ = route.project(pos, progress_, 10, 40);
        float look = std::clamp(5.0f + 0.3f * v, 7.0f, 24.0f);
        engine::Vector3 target = route.pointAt(progress_ + look);
        float err = headingError(fwd, pos, target);
        // Pure pursuit: the arc through the target point, and the yaw rate it needs at this speed.
        float curvature = 2.0f * std::sin(err) / look;
        engine::Vector3 onLine = route.pointAt(progress_);
        engine::Vector3 tangent = route.pointAt(progress_ + 1) - route.pointAt(progress_ - 1);
        float tl = std::hypot(tangent.x, tangent.z);
        float side = 0;  // + right of the line, metres
        if (tl > 1e-3f) {
            // Plus a pull back toward the line against the outward drift pure pursuit lets build.
            side = ((pos.x - onLine.x) * tangent.z - (pos.z - onLine.z) * tangent.x) / tl;
            curvature -= 0.004f * std::clamp(side, -4.0f, 4.0f);
        }
        float wantedYawRate = v * curvature;  // rad/s, + turning right
        // Yaw rate about world up; + turning right (yaw turns +z toward +x).
        float yawRate = 0, slide = 0;
        if (auto* rb = carObject->getComponent<engine::Rigidbody>()) {
            yawRate = rb->angularVelocity().y;
            // The angle from the heading to the way the car really moves (+ right): steering into
            // it catches a slide.
            engine::Vector3 vel = rb->velocity();
            if (std::hypot(vel.x, vel.z) > 5) slide = headingError(fwd, {0, 0, 0}, vel) * engine::kRad2Deg;
        }
        wantedAngle = std::atan(curvature * 2.55f) * engine::kRad2Deg + 5.0f * (wantedYawRate - yawRate) + slide;
        // No more lock than the tyres can use at this speed (a little slip angle on top), save to
        // catch a slide.
        float speedMs = vc->speed() / 3.6f;
        float usable = std::atan(2.55f * settings[0] * 9.81f / std::max(speedMs * speedMs, 1.0f)) * engine::kRad2Deg + 6.0f;
        usable = std::max(usable, std::abs(slide) + 3.0f);
        wantedAngle = std::clamp(wantedAngle, -usable, usable);
        curveSign = err >= 0 ? 1.0f : -1.0f;
        // Front tyres past their grip peak in a bend taken at speed: more lock only scrubs, so
        // hold the lock where it is. Not in a slide or a spin, where only more lock brings the
        // car round.
        frontSaturated = v > 8 && std::abs(slide) < kSlide && frontSlipUse(*vc, wantedAngle) > 0.95f;
        // The slowest point the car reaches before its pedals take effect.
        float allowed = plan_->lowestAhead(progress_, 2.0f + 0.3f * v);
        // Running wide of the line in a bend: stay off the gas until the car comes back, as a
        // driver lifts when the car will not turn in. Only the gas: braking in the bend would
        // load the front tyres that are already sliding. Not in a slide, where lifting would
        // spin the car and the throttle holds it.
        float bend = plan_->curvatureAt(progress_ + 0.3f * v);
        bool turning = std::abs(bend) > kStraight && std::abs(slide) < kSlide;
        float wide = turning ? (bend > 0 ? -side : side) : 0.0f;  // metres, + toward the outside
        float liftBelow = std::max(allowed - kWideLift * std::max(0.0f, wide - kWideSlack), 0.6f * allowed);
        bool past = progress_ >= route.length() - 1;
        gas = !past && v < liftBelow - 0.5f;
        brake = past || v > allowed + 1.5f;
    } else {
        gas = driftLeft > 0;
    }
    // Steering toward the wanted angle with the rate-limited buttons.
    float maxAngle = std::max(vc->maxSteerAngle, 1.0f);
    wantedAngle = std::clamp(wantedAngle, -maxAngle, maxAngle);
    float angle = vc->frontLeftWheel.wheelCollider ? vc->frontLeftWheel.wheelCollider->steerAngle() : 0;
    if (wantedAngle > 0.5f) steer = angle < wantedAngle && !frontSaturated ? 1 : 0;
    else if (wantedAngle < -0.5f) steer = angle > wantedAngle && !frontSaturated ? -1 : 0;

    const bool wantsToGo = gas;
    // Traction: lift off while the driven rear wheels spin, ease off the brake while they lock.
    engine::WheelHit rr;
    if (vc->rearRightWheel.wheelCollider && vc->rearRightWheel.wheelCollider->getGroundHit(rr)) {
        if (gas && rr.forwardSlip > 0.25f) gas = false;
        if (gas && std::abs(rr.sidewaysSlip) > 0.3f && v > 5) gas = false;
    }
    engine::WheelHit fl;
    if (brake && vc->frontLeftWheel.wheelCollider && vc->frontLeftWheel.wheelCollider->getGroundHit(fl) && fl.forwardSlip < -kBrakeSlip)
        brake = false;

    // Stuck against something: back away with the wheels turned the other way, then go on.
    float dt = engine::Time::deltaTime();
    if (reverseLeft_ > 0) {
        reverseLeft_ -= dt;
        // Held at a standstill the brake engages reverse, and in reverse the pedals swap roles:
        // the brake then drives backwards (and the gas would brake, and at a standstill select
        // first gear again).
        // Slowly: a few metres back are enough, and a fast reverse with the wheels turned can
        // leave the road.
        gas = false;
        brake = vc->speed() < 8.0f;
        steer = wantedAngle > 0 ? -1 : 1;
        if (reverseLeft_ <= 0) stuckTime_ = 0;
    } else if (vc->direction() < 0) {
        // Done backing away: in reverse the gas brakes the car to a stop, and at a standstill
        // selects first gear.
        gas = true;
        brake = false;
    } else if (engaged && routeData && wantsToGo && vc->speed() < 2.0f) {
        stuckTime_ += dt;
        if (stuckTime_ > 2.5f) reverseLeft_ = 2.0f;
    } else {
        stuckTime_ = 0;
    }

    if (driftLeft > 0) {
        // A handbrake drift: a short pull with the wheels turned into the bend, gas held.
        if (driftTime_ == 0) driftSide_ = curveSign >= 0 ? 1 : -1;
        driftTime_ += engine::Time::deltaTime();
        driftLeft -= engine::Time::deltaTime();
        handbrake = driftTime_ < 0.6f;
        gas = true;
        brake = false;
        // Into the bend, but no further than a flick: full lock with the handbrake on at speed
        // would spin the car round.
        if (driftTime_ < 0.6f) steer = angle * static_cast<float>(driftSide_) < kDriftLock ? driftSide_ : 0;
        if (driftLeft <= 0) {
            driftLeft = 0;
            driftTime_ = 0;
        }
    }
    auto& events = engine::Engine::current().service<engine::EventSystem>();
    hold(events, button::gas, gas);
    hold(events, button::brake, brake);
    hold(events, button::left, steer < 0);
    hold(events, button::right, steer > 0);
    hold(events, button::handbrake, handbrake);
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
