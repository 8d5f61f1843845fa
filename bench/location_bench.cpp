// Wall time of a headless timed run: FUJI MOUNT's longest config driven by the test autopilot for
// 60 s of game time at 60 frames per second (3600 frames, 3000 physics steps), from a loaded scene;
// also given as game seconds per wall-clock second, the headless loop's speed against real time.
// The scene's build (track, triggers, interface) is measured on its own.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "content/game_content.h"
#include "content/locations/autopilot.h"
#include "content/locations/location_scene.h"
#include "engine/core/engine.h"
#include "engine/platform/data_folder.h"
#include "game/ads/ovaro_ads_core.h"
#include "game/common/static_resets.h"
#include "game/state/core.h"
#include "tests/support/temp_dir.h"

namespace {

// A fresh engine with the game's resources, the location as its only scene and the two
// persistent objects, over a scratch save folder.
class LocationSession {
public:
    LocationSession(const std::string& map, const std::string& config) {
        engine::DataFolder::setPersistentRoot(root_);
        game::resetAllStatics();
        engine_ = std::make_unique<engine::Engine>();
        engine_->log().setSink(nullptr);
        engine_->log().setCapture(false);
        content::registerResources(*engine_);
        content::registerAdPlacements(*engine_);
        engine_->addScene({"Starting Scene", [](engine::Scene&) {}});
        engine_->addScene({map, [map](engine::Scene& s) { content::buildLocationScene(s, map); }});
        engine_->loadSceneNow(0);
        engine::GameObject* c = engine_->createObject("core");
        engine_->dontDestroyOnLoad(c);
        auto* state = c->addComponent<game::core>();
        engine::GameObject* ads = engine_->createObject("ovaroAdsCoreObject");
        engine_->dontDestroyOnLoad(ads);
        ads->addComponent<game::ovaroAdsCore>();
        state->selected_map = map;
        state->selected_config = config;
        state->current_car = "hachiroku_stage_3_racing";
        map_ = map;
    }
    ~LocationSession() {
        engine_.reset();
        game::resetAllStatics();
        engine::DataFolder::setPersistentRoot({});
    }
    void load() {
        engine_->loadSceneNow(1);
        engine_->runFrame(1.0f / 60);
    }
    engine::Engine& engine() { return *engine_; }

private:
    testing_support::TempDir folder_{"slipangle-bench"};  // removed after everything else has gone
    std::filesystem::path root_ = folder_.path();
    std::unique_ptr<engine::Engine> engine_;
    std::string map_;
};

void timedRunSixtySeconds(benchmark::State& state) {
    constexpr int kFrames = 3600;
    double wallSeconds = 0;  // of the driving alone, as the timer counts it
    for (auto _ : state) {
        state.PauseTiming();
        auto session = std::make_unique<LocationSession>("FUJI MOUNT", "config_10");
        session->load();
        content::autopilotDriver::instance().engaged = true;
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        for (int frame = 0; frame < kFrames; ++frame) session->engine().runFrame(1.0f / 60);
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        session.reset();
        state.ResumeTiming();
    }
    // How much faster than real time the headless loop plays: game seconds per wall-clock second.
    const double gameSeconds = static_cast<double>(state.iterations()) * kFrames / 60.0;
    if (wallSeconds > 0) state.counters["game_s_per_wall_s"] = gameSeconds / wallSeconds;
    state.SetLabel("60 s of game time, autopilot, FUJI MOUNT config_10");
}
BENCHMARK(timedRunSixtySeconds)->Unit(benchmark::kMillisecond)->Iterations(3);

void buildLocation(benchmark::State& state) {
    auto session = std::make_unique<LocationSession>("FUJI MOUNT", "config_10");
    session->load();  // the track data is built once per process; this measures the scene itself
    for (auto _ : state) session->load();
    state.SetLabel("FUJI MOUNT scene build and wake");
}
BENCHMARK(buildLocation)->Unit(benchmark::kMillisecond);

}  // namespace
