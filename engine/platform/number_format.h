// Numbers as text in the device's culture, with the format strings the labels use:
//   standard  "N<d>" grouped with d decimals (N0, N1), "F<d>" fixed with d decimals, "D<w>" whole
//             numbers padded to w digits, "" the shortest text that reads back as the same value;
//   custom    digit placeholders '0' (always shown) and '#' (shown when significant), one '.' for
//             the decimal point and ',' between integer placeholders for grouping: "0.00", "0.0",
//             "0.", "#", "0", "#,##0"; other characters before or after the placeholders are kept.
// Rounding is half away from zero on the value's shortest decimal form (so 2.675 gives 2.68), and a
// result that rounds to zero carries no minus sign. Not a number and infinities read "NaN",
// "Infinity" and "-Infinity". The culture is English unless the application sets another (the
// table of cultures and the one the environment names are in cultures.h).
#pragma once
#include <string>
#include <string_view>

namespace engine {

/// Separators of a culture's numbers.
struct NumberCulture {
    std::string name = "en-US";          ///< culture name
    std::string groupSeparator = ",";    ///< between digit groups
    std::string decimalSeparator = ".";  ///< before the decimals
    std::string negativeSign = "-";      ///< before a negative number
    int groupSize = 3;                   ///< digits per group
    bool dottedI = false;                ///< Turkish casing: i upper-cases to the dotted capital I
};

/// Sets the device culture used by every format (English by default).
void setCulture(NumberCulture culture);
/// The device culture.
const NumberCulture& currentCulture();

/// `v` formatted with `format`; throws std::invalid_argument for a format it does not know.
std::string formatNumber(double v, std::string_view format);
/// A 32-bit float formatted with `format` (from its own shortest decimal form).
std::string formatNumber(float v, std::string_view format);
/// A whole number formatted with `format`.
std::string formatNumber(long long v, std::string_view format);
/// A whole number formatted with `format`.
std::string formatNumber(int v, std::string_view format);

/// Upper case in the device culture, on UTF-8 text: the Latin, Greek and Cyrillic small letters
/// that have a single capital (ß and letters without one stay), and in a dotted-i culture
/// (Turkish) i to İ; bytes that are not valid UTF-8 stay as they are.
std::string toUpperCulture(std::string_view text);

/// Money text of the garage: "Cr. " followed by the amount formatted "N0" ("Cr. 25,000").
std::string moneyText(long long credits);

}  // namespace engine
