/*
 * Splits a time into fields and formats them as separate steps, so a caller can keep the fields
 * and print them again.
 */
#include "game/location/timer_text.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace game {

std::int32_t truncToInt32(float v) {
    if (std::isnan(v)) return 0;
    // The bound is 2 to the power 31, because a float cannot hold 2147483647 exactly. Casting a
    // value outside the range would be undefined.
    if (v >= 2147483648.0f) return std::numeric_limits<std::int32_t>::max();
    if (v <= -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(v);
}

timerFields runningTimerFields(float t, float timeCounter) {
    timerFields f;
    std::int32_t n = truncToInt32(t);
    // With both arguments at 75.25, the fields are 1, 15 and 50 (75250 modulo 100), printed as
    // "01:15:50".
    f.minutes = n / 60;
    f.seconds = n % 60;
    // In 32-bit floats, as the game has always computed it.
    f.millisecond = std::fmod(timeCounter * 1000.0f, 100.0f);
    return f;
}

std::string timerFieldsText(const timerFields& f) {
    auto third = static_cast<long long>(std::round(f.millisecond));
    return fmt::format("{:02}:{:02}:{:02}", f.minutes, f.seconds, third);
}

}  // namespace game
