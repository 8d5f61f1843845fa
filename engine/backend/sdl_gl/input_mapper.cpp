#include "engine/backend/sdl_gl/input_mapper.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/selectable.h"

namespace engine {

namespace {

// Every binding of keys and controller inputs to an on-screen widget, in one place. A steering
// entry (steer -1 or +1) tilts instead while the scene steers by tilt.
enum class Source { Key, Button, TriggerLeft, TriggerRight, StickLeft, StickRight };
struct Binding {
    Source source;
    int code;            // SDL key code or controller button
    const char* widget;  // object name of the hold button or button
    int steer;           // -1 left, +1 right, 0 none
};
const Binding kBindings[] = {
    {Source::Key, SDLK_UP, "gas_bttn", 0},
    {Source::Key, SDLK_w, "gas_bttn", 0},
    {Source::Key, SDLK_DOWN, "brake_bttn", 0},
    {Source::Key, SDLK_s, "brake_bttn", 0},
    {Source::Key, SDLK_LEFT, "left_bttn", -1},
    {Source::Key, SDLK_a, "left_bttn", -1},
    {Source::Key, SDLK_RIGHT, "right_bttn", 1},
    {Source::Key, SDLK_d, "right_bttn", 1},
    {Source::Key, SDLK_SPACE, "handbrake_bttn", 0},
    {Source::Key, SDLK_n, "n_gear", 0},
    {Source::Key, SDLK_q, "gearDown", 0},
    {Source::Key, SDLK_e, "gearUp", 0},
    // Escape and Start pause the run and, on the pause panel (which hides the pause button),
    // resume it, as desktop games do.
    {Source::Key, SDLK_ESCAPE, "pasueBttn", 0},
    {Source::Key, SDLK_ESCAPE, "resume_bttn()", 0},
    {Source::TriggerRight, 0, "gas_bttn", 0},
    {Source::TriggerLeft, 0, "brake_bttn", 0},
    {Source::StickLeft, 0, "left_bttn", -1},
    {Source::StickRight, 0, "right_bttn", 1},
    {Source::Button, SDL_CONTROLLER_BUTTON_A, "handbrake_bttn", 0},
    {Source::Button, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "gearDown", 0},
    {Source::Button, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "gearUp", 0},
    {Source::Button, SDL_CONTROLLER_BUTTON_START, "pasueBttn", 0},
    {Source::Button, SDL_CONTROLLER_BUTTON_START, "resume_bttn()", 0},
};

float axis(SDL_GameController* c, SDL_GameControllerAxis a) {
    return static_cast<float>(SDL_GameControllerGetAxis(c, a)) / 32767.0f;
}

// Tilt steering is on when the scene shows its gas button but keeps its steering buttons hidden.
bool tiltSteering() {
    Engine& eng = Engine::current();
    GameObject* left = eng.findIncludingInactive("left_bttn");
    GameObject* gas = eng.find("gas_bttn");
    return left && gas && !left->activeInHierarchy();
}

// The object that takes a press at `hit`: the first one up the chain that is a control or takes
// pointer-downs (the one that looks pressed).
GameObject* pressTarget(GameObject* hit) {
    for (GameObject* g = hit; g; g = g->parent())
        for (auto& c : g->components())
            if (dynamic_cast<Selectable*>(c.get()) || dynamic_cast<PointerDownHandler*>(c.get())) return g;
    return nullptr;
}

}  // namespace

InputMapper::~InputMapper() { closeControllers(); }

void InputMapper::closeControllers() {
    for (auto& [id, c] : controllers_) SDL_GameControllerClose(c);
    controllers_.clear();
}

void InputMapper::handle(const SDL_Event& e, const ToRender& toRender, const Intercept& intercept) {
    Input& input = Engine::current().service<Input>();
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.button != SDL_BUTTON_LEFT) break;
        if (intercept && intercept(e.button.x, e.button.y)) break;
        {
            const Vector2 p = toRender(e.button.x, e.button.y);
            input.fingerDown(0, p);
            mouseDown_ = true;
            mousePressed_ = pressTarget(Engine::current().service<EventSystem>().raycast(p));
        }
        break;
    case SDL_MOUSEMOTION:
        if (mouseDown_) input.fingerMove(0, toRender(e.motion.x, e.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
        input.fingerMove(0, toRender(e.button.x, e.button.y));
        input.fingerUp(0);
        mouseDown_ = false;
        mousePressed_ = nullptr;
        break;
    case SDL_KEYDOWN:
        if (!e.key.repeat) {
            keys_.insert(e.key.keysym.sym);
            pressedThisFrame_.insert(e.key.keysym.sym);
        }
        break;
    case SDL_KEYUP:
        keys_.erase(e.key.keysym.sym);
        break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {  // no key stays held behind our back
            keys_.clear();
            pressedThisFrame_.clear();
    buttonsPressedThisFrame_.clear();
            buttonsPressedThisFrame_.clear();
        }
        break;
    case SDL_CONTROLLERBUTTONDOWN:
        buttonsPressedThisFrame_.insert(e.cbutton.button);
        break;
    case SDL_CONTROLLERDEVICEADDED:
        if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) {
            SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
            if (controllers_.count(id)) SDL_GameControllerClose(c);
            else controllers_[id] = c;
        }
        break;
    case SDL_CONTROLLERDEVICEREMOVED: {
        auto it = controllers_.find(e.cdevice.which);
        if (it != controllers_.end()) {
            SDL_GameControllerClose(it->second);
            controllers_.erase(it);
        }
        break;
    }
    default:
        break;
    }
}

