// The base of game objects and components, and Ref<T>, the weak reference to one: it reads as
// gone once its target is destroyed, and using a gone reference throws.
#pragma once
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/registry.h"

namespace engine {

/// Base of game objects and components: a name and a registry slot for weak references.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    /// Registry slot of this object.
    uint32_t slot() const { return slot_; }
    /// Generation of the slot when this object was registered.
    uint32_t generation() const { return generation_; }
    /// True once destroy() was called on it (it dies at the end of the frame).
    bool isDestroyQueued() const { return destroyQueued_; }
    /// Marks it for destruction at the end of the frame (engine use).
    void markDestroyQueued() { destroyQueued_ = true; }

private:
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
    bool destroyQueued_ = false;
};

/// The registry of the running engine.
Registry& registry();

/// A weak reference to a game object or component: reads as empty once its target is destroyed.
template <typename T>
class Ref {
public:
    Ref() = default;
    /// Refers to `obj` (null gives an empty reference).
    Ref(T* obj) {  // NOLINT: implicit like a pointer
        if (obj) { slot_ = obj->slot(); generation_ = obj->generation(); }
    }
    template <typename U, typename = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& o) : Ref(o.get()) {}
    /// The target, or null when it was never set or is gone.
    T* get() const {
        if (generation_ == 0) return nullptr;
        Object* o = registry().get(slot_, generation_);
        if (!o) return nullptr;
        if constexpr (std::is_same_v<T, Object>) return o;
        // Most references name their target's own class: then the cast cannot fail, and the type
        // check is far cheaper than a search of the class tree. Anything else (a base class, an
        // object part-way through its destruction) is left to dynamic_cast as before.
        if (typeid(*o) == typeid(T)) return static_cast<T*>(o);
        return dynamic_cast<T*>(o);
    }
    /// True while the target is alive.
    explicit operator bool() const { return get() != nullptr; }
    /// The target; throws MissingReferenceError when it was never set or is gone.
    T* operator->() const { return require(); }
    /// The target; throws MissingReferenceError when it was never set or is gone.
    T& operator*() const { return *require(); }
    /// The target or an exception naming the problem.
    T* require() const {
        T* p = get();
        if (!p) {
            throw MissingReferenceError(generation_ == 0 ? "The variable has not been assigned."
                                                         : "The object of type has been destroyed but you are still trying to access it.");
        }
        return p;
    }
    /// Same target (two gone references compare equal to each other and to empty).
    bool operator==(const Ref& o) const { return get() == o.get(); }
    /// Compares with a raw pointer.
    bool operator==(const T* p) const { return get() == p; }

private:
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace engine
