// The stored-tuning applier: reads the fifteen tuning values of one car key from the game state
// into the current record, puts them on the scene's car (wheel places, travel, camber, springs,
// controller settings), wakes the car so it settles on its changed wheels, and then puts the
// stored body paint, wheel set and rim paint on it.
//
// Every step reads what it needs and fails (throws) at the first missing table entry or preset,
// so the steps before stay applied. Running it twice in a row gives the same car as once: every
// step sets values from the tables, and the only value taken from the car itself, each axle's
// spring target position, is written back unchanged.
#include <cmath>
#include <optional>
#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/vehicle/vehicle_controller.h"
#include "game/car_setup/car_parameters.h"
#include "game/car_setup/car_specs.h"
#include "game/car_setup/paint_material.h"
#include "game/state/preset_paths.h"
#include "game/state/core.h"

namespace game {

namespace {

engine::Resources& store() { return engine::Engine::current().resources(); }

// The paint named `name` when its finish word picks a folder; `inHand` when the name has none.
const carPaintCore* paintFor(const std::string& name, const carPaintCore* inHand) {
    const std::optional<std::string> path = paintPresetPath(name);
    if (!path) return inHand;
    const carPaintCore* p = store().load<carPaintCore>(*path);
    if (!p) throw std::runtime_error("no paint preset at " + *path);
    return p;
}

void paintFirstMaterial(engine::GameObject& wheel, const carPaintCore& paint) {
    auto* r = wheel.getComponent<engine::MeshRenderer>();
    if (!r) throw std::runtime_error(wheel.name + " has no renderer");
    const auto& mats = r->materials();
    if (mats.empty() || !mats.front()) throw std::runtime_error(wheel.name + " has no rim material");
    paintMaterial(*mats.front(), paint);
}

}  // namespace

void generalCarSettings::applySavedSettings() {
    core& G = *[] {
        core* g = core::Instance();
        if (!g) throw std::runtime_error("the applier needs the game state");
        return g;
    }();
    car_specs* s = car_specs::Instance();
    if (!s) throw std::runtime_error("the applier found no car in the scene");
    car_specs& S = *s;

    // 1. The fifteen tuning values, under this record's car key.
    frontTrackWidth = G.frontTrackWidth_Data.at(carName);
    rearTrackWidth = G.rearTrackWidth_Data.at(carName);
    frontSuspensionsDistance = G.frontSuspensionsDistance_Data.at(carName);
    rearSuspensionsDistance = G.rearSuspensionsDistance_Data.at(carName);
    frontCamberAngle = G.frontCamberAngle_Data.at(carName);
    rearCamberAngle = G.rearCamberAngle_Data.at(carName);
    frontSpring = G.frontSuspensionsSpring_Data.at(carName);
    rearSpring = G.rearSuspensionsSpring_Data.at(carName);
    frontDamping = G.frontSuspensionsDamping_Data.at(carName);
    rearDamping = G.rearSuspensionsDamping_Data.at(carName);
    maxSteerAngle = G.maxSteerAngle_Data.at(carName);
    steeringSensetivity = G.steeringSensetivity_Data.at(carName);
    antiRollFrontHorizontal = G.antiRollFrontHorizontal_Data.at(carName);
    antiRollRearHorizontal = G.antiRollRearHorizontal_Data.at(carName);
    maxBrakeTorque = G.brakeTorque_Data.at(carName);

    engine::VehicleController& C = *S.thisZyl;
    engine::WheelCollider& fl = *C.frontLeftWheel.wheelCollider;
    engine::WheelCollider& fr = *C.frontRightWheel.wheelCollider;
    engine::WheelCollider& rl = *C.rearLeftWheel.wheelCollider;
    engine::WheelCollider& rr = *C.rearRightWheel.wheelCollider;

    // 2. Track width: only the size of x counts, the left wheel goes to -x.
    const engine::Vector3 f = frontTrackWidth, r = rearTrackWidth;
    fl.transform().localPosition = {-std::abs(f.x), f.y, f.z};
    fr.transform().localPosition = {std::abs(f.x), f.y, f.z};
    rl.transform().localPosition = {-std::abs(r.x), r.y, r.z};
    rr.transform().localPosition = {std::abs(r.x), r.y, r.z};

    // 3. Suspension travel.
    fl.suspensionDistance = fr.suspensionDistance = frontSuspensionsDistance;
    rl.suspensionDistance = rr.suspensionDistance = rearSuspensionsDistance;

    // 4. Camber.
    C.frontLeftWheel.camber = C.frontRightWheel.camber = frontCamberAngle;
    C.rearLeftWheel.camber = C.rearRightWheel.camber = rearCamberAngle;

    // 5. Springs; each axle keeps its left wheel's target position.
    const float tf = fl.suspensionSpring.targetPosition, tr = rl.suspensionSpring.targetPosition;
    fl.suspensionSpring = fr.suspensionSpring = {frontSpring, frontDamping, tf};
    rl.suspensionSpring = rr.suspensionSpring = {rearSpring, rearDamping, tr};

    // 6. Controller.
    C.brakeTorque = maxBrakeTorque;
    C.maxSteerAngle = maxSteerAngle;
    C.steeringSensitivity = steeringSensetivity;
    C.antiRollFront = antiRollFrontHorizontal;
    C.antiRollRear = antiRollRearHorizontal;

    // 7. The car settles again on its changed wheels.
    C.setAtRest(false);

    // 8, 9. Body paint, under the car's own key.
    S.currentBodyColor = paintFor(G.carColors_Data.at(S.car_specs_name), S.currentBodyColor);
    if (!S.currentBodyColor) throw std::runtime_error(S.car_specs_name + " has no body paint");
    const auto& bodyMaterials = S.bodyColor->materials();
    if (S.colorNumber < 0 || static_cast<std::size_t>(S.colorNumber) >= bodyMaterials.size() || !bodyMaterials[S.colorNumber])
        throw std::runtime_error(S.car_specs_name + " has no paint material at index " + std::to_string(S.colorNumber));
    paintMaterial(*bodyMaterials[S.colorNumber], *S.currentBodyColor);

    // 10. Wheel set.
    const std::string wheelPath = wheelPresetPath(G.wheelsOnCars_Data.at(S.car_specs_name));
    currentWheels = store().load<wheelSetup>(wheelPath);
    if (!currentWheels) throw std::runtime_error("no wheel preset at " + wheelPath);

    // 11. Rim paint.
    currentWheelsColor = paintFor(G.wheelsColorOnCars_Data.at(S.car_specs_name), currentWheelsColor);

    // 12. Wheel models first, then their rim paint, each in the order FL, FR, RL, RR.
    engine::Mesh* model = store().load<engine::Mesh>(currentWheels->wheelMesh);
    if (!model) throw std::runtime_error("no wheel model " + currentWheels->wheelMesh);
    engine::GameObject* wheels[] = {S.fl_obj.require(), S.fr_obj.require(), S.rl_obj.require(), S.rr_obj.require()};
    for (engine::GameObject* w : wheels) {
        auto* filter = w->getComponent<engine::MeshFilter>();
        if (!filter) throw std::runtime_error(w->name + " has no mesh filter");
        filter->setStoreMesh(model);
    }
    if (!currentWheelsColor) throw std::runtime_error(S.car_specs_name + " has no rim paint");
    for (engine::GameObject* w : wheels) paintFirstMaterial(*w, *currentWheelsColor);
}

}  // namespace game
