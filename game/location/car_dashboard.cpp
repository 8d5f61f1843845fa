/*
 * Finds the tagged car while none is held, keeps its controller and rev scale, and copies the
 * car's state to the labels and rev bar.
 */
#include "game/location/car_dashboard.h"

#include <stdexcept>

#include "engine/core/engine.h"
#include "game/location/vehicle_link.h"

namespace game {

namespace {
// The first active object tagged "car" that is not on its way out.
engine::GameObject& liveCar() {
    if (engine::GameObject* g = engine::Engine::current().findLiveWithTag("car")) return *g;
    throw std::runtime_error("no object tagged \"car\"");
}
}  // namespace

void car_dashboard::update() {
    if (!car_controller) {
        car_controller = &controllerOf(liveCar());
        max_rpm = maxEngineRpmOf(*car_controller);
        // A maximum of 7200 rpm gives steps of 800.
        rpm_step = max_rpm / static_cast<float>(kRevSegments);
    }
    const vehicleController& car = *car_controller;
    // Without a value from speedText the label keeps its previous text.
    if (auto text = speedText(speedKmh(car))) car_speed_text->text = *text;
    float rpm = currentEngineRpmOf(car);
    car_rpm_text->text = rpmText(rpm);
    car_gear_text->text = gearText(neutralOf(car), changingGearOf(car), currentGearOf(car), directionOf(car));
    // Segments count from 1 for the colour rule but are stored from 0.
    for (int k = 1; k <= kRevSegments; ++k)
        rpm_lines.at(static_cast<std::size_t>(k - 1))->color = revSegmentColor(k, rpm, rpm_step);
}

}  // namespace game
