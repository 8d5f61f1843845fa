/*
 * Turns a save value into the text that stands in the save file. A value enters through
 * formatSaveValue, where std::visit picks the appendValue overload for its held type; vectors and
 * tables append their parts to the same string, so nesting needs no temporaries for whole values.
 * Numbers go through formatSaveFloat and text through quoteSaveString, table keys included. Type
 * tags come from the separate TypeName specializations and are not part of the value text. The
 * functions share no state, so calls need no order.
 */
#include "game/state/save_format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace game {
namespace {

// The exact decimal expansion of a float has at most 105 significant digits (the smallest
// subnormal), so 121 digits from printf are exact and the rounding below sees the true value.
constexpr int kExactDigits = 121;
// Fewer than the nine digits a float needs to survive a round trip, so a value read back can
// differ slightly from the one saved.
constexpr int kSignificantDigits = 7;

void appendFloat(std::string& out, float value) { out += formatSaveFloat(value); }

void appendValue(std::string& out, std::int32_t v) { out += std::to_string(v); }
// Without this overload a bool would convert to std::int32_t and be written as 1 or 0.
void appendValue(std::string& out, bool v) { out += v ? "true" : "false"; }
void appendValue(std::string& out, float v) { appendFloat(out, v); }
void appendValue(std::string& out, const std::string& v) { out += quoteSaveString(v); }
void appendValue(std::string& out, const engine::Vector3& v) {
    out += "{\"x\":"; appendFloat(out, v.x);
    out += ",\"y\":"; appendFloat(out, v.y);
    out += ",\"z\":"; appendFloat(out, v.z);
    out += '}';
}
void appendValue(std::string& out, const engine::Quaternion& q) {
    out += "{\"x\":"; appendFloat(out, q.x);
    out += ",\"y\":"; appendFloat(out, q.y);
    out += ",\"z\":"; appendFloat(out, q.z);
    out += ",\"w\":"; appendFloat(out, q.w);
    out += '}';
}
// The overloads for the value types must stand above this template: lookup from its body would not
// find a later one for a type such as std::int32_t. Entries follow the table's iteration order,
// and an empty table gives {}.
template <typename V>
void appendValue(std::string& out, const OrderedMap<V>& table) {
    out += '{';
    bool first = true;
    for (const auto& [key, value] : table) {
        if (!first) out += ',';
        first = false;
        out += quoteSaveString(key);
        out += ':';
        appendValue(out, value);
    }
    out += '}';
}

// Left undefined, so a type without a specialization fails to compile instead of getting a wrong
// tag.
template <typename T>
struct TypeName;
template <> struct TypeName<std::int32_t> { static std::string get() { return "std::int32_t"; } };
template <> struct TypeName<bool> { static std::string get() { return "bool"; } };
template <> struct TypeName<float> { static std::string get() { return "float"; } };
template <> struct TypeName<std::string> { static std::string get() { return "std::string"; } };
template <> struct TypeName<engine::Vector3> { static std::string get() { return "engine::Vector3"; } };
template <> struct TypeName<engine::Quaternion> { static std::string get() { return "engine::Quaternion"; } };
// A table's tag names the generic type with its value type, then the library that defines it.
template <typename V>
struct TypeName<OrderedMap<V>> {
    static std::string get() { return "game::OrderedMap<" + TypeName<V>::get() + ">,game"; }
};

}  // namespace

