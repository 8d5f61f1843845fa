// A location in a window: FUJI MOUNT at 1280 x 720, quality "high", trees "ultra" - the frame
// time the issue asks for, measured under this machine's Xvfb - and the blur behind the pause
// panel.
#include <cstdio>

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quality_settings.h"
#include "engine/render/screen.h"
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
    {
        std::size_t tris = 0, verts = 0;
        for (auto* r : engine_->findObjectsOfType<engine::MeshRenderer>())
            if (auto* f = r->gameObject().getComponent<engine::MeshFilter>(); f && f->mesh) {
                tris += f->mesh->triangleCount();
                verts += f->mesh->vertices.size();
                std::printf("  %s: %zu triangles\n", r->gameObject().path().c_str(), f->mesh->triangleCount());
            }
        std::printf("scene: %zu triangles, %zu vertices\n", tris, verts);
    }
    window_->resize(1280, 720);
    engine_->service<engine::QualitySettings>().setQualityLevel(3);
    window_->keepPictures(false);
    if (const char* lv = std::getenv("SLIP_LEVELS")) {
        (void)lv;
        for (int level = 0; level <= 4; ++level) {
            engine_->service<engine::QualitySettings>().setQualityLevel(level);
            measure(10);
            FrameTimes q = measure(60);
            std::printf("level %d: median %.1f p95 %.1f\n", level, q.median, q.p95);
        }
        engine_->service<engine::QualitySettings>().setQualityLevel(3);
    }
    if (std::getenv("SLIP_HALF")) engine_->service<engine::Screen>().setResolution(512, 288, false);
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
