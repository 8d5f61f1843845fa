// The frame time in a window, as a player meets it: 1280 x 720 with the first start's settings
// (quality "high", the render resolution's default share), each location from the chase camera
// with the autopilot driving its first timed config (the two maps without timed configs in free
// ride), and the garage. Each place is measured at quality "high" and at "low" and the figures are
// printed and recorded as test properties for scripts/bench; the check only catches a
// pathological slowdown, since the machine's load decides the rest.
#include <cstdio>
#include <string>

#include "content/locations/autopilot.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quality_settings.h"
#include "game/state/core.h"
#include "game_window_fixture.h"

namespace wintest {

namespace {

// A place measured and the property prefix its figures go under.
struct place {
    const char* scene;   // scene name
    const char* config;  // config driven ("" for the garage)
    const char* key;     // property prefix
};

constexpr place kPlaces[] = {
    {"FUJI MOUNT", "config_1", "fuji_mount"},       {"RAVIK CITY", "config_1", "ravik_city"},
    {"VELOCITY HILL", "config_1", "velocity_hill"}, {"TRAINING BASE", "freeRide", "training_base"},
    {"DRIFT SCHOOL", "freeRide", "drift_school"},   {"Garage", "", "garage"},
};

// Quality levels measured: the first start's and the cheapest the settings page offers.
constexpr std::pair<int, const char*> kLevels[] = {{3, "high"}, {1, "low"}};

struct LocationWindow : GameWindowTest {
    LocationWindow() { settings_ = {1280, 720, "slipangle frame time", false}; }
};

}  // namespace

TEST_F(LocationWindow, FrameTimeOfEveryLocationAndTheGarage) {
    ASSERT_TRUE(runUntilScene("Garage"));
    window_->resize(1280, 720);
    for (const place& p : kPlaces) {
        game::core* state = game::core::Instance();
        ASSERT_NE(state, nullptr);
        if (*p.config) {
            state->selected_map = p.scene;
            state->selected_config = p.config;
            engine_->loadScene(p.scene);
            ASSERT_TRUE(runUntilScene(p.scene)) << p.scene;
            frames(5, 1.0f / 30);
            content::autopilotDriver::instance().engaged = true;
        } else {
            content::autopilotDriver::instance().engaged = false;
            engine_->loadScene(p.scene);
            ASSERT_TRUE(runUntilScene(p.scene, 30)) << p.scene;
        }
        frames(40, 1.0f / 30);  // the car settles and sets off; the garage's car stands
        window_->keepPictures(false);
        for (const auto& [level, name] : kLevels) {
            engine_->service<engine::QualitySettings>().setQualityLevel(level);
            measure(30);
            const FrameTimes t = measure(level == 3 ? 240 : 150);
            const engine::FrameReport& r = window_->report();
            std::printf("%s 1280x720 (render %dx%d) quality %s: median %.1f ms, 95th percentile %.1f ms, processor %.1f ms a frame; "
                        "%d renderers, %ld triangles in %d draw calls\n",
                        p.scene, r.renderWidth, r.renderHeight, name, t.median, t.p95, t.cpu, r.renderersDrawn, r.sceneTriangles,
                        r.sceneDrawCalls);
            const std::string prefix = std::string(p.key) + "_" + name;
            RecordProperty(prefix + "_median_ms", std::to_string(t.median));
            RecordProperty(prefix + "_p95_ms", std::to_string(t.p95));
            RecordProperty(prefix + "_cpu_ms", std::to_string(t.cpu));
            EXPECT_LT(t.median, 250) << p.scene;
        }
        engine_->service<engine::QualitySettings>().setQualityLevel(3);
        window_->keepPictures(true);
        frames(1);
        ASSERT_GT(engine_->findObjectsOfType<engine::MeshRenderer>().size(), 3u) << p.scene;
        content::autopilotDriver::instance().engaged = false;
        if (*p.config) {
            engine_->loadScene("Garage");
            ASSERT_TRUE(runUntilScene("Garage", 30));
        }
    }
}

}  // namespace wintest
