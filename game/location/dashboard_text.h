// Texts and colours of the dashboard: the speed padded to three digits with grey leading zeros
// (the label renders colour tags), the engine speed, the gear, and the nine rev segments.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "game/common/color32.h"

namespace game {

/// The speed label at `speedKmh`; nullopt at 400 km/h and above, where the label keeps its text.
/// The row is chosen from the exact speed, the number is the nearest whole one.
std::optional<std::string> speedText(float speedKmh);

/// A number with the pattern "#": the nearest whole number (half away from zero), no separators,
/// and no digit at all for 0.
std::string hashPattern(float value);

/// The engine-speed label: hashPattern(rpm) + " rpm" (a stopped engine reads " rpm").
std::string rpmText(float currentEngineRpm);

/// The gear label: "N" in neutral or during a gear change, else the zero-based gear + 1 while
/// driving forward (direction 1), else "R".
std::string gearText(bool neutral, bool changingGear, std::int32_t currentGear, std::int32_t direction);

inline constexpr engine::Color kLitColor = toColor({217, 217, 217, 255});    ///< lit segments 1 to 6
inline constexpr engine::Color kUnlitColor = toColor({145, 145, 145, 40});   ///< unlit segments
inline constexpr engine::Color kRedColor = toColor({176, 16, 16, 255});      ///< lit segments 7 to 9
/// Number of rev segments.
inline constexpr int kRevSegments = 9;

/// Colour of rev segment k (1 to 9): lit when rpm >= k x rpmStep.
engine::Color revSegmentColor(int k, float currentEngineRpm, float rpmStep);

}  // namespace game
