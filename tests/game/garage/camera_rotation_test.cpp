// The orbit camera: idle turn off the garage page, drag spin with its decay, touches on widgets.
#include <cmath>

#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"
#include "game/garage/camera_rotation.h"
#include "support/game/garage_fixture.h"

namespace {

using testing_support::GarageTest;

class OrbitTest : public GarageTest {
protected:
    void SetUp() override {
        GarageTest::SetUp();
        openGarage();
        pivot = &object("cameraPivot");
        cam = pivot->getComponent<game::camera_rotation>();
    }
    float yaw() const {
        const engine::Vector3 f = pivot->transform().forward();
        return std::atan2(f.x, f.z) * engine::kRad2Deg;
    }
    engine::Input& input() { return eng().service<engine::Input>(); }
    engine::GameObject* pivot = nullptr;
    game::camera_rotation* cam = nullptr;
};

TEST_F(OrbitTest, IdleTurnOffTheGaragePageOnly) {
    const float before = yaw();
    runFor(1.0f);
    EXPECT_NEAR(yaw() - before, -4.0f, 0.2f);  // 4 degrees per second, negative
    ui().garage_panel->setActive(true);
    const float onGaragePage = yaw();
    runFor(1.0f);
    EXPECT_NEAR(yaw(), onGaragePage, 1e-3f);
}

TEST_F(OrbitTest, DragSpinsAndCoastsOutByFivePercentAFrame) {
    ui().garage_panel->setActive(true);  // no idle turn to disturb the spin
    // A finger on an empty part of the screen (the floor between the panels).
    input().fingerDown(1, {900, 600});
    frames(1);
    input().fingerMove(1, {940, 600});
    frames(1);
    EXPECT_NEAR(cam->spin().x, 40 * 0.95f, 1e-3f);
    input().fingerUp(1);
    frames(2);
    const float a = cam->spin().x;
    frames(1);
    EXPECT_NEAR(cam->spin().x, a * 0.95f, 1e-3f);
}

TEST_F(OrbitTest, TouchOnAWidgetNeitherSpinsNorStopsTheIdleTurn) {
    engine::Rect r = object("navigation_bar(garage_panel)").getComponent<engine::RectTransform>()->screenRect();
    input().fingerDown(2, r.center());
    frames(1);
    const float before = yaw();
    input().fingerMove(2, r.center() + engine::Vector2{5, 0});
    runFor(0.5f);
    EXPECT_FLOAT_EQ(cam->spin().x, 0);
    EXPECT_NEAR(yaw() - before, -2.0f, 0.2f);
    input().fingerUp(2);
}

}  // namespace
