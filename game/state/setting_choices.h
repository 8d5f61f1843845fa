// What each player setting can hold: the choices the settings page offers. The page builds its
// controls from these, and the start-up load puts a stored setting outside them back to its default.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace game {

/// Quality level names, by engine level 1 to 4.
inline constexpr std::array<std::string_view, 4> kQualityLevels = {"low", "medium", "high", "ultra"};
/// Tree density levels, from the sparsest.
inline constexpr std::array<std::string_view, 4> kTreeLevels = {"low", "medium", "high", "ultra"};
/// Target frame rates the page offers, frames per second.
inline constexpr std::array<std::int32_t, 3> kFrameRates = {30, 60, 90};
/// Render resolution choices: percent of the display, from the smallest, in steps of the next.
inline constexpr std::int32_t kResolutionPercentMin = 30;
/// Step between two render resolution choices, percent.
inline constexpr std::int32_t kResolutionPercentStep = 10;
/// The largest render resolution choice, percent.
inline constexpr std::int32_t kResolutionPercentMax = 100;
/// Range of the master volume slider (0 silent, 1 full).
inline constexpr float kVolumeMin = 0.0f, kVolumeMax = 1.0f;
/// Range of the tilt sensitivity slider.
inline constexpr float kTiltSensitivityMin = 0.5f, kTiltSensitivityMax = 3.0f;

/// Defaults of a new game, which a stored setting outside the choices falls back to.
inline constexpr std::string_view kDefaultQualityLevel = "high";
/// Default tree density.
inline constexpr std::string_view kDefaultTreeLevel = "medium";
/// Default target frame rate, frames per second.
inline constexpr std::int32_t kDefaultFrameRate = 60;
/// Default render resolution, percent of the display.
inline constexpr std::int32_t kDefaultResolutionPercent = 80;
/// Default master volume.
inline constexpr float kDefaultVolume = 1.0f;
/// Default tilt sensitivity.
inline constexpr float kDefaultTiltSensitivity = 1.35f;

}  // namespace game
