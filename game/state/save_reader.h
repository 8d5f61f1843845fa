// Reading the save file's decrypted text: the object of members with their entry objects, and a
// member's value text read as a requested type. The reader skips whitespace between tokens, so it
// also takes indented text; it never trusts the input (it is fuzzed) and reports every fault as a
// typed failure.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/state/save_value.h"

namespace game {

/// One member of the file: its key, the type tag when the entry has one, and the value's text
/// exactly as it stands in the file (carried over unchanged when another key is saved).
struct SaveMember {
    std::string key;                     ///< key, escapes undone
    std::optional<std::string> typeTag;  ///< "__type" text, escapes undone; absent when not written
    std::string valueText;               ///< raw text of the value
};

/// Every member of the text in file order; a repeated key keeps only its first member (the one
/// every read finds). Throws SaveUnreadableError when the text is not a save object.
std::vector<SaveMember> readSaveMembers(std::string_view text);

/// A member's value text read as T: integers as decimal, floats in the invariant format,
/// booleans "true"/"false" in any letter case, strings with escapes undone, vectors and
/// quaternions by their members, tables entry by entry in file order. Throws SaveValueError.
template <SaveType T>
T readSaveValue(std::string_view valueText);

}  // namespace game
