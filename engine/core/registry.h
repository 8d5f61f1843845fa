// Every game object and component is registered in one table of slots {pointer, generation}.
// A Ref<T> holds a slot index and the generation it saw: once the object is destroyed the slot's
// generation moves on, so the reference reads as gone, also after the slot is reused.
#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

class Object;

/// The slot table behind weak references; one per engine.
class Registry {
public:
    /// Registers an object; returns its slot and writes its generation.
    uint32_t add(Object* obj, uint32_t& generation);
    /// Frees a slot; every reference to it reads as gone from now on.
    void remove(uint32_t slot);
    /// The object in `slot` when its generation still matches, else null.
    Object* get(uint32_t slot, uint32_t generation) const {
        if (slot >= slots_.size()) return nullptr;
        const Slot& s = slots_[slot];
        return s.generation == generation ? s.object : nullptr;
    }
    /// Number of live registrations.
    std::size_t liveCount() const { return live_; }

private:
    struct Slot { Object* object = nullptr; uint32_t generation = 1; };
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
    std::size_t live_ = 0;
};

/// Thrown when code uses a reference whose object is gone.
class MissingReferenceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
