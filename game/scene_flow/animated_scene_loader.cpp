/*
 * Shows a loading panel and then changes to the scene picked by display name. The static
 * animatedSceneLoader stores the name and creates the panel; the component's start reads that
 * name, picks the preview picture and starts the loading routine. That routine uncovers the
 * picture blocker by blocker and finally loads the scene by build index, while update moves the
 * preview and turns the circle. The name is shared by all instances, so it must be set before
 * start runs.
 */
#include "game/scene_flow/animated_scene_loader.h"

#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "game/common/static_resets.h"
#include "game/scene_flow/scene_car.h"

namespace game {

std::string animated_scene_loader::loadingSceneName;

namespace {
const bool registered = registerStaticReset(&animated_scene_loader::resetStatics);

// Needs an active object named "Canvas" in the current scene and makes it the parent of the new
// one.
engine::GameObject* instantiateUnderCanvas(const std::string& path) {
    auto& running = engine::Engine::current();
    engine::GameObject* canvas = running.find("Canvas");
    if (!canvas) throw std::runtime_error("the current scene has no active object named 'Canvas'");
    const engine::Template* t = running.resources().loadTemplate(path);
    if (!t) throw std::runtime_error("no template at '" + path + "'");
    return running.instantiate(*t, canvas);
}
}  // namespace

void animated_scene_loader::resetStatics() { loadingSceneName.clear(); }

animated_scene_loader::animated_scene_loader() {
    (void)registered;
    struct Row { const char* name; const char* prefix; std::int32_t index; };
    static constexpr Row rows[] = {{"GARAGE", "garage", 1},           {"FUJI MOUNT", "fuji_mount", 2},
                                   {"TRAINING BASE", "training_base", 3}, {"RAVIK CITY", "ravik_city", 4},
                                   {"VELOCITY HILL", "velocity_hill", 5}, {"DRIFT SCHOOL", "Drift School", 6}};
    // Both tables are filled from the same rows, so a name has either both a prefix and an index
    // or neither. A new scene needs one new row.
    for (const Row& r : rows) sceneImagePrefixes.set(r.name, r.prefix);
    for (const Row& r : rows) sceneBuildIndices.set(r.name, r.index);
}

void animated_scene_loader::animatedSceneLoader(const std::string& displayName) {
    // Stored before the panel is created, so the name is in place when the component starts.
    loadingSceneName = displayName;
    instantiateUnderCanvas("Preview Scenes Images/load_scene_panel");
}

void animated_scene_loader::createLoader() { instantiateUnderCanvas("Preview Scenes Images/loaderLabel"); }

void animated_scene_loader::createLoaderFromLocation() {
    instantiateUnderCanvas("Preview Scenes Images/loaderLabelFromLocation");
}

void animated_scene_loader::start() {
    auto& running = engine::Engine::current();
    if (engine::GameObject* car = liveSceneCar()) running.destroy(car);
    // "RAVIK CITY" gives "ravik_city_preview_image"; sprite names must match this exactly. Without
    // a match, previewSprite keeps its earlier value.
    const std::string wanted = sceneImagePrefixes.at(loadingSceneName) + "_preview_image";
    for (engine::Sprite* s : running.resources().loadAll<engine::Sprite>("Preview Scenes Images"))
        if (s->name == wanted) previewSprite = s;  // the last match wins
    preview_image->setSprite(previewSprite);
    engine::Routine r = loadSceneSequence(sceneBuildIndices.at(loadingSceneName));
    r.name = "animated_scene_loader.loadSceneSequence";
    startRoutine(std::move(r));
}

void animated_scene_loader::update() {
    float dt = engine::Time::deltaTime();
    engine::Transform& preview = preview_image->transform();
    engine::Vector3 p = preview.position();
    // Scaling by the frame time makes the speed independent of the frame rate: at 0.02 s a frame
    // the picture moves 0.2 to the left and the circle turns by -5.
    preview.setPosition({p.x - 10.0f * dt, p.y, p.z});
    progress_circle->transform().rotate({0, 0, -250.0f * dt});
}

engine::Routine animated_scene_loader::loadSceneSequence(std::int32_t sceneBuildIndex) {
    // Indices into image_blockers, which therefore needs entries up to index 6. Each one pairs
    // with the wait at the same position.
    static constexpr int order[] = {4, 0, 6, 2, 5};
    static constexpr float waits[] = {0.5f, 0.5f, 0.5f, 0.5f, 2.0f};
    for (int i = 0; i < 5; ++i) {
        engine::Routine fade = fadeOutBlocker(order[i]);
        fade.name = "animated_scene_loader.fadeOutBlocker";
        // The fade runs as its own routine, so the wait below counts from its start and not from
        // its end.
        startRoutine(std::move(fade));
        co_await engine::seconds(waits[i]);
    }
    // Reached after the waits add up to 4 seconds, the last 2 of them following the fifth blocker.
    engine::Engine::current().loadScene(sceneBuildIndex);
}

engine::Routine animated_scene_loader::fadeOutBlocker(int blockerIndex) {
    engine::Image* picture = image_blockers.at(static_cast<std::size_t>(blockerIndex))->getComponent<engine::Image>();
    if (!picture) throw std::runtime_error("blocker has no picture");
    // The Ref is what gets used after each suspension, since the picture may be destroyed between
    // frames.
    engine::Ref<engine::Image> ref = picture;
    // The starting colour is read once, so only the alpha changes while red, green and blue stay
    // as they were.
    const engine::Color blockerColor = picture->color;
    float fadeProgress = 0;
    do {
        ref->color = {blockerColor.r, blockerColor.g, blockerColor.b, 1.0f - fadeProgress};
        // Progress grows by 4 per second, so a fade lasts about a quarter of a second and ends
        // well within the shortest wait of 0.5 s.
        fadeProgress += 4.0f * engine::Time::deltaTime();
        co_await engine::nextFrame();
    } while (fadeProgress < 1.0f);
}

}  // namespace game
