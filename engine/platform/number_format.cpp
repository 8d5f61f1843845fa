/*
 * Turns numbers into text by a format string and the current culture, and upper-cases UTF-8 text.
 * Each finite value first becomes a Decimal, a sign with digit strings, so rounding, padding and
 * grouping work on characters. format then chooses between the letter formats N, F and D and a
 * placeholder pattern. The culture is one object shared by the whole program and read during each
 * call, so setCulture affects later results everywhere.
 */
#include "engine/platform/number_format.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

NumberCulture& culture() {
    // Built on first use, so it is ready even for code that runs during static initialisation.
    static NumberCulture c;
    return c;
}

// A number as decimal digits: sign, integer digits (no leading zeros, "0" for none), decimals.
struct Decimal {
    bool negative = false;
    std::string whole = "0";
    std::string frac;
};

template <typename F>
Decimal fromFloat(F v) {
    // A finite double in fixed notation has at most 309 digits before the point, or somewhat over
    // 320 after it, so 512 characters are enough.
    char buf[512];
    // Gives the shortest digits that read back as the same F, and rounding later works on those:
    // 2.675 to two places becomes 2.68, although the binary value lies slightly below 2.675.
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::fixed);
    std::string s(buf, res.ptr);
    Decimal d;
    d.negative = std::signbit(v);
    auto dot = s.find('.');
    // Without a point, dot is npos and the whole text is taken.
    d.whole = s.substr(0, dot);
    if (dot != std::string::npos) d.frac = s.substr(dot + 1);
    return d;
}

Decimal fromInteger(long long v) {
    Decimal d;
    d.negative = v < 0;
    // Negated as unsigned, because the magnitude of the smallest long long does not fit the signed
    // type.
    unsigned long long mag = v < 0 ? 0ull - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    d.whole = std::to_string(mag);
    return d;
}

// Rounds to `decimals` places, half away from zero.
void roundTo(Decimal& d, std::size_t decimals) {
    // Short fractions are not padded here; callers add the zeros they need.
    if (d.frac.size() <= decimals) return;
    bool up = d.frac[decimals] >= '5';
    d.frac.resize(decimals);
    if (!up) return;
    // Joined so that a carry can run from the decimals into the integer part: 9.996 to two places
    // gives 999, which turns into 1000 and splits into 10 and 00.
    std::string digits = d.whole + d.frac;
    int i = static_cast<int>(digits.size()) - 1;
    for (; i >= 0; --i) {
        if (digits[static_cast<std::size_t>(i)] == '9') { digits[static_cast<std::size_t>(i)] = '0'; continue; }
        ++digits[static_cast<std::size_t>(i)];
        break;
    }
    // Every digit was 9 and is now 0, so the number grows by one leading digit.
    if (i < 0) digits.insert(digits.begin(), '1');
    d.whole = digits.substr(0, digits.size() - decimals);
    d.frac = digits.substr(digits.size() - decimals);
}

bool isZero(const Decimal& d) {
    return d.whole.find_first_not_of('0') == std::string::npos && d.frac.find_first_not_of('0') == std::string::npos;
}

std::string grouped(const std::string& whole) {
    const NumberCulture& c = culture();
    if (c.groupSize <= 0) return whole;
    std::string out;
    std::size_t n = whole.size();
    for (std::size_t i = 0; i < n; ++i) {
        out += whole[i];
        // Counting the digits still to come places the groups from the right: with size 3, 1234567
        // gets separators after the 1 (6 left) and after the 4 (3 left).
        std::size_t left = n - i - 1;
        if (left > 0 && left % static_cast<std::size_t>(c.groupSize) == 0) out += c.groupSeparator;
    }
    return out;
}

std::string withSign(const Decimal& d, std::string body) {
    // Tested on the rounded digits, so -0.004 to two places prints as 0.00 without a sign.
    return d.negative && !isZero(d) ? culture().negativeSign + body : body;
}

