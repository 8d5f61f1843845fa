// The driving controls, the dashboard and the blur switch on a real location with a real car.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/input/input.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/post_process.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/vehicle/chase_camera.h"
#include "engine/vehicle/vehicle_controller.h"
#include "game/location/car_input.h"
#include "game/location/dashboard_text.h"
#include "game/location/post_process_manager.h"
#include "game/car_setup/car_parameters.h"
#include "location_fixture.h"
#include "stand_in_car.h"

namespace location_test {
namespace {

// Drives a real car through simulated presses and checks what arrives in the vehicle controller,
// the camera, the dashboard texts and the blur effect. Each test sets the global settings it
// needs, opens a location, presses or tilts, lets frames pass and only then reads the result,
// because input reaches the car during a frame. The helpers look the car up again on every call
// instead of keeping a pointer, so they still work after a restart or a second open has replaced
// it. They dereference without a check, so a car must be present.
class Controls : public LocationTest {
protected:
    engine::VehicleController& vc() { return *car()->getComponent<engine::VehicleController>(); }
    // Reads the emission colour from the one material slot that the controller names as its
    // lights. An index outside the material list throws in at() instead of reading a wrong slot.
    engine::Color lights() {
        auto* r = vc().car_lights_material.get();
        return r->materials().at(static_cast<std::size_t>(vc().car_lights_mat_index))->getColor("_EmissionColor");
    }
    game::car_input& input() { return *run().carInput; }
};

TEST_F(Controls, ButtonSteeringWritesGasBrakeAndSteeringFromTheHoldButtons) {
    open("TRAINING BASE", "freeRide");
    run(2);  // the car settles on the ground
    EXPECT_EQ(lights(), (engine::Color{1, 1, 1, 1})) << "a standing car shows its brake lights";
    EXPECT_TRUE(vc().car_lights_material->materials().at(static_cast<std::size_t>(vc().car_lights_mat_index))->isKeywordEnabled("_EMISSION"));
    press("gas_bttn");
    press("left_bttn");
    press("right_bttn");
    frames(1);
    EXPECT_EQ(vc().gasInput, 1.0f);
    EXPECT_EQ(vc().steerInput, 0.0f) << "left and right together cancel";
    release("left_bttn");
    frames(1);
    EXPECT_EQ(vc().steerInput, 1.0f);
    release("right_bttn");
    // The car has to be rolling before the dark state can be checked, since a standing car lights
    // its brake lights without any press.
    run(3);
    ASSERT_GT(vc().speed(), 30.0f);
    release("gas_bttn");
    frames(2);
    EXPECT_EQ(lights(), (engine::Color{0, 0, 0, 1})) << "rolling without the brake: dark";
    press("brake_bttn");
    frames(1);
    EXPECT_EQ(vc().brakeInput, 1.0f);
    EXPECT_EQ(lights(), (engine::Color{1, 1, 1, 1}));
    release("brake_bttn");
    frames(1);
    EXPECT_EQ(vc().brakeInput, 0.0f);
    EXPECT_EQ(lights(), (engine::Color{1, 1, 1, 1})) << "the frame of release still reads the old brake input";
    // The lights go dark one frame after brakeInput has dropped to 0, so a second frame is needed
    // here.
    frames(1);
    EXPECT_EQ(lights(), (engine::Color{0, 0, 0, 1}));
    EXPECT_FALSE(vc().neutral) << "automatic: neutral written false";
}

TEST_F(Controls, AutomaticGearboxHidesTheGearButtonsAndManualShowsThem) {
    open("TRAINING BASE", "freeRide");
    EXPECT_FALSE(shown("gearUp"));
    EXPECT_FALSE(shown("gearDown"));
    EXPECT_FALSE(shown("nGear"));
    // Changed before the second open because the buttons are checked straight after it, with no
    // frame in between.
    game::core::isAutomaticGear = false;
    open("TRAINING BASE", "freeRide");
    EXPECT_TRUE(shown("gearUp"));
    EXPECT_TRUE(shown("nGear"));
    frames(2);
    tap("gearUp");
    frames(1);
    // One frame after the tap the shift may still be under way or first gear may already be in, so
    // both count.
    EXPECT_TRUE(vc().changingGear() || vc().currentGear() == 1);
    press("n_gear");
    frames(1);
    EXPECT_TRUE(vc().neutral);
}

TEST_F(Controls, TiltSteeringSquaresTheSensitivityAndMovesTheBrakeLeft) {
    game::core::isUiButtons = false;
    game::core::isGyro = true;
    state().gyroSensetive = 0.5f;
    open("TRAINING BASE", "freeRide");
    EXPECT_FALSE(shown("left"));
    EXPECT_FALSE(shown("right"));
    auto* brake = object("brake").getComponent<engine::RectTransform>();
    EXPECT_EQ(brake->anchorMin, (engine::Vector2{0, 0}));
    EXPECT_EQ(brake->localPosition(), object("brakeBttnLeftSidePos").getComponent<engine::RectTransform>()->localPosition());
    eng().service<engine::Input>().setAcceleration({0.4f, 0, 0});
    frames(1);
    // The sensitivity is applied twice: 0.4 * 0.5 = 0.2 in tilt_steer, then 0.2 * 0.5 = 0.1 in
    // steerInput. A sensitivity of 1 would hide the second factor.
    EXPECT_FLOAT_EQ(input().tilt_steer, 0.2f);
    EXPECT_FLOAT_EQ(vc().steerInput, 0.1f);
}

TEST_F(Controls, NeitherSteeringSettingWritesNothing) {
    game::core::isUiButtons = false;
    game::core::isGyro = false;
    open("TRAINING BASE", "freeRide");
    press("gas_bttn");
    frames(2);
    EXPECT_EQ(vc().gasInput, 0.0f);
    EXPECT_TRUE(shown("left")) << "the layout stays as the scene has it";
}

TEST_F(Controls, ARestartReleasesAHeldButtonUntilItIsPressedAgain) {
    open("FUJI MOUNT", "config_1");
    press("gas_bttn");
    frames(2);
    // Proves the hold worked before the restart, so the zero afterwards can only come from the new
    // run ignoring the old press.
    ASSERT_EQ(vc().gasInput, 1.0f);
    tap("pasueBttn");
    tap("restart_bttn()");
    frames(2);
    ASSERT_NE(car(), nullptr);
    EXPECT_EQ(vc().gasInput, 0.0f) << "the new car gets no gas while the finger still rests";
    release("gas_bttn");
    press("gas_bttn");
    frames(1);
    EXPECT_EQ(vc().gasInput, 1.0f);
}

TEST_F(Controls, HandbrakeLeverTurnsWhilePressed) {
    open("TRAINING BASE", "freeRide");
    press("handbrake_bttn");
    engine::Vector3 e = object("handbrake_bttn").transform().eulerAngles();
    // Euler angles are read as 0 to 360, so 353 is a tilt of -7 degrees. No frame runs before this
    // check: the press itself turns the lever, while handbrakeInput is read after frames have
    // passed.
    EXPECT_NEAR(e.z, 353.0f, 0.01f);
    frames(2);
    EXPECT_EQ(vc().handbrakeInput, 1.0f);
    release("handbrake_bttn");
    EXPECT_NEAR(object("handbrake_bttn").transform().eulerAngles().z, 0.0f, 0.01f);
}

TEST_F(Controls, ChaseCameraTakesTheFactoryRecordsValues) {
    open("TRAINING BASE", "freeRide", "kanjo_stage_1_drift");
    auto* cam = object("ZylCamera").getComponent<engine::ChaseCamera>();
    auto* record = eng().resources().load<game::carDefaultParameters>("defaultParameters/kanjo_stage_1_drift");
    ASSERT_NE(record, nullptr);
    // Compared with the loaded record instead of fixed numbers, so retuning the car's camera
    // doesn't break the test.
    EXPECT_EQ(cam->distance, record->cameraDistance);
    EXPECT_EQ(cam->height, record->cameraHeight);
    EXPECT_EQ(cam->pitchAngle, record->cameraPitchAngle);
}

TEST_F(Controls, ChaseCameraFallsBackToFixedValuesWithoutACarSpecification) {
    open("TRAINING BASE", "freeRide", kStandInCar);
    auto* cam = object("ZylCamera").getComponent<engine::ChaseCamera>();
    EXPECT_EQ(cam->distance, 4.0f);
    EXPECT_EQ(cam->height, 4.0f);
    EXPECT_EQ(cam->pitchAngle, 4.0f);
}

TEST_F(Controls, DashboardShowsSpeedRpmAndGear) {
    open("TRAINING BASE", "freeRide");
    run(2);
    // The grey tag wraps the padding zeros, which at a standstill are all three digits.
    EXPECT_EQ(text("car_speed_text"), "<color=#d9d9d944>000</color> km/h");
    EXPECT_EQ(text("car_gear_text"), "1");
    press("gas_bttn");
    run(7);
    std::string speed = text("car_speed_text");
    EXPECT_EQ(speed.find("<color"), std::string::npos) << speed;  // above 100 km/h: no grey digits
    // A bare " rpm" would mean the text was written without a number.
    EXPECT_NE(text("car_rpm_text"), " rpm");
    // Counts the lines whose colour differs from the unlit one. Only one is required, as the exact
    // count depends on the engine speed at that moment.
    int lit = 0;
    for (int k = 0; k < 9; ++k)
        lit += object("rpm_lines_" + std::to_string(k)).getComponent<engine::Image>()->color == game::kUnlitColor ? 0 : 1;
    EXPECT_GT(lit, 0) << text("car_rpm_text");
    release("gas_bttn");
}

TEST_F(Controls, BlurSwitchIsIdempotentAndFollowsTheScene) {
    open("FUJI MOUNT", "config_1");
    game::postProcessManager* first = game::postProcessManager::Instance();
    auto* dof = eng().findObjectOfType<engine::PostProcessVolume>()->profile->tryGetSettings<engine::DepthOfField>();
    // Each state is set twice because a switch that merely toggled would end up off after two
    // calls with true.
    first->setDepthOfFieldActive(true);
    first->setDepthOfFieldActive(true);
    EXPECT_TRUE(dof->active);
    first->setDepthOfFieldActive(false);
    first->setDepthOfFieldActive(false);
    EXPECT_FALSE(dof->active);
    open("RAVIK CITY", "config_1");
    game::postProcessManager* second = game::postProcessManager::Instance();
    ASSERT_NE(second, nullptr);
    // An instance kept from the first location would fail here, since the expected one is searched
    // for in the scene now open.
    EXPECT_EQ(second, eng().findObjectOfType<game::postProcessManager>());
}

}  // namespace
}  // namespace location_test