void InputMapper::wantHeld(std::set<std::string>& names, float& steer) const {
    const bool tilt = tiltSteering();
    auto want = [&](const Binding& b, float amount) {
        if (b.steer != 0 && tilt) steer += static_cast<float>(b.steer) * amount;
        else names.insert(b.widget);
    };
    for (const Binding& b : kBindings) {
        if (b.source == Source::Key) {
            // A key let go before this poll still holds its button for this one frame.
            if (keys_.count(b.code) || pressedThisFrame_.count(b.code)) want(b, 1);
            continue;
        }
        if (b.source == Source::Button && buttonsPressedThisFrame_.count(b.code)) {
            want(b, 1);
            continue;
        }
        for (auto& [id, c] : controllers_) {
            switch (b.source) {
            case Source::Button:
                if (SDL_GameControllerGetButton(c, static_cast<SDL_GameControllerButton>(b.code))) want(b, 1);
                break;
            case Source::TriggerLeft:
                if (axis(c, SDL_CONTROLLER_AXIS_TRIGGERLEFT) > kTriggerThreshold) want(b, 1);
                break;
            case Source::TriggerRight:
                if (axis(c, SDL_CONTROLLER_AXIS_TRIGGERRIGHT) > kTriggerThreshold) want(b, 1);
                break;
            case Source::StickLeft:
            case Source::StickRight: {
                // The stick tilts in proportion; as buttons it counts past the threshold.
                float x = axis(c, SDL_CONTROLLER_AXIS_LEFTX) * static_cast<float>(b.steer);
                if (tilt) {
                    if (x > 0.08f) steer += static_cast<float>(b.steer) * std::min(x, 1.0f);
                } else if (x > kStickThreshold) {
                    names.insert(b.widget);
                }
                break;
            }
            case Source::Key:
                break;
            }
        }
    }
}

void InputMapper::update(float dt) {
    Engine& eng = Engine::current();
    EventSystem& events = eng.service<EventSystem>();
    std::set<std::string> names;
    float steer = 0;
    wantHeld(names, steer);
    pressedThisFrame_.clear();
    buttonsPressedThisFrame_.clear();
    // Let go of what is no longer held (or whose widget is gone), then press what newly is.
    for (auto it = held_.begin(); it != held_.end();) {
        GameObject* g = it->second.get();
        if (!g || !names.count(it->first)) {
            if (g) events.release(*g);
            it = held_.erase(it);
        } else {
            ++it;
        }
    }
    for (const std::string& name : names) {
        if (held_.count(name)) continue;
        GameObject* g = eng.find(name);
        if (g && events.press(*g)) held_[name] = g;
    }

    const float target = std::clamp(steer, -1.0f, 1.0f) * kFullTilt;
    const float step = kTiltRate * std::max(dt, 0.0f);
    const float before = tilt_;
    tilt_ = target > tilt_ ? std::min(tilt_ + step, target) : std::max(tilt_ - step, target);
    // The tilt is written only while it is in use, so scripted tilt is left alone otherwise.
    if (tilt_ != 0 || before != 0 || tiltWritten_) {
        Input& input = eng.service<Input>();
        Vector3 a = input.acceleration();
        a.x = tilt_;
        input.setAcceleration(a);
        tiltWritten_ = tilt_ != 0;
    }
}

bool InputMapper::isPressed(const GameObject& object) const {
    if (mouseDown_ && mousePressed_.get() == &object) return true;
    for (auto& [name, ref] : held_)
        if (ref.get() == &object) return true;
    return false;
}

}  // namespace engine