// "N2", "F0", "D5": the letter and its digit count (or `fallback` without one); false otherwise.
bool standard(std::string_view f, char& letter, std::size_t& digits, std::size_t fallback) {
    if (f.empty()) return false;
    char l = f[0];
    if (l >= 'a' && l <= 'z') l = static_cast<char>(l - 'a' + 'A');
    if (l != 'N' && l != 'F' && l != 'D') return false;
    // Allows at most two count digits; longer text is left to custom.
    if (f.size() > 3) return false;
    digits = fallback;
    if (f.size() > 1) {
        unsigned v = 0;
        auto r = std::from_chars(f.data() + 1, f.data() + f.size(), v);
        // The rest must be all digits, so "D#" is not a letter format and is read as a pattern.
        if (r.ec != std::errc() || r.ptr != f.data() + f.size()) return false;
        digits = v;
    }
    letter = l;
    return true;
}

std::string custom(Decimal d, std::string_view f) {
    // Split into literal prefix, placeholder part and literal suffix.
    auto isPlaceholder = [](char c) { return c == '0' || c == '#' || c == '.' || c == ','; };
    // The pattern runs from the first to the last placeholder character, and the text around it is
    // copied unchanged. In "0.0%" the percent sign is plain suffix text and does not scale the
    // value.
    std::size_t first = 0;
    while (first < f.size() && !isPlaceholder(f[first])) ++first;
    if (first == f.size()) throw std::invalid_argument("number format without digit placeholders: " + std::string(f));
    std::size_t last = f.size();
    while (last > first && !isPlaceholder(f[last - 1])) --last;
    std::string_view prefix = f.substr(0, first), body = f.substr(first, last - first), suffix = f.substr(last);

    std::size_t dot = body.find('.');
    std::string_view intPart = body.substr(0, dot);
    std::string_view fracPart = dot == std::string_view::npos ? std::string_view{} : body.substr(dot + 1);
    std::size_t minInt = 0, minFrac = 0, maxFrac = 0;
    bool group = false;
    // A comma turns on grouping only between other characters of the integer part, as in "#,##0";
    // at either end it has no effect.
    for (std::size_t i = 0; i < intPart.size(); ++i) {
        char c = intPart[i];
        if (c == '0') ++minInt;
        else if (c == ',') group = group || (i > 0 && i + 1 < intPart.size());
        else if (c != '#') throw std::invalid_argument("bad number format: " + std::string(f));
    }
    for (char c : fracPart) {
        // A 0 also makes the places before it required, so "0.#0" always writes two decimals.
        if (c == '0') { ++maxFrac; minFrac = maxFrac; }
        else if (c == '#') ++maxFrac;
        else if (c != ',') throw std::invalid_argument("bad number format: " + std::string(f));
    }
    // Rounds to the most places allowed, then pads or trims towards the fewest: with "0.0#", 2.456
    // gives 2.46, 2.5 stays 2.5 and 1.999 gives 2.0.
    roundTo(d, maxFrac);
    while (d.frac.size() < minFrac) d.frac += '0';
    while (d.frac.size() > minFrac && d.frac.back() == '0') d.frac.pop_back();

    // A lone zero is dropped and returns only through a 0 placeholder, so "#.##" writes 0.5 as a
    // separator and 5, and zero as no digits at all.
    std::string whole = d.whole == "0" ? std::string() : d.whole;
    while (whole.size() < minInt) whole.insert(whole.begin(), '0');
    // Grouping comes after the zero padding, so padded zeros are grouped too.
    std::string body2 = group ? grouped(whole) : whole;
    if (!d.frac.empty()) body2 += culture().decimalSeparator + d.frac;
    return std::string(prefix) + withSign(d, body2) + std::string(suffix);
}

std::string format(Decimal d, std::string_view f, bool integer) {
    char letter = 0;
    std::size_t digits = 0;
    // N and F without a count use two decimals.
    if (standard(f, letter, digits, 2)) {
        if (letter == 'D') {
            if (!integer) throw std::invalid_argument("format D takes whole numbers only");
            std::string w = d.whole;
            // A bare D means no padding, not the fallback of 2; D5 writes 42 as 00042.
            if (f.size() == 1) digits = 0;
            while (w.size() < digits) w.insert(w.begin(), '0');
            return withSign(d, w);
        }
        roundTo(d, digits);
        while (d.frac.size() < digits) d.frac += '0';
        std::string body = letter == 'N' ? grouped(d.whole) : d.whole;
        if (digits > 0) body += culture().decimalSeparator + d.frac;
        return withSign(d, body);
    }
    return custom(std::move(d), f);
}

