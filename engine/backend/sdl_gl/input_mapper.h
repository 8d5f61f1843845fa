// Keyboard, mouse and game controllers as the game's touch input. The mouse is the first finger.
// Keys and controller buttons hold the on-screen hold buttons, found by their object names, as
// if a finger rested on them (the bindings are one table in input_mapper.cpp). A key or controller
// button pressed and released between two frames still holds its widget for one frame, so a quick
// tap is never lost. While the scene shows its gas button but hides its steering buttons (tilt
// steering), the steering keys and the left stick tilt the accelerometer instead, smoothly.
#pragma once
#include <SDL2/SDL.h>

#include <functional>
#include <map>
#include <set>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/object.h"

namespace engine {

/// Sideways tilt of the accelerometer at full steering, g.
inline constexpr float kFullTilt = 0.55f;
/// How fast the tilt follows the keys, g per second.
inline constexpr float kTiltRate = 2.2f;
/// Controller trigger travel that counts as pressed, 0..1.
inline constexpr float kTriggerThreshold = 0.25f;
/// Left stick travel that counts as a steering button held, 0..1.
inline constexpr float kStickThreshold = 0.4f;

/// Maps SDL input onto the running engine's input service and hold buttons.
class InputMapper {
public:
    /// Converts a window position (SDL's, from the top-left) to render pixels from the bottom-left.
    using ToRender = std::function<Vector2(int x, int y)>;
    /// Takes a mouse press at a window position first (the advert panel); true when taken.
    using Intercept = std::function<bool(int x, int y)>;

    /// A mapper with no keys down and no controller open.
    InputMapper() = default;
    ~InputMapper();
    InputMapper(const InputMapper&) = delete;
    InputMapper& operator=(const InputMapper&) = delete;

    /// Handles one event (mouse, keys, controllers coming and going).
    void handle(const SDL_Event& e, const ToRender& toRender, const Intercept& intercept);
    /// Once per frame before the engine's frame: presses and releases hold buttons to match the
    /// keys and controllers, and moves the tilt (`dt` seconds since the last frame).
    void update(float dt);
    /// True while the mouse or a key holds `object` down (for the pressed look).
    bool isPressed(const GameObject& object) const;
    /// Number of game controllers open.
    std::size_t controllerCount() const { return controllers_.size(); }
    /// Closes every open controller (before the controller system shuts down).
    void closeControllers();

private:
    void wantHeld(std::set<std::string>& names, float& steer) const;

    std::set<SDL_Keycode> keys_;
    std::set<SDL_Keycode> pressedThisFrame_;  // keys that went down since the last update, even if up again
    std::set<int> buttonsPressedThisFrame_;   // controller buttons likewise
    std::map<SDL_JoystickID, SDL_GameController*> controllers_;
    std::map<std::string, Ref<GameObject>> held_;
    bool mouseDown_ = false;
    Ref<GameObject> mousePressed_;
    float tilt_ = 0;
    bool tiltWritten_ = false;
};

}  // namespace engine
