/*
 * Builds a drivable car in code and registers it as a resource template, so location tests can
 * spawn it by key. Registration stores a callable; each call assembles a new object tree and hands
 * its ownership to the caller. Mass, power, torque and drive come from one shared catalogue, while
 * the chassis, wheel and suspension figures are fixed here.
 */
#include "stand_in_car.h"

#include <memory>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/vehicle/vehicle_controller.h"
#include "game/common/car_key.h"
#include "game/state/catalogue.h"
#include "game/state/core_tables.h"

namespace location_test {

namespace {
// The catalogue once, for the numbers of every key.
const game::coreTables& catalogue() {
    static const game::coreTables t;
    return t;
}
}  // namespace

engine::Template testCarTemplate(const std::string& key, const std::string& name) {
    // Key and name are captured by value because the callable outlives the references passed in.
    // An unknown key throws from at() when a car is built, not when the template is made.
    return [key, name] {
        const game::coreTables& t = catalogue();
        auto car = std::make_unique<engine::GameObject>(name);
        car->tag = "car";
        auto* rb = car->addComponent<engine::Rigidbody>();
        rb->mass = static_cast<float>(t.weight.at(key));
        rb->centerOfMass = {0, 0.45f, 0.05f};
        rb->inertiaBoxSize = {1.7f, 1.2f, 4.2f};
        engine::GameObject* body = car->addChild("body");
        body->tag = "car_collider";
        auto* box = body->addComponent<engine::BoxCollider>();
        box->center = {0, 0.65f, 0};
        box->size = {1.7f, 0.7f, 4.2f};
        auto* renderer = body->addComponent<engine::MeshRenderer>();
        renderer->setSharedMaterials({std::make_shared<engine::Material>("paint"), std::make_shared<engine::Material>("lights")});

        auto* vc = car->addComponent<engine::VehicleController>();
        vc->horsePower = static_cast<float>(t.horse_power.at(key));
        vc->engineTorque = static_cast<float>(t.torque.at(key));
        const std::string& drive = t.wheel_drive.at(key);
        // Any value other than "AWD" or "FWD" ends up as rear-wheel drive.
        vc->wheelDrive = drive == "AWD" ? engine::DriveType::AWD : drive == "FWD" ? engine::DriveType::FWD : engine::DriveType::RWD;
        vc->brakeTorque = 2200;
        vc->car_lights_material = renderer;
        // Index of "lights" in the material list set above; reordering that list means changing
        // this too.
        vc->car_lights_mat_index = 1;
        // Same order as the names below and the controller's wheel indices. With half the 0.2
        // travel used, a wheel centre sits at 0.41 - 0.1 = 0.31, its radius, so the tyre touches
        // the root's own height.
        const engine::Vector3 tops[4] = {{-0.78f, 0.41f, 1.3f}, {0.78f, 0.41f, 1.3f}, {-0.78f, 0.41f, -1.25f}, {0.78f, 0.41f, -1.25f}};
        const char* names[4] = {"wheel_fl", "wheel_fr", "wheel_rl", "wheel_rr"};
        for (int i = 0; i < 4; ++i) {
            engine::GameObject* w = car->addChild(names[i]);
            w->transform().localPosition = tops[i];
            auto* wc = w->addComponent<engine::WheelCollider>();
            wc->radius = 0.31f;
            wc->suspensionDistance = 0.2f;
            wc->suspensionSpring = {35000, 3000, 0.5f};
            vc->wheel(i).wheelCollider = wc;
        }
        return car;
    };
}

void registerStandInCar(engine::Resources& resources) {
    resources.addTemplate(game::carTemplatePath(kStandInCar), testCarTemplate("hachiroku", kStandInCar));
}

}  // namespace location_test
