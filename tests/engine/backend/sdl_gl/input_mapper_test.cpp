// Input through SDL's own event queue: keys hold the on-screen hold buttons (and click the gear
// and pause buttons), steer by tilt when the scene hides its steering buttons, the mouse is the
// first finger, and a virtual game controller drives the same buttons.
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/backend/sdl_gl/input_mapper.h"
#include "support/window_fixture.h"
#include "test_scene.h"

using namespace engine;

namespace wintest {

namespace {

// A hold button as the driving controls read it: 1 from pointer-down until pointer-up.
struct HoldProbe : Component, PointerDownHandler, PointerUpHandler {
    float input = 0;
    void onPointerDown(const PointerEventData&) override { input = 1; }
    void onPointerUp(const PointerEventData&) override { input = 0; }
};

const char* const kHoldNames[] = {"gas_bttn", "brake_bttn", "left_bttn", "right_bttn", "handbrake_bttn", "n_gear"};
const char* const kClickNames[] = {"gearUp", "gearDown", "pasueBttn"};

// A driving panel like a location's: hold buttons (the steering ones inside the containers that
// tilt steering hides), the gear and pause buttons, and a slider.
struct InputTest : SceneWindowTest {
    std::map<std::string, HoldProbe*> holds;
    std::map<std::string, int> clicks;
    GameObject* left = nullptr;
    GameObject* right = nullptr;
    Slider* slider = nullptr;
    void SetUp() override {
        const bool open = openScene([this](Scene& s) {
            GameObject* canvas = addCanvas(s);
            left = addWidget(*canvas, "left", 0, 0, 200, 200);
            right = addWidget(*canvas, "right", 220, 0, 200, 200);
            float x = 0;
            for (const char* name : kHoldNames) {
                GameObject* parent = std::string(name) == "left_bttn" ? left : std::string(name) == "right_bttn" ? right : canvas;
                GameObject* g = std::string(name) == "left_bttn" || std::string(name) == "right_bttn"
                                    ? addWidget(*parent, name, 0, 0, 200, 200)
                                    : addWidget(*parent, name, 500 + x, 0, 150, 150);
                g->addComponent<Image>();
                holds[name] = g->addComponent<HoldProbe>();
                x += 160;
            }
            float y = 400;
            for (const char* name : kClickNames) {
                GameObject* g = addWidget(*canvas, name, 1700, y, 150, 150);
                g->addComponent<Image>();
                std::string n = name;
                g->addComponent<Button>()->onClick.addListener([this, n] { ++clicks[n]; });
                y += 200;
            }
            GameObject* sg = addWidget(*canvas, "slider", 300, 600, 900, 60);
            sg->addComponent<Image>();
            slider = sg->addComponent<Slider>();
        });
        if (!open) return;
        frames(1);
    }
    std::string heldNames() const {
        std::string out;
        for (auto& [name, probe] : holds)
            if (probe->input == 1) out += (out.empty() ? "" : " ") + name;
        return out;
    }
};

}  // namespace

TEST_F(InputTest, KeysHoldTheirHoldButtonsWhilePressed) {
    struct Case { SDL_Keycode key; const char* button; };
    const Case cases[] = {{SDLK_UP, "gas_bttn"},      {SDLK_w, "gas_bttn"},        {SDLK_DOWN, "brake_bttn"},
                          {SDLK_s, "brake_bttn"},     {SDLK_LEFT, "left_bttn"},    {SDLK_a, "left_bttn"},
                          {SDLK_RIGHT, "right_bttn"}, {SDLK_d, "right_bttn"},      {SDLK_SPACE, "handbrake_bttn"},
                          {SDLK_n, "n_gear"}};
    for (const Case& c : cases) {
        pushKey(c.key, true);
        frames(1);
        EXPECT_EQ(heldNames(), c.button) << SDL_GetKeyName(c.key);
        frames(5);
        EXPECT_EQ(heldNames(), c.button) << "held for as long as the key is";
        pushKey(c.key, false);
        frames(1);
        EXPECT_EQ(heldNames(), "") << SDL_GetKeyName(c.key);
    }
    // Two keys of one button: it stays held until both are up.
    pushKey(SDLK_UP, true);
    pushKey(SDLK_w, true);
    frames(1);
    pushKey(SDLK_UP, false);
    frames(1);
    EXPECT_EQ(heldNames(), "gas_bttn");
    pushKey(SDLK_w, false);
    frames(1);
    EXPECT_EQ(heldNames(), "");
}

TEST_F(InputTest, GearAndPauseKeysClickTheirButtonsOnRelease) {
    struct Case { SDL_Keycode key; const char* button; };
    const Case cases[] = {{SDLK_e, "gearUp"}, {SDLK_q, "gearDown"}, {SDLK_ESCAPE, "pasueBttn"}};
    for (const Case& c : cases) {
        pushKey(c.key, true);
        frames(3);
        EXPECT_EQ(clicks[c.button], 0);
        pushKey(c.key, false);
        frames(1);
        EXPECT_EQ(clicks[c.button], 1) << c.button;
    }
    // A hidden button is not pressed.
    engine_->find("gearUp")->setActive(false);
    pushKey(SDLK_e, true);
    frames(1);
    pushKey(SDLK_e, false);
    frames(1);
    EXPECT_EQ(clicks["gearUp"], 1);
}

TEST_F(InputTest, AKeyTappedBetweenTwoFramesStillActsForOneFrame) {
    // Down and up before the frame's poll: the button is held for that one frame.
    struct Hold { SDL_Keycode key; const char* button; };
    const Hold holdsCases[] = {{SDLK_UP, "gas_bttn"}, {SDLK_DOWN, "brake_bttn"}, {SDLK_LEFT, "left_bttn"},
                               {SDLK_RIGHT, "right_bttn"}, {SDLK_SPACE, "handbrake_bttn"}, {SDLK_n, "n_gear"}};
    for (const Hold& c : holdsCases) {
        pushKey(c.key, true);
        pushKey(c.key, false);
        frames(1);
        EXPECT_EQ(heldNames(), c.button) << SDL_GetKeyName(c.key);
        frames(1);
        EXPECT_EQ(heldNames(), "") << SDL_GetKeyName(c.key) << " lets go in the next frame";
    }
    // The gear and pause keys click once per tap, however quick.
    const std::pair<SDL_Keycode, const char*> clicksCases[] = {{SDLK_e, "gearUp"}, {SDLK_q, "gearDown"}, {SDLK_ESCAPE, "pasueBttn"}};
    for (auto [key, button] : clicksCases) {
        for (int i = 0; i < 10; ++i) {
            pushKey(key, true);
            pushKey(key, false);
            frames(2);
        }
        EXPECT_EQ(clicks[button], 10) << button;
    }
}

TEST_F(InputTest, SteeringKeysTiltWhenTheSceneHidesItsSteeringButtons) {
    auto& input = engine_->service<Input>();
    pushKey(SDLK_LEFT, true);
    frames(1);
    EXPECT_EQ(input.acceleration().x, 0) << "button steering: the key holds the button";
    pushKey(SDLK_LEFT, false);
    frames(1);

    left->setActive(false);
    right->setActive(false);
    pushKey(SDLK_LEFT, true);
    frames(1);
    const float first = input.acceleration().x;
    EXPECT_LT(first, 0);
    EXPECT_GT(first, -kFullTilt) << "the tilt moves smoothly, not at once";
    frames(30);
    EXPECT_FLOAT_EQ(input.acceleration().x, -kFullTilt);
    EXPECT_EQ(holds["left_bttn"]->input, 0);
    pushKey(SDLK_LEFT, false);
    pushKey(SDLK_RIGHT, true);
    frames(40);
    EXPECT_FLOAT_EQ(input.acceleration().x, kFullTilt);
    pushKey(SDLK_RIGHT, false);
    frames(40);
    EXPECT_EQ(input.acceleration().x, 0);
    // At rest the tilt is left alone, so a script's tilt stays.
    input.setAcceleration({0.3f, 0, 0});
    frames(3);
    EXPECT_FLOAT_EQ(input.acceleration().x, 0.3f);
}

TEST_F(InputTest, MouseIsTheFirstFingerForClicksAndDrags) {
    // Window 640 x 360 shows the 1920 x 1080 canvas at a third; SDL's y runs from the top.
    auto win = [](float cx, float cy) { return std::pair<int, int>{static_cast<int>(cx / 3), kHeight - static_cast<int>(cy / 3)}; };
    auto [bx, by] = win(1775, 475);
    pushMouseButton(bx, by, true);
    frames(1);
    pushMouseButton(bx, by, false);
    frames(2);
    EXPECT_EQ(clicks["gearUp"], 1);

    auto [sx, sy] = win(300 + 90, 630);
    pushMouseButton(sx, sy, true);
    frames(1);
    EXPECT_NEAR(slider->value(), 0.1f, 0.02f);
    for (int i = 1; i <= 5; ++i) {
        auto [mx, my] = win(300 + 90 + 144.0f * static_cast<float>(i), 630);
        pushMouseMove(mx, my);
        frames(1);
    }
    EXPECT_NEAR(slider->value(), 0.9f, 0.02f);
    auto [ex, ey] = win(300 + 810, 630);
    pushMouseButton(ex, ey, false);
    frames(1);
    EXPECT_NEAR(slider->value(), 0.9f, 0.02f);

    // A finger on a hold button holds it like a key does.
    auto [hx, hy] = win(575, 75);
    pushMouseButton(hx, hy, true);
    frames(2);
    EXPECT_EQ(heldNames(), "gas_bttn");
    pushMouseButton(hx, hy, false);
    frames(1);
    EXPECT_EQ(heldNames(), "");
}

// A virtual controller on SDL's own joystick layer, seen through its game-controller mapping.
constexpr Sint16 kTriggerRest = -32768;
struct ControllerTest : InputTest {
    SDL_Joystick* joystick = nullptr;
    int device = -1;
    void SetUp() override {
        InputTest::SetUp();
        if (IsSkipped()) return;
        device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(device, 0) << SDL_GetError();
        joystick = SDL_JoystickOpen(device);
        ASSERT_NE(joystick, nullptr);
        // Triggers rest at the low end of their axis.
        SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERLEFT, kTriggerRest);
        SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, kTriggerRest);
        frames(1);
    }
    void TearDown() override {
        if (joystick) SDL_JoystickClose(joystick);
        if (device >= 0) SDL_JoystickDetachVirtual(device);
        InputTest::TearDown();
    }
};

