// Components, the behaviours attached to game objects: the callbacks the engine runs through the
// guard, and which per-frame ones a component uses, so the frame skips those it leaves alone.
#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/guard.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;

/// The callbacks the engine calls for every live component every frame or fixed step.
enum class FrameCallback : std::uint8_t {
    FixedUpdate = 1,  ///< fixedUpdate
    Update = 2,       ///< update
    LateUpdate = 4,   ///< lateUpdate
    OnGui = 8,        ///< onGui
};

/// Base of every behaviour. Override the callbacks you use; the engine calls each through the
/// guard, so an exception aborts only that callback and is logged.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    /// Runs once when the component wakes: on addComponent of a live object, or when its object
    /// first becomes active in a live scene; before any other callback.
    virtual void awake() {}
    /// Runs before the component's first update or fixed update.
    virtual void start() {}
    /// Runs every frame.
    virtual void update() { leftToBase(FrameCallback::Update); }
    /// Runs every frame after all updates and routines.
    virtual void lateUpdate() { leftToBase(FrameCallback::LateUpdate); }
    /// Runs every physics step of 0.02 s, before the physics world steps.
    virtual void fixedUpdate() { leftToBase(FrameCallback::FixedUpdate); }
    /// A collider entered a trigger on this object (or this object's collider entered a trigger).
    virtual void onTriggerEnter(Collider& other) {}
    /// A collider left a trigger on this object.
    virtual void onTriggerExit(Collider& other) {}
    /// The component became enabled and its object active in the hierarchy.
    virtual void onEnable() {}
    /// The component was disabled or its object left the active hierarchy.
    virtual void onDisable() {}
    /// The component is about to be destroyed.
    virtual void onDestroy() {}
    /// Immediate-mode drawing pass, every drawn frame.
    virtual void onGui() { leftToBase(FrameCallback::OnGui); }
    /// The application was paused (true) or resumed (false).
    virtual void onApplicationPause(bool paused) {}
    /// The application is quitting.
    virtual void onApplicationQuit() {}

    /// The object that owns this component.
    GameObject& gameObject() const { return *owner_; }
    /// The owning object's transform.
    Transform& transform() const;
    /// The enabled flag of the component itself.
    bool enabled() const { return enabled_; }
    /// Enables or disables the component (onEnable/onDisable follow when its object is active).
    void setEnabled(bool on);
    /// Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;
    /// True when this component or its object waits in the destroy queue (destroying an object
    /// marks its whole tree): it goes at the end of the frame, and stepping, colliding or drawing
    /// it until then would let it meet what replaces it.
    bool isBeingDestroyed() const;
    /// Readable type name for logs (worked out once per component).
    const std::string& typeName() const;
    /// Runs one of this component's callbacks through the guard; the log line names
    /// "Type.callback". The name is built only when the callback fails, since this runs for every
    /// component every frame.
    template <typename F>
    bool guard(const char* callback, F&& f) {
        try {
            f();
            return true;
        } catch (const std::exception& e) {
            logLine(fmt::format("Exception in {}.{}: {}", typeName(), callback, e.what()));
        } catch (...) {
            logLine(fmt::format("Exception in {}.{}: unknown error", typeName(), callback));
        }
        return false;
    }

    /// Starts a routine owned by this component; it runs to its first wait at once.
    void startRoutine(Routine r);
    /// Stops every routine of this component.
    void stopAllRoutines();
    /// Calls `fn` after `seconds` of scaled game time, as a routine named `name`.
    void invoke(std::string name, float seconds, std::function<void()> fn);
    /// Number of routines still running (tests).
    std::size_t runningRoutines() const { return routines_.size() + startedDuringStep_.size(); }

    // Engine bookkeeping ---------------------------------------------------------------
    /// Engine use: owner set when the component is attached.
    void attachTo(GameObject* owner) { owner_ = owner; }
    /// Engine use: awake has run.
    bool awoken = false;
    /// Engine use: start has run.
    bool started = false;
    /// Engine use: onEnable was delivered and onDisable not since.
    bool enabledNotified = false;
    /// Engine use: steps every routine once (scaled delta in seconds).
    void stepRoutines(float dt);
    /// Engine use: true once `cb` ran the base's empty body, so this class does not override it
    /// and the engine's walks may pass this component by for that callback.
    bool leavesToBase(FrameCallback cb) const { return (inherited_ & static_cast<std::uint8_t>(cb)) != 0; }
    /// Engine use: true once a routine of this component outlived its start.
    bool hasHadRoutines() const { return hadRoutines_; }

private:
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    std::vector<Routine> routines_;
    std::vector<Routine> startedDuringStep_;
    mutable std::string typeName_;
    bool stepping_ = false;
    bool stopRequested_ = false;
    // Most of a scene's components (colliders, renderers, trigger parts) override none of the
    // per-frame callbacks; the base bodies note that here the first time they run.
    std::uint8_t inherited_ = 0;
    bool hadRoutines_ = false;
    void leftToBase(FrameCallback cb) { inherited_ |= static_cast<std::uint8_t>(cb); }
};

}  // namespace engine
