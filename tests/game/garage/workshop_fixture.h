// The garage scene with the real car templates, for the tuning workshop and the paint and wheels
// tabs: the previewed car has its wheel colliders, records, body and wheel materials.
#pragma once
#include <string>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/slider.h"
#include "engine/vehicle/vehicle_controller.h"
#include "game/car_setup/car_specs.h"
#include "game/car_setup/tuning_core.h"
#include "game/state/save_file.h"
#include "support/game/garage_fixture.h"

namespace testing_support {

class WorkshopTest : public GarageTest {
protected:
    WorkshopTest() { stubCars = false; }

    /// Makes `key` an owned current car, opens the garage and its garage page on it.
    void openWorkshopOn(const std::string& key) {
        state().purchased_cars.set(key, true);
        state().current_car = key;
        openGarage();
        tap("navigation_bar(garage_panel)");
        frames(1);
    }
public:
    // Public so that tables of cases can read the car through the fixture.
    /// The previewed car's specification.
    game::car_specs& car() {
        game::car_specs* s = game::car_specs::Instance();
        if (!s) throw std::runtime_error("no car is previewed");
        return *s;
    }
    /// Its current record.
    game::generalCarSettings& record() { return *car().GeneralCarSettings; }
    /// Its factory record.
    const game::carDefaultParameters& factory() { return *car().defParameters; }
    /// Its vehicle controller.
    engine::VehicleController& controller() { return *car().thisZyl; }
    /// The wheel collider of wheel `i` (FL, FR, RL, RR).
    engine::WheelCollider& wheel(int i) { return *controller().wheel(i).wheelCollider; }
    /// The workshop.
    game::tuningCore& workshop() { return *game::tuningCore::Instance(); }
    /// The slider named `name`.
    engine::Slider& slider(const std::string& name) {
        auto* s = object(name).getComponent<engine::Slider>();
        if (!s) throw std::runtime_error("'" + name + "' is no slider");
        return *s;
    }
    /// Moves the slider named `name` to `v` as the player would.
    void move(const std::string& name, float v) {
        if (!eng().service<engine::EventSystem>().setSliderValue(slider(name), v))
            throw std::runtime_error("'" + name + "' cannot be moved");
    }
    /// The table `key` as the save file holds it now.
    template <typename T>
    T saved(const std::string& key) {
        return game::SaveStore::persistent(state().saveFileName).load<T>(key);
    }
    /// The first material of wheel object `obj`.
    static engine::Material& rimMaterial(engine::GameObject& obj) {
        return *obj.getComponent<engine::MeshRenderer>()->materials().front();
    }
    /// The body's paint material.
    engine::Material& bodyMaterial() {
        return *car().bodyColor->materials().at(static_cast<std::size_t>(car().colorNumber));
    }
};

}  // namespace testing_support
