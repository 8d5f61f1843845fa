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
    auto* renderer = wheel.getComponent<engine::MeshRenderer>();
    if (!renderer) throw std::runtime_error(wheel.name + " has no renderer");
    const auto& materials = renderer->materials();
    if (materials.empty() || !materials.front()) throw std::runtime_error(wheel.name + " has no rim material");
    paintMaterial(*materials.front(), paint);
}

}  // namespace

void generalCarSettings::applySavedSettings() {
    core& state = *[] {
        core* found = core::Instance();
        if (!found) throw std::runtime_error("the applier needs the game state");
        return found;
    }();
    car_specs* carInScene = car_specs::Instance();
    if (!carInScene) throw std::runtime_error("the applier found no car in the scene");
    car_specs& car = *carInScene;

    // 1. The fifteen tuning values, under this record's car key.
    frontTrackWidth = state.frontTrackWidth_Data.at(carName);
    rearTrackWidth = state.rearTrackWidth_Data.at(carName);
    frontSuspensionsDistance = state.frontSuspensionsDistance_Data.at(carName);
    rearSuspensionsDistance = state.rearSuspensionsDistance_Data.at(carName);
    frontCamberAngle = state.frontCamberAngle_Data.at(carName);
    rearCamberAngle = state.rearCamberAngle_Data.at(carName);
    frontSpring = state.frontSuspensionsSpring_Data.at(carName);
    rearSpring = state.rearSuspensionsSpring_Data.at(carName);
    frontDamping = state.frontSuspensionsDamping_Data.at(carName);
    rearDamping = state.rearSuspensionsDamping_Data.at(carName);
    maxSteerAngle = state.maxSteerAngle_Data.at(carName);
    steeringSensetivity = state.steeringSensetivity_Data.at(carName);
    antiRollFrontHorizontal = state.antiRollFrontHorizontal_Data.at(carName);
    antiRollRearHorizontal = state.antiRollRearHorizontal_Data.at(carName);
    maxBrakeTorque = state.brakeTorque_Data.at(carName);

    engine::VehicleController& controller = *car.thisZyl;
    engine::WheelCollider& fl = *controller.frontLeftWheel.wheelCollider;
    engine::WheelCollider& fr = *controller.frontRightWheel.wheelCollider;
    engine::WheelCollider& rl = *controller.rearLeftWheel.wheelCollider;
    engine::WheelCollider& rr = *controller.rearRightWheel.wheelCollider;

    // 2. Track width: only the size of x counts, the left wheel goes to -x.
    const engine::Vector3 front = frontTrackWidth, rear = rearTrackWidth;
    fl.transform().localPosition = {-std::abs(front.x), front.y, front.z};
    fr.transform().localPosition = {std::abs(front.x), front.y, front.z};
    rl.transform().localPosition = {-std::abs(rear.x), rear.y, rear.z};
    rr.transform().localPosition = {std::abs(rear.x), rear.y, rear.z};

    // 3. Suspension travel.
    fl.suspensionDistance = fr.suspensionDistance = frontSuspensionsDistance;
    rl.suspensionDistance = rr.suspensionDistance = rearSuspensionsDistance;

    // 4. Camber.
    controller.frontLeftWheel.camber = controller.frontRightWheel.camber = frontCamberAngle;
    controller.rearLeftWheel.camber = controller.rearRightWheel.camber = rearCamberAngle;

    // 5. Springs; each axle keeps its left wheel's target position.
    const float frontTarget = fl.suspensionSpring.targetPosition, rearTarget = rl.suspensionSpring.targetPosition;
    fl.suspensionSpring = fr.suspensionSpring = {frontSpring, frontDamping, frontTarget};
    rl.suspensionSpring = rr.suspensionSpring = {rearSpring, rearDamping, rearTarget};

    // 6. Controller.
    controller.brakeTorque = maxBrakeTorque;
    controller.maxSteerAngle = maxSteerAngle;
    controller.steeringSensitivity = steeringSensetivity;
    controller.antiRollFront = antiRollFrontHorizontal;
    controller.antiRollRear = antiRollRearHorizontal;

    // 7. The car settles again on its changed wheels.
    controller.setAtRest(false);

    // 8, 9. Body paint, under the car's own key.
    car.currentBodyColor = paintFor(state.carColors_Data.at(car.car_specs_name), car.currentBodyColor);
    if (!car.currentBodyColor) throw std::runtime_error(car.car_specs_name + " has no body paint");
    const auto& bodyMaterials = car.bodyColor->materials();
    if (car.colorNumber < 0 || static_cast<std::size_t>(car.colorNumber) >= bodyMaterials.size() || !bodyMaterials[car.colorNumber])
        throw std::runtime_error(car.car_specs_name + " has no paint material at index " + std::to_string(car.colorNumber));
    paintMaterial(*bodyMaterials[car.colorNumber], *car.currentBodyColor);

    // 10. Wheel set.
    const std::string wheelPath = wheelPresetPath(state.wheelsOnCars_Data.at(car.car_specs_name));
    currentWheels = store().load<wheelSetup>(wheelPath);
    if (!currentWheels) throw std::runtime_error("no wheel preset at " + wheelPath);

    // 11. Rim paint.
    currentWheelsColor = paintFor(state.wheelsColorOnCars_Data.at(car.car_specs_name), currentWheelsColor);

    // 12. Wheel models first, then their rim paint, each in the order FL, FR, RL, RR.
    engine::Mesh* model = store().load<engine::Mesh>(currentWheels->wheelMesh);
    if (!model) throw std::runtime_error("no wheel model " + currentWheels->wheelMesh);
    engine::GameObject* wheels[] = {car.fl_obj.require(), car.fr_obj.require(), car.rl_obj.require(), car.rr_obj.require()};
    for (engine::GameObject* wheel : wheels) {
        auto* filter = wheel->getComponent<engine::MeshFilter>();
        if (!filter) throw std::runtime_error(wheel->name + " has no mesh filter");
        filter->setStoreMesh(model);
    }
    if (!currentWheelsColor) throw std::runtime_error(car.car_specs_name + " has no rim paint");
    for (engine::GameObject* wheel : wheels) paintFirstMaterial(*wheel, *currentWheelsColor);
}

}  // namespace game