std::string formatSaveFloat(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    std::string sign = std::signbit(value) ? "-" : "";
    // Zero has no leading digit to scale by, so it is handled before the digit work; negative zero
    // keeps its sign as "-0".
    if (value == 0) return sign + "0";

    // Nine correctly rounded digits decide the rounding at the seventh unless the eighth and ninth
    // read 49 or 50, where only the exact expansion can tell; printing it costs ten times more.
    double magnitude = std::fabs(static_cast<double>(value));
    char buf[kExactDigits + 16];
    std::snprintf(buf, sizeof buf, "%.*e", kSignificantDigits + 1, magnitude);
    char eighth = buf[1 + kSignificantDigits], ninth = buf[2 + kSignificantDigits];
    if ((eighth == '4' && ninth == '9') || (eighth == '5' && ninth == '0'))
        std::snprintf(buf, sizeof buf, "%.*e", kExactDigits - 1, magnitude);
    // The digits are taken after the possible second print. If the true tail is 4996, nine digits
    // show it as 50 and would round up, while the exact print shows the 4 and rounds down. Index 1
    // is the decimal point; using the magnitude keeps a minus sign from shifting these positions.
    std::string digits(1, buf[0]);
    digits.append(buf + 2, kSignificantDigits - 1);
    int exponent = std::atoi(std::strchr(buf, 'e') + 1);
    if (buf[1 + kSignificantDigits] >= '5') {
        int k = kSignificantDigits - 1;
        while (k >= 0 && digits[static_cast<std::size_t>(k)] == '9') digits[static_cast<std::size_t>(k--)] = '0';
        // All seven digits were 9. For example 0.01f prints as 9.99999978e-03: the eighth digit 7
        // turns the nines into zeros, a 1 goes in front, one zero drops off and the exponent rises
        // from -3 to -2, giving "0.01".
        if (k < 0) {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++exponent;
        } else {
            ++digits[static_cast<std::size_t>(k)];
        }
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out = sign;
    if (exponent > -5 && exponent < 7) {
        // The leading digit stands -exponent places after the point: digits "1" with exponent -4
        // get three zeros and become "0.0001".
        if (exponent < 0) {
            out += "0.";
            out.append(static_cast<std::size_t>(-exponent - 1), '0');
            out += digits;
        } else {
            // Count of digits before the point. "35" with exponent 4 needs five, so three zeros
            // are added for "35000"; "135" with exponent 0 needs one and splits into "1.35".
            auto whole = static_cast<std::size_t>(exponent) + 1;
            if (digits.size() <= whole) {
                out += digits;
                out.append(whole - digits.size(), '0');
            } else {
                out.append(digits, 0, whole);
                out += '.';
                out.append(digits, whole);
            }
        }
    } else {
        out += digits[0];
        if (digits.size() > 1) {
            out += '.';
            out.append(digits, 1);
        }
        char exp[16];
        std::snprintf(exp, sizeof exp, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        out += exp;
    }
    return out;
}

std::string quoteSaveString(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        switch (c) {
            case '\b': out += "\\b"; continue;
            case '\t': out += "\\t"; continue;
            case '\n': out += "\\n"; continue;
            case '\f': out += "\\f"; continue;
            case '\r': out += "\\r"; continue;
            case '"': case '/': case '\\': out += '\\'; out += c; continue;
            default: break;
        }
        // U+201C and U+201D are E2 80 9C and E2 80 9D in UTF-8; the backslash goes before the
        // whole character.
        if (static_cast<unsigned char>(c) == 0xE2 && i + 2 < text.size() &&
            static_cast<unsigned char>(text[i + 1]) == 0x80 &&
            (static_cast<unsigned char>(text[i + 2]) == 0x9C || static_cast<unsigned char>(text[i + 2]) == 0x9D)) {
            // Advancing by 2 here and by 1 in the loop header passes the whole three-byte
            // character, so its last two bytes are not looked at again.
            out += '\\';
            out.append(text, i, 3);
            i += 2;
            continue;
        }
        out += c;
    }
    out += '"';
    return out;
}

std::string formatSaveValue(const SaveValue& value) {
    std::string out;
    std::visit([&](const auto& v) { appendValue(out, v); }, value);
    return out;
}

std::string saveTypeTag(const SaveValue& value) {
    // The visitor receives a const reference; decay strips it so that the type matches a TypeName
    // specialization.
    return std::visit([](const auto& v) { return TypeName<std::decay_t<decltype(v)>>::get(); }, value);
}

template <SaveType T>
std::string saveTypeName() {
    return TypeName<T>::get();
}

// The template's body is in this source file, so the types in GAME_SAVE_TYPES are instantiated
// here for other files to link against.
#define GAME_SAVE_INSTANTIATE(T) template std::string saveTypeName<T>();
GAME_SAVE_TYPES(GAME_SAVE_INSTANTIATE)
#undef GAME_SAVE_INSTANTIATE

}  // namespace game