template <typename F>
std::string formatFloat(F v, std::string_view f) {
    // NaN and infinities have no decimal digits, so they must leave before fromFloat.
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v < 0 ? culture().negativeSign + "Infinity" : "Infinity";
    Decimal d = fromFloat(v);
    if (f.empty()) {
        std::string body = d.whole;
        if (!d.frac.empty()) body += culture().decimalSeparator + d.frac;
        return withSign(d, body);
    }
    return format(std::move(d), f, false);
}

// One UTF-8 sequence at `at`: its code point and length, or length 0 when it is not well formed.
char32_t decodeUtf8(std::string_view s, std::size_t at, std::size_t& length) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[at + k]); };
    const unsigned char b0 = byte(0);
    length = 0;
    if (b0 < 0x80) {
        length = 1;
        return b0;
    }
    // Stray continuation bytes and the lead bytes C0 and C1 get 0. Bytes from F5 up get 3 here and
    // are refused on the next line.
    std::size_t n = b0 >= 0xF0 && b0 < 0xF5 ? 4 : b0 >= 0xE0 ? 3 : b0 >= 0xC2 && b0 < 0xE0 ? 2 : 0;
    if (n == 0 || b0 >= 0xF5 || at + n > s.size()) return 0;
    // Keeps the payload bits of the lead byte, 5, 4 or 3 of them for lengths 2, 3 and 4. C3 A9
    // gives 3, then 3 * 64 + 0x29 = 0xE9.
    char32_t cp = b0 & (0x7F >> n);
    for (std::size_t k = 1; k < n; ++k) {
        if ((byte(k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (byte(k) & 0x3F);
    }
    // The lowest code point for each length; anything below it is an overlong form. Surrogates and
    // values past 0x10FFFF are refused too.
    const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < smallest[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp < 0xE000)) return 0;
    length = n;
    return cp;
}

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The capital of a small letter, or the letter itself.
char32_t upperCase(char32_t c, bool dottedI) {
    // Must come before the a to z range, which would give the plain I.
    if (c == U'i' && dottedI) return U'\u0130';
    if (c >= U'a' && c <= U'z') return c - 0x20;
    if (c == U'\u00B5') return U'\u039C';                                // micro sign
    // 0xF7 is the division sign, which sits among the letters but has no capital.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;             // à..þ
    if (c == 0xFF) return 0x178;                                           // ÿ
    if (c == 0x131) return U'I';                                           // dotless ı
    if (c == 0x17F) return U'S';                                           // long s
    // Latin Extended-A: capital and small in pairs, the capital on the even or odd code point.
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return c & 1 ? c - 1 : c;
    // In these two ranges the capitals are the odd code points, so 0x17A maps to 0x179.
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return c & 1 ? c : c - 1;
    // Must come before the Greek range, where subtracting 0x20 would give the unassigned 0x3A2.
    if (c == 0x3C2) return 0x3A3;                                          // final sigma
    if (c >= 0x3B1 && c <= 0x3C9) return c - 0x20;                         // Greek
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;                         // Cyrillic
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;
    return c;
}

}  // namespace

void setCulture(NumberCulture c) { culture() = std::move(c); }

// Returns the live object, so a held reference shows later setCulture changes.
const NumberCulture& currentCulture() { return culture(); }

std::string formatNumber(double v, std::string_view f) { return formatFloat(v, f); }

std::string formatNumber(float v, std::string_view f) { return formatFloat(v, f); }

std::string formatNumber(long long v, std::string_view f) {
    Decimal d = fromInteger(v);
    if (f.empty()) return withSign(d, d.whole);
    return format(std::move(d), f, true);
}

std::string formatNumber(int v, std::string_view f) { return formatNumber(static_cast<long long>(v), f); }

std::string toUpperCulture(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t length = 0;
        const char32_t cp = decodeUtf8(text, i, length);
        if (length == 0) {  // not UTF-8: keep the byte
            out += text[i++];
            continue;
        }
        // The length in bytes can change, as when i becomes the two-byte dotted capital, so the
        // reserved size is only an estimate.
        appendUtf8(out, upperCase(cp, culture().dottedI));
        i += length;
    }
    return out;
}

// The sign comes after the prefix, since formatNumber adds it to the digits.
std::string moneyText(long long credits) { return "Cr. " + formatNumber(credits, "N0"); }

}  // namespace engine
