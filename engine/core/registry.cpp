/*
 * Hands out slots for weak references, reusing the most recently freed one first. Removal moves
 * the slot's generation on, so a later object in it never matches an old Ref.
 */
#include "engine/core/registry.h"

#include "engine/core/object.h"

namespace engine {

uint32_t Registry::add(Object* obj, uint32_t& generation) {
    uint32_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = static_cast<uint32_t>(slots_.size());
        slots_.push_back({});
    }
    slots_[slot].object = obj;
    generation = slots_[slot].generation;
    ++live_;
    return slot;
}

void Registry::remove(uint32_t slot) {
    // An already empty slot is skipped, so it cannot enter free_ twice.
    if (slot >= slots_.size() || !slots_[slot].object) return;
    slots_[slot].object = nullptr;
    ++slots_[slot].generation;
    free_.push_back(slot);
    --live_;
}

}  // namespace engine