TEST_F(ControllerTest, TriggersButtonsAndStickDriveTheSameButtons) {
    struct Case { bool axis; int code; Sint16 value; Sint16 rest; const char* button; };
    const Case cases[] = {
        {true, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767, kTriggerRest, "gas_bttn"},
        {true, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767, kTriggerRest, "brake_bttn"},
        {true, SDL_CONTROLLER_AXIS_LEFTX, -32768, 0, "left_bttn"},
        {true, SDL_CONTROLLER_AXIS_LEFTX, 32767, 0, "right_bttn"},
        {false, SDL_CONTROLLER_BUTTON_A, 1, 0, "handbrake_bttn"},
    };
    for (const Case& c : cases) {
        if (c.axis) SDL_JoystickSetVirtualAxis(joystick, c.code, c.value);
        else SDL_JoystickSetVirtualButton(joystick, c.code, 1);
        frames(2);
        EXPECT_EQ(heldNames(), c.button);
        if (c.axis) SDL_JoystickSetVirtualAxis(joystick, c.code, c.rest);
        else SDL_JoystickSetVirtualButton(joystick, c.code, 0);
        frames(2);
        EXPECT_EQ(heldNames(), "");
    }
    // A light touch of the trigger (a tenth of its travel) is not yet gas.
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -26000);
    frames(2);
    EXPECT_EQ(heldNames(), "");
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, kTriggerRest);

    const std::pair<int, const char*> buttons[] = {{SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "gearUp"},
                                                   {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "gearDown"},
                                                   {SDL_CONTROLLER_BUTTON_START, "pasueBttn"}};
    for (auto [code, name] : buttons) {
        SDL_JoystickSetVirtualButton(joystick, code, 1);
        frames(2);
        SDL_JoystickSetVirtualButton(joystick, code, 0);
        frames(2);
        EXPECT_EQ(clicks[name], 1) << name;
    }
}

TEST_F(ControllerTest, LeftStickTiltsInProportionUnderTiltSteering) {
    left->setActive(false);
    right->setActive(false);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 16384);
    frames(40);
    EXPECT_NEAR(engine_->service<Input>().acceleration().x, kFullTilt * 0.5f, 0.01f);
    EXPECT_EQ(heldNames(), "");
}

}  // namespace wintest
