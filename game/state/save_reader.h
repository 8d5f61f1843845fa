// Reading the save file's decrypted text: the object of members with their entry objects, and a
// member's value text read as a requested type. The reader skips whitespace between tokens, so it
// also takes indented text; it never trusts the input (it is fuzzed) and reports every fault as a
// typed failure.
//
// Reading goes in two layers so that damage stays where it is. The layout layer only finds where
// each member, entry and string begins and ends (strings end at their first unescaped quote);
// only a fault there (an unclosed object, a missing ':') makes the whole text unreadable. The
// typed layer then reads each member's key, tag and value, and each entry of a table, on its own:
// a bad escape, invalid UTF-8 (the format is UTF-8), an extra name beside "value" or a value of
// the wrong type fails that member or that entry only.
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
    std::string key;                     ///< key, escapes undone (the raw text when it does not read)
    std::optional<std::string> typeTag;  ///< "__type" text, escapes undone; absent when not written
    std::string valueText;               ///< raw text of the value
    std::string problem;                 ///< why the key or entry object does not read; empty when it does
};

/// Every member of the text in file order; a repeated key keeps only its first member (the one
/// every read finds). A member whose key or entry object does not read is listed with its
/// `problem`. Throws SaveUnreadableError when the text's layout is not a save object.
std::vector<SaveMember> readSaveMembers(std::string_view text);

/// A table read entry by entry: what read, and what did not.
template <typename V>
struct SaveTableRead {
    OrderedMap<V> entries;            ///< entries that read, in file order
    std::vector<std::string> failed;  ///< keys whose value did not read, or that stand twice
    int lostKeys = 0;                 ///< entries whose own key did not read
    /// True when every entry read.
    bool whole() const { return failed.empty() && lostKeys == 0; }
};

/// A table's value text read entry by entry; an entry that does not read is listed, not fatal.
/// Throws SaveValueError when the text is not an object at all.
template <SaveScalar V>
SaveTableRead<V> readSaveTable(std::string_view valueText);

/// A member's value text read as T: integers as decimal, floats in the invariant format,
/// booleans "true"/"false" in any letter case, strings with escapes undone, vectors and
/// quaternions by their members, tables entry by entry in file order. Throws SaveValueError.
template <SaveType T>
T readSaveValue(std::string_view valueText);

}  // namespace game
