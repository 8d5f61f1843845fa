// A location in a window: the frame time of FUJI MOUNT at 1280 x 720, quality "high", trees
// "ultra", free ride, measured under this machine's Xvfb (printed; the check only catches a
// pathological slowdown, since the machine's load decides the rest).
#include <cstdio>

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quality_settings.h"
#include "game/state/core.h"
#include "location_scene_link.h"

namespace wintest {

namespace {

struct LocationWindow : GameWindowTest {
    int fuji = -1;
    void SetUp() override {
        GameWindowTest::SetUp();
        if (IsSkipped()) return;
        fuji = addFujiMount(*engine_);
    }
    bool enterFuji() {
        if (!runUntilScene("Garage")) return false;
        game::core* state = game::core::Instance();
        if (!state) return false;
        state->selected_map = "FUJI MOUNT";
        state->selected_config = "freeRide";
        game::core::treesValue = "ultra";
        game::core::graphicsQualityLevel = "high";
        engine_->loadScene(fuji);
        for (int i = 0; i < 200 && engine_->activeScene()->buildIndex() != fuji; ++i) frames(1, 1.0f / 30);
        frames(30, 1.0f / 30);
        return engine_->activeScene()->buildIndex() == fuji;
    }
};

}  // namespace

TEST_F(LocationWindow, FujiMountFrameTimeAtHighQualityWithUltraTrees) {
    ASSERT_TRUE(enterFuji());
    if (engine_->findObjectsOfType<engine::MeshRenderer>().size() < 3) GTEST_SKIP() << "FUJI MOUNT has no scenery yet";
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
