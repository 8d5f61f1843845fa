// What the save file can hold: 32-bit integers, booleans, 32-bit floats, texts, 3-vectors,
// rotation quaternions, and insertion-ordered text-keyed tables of any of those; plus the failures
// the store reports to its caller.
#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>

#include "engine/core/math.h"
#include "game/common/ordered_map.h"

namespace game {

/// One value stored under a key of the save file.
using SaveValue = std::variant<std::int32_t, bool, float, std::string, engine::Vector3, engine::Quaternion,
                               OrderedMap<std::int32_t>, OrderedMap<bool>, OrderedMap<float>,
                               OrderedMap<std::string>, OrderedMap<engine::Vector3>, OrderedMap<engine::Quaternion>>;

/// A type that can be stored on its own or as a table's value.
template <typename T>
concept SaveScalar = std::is_same_v<T, std::int32_t> || std::is_same_v<T, bool> || std::is_same_v<T, float> ||
                     std::is_same_v<T, std::string> || std::is_same_v<T, engine::Vector3> ||
                     std::is_same_v<T, engine::Quaternion>;

/// True for the tables `OrderedMap<V>` of a storable scalar V.
template <typename T>
struct IsSaveTable : std::false_type {};
template <SaveScalar V>
struct IsSaveTable<OrderedMap<V>> : std::true_type {};

/// Any type `load` can return and `save` can write.
template <typename T>
concept SaveType = SaveScalar<T> || IsSaveTable<T>::value;

/// Applies X to every storable type; used for the explicit instantiations of the typed templates.
#define GAME_SAVE_TYPES(X)                                                                              \
    X(std::int32_t) X(bool) X(float) X(std::string) X(engine::Vector3) X(engine::Quaternion)            \
    X(OrderedMap<std::int32_t>) X(OrderedMap<bool>) X(OrderedMap<float>) X(OrderedMap<std::string>)     \
    X(OrderedMap<engine::Vector3>) X(OrderedMap<engine::Quaternion>)

/// Base of every failure of the save store.
class SaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A load found no save file.
class SaveFileMissingError : public SaveError {
public:
    using SaveError::SaveError;
};

/// A load found the file but no member with the key; the message names the key and the path.
class SaveKeyMissingError : public SaveError {
public:
    using SaveError::SaveError;
};

/// The file cannot be decrypted (another password, damage) or its text is not a save object.
class SaveUnreadableError : public SaveError {
public:
    using SaveError::SaveError;
};

/// A stored value does not parse as the type the load asked for.
class SaveValueError : public SaveError {
public:
    using SaveError::SaveError;
};

/// Reading or replacing the file failed at the file-system level (disk full, permissions).
class SaveIoError : public SaveError {
public:
    using SaveError::SaveError;
};

}  // namespace game
