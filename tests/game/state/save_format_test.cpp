// The text the file holds for each value: number formats, escapes, layouts and type tags.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <limits>

#include "game/state/save_format.h"
#include "game/state/save_reader.h"

using game::formatSaveFloat;
using game::OrderedMap;

namespace {

// Pins the exact text of saved values: floats first, then strings, composite values and type tags.
// Floats are checked twice, against a table of chosen cases and against a slow formatter that
// works from the exact decimal expansion, run over random bit patterns. The string test and the
// special floats also go back through the reader, so the writer and the reader must agree there.
struct FloatCase {
    float value;
    const char* text;
};

// Fixed-point covers decimal exponents -4 to 6, and the cases sit on both sides of each limit:
// 0.0001 stays fixed while 0.00001 becomes 1E-05, and 9999999 stays fixed while 10000000 becomes
// 1E+07.
TEST(SaveFloatFormat, SevenSignificantDigitsAndExponentRange) {
    const FloatCase cases[] = {
        {1.35f, "1.35"},
        {35000.0f, "35000"},
        {-0.78f, "-0.78"},
        {1e-05f, "1E-05"},
        {12345678.0f, "1.234568E+07"},
        {0.0001f, "0.0001"},           // exponent -4: still fixed-point
        {1234567.0f, "1234567"},       // exponent 6: still fixed-point
        {9999999.0f, "9999999"},
        {10000000.0f, "1E+07"},
        {0.1f, "0.1"},
        {80000.0f, "80000"},
        {-1.2f, "-1.2"},
        {0.0f, "0"},
        {1.0f / 3.0f, "0.3333333"},
        {2.0f / 3.0f, "0.6666667"},
        {12345665.0f, "1.234567E+07"},  // exact tie at the 8th digit rounds away from zero
        {999999.96875f, "1000000"},      // rounding carries into a new digit
        {0.000123456789f, "0.0001234568"},
        {1.5e-10f, "1.5E-10"},
        {3.4028235e38f, "3.402823E+38"},
        {1e-45f, "1.401298E-45"},       // smallest subnormal
        {-2.5e20f, "-2.5E+20"},
        {1.0e-9f, "1E-09"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatSaveFloat(c.value), c.text) << "value " << c.value;
}

// Rounds the exact decimal expansion (121 digits hold every float exactly) half away from zero to
// 7 digits and lays it out by the format's rule: the slow way, to check the fast one against.
std::string exactlyRounded(float value) {
    // The longest text is a digit, a point, 120 digits and an exponent such as e+38, about 126
    // characters, so it fits.
    char buf[200];
    std::snprintf(buf, sizeof buf, "%.120e", std::fabs(static_cast<double>(value)));
    // buf[1] is the point, so buf[0] and buf[2] to buf[7] are the seven kept digits and buf[8] is
    // the eighth.
    std::string digits = std::string(1, buf[0]) + std::string(buf + 2, 6);
    int exponent = std::atoi(std::strchr(buf, 'e') + 1);
    // The expansion is exact, so the eighth digit alone decides: 5 or more means at least half.
    // 12345665 gives 1234566 with an eighth digit of 5, hence 1234567.
    long n = std::stol(digits) + (buf[8] >= '5' ? 1 : 0);
    // Rounding up seven nines gives eight digits. 999999.96875 has exponent 5 and becomes 1000000
    // with exponent 6, which prints as 1000000.
    if (n == 10000000) { n = 1000000; ++exponent; }
    digits = std::to_string(n);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    // Tests the sign bit and not value < 0, so that negative zero would keep its sign too.
    std::string out = std::signbit(value) ? "-" : "";
    if (exponent <= -5 || exponent >= 7) {
        out += digits.substr(0, 1);
        // A single digit gets no point: 1E+07, but 1.5E-10.
        if (digits.size() > 1) out.append(".").append(digits.substr(1));
        char e[16];
        // The sign is printed separately, hence the absolute value; the exponent is padded to two
        // digits, as in E-05.
        std::snprintf(e, sizeof e, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        return out + e;
    }
    // For 0.0001 the exponent is -4, which puts three zeros between the point and the digit 1.
    if (exponent < 0) return out + "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    // Number of digits before the point. 35000 has the digits 35 and exponent 4, so whole is 5 and
    // three zeros are appended; 1.35 has whole 1 and splits into 1 and 35.
    auto whole = static_cast<std::size_t>(exponent + 1);
    if (digits.size() <= whole) return out + digits + std::string(whole - digits.size(), '0');
    return out + digits.substr(0, whole) + "." + digits.substr(whole);
}

TEST(SaveFloatFormat, AgreesWithExactRoundingAcrossTheRange) {
    // The fixed seed repeats the same sequence on every run, so a failure can be reproduced.
    std::mt19937 random(7);
    for (int i = 0; i < 300000; ++i) {
        // Random bits rather than random values spread the samples over all exponents, subnormals
        // included.
        std::uint32_t bits = random();
        float value;
        std::memcpy(&value, &bits, sizeof value);
        // Infinity and NaN must not reach exactlyRounded: their printed text has no 'e', so strchr
        // would return null there.
        if (!std::isfinite(value) || value == 0) continue;
        // Stops at the first mismatch instead of reporting up to 300000 of them, and prints the
        // bits that identify the float.
        ASSERT_EQ(formatSaveFloat(value), exactlyRounded(value)) << "bits " << bits;
    }
    // Floats exactly on a tie of the eighth digit (the 8th digit 5 and nothing after it).
    for (float tie : {12345665.0f, -12345665.0f, 1234566.5f, 123456.25f, 16777215.0f})
        EXPECT_EQ(formatSaveFloat(tie), exactlyRounded(tie)) << tie;
}

TEST(SaveFloatFormat, SpecialValuesReadBack) {
    EXPECT_EQ(formatSaveFloat(std::numeric_limits<float>::infinity()), "Infinity");
    EXPECT_EQ(formatSaveFloat(-std::numeric_limits<float>::infinity()), "-Infinity");
    EXPECT_EQ(formatSaveFloat(std::numeric_limits<float>::quiet_NaN()), "NaN");
    EXPECT_EQ(game::readSaveValue<float>("-Infinity"), -std::numeric_limits<float>::infinity());
    // NaN compares unequal even to itself, so equality cannot be used here.
    EXPECT_TRUE(std::isnan(game::readSaveValue<float>("NaN")));
    // -0.0f == 0.0f is true, so only the sign bit shows whether the minus sign survived the round
    // trip.
    EXPECT_TRUE(std::signbit(game::readSaveValue<float>(formatSaveFloat(-0.0f))));
}

// The curly double quotes U+201C and U+201D get a backslash before their three UTF-8 bytes.
// Strings holding a NUL are built with an explicit length, since a plain literal would end at the
// NUL.
TEST(SaveStringFormat, EscapesExactlyTheListedCharacters) {
    const std::pair<std::string, std::string> cases[] = {
        {"plain", "\"plain\""},
        {"a/b", "\"a\\/b\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"back\\slash", "\"back\\\\slash\""},
        {"\b\t\n\f\r", "\"\\b\\t\\n\\f\\r\""},
        {"\xE2\x80\x9Cquoted\xE2\x80\x9D", "\"\\\xE2\x80\x9Cquoted\\\xE2\x80\x9D\""},
        {"\xE2\x80\x98single\xE2\x80\x99", "\"\xE2\x80\x98single\xE2\x80\x99\""},  // U+2018/9 stay as they are
        {std::string("\x01\x1F\x7F", 3), std::string("\"\x01\x1F\x7F\"", 5)},       // other controls unchanged
        {std::string("nul\0in", 6), std::string("\"nul\0in\"", 8)},
        {"", "\"\""},
    };
    for (const auto& [text, quoted] : cases) {
        EXPECT_EQ(game::quoteSaveString(text), quoted);
        // The reader must undo each escape, including the backslash before a slash or a curly
        // quote.
        EXPECT_EQ(game::readSaveValue<std::string>(quoted), text);
    }
}

// Values are written without any spaces, and the numbers inside vectors, quaternions and tables
// follow the float rules above, so a component of 0 is written as 0 and not 0.0.
TEST(SaveValueFormat, LayoutOfEachType) {
    OrderedMap<bool> owned;
    owned.set("hachiroku", true);
    owned.set("s13", false);
    OrderedMap<engine::Vector3> widths;
    widths.set("a", {-0.78f, 0, 1.35f});
    const std::pair<game::SaveValue, std::string> cases[] = {
        {std::int32_t{25000}, "25000"},
        {std::int32_t{-2147483647 - 1}, "-2147483648"},
        {true, "true"},
        {false, "false"},
        {1.35f, "1.35"},
        {std::string("high"), "\"high\""},
        {engine::Vector3{-0.78f, 0.5f, 35000}, "{\"x\":-0.78,\"y\":0.5,\"z\":35000}"},
        {engine::Quaternion{0, 0.7071068f, 0, 0.7071068f}, "{\"x\":0,\"y\":0.7071068,\"z\":0,\"w\":0.7071068}"},
        {owned, "{\"hachiroku\":true,\"s13\":false}"},
        {widths, "{\"a\":{\"x\":-0.78,\"y\":0,\"z\":1.35}}"},
        {OrderedMap<float>{}, "{}"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(game::formatSaveValue(value), text);
}

// The tag follows from the type alone: an empty table still names its element type.
TEST(SaveValueFormat, TypeTagsDifferPerType) {
    EXPECT_EQ(game::saveTypeTag(std::int32_t{1}), "std::int32_t");
    EXPECT_EQ(game::saveTypeTag(true), "bool");
    EXPECT_EQ(game::saveTypeTag(1.0f), "float");
    EXPECT_EQ(game::saveTypeTag(std::string()), "std::string");
    EXPECT_EQ(game::saveTypeTag(OrderedMap<bool>{}), "game::OrderedMap<bool>,game");
    EXPECT_EQ(game::saveTypeTag(OrderedMap<engine::Vector3>{}), "game::OrderedMap<engine::Vector3>,game");
}

}  // namespace
