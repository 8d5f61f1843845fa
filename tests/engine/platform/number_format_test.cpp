// Number formats of labels in the device culture.
#include <gtest/gtest.h>

#include <limits>

#include "engine/platform/number_format.h"

using namespace engine;

namespace {
// Checks the text of numbers, money and upper case under the current culture. Tables and single
// cases go through formatNumber with doubles, floats and whole numbers, first with the default
// English separators and then with German ones. The culture is shared by the whole process, so the
// test that changes it holds a CultureGuard, whose destructor puts the default back however the
// test ends.
struct CultureGuard {
    ~CultureGuard() { setCulture(NumberCulture{}); }
};
}  // namespace

TEST(NumberFormat, StandardAndCustomFormatsInEnglish) {
    struct Case { double v; const char* format; const char* expect; };
    const Case cases[] = {
        {1234567, "N0", "1,234,567"},
        {25000, "N0", "25,000"},
        {999, "N0", "999"},
        {0, "N0", "0"},
        {-25000, "N0", "-25,000"},
        {1234.5, "N0", "1,235"},      // half away from zero
        {-0.4, "N0", "0"},            // rounds to zero: no sign
        {999999.5, "N0", "1,000,000"},
        {1234.56, "N1", "1,234.6"},
        {16.66, "N1", "16.7"},
        {0.05, "N1", "0.1"},
        {2, "N", "2.00"},
        {1, "0.00", "1.00"},
        {1.35, "0.00", "1.35"},
        {2.675, "0.00", "2.68"},      // from the shortest decimal form, not the binary value
        {0.004, "0.00", "0.00"},
        {12345.678, "0.00", "12345.68"},
        {16.6667, "0.0", "16.7"},
        {59.5, "0.", "60"},
        {60.4, "0.", "60"},
        {0.4, "#", ""},               // '#' shows no digit for zero
        {123.4, "#", "123"},
        {9.6, "#", "10"},
        {5, "0", "5"},
        {1234567, "#,##0", "1,234,567"},
        {3.5, "0.0#", "3.5"},
        {3.456, "0.0#", "3.46"},
        {42, "$0", "$42"},
        {7.25, "F1", "7.3"},
        {1234.5, "F0", "1235"},
        {0.1, "", "0.1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.v << " " << c.format);
        EXPECT_EQ(formatNumber(c.v, c.format), c.expect);
    }
}

TEST(NumberFormat, FloatsUseTheirOwnShortestForm) {
    EXPECT_EQ(formatNumber(1.35f, "0.00"), "1.35");
    // Widened to double, 2.675f is about 2.67499995 and would round to 2.67; its shortest float
    // form, 2.675, rounds to 2.68.
    EXPECT_EQ(formatNumber(2.675f, "0.00"), "2.68");
    EXPECT_EQ(formatNumber(1.0f / 60 * 1000, "0.0"), "16.7");
    EXPECT_EQ(formatNumber(1.0f / 0.0f, "0."), "Infinity");
    // Infinities and NaN ignore the format: no grouping and no decimals.
    EXPECT_EQ(formatNumber(-1.0f / 0.0f, "N0"), "-Infinity");
    EXPECT_EQ(formatNumber(std::numeric_limits<float>::quiet_NaN(), "0.0"), "NaN");
}

TEST(NumberFormat, WholeNumbers) {
    EXPECT_EQ(formatNumber(1234567, "N0"), "1,234,567");
    EXPECT_EQ(formatNumber(-5, "N1"), "-5.0");
    EXPECT_EQ(formatNumber(42, "D5"), "00042");
    // Written as a subtraction because 2147483648 does not fit an int. The lowest int has no
    // positive counterpart in int, so its digits cannot come from a plain negation.
    EXPECT_EQ(formatNumber(-2147483647 - 1, "N0"), "-2,147,483,648");
    EXPECT_EQ(formatNumber(0, "#"), "");
    // D formats take whole numbers, so a fraction is refused rather than rounded.
    EXPECT_THROW(formatNumber(1.5, "D2"), std::invalid_argument);
    EXPECT_THROW(formatNumber(1.5, "abc"), std::invalid_argument);
}

TEST(NumberFormat, OtherCultureSeparatorsAndMoney) {
    CultureGuard restore;
    EXPECT_EQ(moneyText(25000), "Cr. 25,000");
    EXPECT_EQ(moneyText(0), "Cr. 0");
    // The sign belongs to the number and follows the prefix.
    EXPECT_EQ(moneyText(-1500), "Cr. -1,500");
    setCulture({"de-DE", ".", ",", "-", 3});
    // The separators swap roles, and the exact half in .25 rounds away from zero to ,3.
    EXPECT_EQ(formatNumber(1234567.25, "N1"), "1.234.567,3");
    EXPECT_EQ(formatNumber(1.35f, "0.00"), "1,35");
    EXPECT_EQ(moneyText(25000), "Cr. 25.000");
}

TEST(NumberFormat, UpperCase) {
    EXPECT_EQ(toUpperCulture("fuji mount 2"), "FUJI MOUNT 2");
    EXPECT_EQ(toUpperCulture("Stage_1"), "STAGE_1");
}
