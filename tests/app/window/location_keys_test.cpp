// Keys on a real location in a window, as a player taps them: a key pressed and released between
// two frames still acts (Escape pauses and resumes, Q and E shift, N holds neutral for that
// frame), Escape on the pause panel resumes, and the on-screen driving buttons look pressed while
// their key is held.
#include <cstdlib>

#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/vehicle/vehicle_controller.h"
#include "engine/vehicle/vehicle_global_settings.h"
#include "game/location/car_canvas_core.h"
#include "game/location/core_of_location.h"
#include "game/state/core.h"
#include "game_window_fixture.h"

namespace wintest {

namespace {

struct LocationKeys : GameWindowTest {
    // FUJI MOUNT free ride with a manual gearbox and button steering, the car settled.
    bool enterFuji() {
        if (!runUntilScene("Garage")) return false;
        game::core* state = game::core::Instance();
        if (!state) return false;
        state->selected_map = "FUJI MOUNT";
        state->selected_config = "freeRide";
        game::core::isAutomaticGear = false;
        engine::VehicleGlobalSettings::automaticGear = false;
        game::core::isUiButtons = true;
        game::core::isGyro = false;
        engine_->loadScene("FUJI MOUNT");
        if (!runUntilScene("FUJI MOUNT")) return false;
        frames(25, 1.0f / 30);
        return true;
    }
    // Down and up within one frame, the way a quick tap falls between two polls.
    void tap(SDL_Keycode key) {
        pushKey(key, true);
        pushKey(key, false);
        frames(1);
    }
    bool paused() const {
        game::core_of_location* run = game::core_of_location::Instance();
        return run && run->isPause && run->carCanvasCore->pause_panel->activeSelf();
    }
    engine::VehicleController& car() {
        return *engine_->findWithTag("car")->getComponent<engine::VehicleController>();
    }
    // Brightness (r + g + b) at the middle of a widget's top part (clear of its caption) in the last frame.
    int brightnessAt(const std::string& widget) {
        auto* rt = engine_->find(widget)->getComponent<engine::RectTransform>();
        const engine::Rect r = rt->canvasRect();
        // The canvas is 1920 x 1080 units over the 640 x 360 window.
        const int x = static_cast<int>((r.x + r.width / 2) / 3);
        const int y = kHeight - static_cast<int>((r.y + r.height * 0.85f) / 3);
        const Rgb p = pixel(x, y);
        return p.r + p.g + p.b;
    }
};

}  // namespace

TEST_F(LocationKeys, TapsWithinOneFrameAct) {
    ASSERT_TRUE(enterFuji());
    int pauses = 0, resumes = 0;
    for (int i = 0; i < 10; ++i) {
        tap(SDLK_ESCAPE);
        frames(2);
        if (paused()) ++pauses;
        tap(SDLK_ESCAPE);
        frames(2);
        if (!paused()) ++resumes;
        if (paused()) game::core_of_location::Instance()->resume_bttn();
    }
    EXPECT_EQ(pauses, 10) << "Escape taps that paused";
    EXPECT_EQ(resumes, 10) << "Escape taps on the pause panel that resumed";

    // Gears: each tap of E shifts up once, each tap of Q down once.
    const int first = car().currentGear();
    for (int i = 0; i < 3; ++i) {
        tap(SDLK_e);
        frames(20, 1.0f / 30);  // the shift takes its time
    }
    EXPECT_EQ(car().currentGear(), first + 3) << "three taps of E";
    for (int i = 0; i < 2; ++i) {
        tap(SDLK_q);
        frames(20, 1.0f / 30);
    }
    EXPECT_EQ(car().currentGear(), first + 1) << "two taps of Q";

    // N holds neutral for the frame of the tap, and lets go in the next.
    EXPECT_FALSE(car().neutral);
    pushKey(SDLK_n, true);
    pushKey(SDLK_n, false);
    frames(1);
    EXPECT_TRUE(car().neutral) << "a tap of N still holds neutral for one frame";
    frames(1);
    EXPECT_FALSE(car().neutral);
}

TEST_F(LocationKeys, EscapeOnThePausePanelResumesLikeTheResumeButton) {
    ASSERT_TRUE(enterFuji());
    pushKey(SDLK_ESCAPE, true);
    frames(3);
    pushKey(SDLK_ESCAPE, false);
    frames(2);
    ASSERT_TRUE(paused());
    EXPECT_EQ(engine::Time::timeScale(), 0);
    pushKey(SDLK_ESCAPE, true);
    frames(3);
    EXPECT_TRUE(paused()) << "like a button, it acts on release";
    pushKey(SDLK_ESCAPE, false);
    frames(2);
    EXPECT_FALSE(paused());
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_TRUE(engine_->find("pasueBttn")) << "the pause button is back";
    EXPECT_TRUE(engine_->find("car_controll_bttns_panel"));
}

TEST_F(LocationKeys, DrivingButtonsLookPressedWhileTheirKeyIsHeld) {
    ASSERT_TRUE(enterFuji());
    struct Case { SDL_Keycode key; const char* widget; };
    const Case cases[] = {{SDLK_UP, "gas_bttn"},      {SDLK_DOWN, "brake_bttn"}, {SDLK_SPACE, "handbrake_bttn"},
                          {SDLK_LEFT, "left_bttn"},   {SDLK_RIGHT, "right_bttn"}, {SDLK_n, "n_gear"}};
    for (const Case& c : cases) {
        frames(2);
        const int normal = brightnessAt(c.widget);
        pushKey(c.key, true);
        frames(2);
        const int held = brightnessAt(c.widget);
        pushKey(c.key, false);
        frames(2);
        const int after = brightnessAt(c.widget);
        EXPECT_GT(std::abs(held - normal), 40) << c.widget << " held looks pressed";
        EXPECT_NEAR(after, normal, 6) << c.widget << " released looks as before";
    }
}

}  // namespace wintest
