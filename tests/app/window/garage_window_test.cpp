// The garage in a window: a mouse drag over the scene turns the orbit camera, and the frame time
// of the garage at each quality level.
#include <cmath>
#include <cstdio>

#include "engine/render/quality_settings.h"
#include "engine/render/screen.h"
#include "game/garage/camera_rotation.h"
#include "game_window_fixture.h"

namespace wintest {

namespace {

struct GarageWindow : GameWindowTest {
    // The yaw of the orbit camera's pivot, degrees.
    float yaw() const {
        auto* orbit = engine_->findObjectOfType<game::camera_rotation>();
        return orbit ? orbit->transform().rotation().eulerAngles().y : NAN;
    }
};

float turned(float from, float to) {
    float d = std::fmod(to - from + 540.0f, 360.0f) - 180.0f;
    return d;
}

}  // namespace

TEST_F(GarageWindow, MouseDragOverTheSceneTurnsTheOrbitCamera) {
    ASSERT_TRUE(runUntilScene("Garage"));
    ASSERT_FALSE(std::isnan(yaw()));
    // Without a drag the dealership view idles round at -4 degrees a second.
    const float idleStart = yaw();
    frames(20, 1.0f / 60);
    const float idle = turned(idleStart, yaw());
    EXPECT_LT(idle, 0);
    EXPECT_GT(idle, -3);

    // A drag to the right over the open middle of the view (no widget there).
    const float start = yaw();
    pushMouseButton(250, 150, true);
    frames(1, 1.0f / 60);
    for (int x = 270; x <= 450; x += 20) {
        pushMouseMove(x, 150);
        frames(1, 1.0f / 60);
    }
    pushMouseButton(450, 150, false);
    frames(1, 1.0f / 60);
    // 20 window pixels a frame are 40 render pixels at 80 % of 1280 x 720... about 1.9 degrees a
    // frame with the garage's defaults; nine moves turn it well past the idle drift.
    const float dragged = turned(start, yaw());
    EXPECT_GT(dragged, 8) << "the view turned with the drag";
}

TEST_F(GarageWindow, FrameTimeAtEachQualityLevel) {
    ASSERT_TRUE(runUntilScene("Garage"));
    window_->resize(1280, 720);
    window_->keepPictures(false);
    frames(5);
    for (int level = 1; level <= 4; ++level) {
        engine_->service<engine::QualitySettings>().setQualityLevel(level);
        measure(10);
        FrameTimes t = measure(90);
        std::printf("garage 1280x720 render %dx%d quality %d: median %.1f ms, 95th percentile %.1f ms\n",
                    window_->report().renderWidth, window_->report().renderHeight, level, t.median, t.p95);
        RecordProperty("garage_q" + std::to_string(level) + "_median_ms", std::to_string(t.median));
        EXPECT_LT(t.median, 250) << "a frame of the garage should never take a quarter second";
    }
}

}  // namespace wintest
