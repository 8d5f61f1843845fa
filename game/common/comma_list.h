// The per-config lists of the location tables (place times, prizes, allowed segments) are decimal
// integers joined by ',' without spaces, for example "11,14,18".
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// Parts of a comma list as written, in order; the empty text has no parts.
std::vector<std::string> splitCommaParts(std::string_view text);

/// Splits text at every `sep`; the empty text gives one empty part (as for a key without `sep`).
std::vector<std::string> splitAt(std::string_view text, char sep);

/// Parses a comma list of decimal 32-bit integers (an optional '-' then digits per part); the
/// empty text gives no values. Throws std::invalid_argument on an empty part, any other character
/// (spaces included) or a value outside the 32-bit range.
std::vector<std::int32_t> splitCommaInts(std::string_view text);

/// Joins integers with ',' and no spaces; no values give the empty text.
std::string joinCommaInts(const std::vector<std::int32_t>& values);

}  // namespace game
