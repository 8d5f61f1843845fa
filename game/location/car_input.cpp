/*
 * Feeds the player's controls into the tagged car. The layout and chase camera are set once, and
 * update then looks up the car when none is held and passes the inputs on, with the brake going
 * through applyBrake so that the brake lights follow it. Static flags in core choose between
 * button and tilt steering, and buttons win when both are set.
 */
#include "game/common/instance.h"
#include "game/location/car_input.h"

#include <exception>
#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/render/mesh_renderer.h"
#include "game/state/core.h"

namespace game {

namespace {
core& gameState() { return required(core::Instance(), "no game state"); }

engine::GameObject& liveCar() {
    if (engine::GameObject* g = engine::Engine::current().findLiveWithTag("car")) return *g;
    throw std::runtime_error("no object tagged \"car\"");
}

constexpr engine::Color kLightsOn{1, 1, 1, 1};
constexpr engine::Color kLightsOff{0, 0, 0, 1};
}  // namespace

void car_input::awake() {
    if (core::isUiButtons) {
        left->setActive(true);
        right->setActive(true);
        auto* rect = brake->getComponent<engine::RectTransform>();
        rect->setAnchors({1, 0});
        rect->setLocalPosition(brakeBttnRightSidePos->localPosition());
    } else if (core::isGyro) {
        left->setActive(false);
        right->setActive(false);
        auto* rect = brake->getComponent<engine::RectTransform>();
        rect->setAnchors({0, 0});
        rect->setLocalPosition(brakeBttnLeftSidePos->localPosition());
    }
    bool manual = !core::isAutomaticGear;
    gearUp->setActive(manual);
    gearDown->setActive(manual);
    nGear->setActive(manual);
    gyro_sensetive = gameState().gyroSensetive;
}

void car_input::start() {
    engine::GameObject* cameraObject = engine::Engine::current().find("ZylCamera");
    if (!cameraObject) throw std::runtime_error("no object named \"ZylCamera\"");
    float distance = 4, height = 4, pitch = 4;
    try {
        carCameraValues(distance, height, pitch);
    } catch (const std::exception&) {
        // All three are set again, since the call may have written some of them before it threw.
        distance = height = pitch = 4;  // no car specification or record: fixed values
    }
    setChaseCamera(*cameraObject, distance, height, pitch);
}

void car_input::findCar() {
    vehicleController& car = controllerOf(liveCar());
    car_controller = &car;
    engine::MeshRenderer* renderer = carLightsRendererOf(car);
    if (!renderer) throw std::runtime_error("the car names no brake-light renderer");
    // The index comes from the car; at() throws when it lies outside the renderer's material list.
    brake_light_material = renderer->materials().at(static_cast<std::size_t>(carLightsMatIndexOf(car)));
    if (!brake_light_material) throw std::runtime_error("the car's brake-light material slot is empty");
    emission_color_id = engine::Material::propertyToId("_EmissionColor");
    brake_light_material->enableKeyword("_EMISSION");
}

void car_input::update() {
    if (!car_controller) findCar();
    // Zeroing happens before any input is read, so a button still held from the previous run does
    // not drive the new car until it is pressed again.
    if (reset_input) {
        reset_input = false;
        tilt_steer = 0;
        gas_bttn->input = 0;
        brake_bttn->input = 0;
        handbrake_bttn->input = 0;
        left_bttn->input = 0;
        right_bttn->input = 0;
        n_gear->input = 0;
    }
    vehicleController& car = *car_controller;
    if (core::isUiButtons) {
        setGas(car, gas_bttn->input);
        applyBrake();
        // Right alone gives 1, left alone -1, and both or neither 0.
        setSteering(car, right_bttn->input - left_bttn->input);
    } else if (core::isGyro) {
        // The sensitivity enters here and again in setSteering: at 0.5, a tilt of 0.4 gives 0.2
        // here and 0.1 as steering.
        tilt_steer = engine::Engine::current().service<engine::Input>().acceleration().x * gyro_sensetive;
        setGas(car, gas_bttn->input);
        applyBrake();
        setSteering(car, gyro_sensetive * tilt_steer);
    } else {
        // With no steering mode, neutral and handbrake are not written either.
        return;
    }
    setNeutral(car, n_gear->input == 1);
    setHandbrake(car, handbrake_bttn->input);
}

void car_input::applyBrake() {
    vehicleController& car = *car_controller;
    float pedal = brake_bttn->input;
    float current = brakeInputOf(car);
    // Both inputs read from the car date from before this frame's writes, since setBrake comes
    // below and update sets the handbrake after this call. At 0.5 km/h or less the lights are on
    // even with the pedal released.
    bool lit = pedal == 1 || speedKmh(car) <= 0.5f || (current >= 0.1f && current <= 1) || handbrakeInputOf(car) == 1;
    if (lit) {
        setBrake(car, pedal);
        brake_light_material->setColor(emission_color_id, kLightsOn);
    } else {
        setBrake(car, 0);
        brake_light_material->setColor(emission_color_id, kLightsOff);
    }
}

void car_input::gearUpBttn() { shiftUp(*car_controller); }

void car_input::gearDownBttn() { shiftDown(*car_controller); }

}  // namespace game
