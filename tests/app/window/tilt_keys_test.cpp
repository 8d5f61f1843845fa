// The steering keys under tilt steering on a real location in a window: Left and A tilt the phone
// to the left and the car turns left, Right and D the other way, as the on-screen buttons steer.
#include "engine/backend/sdl_gl/input_mapper.h"
#include "engine/input/input.h"
#include "engine/vehicle/vehicle_controller.h"
#include "game/state/core.h"
#include "game_window_fixture.h"

namespace wintest {

namespace {

struct TiltKeys : GameWindowTest {
    // TRAINING BASE free ride steered by tilt at full sensitivity, the car settled.
    bool enterTrainingBase() {
        if (!runUntilScene("Garage")) return false;
        game::core::isUiButtons = false;
        game::core::isGyro = true;
        game::core::Instance()->gyroSensetive = 1.0f;
        game::core::Instance()->selected_map = "TRAINING BASE";
        game::core::Instance()->selected_config = "freeRide";
        engine_->loadScene("TRAINING BASE");
        if (!runUntilScene("TRAINING BASE")) return false;
        frames(30, 1.0f / 30);
        return true;
    }
    engine::GameObject& carObject() { return *engine_->findWithTag("car"); }
    engine::VehicleController& car() { return *carObject().getComponent<engine::VehicleController>(); }
};

}  // namespace

TEST_F(TiltKeys, EachSteeringKeyTurnsTheCarItsWay) {
    ASSERT_TRUE(enterTrainingBase());
    ASSERT_EQ(engine_->find("left_bttn"), nullptr) << "tilt steering hides the steering buttons";
    struct Case {
        SDL_Keycode key;
        const char* name;
        float sign;  // -1 to the car's left, +1 to its right
    };
    const Case cases[] = {{SDLK_LEFT, "Left", -1.0f}, {SDLK_a, "A", -1.0f}, {SDLK_RIGHT, "Right", 1.0f}, {SDLK_d, "D", 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::Vector3 from = carObject().transform().position();
        const engine::Vector3 right = carObject().transform().right();
        pushKey(SDLK_UP, true);
        pushKey(c.key, true);
        frames(15, 1.0f / 30);
        EXPECT_FLOAT_EQ(engine_->service<engine::Input>().acceleration().x, c.sign * engine::kFullTilt);
        EXPECT_GT(c.sign * car().steerInput, 0.5f) << "steering " << car().steerInput;
        frames(30, 1.0f / 30);
        const float sideways = engine::dot(carObject().transform().position() - from, right);
        EXPECT_GT(c.sign * sideways, 1.0f) << "moved " << sideways << " m to the side";
        pushKey(c.key, false);
        pushKey(SDLK_UP, false);
        pushKey(SDLK_SPACE, true);
        frames(60, 1.0f / 30);  // the handbrake to a stand before the other way (the brake key would reverse)
        pushKey(SDLK_SPACE, false);
        frames(5, 1.0f / 30);
    }
}

}  // namespace wintest
