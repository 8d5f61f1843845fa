// A listener that a scene's component hands to a service living across scenes (the adverts
// controller, the workshop's purchases): the service calls back through it instead of including
// the scene's code. The slot holds a reference to the component as well, so once the component is
// destroyed with its scene the slot reads as empty and a late result finds nothing to touch.
#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

template <typename L>
class sceneListener {
public:
    /// Takes `component`, which implements L, as the listener (replacing any earlier one).
    template <typename C>
    void handIn(C& component) {
        owner_ = static_cast<engine::Component*>(&component);
        listener_ = &component;
    }
    /// Empties the slot.
    void clear() { *this = sceneListener(); }
    /// The listener while the component that handed it in lives, else null.
    L* get() const { return owner_ ? listener_ : nullptr; }

private:
    engine::Ref<engine::Component> owner_;
    L* listener_ = nullptr;
};

}  // namespace game
