/*
 * Formats the dashboard's readings as label texts and segment colours. The functions keep no
 * state, so each result depends on its arguments alone, and the speed and engine-speed labels
 * share one number format.
 */
#include "game/location/dashboard_text.h"

#include <cmath>

namespace game {

std::string hashPattern(float value) {
    double r = std::round(static_cast<double>(value));
    if (r == 0) return "";
    return std::to_string(static_cast<long long>(r));
}

std::optional<std::string> speedText(float v) {
    // The limits are tested in rising order, so each row needs only its upper bound; 42.4 gets one
    // grey zero and "42".
    if (v < 1.0f) return std::string("<color=#d9d9d944>000</color> km/h");
    if (v < 10.0f) return "<color=#d9d9d944>00</color>" + hashPattern(v) + " km/h";
    if (v < 100.0f) return "<color=#d9d9d944>0</color>" + hashPattern(v) + " km/h";
    if (v < 400.0f) return hashPattern(v) + " km/h";
    return std::nullopt;  // also NaN falls through here: keep the last text
}

std::string rpmText(float currentEngineRpm) { return hashPattern(currentEngineRpm) + " rpm"; }

std::string gearText(bool neutral, bool changingGear, std::int32_t currentGear, std::int32_t direction) {
    if (neutral || changingGear) return "N";
    if (direction == 1) return std::to_string(static_cast<long long>(currentGear) + 1);
    return "R";
}

engine::Color revSegmentColor(int k, float currentEngineRpm, float rpmStep) {
    // With a step of 1000, 6500 rpm lights segments 1 to 6 and leaves 7 dark.
    if (currentEngineRpm >= static_cast<float>(k) * rpmStep) return k <= 6 ? kLitColor : kRedColor;
    return kUnlitColor;
}

}  // namespace game
