/*
 * Plays the whole game through its interface: boots it into the garage, taps widgets by name and
 * runs frames until the wanted scene is active. Helpers that cannot go on throw, while a scene
 * wait reports false and leaves the throwing to its caller. watchPanel samples a scene change
 * frame by frame into a panelPass, and expectPanelPass checks that record against the required
 * timeline. Registration has to come before boot; restart repeats it on a new engine over the same
 * save folder, without loading a scene.
 */
#include "support/game/flow_fixture.h"

#include <filesystem>
#include <stdexcept>

#include <gtest/gtest.h>

#include "content/game_content.h"
#include "content/scene_flow/preview_images.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/core/statics.h"
#include "engine/vehicle/vehicle_global_settings.h"
#include "game/car_setup/car_specs.h"
#include "game/location/location_triggers.h"
#include "game/scene_flow/animated_scene_loader.h"

namespace flow_test {

int advertLog::starts(const std::string& placement) const {
    int n = 0;
    for (const std::string& p : started) n += p == placement;
    return n;
}

std::string sceneNameOf(const std::string& displayName) { return displayName == "GARAGE" ? "Garage" : displayName; }

namespace {
// No single rule yields these prefixes: DRIFT SCHOOL maps to mixed case with a space, the others
// to lower case, with underscores between words.
const std::string kPrefixes[][2] = {{"GARAGE", "garage"},          {"FUJI MOUNT", "fuji_mount"},
                                    {"TRAINING BASE", "training_base"}, {"RAVIK CITY", "ravik_city"},
                                    {"VELOCITY HILL", "velocity_hill"}, {"DRIFT SCHOOL", "Drift School"}};

std::string previewOf(const std::string& displayName) {
    for (const auto& row : kPrefixes)
        if (row[0] == displayName) return row[1] + "_preview_image";
    return "?";
}
}  // namespace

void expectPanelPass(const panelPass& p, const std::string& target, bool carExpected) {
    SCOPED_TRACE("change to " + target);
    ASSERT_TRUE(p.panelShown) << "no loading panel under the Canvas";
    if (carExpected) {
        EXPECT_TRUE(p.carPresentBefore);
    }
    EXPECT_TRUE(p.carGoneAfterFirstFrame) << "the car outlived the panel's first frame";
    EXPECT_FALSE(p.fadedBeforeCarGone);
    // Stops on a short vector, since the checks below index up to blocker 6. A fatal assertion
    // leaves only this function, so the calling test carries on.
    ASSERT_GE(p.firstFade.size(), 7u);
    // Times are sampled once per frame, so a fade due at 0.5 s passes within two frames, about
    // 0.033 s, either way.
    const float tick = 2.0f / 60;
    const std::pair<int, float> fades[] = {{4, 0.0f}, {0, 0.5f}, {6, 1.0f}, {2, 1.5f}, {5, 2.0f}};
    for (auto [blocker, at] : fades) EXPECT_NEAR(p.firstFade[blocker], at, tick) << "blocker " << blocker;
    EXPECT_LT(p.firstFade[1], 0) << "blocker 1 keeps its colour";
    EXPECT_LT(p.firstFade[3], 0) << "blocker 3 keeps its colour";
    EXPECT_NEAR(p.loadedAfter, 4.0f, tick) << "the load is requested 4 s after the panel started";
    EXPECT_EQ(p.preview, previewOf(target));
    EXPECT_TRUE(p.previewOnPicture);
    EXPECT_EQ(p.arrived, sceneNameOf(target));
    EXPECT_TRUE(p.persistentAlive);
}

void GameFlowTest::SetUp() {
    GameTest::SetUp();
    registerTheGame();
}

void GameFlowTest::registerTheGame() {
    content::registerGame(eng(), gameOptions);
    // Adds the pictures only when the registration above left none under that folder, so an
    // existing set is not registered twice.
    if (eng().resources().loadAll<engine::Sprite>("Preview Scenes Images").empty())
        content::registerPreviewImages(eng().resources());
}

void GameFlowTest::restart() {
    // The old engine goes before the class-wide fields are reset, so its teardown cannot alter the
    // values the next launch starts from.
    engine_.reset();
    engine::resetAllStatics();
    engine::VehicleGlobalSettings::automaticGear = true;
    engine_ = std::make_unique<engine::Engine>();
    engine_->log().setSink(nullptr);
    registerTheGame();
}

engine::LocalAdNetwork& GameFlowTest::network() { return eng().service<engine::LocalAdNetwork>(); }

void GameFlowTest::boot(engine::AdNetworkMode mode) {
    network().setMode(mode);
    eng().loadSceneNow(0);
    if (!waitForScene("Garage", 6)) throw std::runtime_error("the start-up never opened the garage");
    // Listening starts once the garage is up, so adverts shown during the start-up are not in the
    // log. After a restart the network is a new one and boot has to register again; earlier
    // entries stay in the log.
    network().addListener(&adverts);
}

std::string GameFlowTest::scene() const {
    engine::Scene* s = engine_->activeScene();
    return s ? s->name() : std::string();
}

engine::GameObject& GameFlowTest::object(const std::string& name) {
    engine::GameObject* g = eng().find(name);
    if (!g) g = eng().findIncludingInactive(name);
    if (!g) throw std::runtime_error("no object named '" + name + "'");
    return *g;
}

bool GameFlowTest::shown(const std::string& name) { return object(name).activeInHierarchy(); }

std::string GameFlowTest::text(const std::string& name) {
    auto* label = object(name).getComponent<engine::Label>();
    if (!label) throw std::runtime_error("'" + name + "' is no label");
    return label->text;
}

bool GameFlowTest::interactable(const std::string& name) {
    auto* button = object(name).getComponent<engine::Button>();
    if (!button) throw std::runtime_error("'" + name + "' is no button");
    return button->interactable;
}

engine::GameObject* GameFlowTest::car() {
    // A car queued for destruction can still be found by its tag; skipping it makes a car on its
    // way out count as gone.
    for (engine::GameObject* g : eng().findAllWithTag("car"))
        if (!g->isDestroyQueued()) return g;
    return nullptr;
}

std::string GameFlowTest::carKey() {
    engine::GameObject* c = car();
    if (!c) return {};
    auto* specs = c->getComponentInChildren<game::car_specs>(true);
    // A car without specifications gives "?", which keeps it apart from the empty string for no
    // car.
    return specs ? specs->car_specs_name : std::string("?");
}

bool GameFlowTest::waitForScene(const std::string& name, float maxSeconds) {
    // A frame runs before each check, so waiting for the scene that is already active still costs
    // two frames. The default 8 s allows about 480 checks.
    for (float t = 0; t < maxSeconds; t += 1.0f / 60) {
        frames(1);
        if (scene() == name) {
            frames(1);
            return true;
        }
    }
    return false;
}

panelPass GameFlowTest::watchPanel(float maxSeconds) {
    panelPass out;
    engine::Ref<engine::GameObject> core = eng().findIncludingInactive("core");
    engine::Ref<engine::GameObject> adsObject = eng().findIncludingInactive("ovaroAdsCoreObject");
    const std::string before = scene();
    out.carPresentBefore = car() != nullptr;

    // The panel's first frame: it starts, takes the car away and starts its sequence. A panel
    // asked for by an advert's result is created at the start of that same frame.
    const float dt = 1.0f / 60;
    auto* panel = eng().findObjectOfType<game::animated_scene_loader>();
    frames(1);
    // Steps back one frame, so times count from the start of the panel's first frame: a fade
    // already visible right after it is recorded as 1/60 s, not 0.
    const float t0 = eng().time - dt;
    if (!panel) panel = eng().findObjectOfType<game::animated_scene_loader>();
    out.panelShown = panel && panel->gameObject().transform().parent() &&
                     panel->gameObject().transform().parent()->gameObject().name == "Canvas";
    if (!panel) return out;
    engine::Ref<game::animated_scene_loader> loader = panel;
    std::vector<engine::Ref<engine::Image>> blockers;
    for (auto& b : panel->image_blockers) blockers.push_back(b->getComponent<engine::Image>());
    out.firstFade.assign(blockers.size(), -1);
    out.carGoneAfterFirstFrame = car() == nullptr;
    out.preview = loader->previewSprite ? loader->previewSprite->name : std::string();
    out.previewOnPicture = loader->preview_image->sprite() == loader->previewSprite;
    for (float t = 0; t < maxSeconds; t += dt) {
        // Looks before running the next frame, so a fade from the panel's first frame is caught
        // too. The test for a negative entry keeps the first time and ignores later samples.
        for (std::size_t i = 0; i < blockers.size(); ++i)
            if (out.firstFade[i] < 0 && blockers[i] && blockers[i]->color.a < 1) {
                out.firstFade[i] = eng().time - t0;
                if (car()) out.fadedBeforeCarGone = true;
            }
        frames(1);
        // Arrival is seen as a change of name, so reloading a scene of the same name would run to
        // the time limit and leave loadedAfter at -1.
        if (scene() != before) {
            out.loadedAfter = eng().time - t0;
            break;
        }
    }
    frames(1);
    out.arrived = scene();
    // The current state must be the component on the original object, so one created anew by the
    // next scene does not pass as having survived.
    out.persistentAlive = core && adsObject && game::core::Instance() == core->getComponent<game::core>();
    return out;
}

void GameFlowTest::runUntilAdvertEndsNextFrame() {
    const float dt = 1.0f / 60;
    // Stops one frame short: for a 5 s advert, once elapsed plus 1/60 reaches 5. It also stops
    // when no advert is showing, and after 1200 frames, 20 s, if the end never comes near.
    for (int f = 0; f < 1200 && network().showing() && network().showing()->elapsed + dt < network().showing()->duration; ++f)
        frames(1, dt);
}

namespace {
// Position of `config` in the ownership table of `map` (the garage's config index); 0 for free ride.
int configIndexOf(game::core& s, const std::string& map, const std::string& config) {
    const game::OrderedMap<bool>* table = map == "FUJI MOUNT"      ? &s.fuji_mount_purchased_configs
                                    : map == "RAVIK CITY"    ? &s.ravik_city_purchased_configs
                                    : map == "VELOCITY HILL" ? &s.velocity_hill_purchased_configs
                                    : map == "DRIFT SCHOOL"  ? &s.driftSchool_purchased_configs
                                                             : nullptr;
    if (!table) return 0;
    for (std::size_t i = 0; i < table->size(); ++i)
        if (table->keyAt(i) == config) return static_cast<int>(i);
    throw std::runtime_error("no config '" + config + "' on " + map);
}
}  // namespace

void GameFlowTest::tapStart(const std::string& map, const std::string& config) {
    // A frame between taps, as a finger gives: the map page's car swap completes first.
    tap("navigation_bar(map_selection_panel)");
    frames(1);
    tap("select_map(" + map + ")");
    frames(1);
    // Free ride and the training base are started without tapping a config button.
    if (config != "freeRide" && map != "TRAINING BASE") {
        tap("config_bttn(" + map + "," + config + "," + std::to_string(configIndexOf(state(), map, config)) + ")");
        frames(1);
    }
    tap("start_bttn");
}

void GameFlowTest::enterRun(const std::string& map, const std::string& config) {
    game::core& s = state();
    // Ownership is written before the taps because tapStart looks the config up in the same table,
    // through configIndexOf, and throws when it is absent.
    s.purchased_maps.set(map, true);
    game::OrderedMap<bool>* table = map == "FUJI MOUNT"      ? &s.fuji_mount_purchased_configs
                                    : map == "RAVIK CITY"    ? &s.ravik_city_purchased_configs
                                    : map == "VELOCITY HILL" ? &s.velocity_hill_purchased_configs
                                    : map == "DRIFT SCHOOL"  ? &s.driftSchool_purchased_configs
                                                             : nullptr;
    if (table && config != "freeRide") table->set(config, true);
    tapStart(map, config);
    if (!waitForScene(map)) throw std::runtime_error("START never reached " + map);
}

void GameFlowTest::leaveToGarage() {
    if (!shown("finish_panel")) tap("pasueBttn");
    tap("back_to_garage_bttn()");
    if (!waitForScene("Garage")) throw std::runtime_error("the garage button never reached the garage");
}

void GameFlowTest::crossStartAndFinish() {
    game::core_of_location& r = run();
    engine::GameObject* course = nullptr;
    for (auto& c : r.configs_holder)
        if (c->name == state().selected_config) course = c.get();
    if (!course) throw std::runtime_error("no course for '" + state().selected_config + "'");
    engine::GameObject* c = car();
    if (!c) throw std::runtime_error("no car to cross the lines");
    auto* collider = c->getComponentInChildren<engine::Collider>(true);
    if (!collider) throw std::runtime_error("the car has no collider");
    // The lines' own trigger steps, as the physics step calls them when the car drives through.
    course->find("start_line")->getComponent<game::start_call>()->onTriggerEnter(*collider);
    // Puts 3 frames, 0.05 s, between the two lines, so the run does not start and finish within
    // one frame.
    frames(3);
    course->find("finish_line")->getComponent<game::finish_call>()->onTriggerEnter(*collider);
    frames(1);
}

}  // namespace flow_test
