// How values are written into the save file's text: the number formats, the string escapes, the
// layout of vectors and tables, and the type tag of each value type.
#pragma once
#include <string>
#include <string_view>

#include "game/state/save_value.h"

namespace game {

/// A 32-bit float rounded to at most 7 significant digits (half away from zero), trailing zeros
/// dropped, '.' as decimal point: fixed-point for decimal exponents -4 to 6 ("0.0001", "1.35",
/// "35000"), else 'E' with a sign and at least two exponent digits ("1E-05", "1.234568E+07").
std::string formatSaveFloat(float value);

/// `text` between double quotes with the file's escapes: \b \t \n \f \r as such; '"', '/', '\'
/// and the typographic quotes U+201C and U+201D behind a backslash; every other byte unchanged.
std::string quoteSaveString(std::string_view text);

/// The value as it stands after "value": in the file (no type tags inside vectors or tables).
std::string formatSaveValue(const SaveValue& value);

/// The type tag written beside a value of this type ("std::int32_t", "game::OrderedMap<bool>,game").
std::string saveTypeTag(const SaveValue& value);

/// Name of a storable type as used in tags and error messages.
template <SaveType T>
std::string saveTypeName();

}  // namespace game
