/*
 * Enables components, names them for the log and runs their routines. setEnabled delivers onEnable
 * and onDisable alternately, with enabledNotified remembering which came last. startRoutine and
 * invoke feed one list that stepRoutines walks in the engine's frame; stepping_ and stopRequested_
 * hold back additions and stops asked for during that walk, so no running coroutine is freed under
 * itself.
 */
#include "engine/core/component.h"

#include <cxxabi.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/guard.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

bool Component::isBeingDestroyed() const { return isDestroyQueued() || (owner_ && owner_->isDestroyQueued()); }

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (Engine::exists()) Engine::current().markDirty();
    // The flag alone changes while the object is not live or not active; callbacks go out only to
    // a live, active one.
    if (!owner_ || !owner_->isLive() || !owner_->activeInHierarchy()) return;
    if (on && !awoken) {
        owner_->wakeTree();
        return;
    }
    if (on && !enabledNotified) {
        enabledNotified = true;
        guard("onEnable", [&] { onEnable(); });
    } else if (!on && enabledNotified) {
        enabledNotified = false;
        guard("onDisable", [&] { onDisable(); });
    }
}

const std::string& Component::typeName() const {
    if (!typeName_.empty()) return typeName_;
    int status = 0;
    const char* mangled = typeid(*this).name();
    // The demangler allocates its result with malloc, hence std::free below, which accepts the
    // null of a failed call.
    char* d = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string out = status == 0 && d ? d : mangled;
    std::free(d);
    auto colon = out.rfind("::");
    typeName_ = colon == std::string::npos ? out : out.substr(colon + 2);
    return typeName_;
}

void Component::startRoutine(Routine r) {
    if (r.name.empty()) r.name = typeName() + " routine";
    std::string where = r.name;
    bool ok = guarded(where, [&] { r.begin(); });
    // A routine that failed or finished before its first wait is never stored.
    if (!ok || r.done()) return;
    if (!hadRoutines_) {
        hadRoutines_ = true;
        if (Engine::exists()) Engine::current().noteRoutineOwner();
    }
    // While the routines are being stepped a new one waits aside, so the list never reallocates
    // under the routine that is running.
    if (stepping_) startedDuringStep_.push_back(std::move(r));
    else routines_.push_back(std::move(r));
}

void Component::stopAllRoutines() {
    if (stepping_) {
        stopRequested_ = true;
        startedDuringStep_.clear();
        return;
    }
    routines_.clear();
}

void Component::invoke(std::string name, float secs, std::function<void()> fn) {
    // The lambda captures nothing: its parameters live in the coroutine frame, which outlasts the
    // lambda object, while captures would dangle after the first wait.
    auto body = [](float s, std::function<void()> f) -> Routine {
        co_await seconds(s);
        f();
    };
    Routine r = body(secs, std::move(fn));
    r.name = typeName() + "." + name;
    startRoutine(std::move(r));
}

void Component::stepRoutines(float dt) {
    // Routines started during this walk are kept aside and first stepped next frame.
    stepping_ = true;
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        // Checked before each routine, because the one just stepped may have stopped them all or
        // deactivated the object.
        if (stopRequested_ || !(owner_ && owner_->activeInHierarchy())) break;
        Routine& r = routines_[i];
        guarded(r.name, [&] { r.step(dt); });
    }
    stepping_ = false;
    if (stopRequested_) {
        stopRequested_ = false;
        routines_.clear();
        startedDuringStep_.clear();
        return;
    }
    std::erase_if(routines_, [](const Routine& r) { return r.done(); });
    for (auto& r : startedDuringStep_) routines_.push_back(std::move(r));
    startedDuringStep_.clear();
}

}  // namespace engine
