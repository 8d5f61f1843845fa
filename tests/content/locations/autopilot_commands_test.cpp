// The script commands of the test autopilot: they drive through the on-screen hold buttons.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/locations/autopilot.h"
#include "engine/backend/headless/script.h"
#include "engine/physics/collider.h"
#include "engine/vehicle/vehicle_controller.h"
#include "game/location/bttn_pressed.h"
#include "game/location/car_input.h"
#include "location_fixture.h"

namespace location_test {
namespace {

// Each runScript call builds a new ScriptRunner, so nothing carries over between calls through the
// runner. An autopilot switched on by one call keeps driving after that runner is gone, until a
// later call switches it off.
class AutopilotCommands : public LocationTest {
protected:
    void runScript(const std::string& text) {
        engine::ScriptRunner runner;
        content::addAutopilotCommands(runner);
        runner.load(text);
        // No frame passes in here, so a test has to advance the game itself before it can see the
        // car react.
        runner.step(eng().unscaledTime);
    }
};

TEST_F(AutopilotCommands, OnPressesTheHoldButtonsAndOffReleasesThem) {
    open("VELOCITY HILL", "config_1");
    runScript("autopilot on\n");
    auto& input = *run().carInput;
    int gasFrames = 0, steerFrames = 0;
    for (int f = 0; f < 180; ++f) {
        frames(1);
        gasFrames += input.gas_bttn->input == 1 ? 1 : 0;
        // Left and right share one count, at most one per frame, because the side depends on the
        // road.
        steerFrames += input.left_bttn->input == 1 || input.right_bttn->input == 1 ? 1 : 0;
    }
    EXPECT_GT(gasFrames, 60) << "accelerating away from the spawn";
    EXPECT_GT(steerFrames, 0);
    EXPECT_GT(car()->getComponent<engine::VehicleController>()->speed(), 20.0f);
    EXPECT_GT(content::autopilotDriver::instance().progress(), 10.0f);
    // The inputs are read with no frame in between, so the off command itself has to zero all
    // five.
    runScript("autopilot off\n");
    for (auto* b : {&input.gas_bttn, &input.brake_bttn, &input.left_bttn, &input.right_bttn, &input.handbrake_bttn})
        EXPECT_EQ((*b)->input, 0.0f);
}

TEST_F(AutopilotCommands, DriftHoldsTheHandbrakeForAMoment) {
    open("VELOCITY HILL", "config_1");
    runScript("autopilot on\n");
    run(3);
    runScript("drift 1.5\n");
    frames(2);
    EXPECT_EQ(run().carInput->handbrake_bttn->input, 1.0f);
    run(1);
    EXPECT_EQ(run().carInput->handbrake_bttn->input, 0.0f);
    runScript("autopilot off\n");
}

TEST_F(AutopilotCommands, ACarStuckAgainstAWallBacksAwayAndSetsOffAgain) {
    open("VELOCITY HILL", "config_1");
    engine::GameObject* c = car();
    ASSERT_NE(c, nullptr);
    // A wall across the road a few metres ahead of the spawn.
    engine::GameObject* wall = eng().createObject("test_wall");
    // Sharing the car's rotation turns the 30 wide side across its path. With the box centred on
    // its object and 1 thick, the near face is 7.5 ahead of the car's position.
    wall->transform().setPositionAndRotation(c->transform().position() + c->transform().forward() * 8.0f, c->transform().rotation());
    wall->addComponent<engine::BoxCollider>()->size = {30, 4, 1};
    runScript("autopilot on\n");
    auto* vc = c->getComponent<engine::VehicleController>();
    float mostBackward = 0;
    bool forwardAgain = false;
    for (int f = 0; f < 60 * 10; ++f) {
        frames(1);
        mostBackward = std::min(mostBackward, vc->forwardSpeed());
        // Forward motion counts only once the car has reversed faster than 1, so the first run at
        // the wall is ignored. With speeds 6, 0, -1.4, 0.8 in forward direction, only the 0.8 sets
        // the flag.
        if (mostBackward < -1.0f && vc->direction() > 0 && vc->forwardSpeed() > 0.5f) forwardAgain = true;
    }
    runScript("autopilot off\n");
    // Backing away needs the brake held in reverse: there it is the pedal that drives.
    EXPECT_LT(mostBackward, -1.0f) << "the car reverses away from the wall";
    EXPECT_TRUE(forwardAgain) << "and then drives forward again";
}

TEST_F(AutopilotCommands, BadArgumentsStopTheScript) {
    // Covers an unknown word, missing arguments, a non-number, a negative and a number with
    // trailing text: reading "2s" as 2 would fail here.
    for (const char* bad : {"autopilot maybe\n", "autopilot\n", "drift\n", "drift x\n", "drift -2\n", "drift 2s\n"}) {
        EXPECT_THROW(runScript(bad), engine::ScriptError) << bad;
    }
}

}  // namespace
}  // namespace location_test
