/*
 * Counts, for each collider, how many of the child boxes it is in, and turns the first entry and
 * the last exit into one event for the parent's other components. The parts pass their box events
 * up to the parent's compoundTrigger, which updates the count before it raises anything.
 */
#include "content/locations/compound_trigger.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/guard.h"
#include "engine/physics/collider.h"

namespace content {

void compoundTrigger::partEntered(engine::Collider& other) {
    // Colliders destroyed while inside (a car replaced by a restart) never report their exit.
    std::erase_if(inside_, [](const inside& i) { return !i.collider; });
    for (auto& i : inside_)
        if (i.collider == &other) {
            ++i.boxes;
            return;
        }
    inside_.push_back({&other, 1});
    raise(other, true);
}

void compoundTrigger::partExited(engine::Collider& other) {
    for (auto it = inside_.begin(); it != inside_.end(); ++it) {
        if (it->collider != &other) continue;
        // Driving from one box into an overlapping next one takes the count through 1, 2, 1, so
        // leaving the first box raises nothing.
        if (--it->boxes > 0) return;
        inside_.erase(it);
        raise(other, false);
        return;
    }
}

int compoundTrigger::countOf(const engine::Collider& other) const {
    for (auto& i : inside_)
        if (i.collider.get() == &other) return i.boxes;
    return 0;
}

void compoundTrigger::raise(engine::Collider& other, bool enter) {
    // Weak references are gathered first because a handler may add or destroy components, which
    // would disturb a loop over the live list. The check below then skips those that have gone or
    // been switched off.
    std::vector<engine::Ref<engine::Component>> targets;
    for (auto& c : gameObject().components())
        if (c.get() != this) targets.emplace_back(c.get());
    for (auto& ref : targets) {
        engine::Component* c = ref.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        c->guard(enter ? "onTriggerEnter" : "onTriggerExit",
                        [&] { enter ? c->onTriggerEnter(other) : c->onTriggerExit(other); });
    }
}

void compoundTriggerPart::onTriggerEnter(engine::Collider& other) {
    if (auto* parent = gameObject().parent())
        if (auto* volume = parent->getComponent<compoundTrigger>()) volume->partEntered(other);
}

void compoundTriggerPart::onTriggerExit(engine::Collider& other) {
    if (auto* parent = gameObject().parent())
        if (auto* volume = parent->getComponent<compoundTrigger>()) volume->partExited(other);
}

}  // namespace content
