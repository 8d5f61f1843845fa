// Reaching the parts of a scene widget from a garage field. A field that the scene left empty or a
// widget without the expected part is a content error: it throws, so the handler stops at that
// step and the engine's guard logs it, as every missing reference does.
#pragma once
#include <stdexcept>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace game {

/// The component of type T on the object `obj` refers to; throws when either is missing.
template <typename T>
T& partOf(const engine::Ref<engine::GameObject>& obj) {
    engine::GameObject& g = *obj;  // throws when the reference is empty or gone
    T* t = g.getComponent<T>();
    if (!t) throw std::runtime_error("'" + g.name + "' has no component of the expected type");
    return *t;
}

/// Element `i` of a field array; throws std::out_of_range naming the array when it is too short.
template <typename V>
const typename V::value_type& elementOf(const V& array, std::size_t i, const char* arrayName) {
    if (i >= array.size()) throw std::out_of_range(std::string(arrayName) + " has no element " + std::to_string(i));
    return array[i];
}

}  // namespace game
