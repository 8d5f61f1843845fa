/*
 * Registers a template for each car key of the catalogue, and builds a complete car object
 * whenever a template is run. registerCarTemplates gathers bodies, records, meshes and materials
 * into one carTemplateData per key, and the registered closure passes that to buildCar. Variants
 * of a base share its body meshes, and all cars share the tyre mesh and the starting materials.
 * The factory records and paint presets must be loadable from the store before registration, since
 * a missing factory record throws.
 */
#include "content/cars/car_templates.h"

#include <array>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include "content/cars/body_meshes.h"
#include "content/cars/car_bodies.h"
#include "content/cars/car_tyres.h"
#include "content/cars/wheel_models.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/vehicle/engine_sound.h"
#include "engine/vehicle/tyre.h"
#include "engine/vehicle/vehicle_controller.h"
#include "game/car_setup/car_parameters.h"
#include "game/car_setup/car_specs.h"
#include "game/state/preset_paths.h"
#include "content/cars/record_json.h"
#include "game/common/car_key.h"
#include "game/state/catalogue.h"

namespace content {

namespace {

using engine::Vector3;

// Wheel order used throughout buildCar: indices 0 and 1 are the front, and even indices are the
// left.
constexpr const char* kWheelSuffix[4] = {"FL", "FR", "RL", "RR"};

// The materials every car starts from; each renderer makes its own copy when it is painted.
struct carMaterials {
    std::shared_ptr<engine::Material> paint, rim, glass, brakeLights, tyre, trim, headlights;
};

carMaterials makeMaterials() {
    carMaterials m;
    m.paint = std::make_shared<engine::Material>("carPaint", "carPaint");
    m.rim = std::make_shared<engine::Material>("rim", "carPaint");
    m.glass = std::make_shared<engine::Material>("glass", "Standard");
    // Tinted glass that shows the sky in it: smooth, so the renderer gives it a highlight and a
    // reflection, and a little see-through.
    m.glass->setColor("_Color", {0.16f, 0.2f, 0.25f, 0.72f});
    m.glass->setFloat("_Glossiness", 0.92f);
    m.trim = std::make_shared<engine::Material>("trim", "Standard");
    m.trim->setColor("_Color", {0.045f, 0.045f, 0.05f, 1});
    m.trim->setFloat("_Glossiness", 0.25f);
    m.headlights = std::make_shared<engine::Material>("headlights", "Standard");
    m.headlights->setColor("_Color", {0.8f, 0.82f, 0.85f, 1});
    m.headlights->setFloat("_Glossiness", 0.9f);
    m.brakeLights = std::make_shared<engine::Material>("brakeLights", "Standard");
    m.brakeLights->setColor("_Color", {0.45f, 0.02f, 0.02f, 1});
    // Emission starts black, so the lamps do not glow on a new car; buildCar hands their renderer
    // to the vehicle controller.
    m.brakeLights->setColor("_EmissionColor", {0, 0, 0, 1});
    m.tyre = std::make_shared<engine::Material>("tyre", "Standard");
    m.tyre->setColor("_Color", {0.05f, 0.05f, 0.05f, 1});
    return m;
}

// Everything one template needs, shared by every car it builds.
struct carTemplateData {
    // The raw pointers own nothing. `body` points into the bodies list that the template's closure
    // keeps alive, and the records and the rim mesh belong to the store, so the store must outlive
    // the template.
    std::string key;
    const carBody* body = nullptr;
    const game::catalogueEntry* row = nullptr;
    const game::carDefaultParameters* factory = nullptr;
    game::generalCarSettings* current = nullptr;
    const game::carPaintCore* bodyPaint = nullptr;
    engine::Mesh* rimModel = nullptr;
    engine::TyreCurve sideways;  // the side grip of the variant's tyres
    float groundY = 0;
    std::shared_ptr<const bodyMeshes> meshes;
    std::shared_ptr<engine::Mesh> tyre;
    std::shared_ptr<const carMaterials> materials;
};

// The match is exact, including case. It runs when a car is built, so an unknown string throws
// then and not at registration.
engine::DriveType driveOf(std::string_view wheelDrive) {
    if (wheelDrive == "RWD") return engine::DriveType::RWD;
    if (wheelDrive == "FWD") return engine::DriveType::FWD;
    if (wheelDrive == "AWD") return engine::DriveType::AWD;
    throw std::runtime_error("unknown driven wheels " + std::string(wheelDrive));
}

// The mesh pointer is taken by value, so moving it uses up only the copy and the template keeps
// its own for the next car. The child is returned for callers that need its renderer.
engine::GameObject* meshChild(engine::GameObject& parent, const std::string& name, std::shared_ptr<engine::Mesh> mesh,
                              const std::shared_ptr<engine::Material>& material) {
    engine::GameObject* child = parent.addChild(name);
    child->addComponent<engine::MeshFilter>()->mesh = std::move(mesh);
    child->addComponent<engine::MeshRenderer>()->setSharedMaterials({material});
    return child;
}

std::unique_ptr<engine::GameObject> buildCar(const carTemplateData& data) {
    const carBody& shape = *data.body;
    const game::carDefaultParameters& factory = *data.factory;
    auto car = std::make_unique<engine::GameObject>(data.key);
    car->tag = "car";

    auto* rigidbody = car->addComponent<engine::Rigidbody>();
    rigidbody->mass = static_cast<float>(data.row->weight);
    // Only y is measured from the ground, so only y is shifted into the chassis frame: with
    // groundY -0.3 and a height of 0.5 the centre lies at 0.2.
    rigidbody->centerOfMass = {shape.centerOfMass.x, data.groundY + shape.centerOfMass.y, shape.centerOfMass.z};
    rigidbody->inertiaBoxSize = {shape.width, shape.height, shape.length};

    auto* controller = car->addComponent<engine::VehicleController>();
    // The controller starts disabled, as do the two sound components below; whatever puts the car
    // to use has to enable them.
    controller->setEnabled(false);
    controller->horsePower = static_cast<float>(data.row->horsePower);
    controller->engineTorque = static_cast<float>(data.row->torque);
    controller->wheelDrive = driveOf(data.row->wheelDrive);
    controller->brakeTorque = factory.maxBrakeTorque;
    controller->maxSteerAngle = factory.maxSteerAngle;
    controller->steeringSensitivity = factory.steeringSensetivity;
    controller->antiRollFront = factory.antiRollFrontHorizontal;
    controller->antiRollRear = factory.antiRollRearHorizontal;

    auto* specs = car->addComponent<game::car_specs>();

    engine::GameObject* hull = car->addChild("body_collider");
    hull->tag = "car_collider";
    auto* box = hull->addComponent<engine::BoxCollider>();
    // The box reaches from the underside to the roof. With groundY -0.3, clearance 0.15 and height
    // 1.3 it runs from -0.15 to 1.0, so its centre is at 0.425 and its height is 1.15.
    const float bottom = data.groundY + shape.groundClearance, top = data.groundY + shape.height;
    box->center = {0, 0.5f * (bottom + top), 0.5f * (shape.noseZ() + shape.tailZ())};
    box->size = {shape.width, top - bottom, shape.length};

    engine::GameObject* body = meshChild(*car, "body", data.meshes->shell, data.materials->paint);
    meshChild(*car, "glass", data.meshes->glass, data.materials->glass);
    meshChild(*car, "trim", data.meshes->trim, data.materials->trim);
    meshChild(*car, "headlights", data.meshes->headlights, data.materials->headlights);
    engine::GameObject* lights = meshChild(*car, "brake_lights", data.meshes->lights, data.materials->brakeLights);
    controller->car_lights_material = lights->getComponent<engine::MeshRenderer>();
    // meshChild gives a renderer exactly one material, so the index is 0.
    controller->car_lights_mat_index = 0;

    std::array<engine::GameObject*, 4> drawn{};
    for (int i = 0; i < 4; ++i) {
        const bool front = i < 2, left = i % 2 == 0;
        const Vector3 axle = front ? factory.frontTrackWidth : factory.rearTrackWidth;
        // The side decides the sign of x and the record gives only its size: 0.7 and -0.7 both put
        // the left wheel at -0.7 and the right one at 0.7.
        const Vector3 top = {left ? -std::abs(axle.x) : std::abs(axle.x), axle.y, axle.z};
        const float travel = front ? factory.frontSuspensionsDistance : factory.rearSuspensionsDistance;

        engine::GameObject* wheelObject = car->addChild(std::string("wheel_collider_") + kWheelSuffix[i]);
        wheelObject->transform().localPosition = top;
        auto* collider = wheelObject->addComponent<engine::WheelCollider>();
        collider->radius = shape.wheelRadius;
        collider->suspensionDistance = travel;
        collider->suspensionSpring = {front ? factory.frontSpring : factory.rearSpring, front ? factory.frontDamping : factory.rearDamping, kSuspensionTarget};
        collider->forwardFriction = engine::performanceTyreForward();
        collider->sidewaysFriction = data.sideways;

        // The drawn wheel is a child of the car, not of its collider, so the two are placed
        // separately and joined only through the controller's wheel entry below.
        engine::GameObject* model = car->addChild(std::string("wheel_") + kWheelSuffix[i]);
        // The model is placed where the suspension rests, below the collider's mount: a travel of
        // 0.2 with a target of 0.5 would lower it by 0.1. stockGroundY uses the same expression,
        // and the two must stay alike or the wheels will not meet the ground the body was built
        // for.
        model->transform().localPosition = top - Vector3{0, travel * (1 - kSuspensionTarget), 0};
        // Width goes on x and the radius on y and z, so a model point 1 from the axle ends up at
        // wheelRadius. The tyre is a child of this object and takes the same scale.
        model->transform().localScale = {shape.tyreWidth, shape.wheelRadius, shape.wheelRadius};
        model->addComponent<engine::MeshFilter>()->setStoreMesh(data.rimModel);
        model->addComponent<engine::MeshRenderer>()->setSharedMaterials({data.materials->rim});
        meshChild(*model, "tyre", data.tyre, data.materials->tyre);
        drawn[i] = model;

        // The controller's wheel i must be the same corner as kWheelSuffix[i], because camber and
        // the pointers are set by index.
        engine::VehicleWheel& wheel = controller->wheel(i);
        wheel.wheelCollider = collider;
        wheel.wheelModel = model;
        wheel.camber = front ? factory.frontCamberAngle : factory.rearCamberAngle;
    }

    engine::GameObject* sound = car->addChild("engine_sound");
    sound->addComponent<engine::EngineSound>()->setEnabled(false);
    sound->addComponent<engine::EngineRpmFeeder>()->setEnabled(false);

    // Cars built from one template point at the same factory and current records, so a change to
    // the current record through one car is seen by the others.
    specs->defParameters = data.factory;
    specs->GeneralCarSettings = data.current;
    specs->currentBodyColor = data.bodyPaint;
    specs->car_specs_name = data.key;
    specs->bodyColor = body->getComponent<engine::MeshRenderer>();
    specs->colorNumber = 0;
    // These are the drawn wheels, not the colliders, in the order FL, FR, RL, RR.
    specs->fl_obj = drawn[0];
    specs->fr_obj = drawn[1];
    specs->rl_obj = drawn[2];
    specs->rr_obj = drawn[3];
    return car;
}

// Returns a reference to the store's own record, not a copy, so templates can keep its address.
const game::carDefaultParameters& factoryRecord(const engine::Resources& store, const std::string& key) {
    const auto* f = store.load<game::carDefaultParameters>(game::factoryRecordPath(key));
    if (!f) throw std::runtime_error("no factory record for " + key);
    return *f;
}

// The current record starts as a copy of the factory record's eighteen fields.
std::shared_ptr<game::generalCarSettings> currentRecordFrom(const game::carDefaultParameters& f) {
    auto rec = std::make_shared<game::generalCarSettings>();
    // Assigning through the base type copies just the shared carParameterRecord part; anything
    // generalCarSettings adds keeps its default.
    static_cast<game::carParameterRecord&>(*rec) = static_cast<const game::carParameterRecord&>(f);
    return rec;
}

}  // namespace

// Finds each axle's wheel centre at rest, averages the two and goes down one tyre radius. With a
// target of 0.5, mounts at 0.10 and 0.12 and travels of 0.2, the centres are 0.00 and 0.02; a
// radius of 0.3 then gives -0.29.
float stockGroundY(const carBody& body, const game::carDefaultParameters& stock) {
    const float front = stock.frontTrackWidth.y - stock.frontSuspensionsDistance * (1 - kSuspensionTarget);
    const float rear = stock.rearTrackWidth.y - stock.rearSuspensionsDistance * (1 - kSuspensionTarget);
    return 0.5f * (front + rear) - body.wheelRadius;
}

void registerCarTemplates(engine::Resources& store, const std::filesystem::path& assetsRoot) {
    // Held by shared pointer because the templates keep addresses of its elements after this
    // function returns.
    auto bodies = std::make_shared<const std::vector<carBody>>(loadCarBodies(assetsRoot));
    auto tyre = registerWheelModels(store, assetsRoot);
    auto materials = std::make_shared<const carMaterials>(makeMaterials());
    const tyreGrades tyres = loadTyreGrades(assetsRoot);
    for (const game::catalogueBase& base : game::carCatalogue()) {
        const carBody& body = bodyOf(*bodies, base.key);
        // The ground height comes from the record stored under the base key itself and serves
        // every variant, so one set of meshes fits them all even where their suspensions differ.
        const float groundY = stockGroundY(body, factoryRecord(store, std::string(base.key)));
        auto meshes = std::make_shared<const bodyMeshes>(buildBodyMeshes(body, groundY));
        const auto keys = game::keysOfBase(base.key);
        // keys and base.variants are read with the same index, so they must list the variants in
        // the same order and number.
        for (std::size_t v = 0; v < keys.size(); ++v) {
            carTemplateData d;
            d.key = keys[v];
            d.body = &body;
            d.row = &base.variants[v];
            d.factory = &factoryRecord(store, d.key);
            // This local pointer ends with the loop pass. d.current stays valid through the store,
            // which is given the record just below.
            auto current = currentRecordFrom(*d.factory);
            d.current = current.get();
            store.addAsset(std::string(kCurrentRecordFolder) + "/" + d.key, current);
            d.bodyPaint = &content::paintPresetByName(store, std::string(d.row->bodyPaint));
            // Tested before the next line follows the pointer to get the mesh path.
            if (!d.factory->currentWheels) throw std::runtime_error(d.key + " has no factory wheel set");
            d.rimModel = store.load<engine::Mesh>(d.factory->currentWheels->wheelMesh);
            if (!d.rimModel) throw std::runtime_error("no wheel model " + d.factory->currentWheels->wheelMesh);
            d.sideways = tyres.sideways(*game::parseCarKey(d.key));
            d.groundY = groundY;
            d.meshes = meshes;
            d.tyre = tyre;
            d.materials = materials;
            // The bodies list lives as long as any template that points into it.
            store.addTemplate(game::carTemplatePath(d.key), [d, bodies] { return buildCar(d); });
        }
    }
}

// Uses the assets folder fixed at build time.
void registerCarTemplates(engine::Resources& store) { registerCarTemplates(store, SLIPANGLE_ASSETS_DIR); }

}  // namespace content
