// A location in a window: the frame time of FUJI MOUNT at 1280 x 720, quality "high", trees
// "ultra", free ride, measured under this machine's Xvfb (printed; the check only catches a
// pathological slowdown, since the machine's load decides the rest).
#include <cstdio>

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quality_settings.h"
#include "game/state/core.h"
#include "game_window_fixture.h"

namespace wintest {

namespace {

struct LocationWindow : GameWindowTest {
    bool enterFuji() {
        if (!runUntilScene("Garage")) return false;
        game::core* state = game::core::Instance();
        if (!state) return false;
        state->selected_map = "FUJI MOUNT";
        state->selected_config = "freeRide";
        game::core::treesValue = "ultra";
        game::core::graphicsQualityLevel = "high";
        engine_->loadScene("FUJI MOUNT");
        if (!runUntilScene("FUJI MOUNT")) return false;
        frames(25, 1.0f / 30);  // the car settles on the road
        return true;
    }
};

}  // namespace

TEST_F(LocationWindow, FujiMountFrameTimeAtHighQualityWithUltraTrees) {
    ASSERT_TRUE(enterFuji());
    ASSERT_GT(engine_->findObjectsOfType<engine::MeshRenderer>().size(), 10u) << "ground, road, trees and the car";
    window_->resize(1280, 720);
    engine_->service<engine::QualitySettings>().setQualityLevel(3);
    window_->keepPictures(false);
    measure(20);
    FrameTimes t = measure(300);
    const engine::FrameReport& r = window_->report();
    std::printf("FUJI MOUNT 1280x720 (render %dx%d) quality high, trees ultra: median %.1f ms, 95th percentile %.1f ms; "
                "%d renderers, %ld triangles in %d draw calls, %d widgets\n",
                r.renderWidth, r.renderHeight, t.median, t.p95, r.renderersDrawn, r.sceneTriangles, r.sceneDrawCalls, r.widgetsDrawn);
    RecordProperty("fuji_median_ms", std::to_string(t.median));
    RecordProperty("fuji_p95_ms", std::to_string(t.p95));
    EXPECT_LT(t.median, 250);
    window_->keepPictures(true);
    frames(1);
}

}  // namespace wintest
