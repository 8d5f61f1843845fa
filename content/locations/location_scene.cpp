/*
 * Assembles a location's scene: fetches the map's track from a cache shared by the whole process,
 * creates the run controller, camera, world and interface, and then joins them by filling the run
 * controller's fields. The world and the canvas take the run controller by reference, so it has to
 * exist before either, and they return the objects it needs, so the joining comes last.
 */
#include "content/locations/location_scene.h"

#include <map>
#include <memory>
#include <mutex>

#include "content/locations/location_canvas.h"
#include "content/locations/location_world.h"
#include "content/track/track_builder.h"
#include "engine/render/camera.h"
#include "engine/render/post_process.h"
#include "engine/vehicle/chase_camera.h"
#include "game/location/car_input.h"
#include "game/location/drift_check.h"
#include "game/location/drift_points.h"
#include "game/location/finish_panel_core.h"
#include "game/location/car_canvas_core.h"
#include "game/location/config_timer.h"
#include "game/location/core_of_location.h"
#include "game/location/post_process_manager.h"

namespace content {

namespace {

// The track data of a map with its surfaces' collision meshes, built once per process: the
// geometry never changes, and every visit and restart of a location would otherwise rebuild it
// (the physics keeps the terrain's collision data for as long as these meshes live).
struct builtTrack {
    trackData data;
    surfaceMeshes surfaces;
};

const builtTrack& trackOf(const std::string& map) {
    static std::mutex lock;
    static std::map<std::string, std::shared_ptr<const builtTrack>> cache;
    // Held while a track loads, so two threads asking for the same map build it once; a request
    // for another map waits as well.
    std::lock_guard<std::mutex> guard(lock);
    // A new name gets an empty slot, which is filled only after both build steps. If loading
    // throws, the slot stays empty and the next call tries again.
    auto& slot = cache[map];
    if (!slot) {
        auto built = std::make_shared<builtTrack>();
        built->data = loadTrack(map);
        built->surfaces = makeSurfaceMeshes(built->data);
        slot = std::move(built);
    }
    // The reference stays valid because nothing here removes or replaces a filled slot, and adding
    // to a std::map does not move its other entries.
    return *slot;
}

void buildCamera(engine::Scene& scene) {
    engine::GameObject* cam = scene.createRoot("ZylCamera");
    cam->tag = "MainCamera";
    auto* camera = cam->addComponent<engine::Camera>();
    camera->farClipPlane = 1500;
    camera->fieldOfView = 60;
    cam->addComponent<engine::ChaseCamera>();
}

void buildPostProcessing(engine::Scene& scene) {
    engine::GameObject* obj = scene.createRoot("PostProcessing");
    auto* volume = obj->addComponent<engine::PostProcessVolume>();
    volume->profile = std::make_shared<engine::PostProcessProfile>();
    auto& dof = volume->profile->addSettings<engine::DepthOfField>();
    dof.focusDistance = 0.5f;
    dof.aperture = 1.2f;
    dof.focalLength = 120;
    // The effect is added but inactive, so the scene starts without blur.
    dof.active = false;
    obj->addComponent<game::postProcessManager>();
}

void buildSun(engine::Scene& scene) {
    engine::GameObject* sun = scene.createRoot("Sun");
    sun->transform().localRotation = engine::Quaternion::euler(50, -30, 0);
    sun->addComponent<engine::Light>()->intensity = 1.1f;
}

}  // namespace

void buildLocationScene(engine::Scene& scene, const std::string& displayName) {
    game::installDriftCheck();
    const builtTrack& built = trackOf(displayName);
    const trackData& track = built.data;
    // The run controller comes first: it wakes before the interface and arranges the panels
    // before any of their components wakes.
    engine::GameObject* runObject = scene.createRoot("core_of_location");
    auto* run = runObject->addComponent<game::core_of_location>();
    auto* timer = runObject->addComponent<game::config_timer>();
    timer->coreOfLocation = run;

    buildPostProcessing(scene);
    buildSun(scene);
    buildCamera(scene);
    locationWorld world = buildLocationWorld(scene, track, built.surfaces, *run);

    engine::GameObject* envObject = scene.createRoot("envObjContainer");
    auto* env = envObject->addComponent<game::envObjContainer>();
    // Order is kept, so the index in envObj is the piece number given in buildScenery.
    for (engine::GameObject* piece : world.environment) env->envObj.push_back(piece);

    locationCanvas ui = buildLocationCanvas(scene, *run, *timer);
    // The run controller arranges the panels when it wakes, so these fields must be set before
    // that happens.
    run->carCanvasCore = ui.panels;
    run->finishPanelCore = ui.finish;
    run->configTimer = timer;
    run->driftPoints = ui.drift;
    run->carInput = ui.input;
    run->envObj = env;
    run->pasueBttn = ui.pauseButton;
    for (engine::GameObject* course : world.courses) run->configs_holder.push_back(course);
}

}  // namespace content
