/*
 * Holds the rules that turn wheel slip into a drift state, drift into points and points into
 * credits. The rate functions give whole points per 1/60 s, and the frame scaler then fits them to
 * the real frame time. The name and number parsers supply the drift school's exchange rate and
 * throw on malformed text.
 */
#include "game/location/drift_scoring.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

#include "game/location/timer_text.h"

namespace game {

driftCheckResult driftCheck(float sidewaysSlip, float speedKmh) {
    driftCheckResult r;
    r.drifting = std::abs(sidewaysSlip) > 0.25f;
    r.vehicleDriftAngle = speedKmh > 10.0f ? sidewaysSlip * 0.75f : 0.0f;
    return r;
}

std::int32_t timedRunPointsPerFrame(float driftAngle, float speedKmh) {
    return truncToInt32(driftAngle / 10.0f * speedKmh);
}

std::int32_t driftSchoolPointsPerFrame(float driftAngle, float speedKmh) {
    return truncToInt32(driftAngle / 6.0f * speedKmh);
}

// At 120 frames a second a rate of 7 earns 3.5 per frame: the first pays 3 and carries 0.5, the
// second pays 4.
std::int32_t frameScaledPoints::pay(std::int32_t pointsPerFrame, float frameSeconds) {
    carry_ += static_cast<double>(pointsPerFrame) * static_cast<double>(frameSeconds) * kPointsFrameRate;
    // Sums of thirds and twelfths of a point end a last bit short of the whole (4.9999999999
    // for 5); the margin pays the point in its own frame instead of the next.
    double whole = std::floor(carry_ + 1e-9);
    carry_ -= whole;
    // Clamps before the cast, since converting an out-of-range double to an integer is undefined.
    if (whole >= 2147483647.0) return INT32_MAX;
    if (whole <= -2147483648.0) return INT32_MIN;
    return static_cast<std::int32_t>(whole);
}

angleBand angleBandOf(float driftAngle) {
    if (driftAngle > 0.7f) return angleBand::over;
    // Reached only at 0.7 or below, so both 0.4 and 0.7 count as good.
    if (driftAngle >= 0.4f) return angleBand::good;
    return angleBand::low;
}

std::int32_t parseInt32(std::string_view text) {
    std::string_view digits = text;
    bool negative = false;
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    // One sign is already removed; without this test from_chars would accept a second minus, as in
    // "--5".
    if (digits.empty() || digits.front() == '-' || digits.front() == '+')
        throw std::invalid_argument("not a whole number: \"" + std::string(text) + "\"");
    long long v = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    if (ec != std::errc() || end != digits.data() + digits.size())
        throw std::invalid_argument("not a whole number: \"" + std::string(text) + "\"");
    // The 64-bit value lets -2147483648 pass, although its positive form does not fit 32 bits.
    if (negative) v = -v;
    if (v < INT32_MIN || v > INT32_MAX) throw std::invalid_argument("number out of range: \"" + std::string(text) + "\"");
    return static_cast<std::int32_t>(v);
}

std::string_view secondNamePart(std::string_view name) {
    std::size_t cut = name.find('_');
    if (cut == std::string_view::npos)
        throw std::invalid_argument("name without a second '_' part: \"" + std::string(name) + "\"");
    std::string_view rest = name.substr(cut + 1);
    // With no further '_' the count is npos and the whole rest is returned; "a_7_b" gives "7", and
    // "a_" gives an empty part that parseInt32 rejects.
    return rest.substr(0, rest.find('_'));
}

std::int32_t pointsPerCreditOf(std::string_view config) { return parseInt32(secondNamePart(config)); }

std::int32_t creditsFromPoints(std::int32_t points, std::int32_t pointsPerCredit) {
    if (pointsPerCredit == 0) return 0;
    // Negates in 64 bits because INT32_MIN / -1 overflows a 32-bit division.
    if (pointsPerCredit == -1) return static_cast<std::int32_t>(-static_cast<long long>(points));
    return points / pointsPerCredit;
}

}  // namespace game
