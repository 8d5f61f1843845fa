// Car keys name one variant of a car: a base key ("kanjo") for the stock car, or the base followed
// by "_stage_", the stage digit 1 to 3, '_' and the mode ("kanjo_stage_2_racing"). Every base has
// seven keys in a fixed order: stock, the three drift stages, the three racing stages.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace game {

/// Mode word of the drift variants.
inline constexpr std::string_view kDriftMode = "drift";
/// Mode word of the racing variants.
inline constexpr std::string_view kRacingMode = "racing";
/// Number of keys per base car: stock, drift 1-3, racing 1-3.
inline constexpr int kKeysPerBase = 7;

/// A car key taken apart. The stock car has stage 0 and an empty mode.
struct carVariant {
    std::string base;  ///< base key, the text before the first '_'
    int stage = 0;     ///< tuning stage 1 to 3, or 0 for the stock car
    std::string mode;  ///< "drift" or "racing"; empty for the stock car
    bool operator==(const carVariant&) const = default;
};

/// The base of any key: its text before the first '_' (the whole key when it has none).
std::string carKeyBase(std::string_view key);

/// Parses a key: a base key (no '_') gives stage 0; a variant key must split at '_' into exactly
/// base, "stage", a digit 1 to 3 and "drift" or "racing". Anything else gives nullopt.
std::optional<carVariant> parseCarKey(std::string_view key);

/// The key of a variant: the base itself for stage 0, else base + "_stage_" + digit + "_" + mode.
std::string variantKey(std::string_view base, int stage, std::string_view mode);

/// The seven keys of a base in catalogue order: stock, drift 1, 2, 3, racing 1, 2, 3.
std::array<std::string, kKeysPerBase> keysOfBase(std::string_view base);

/// Resource path of a key's car template: "Cars/" + base + "/" + key.
std::string carTemplatePath(std::string_view key);

/// Resource path of a special car's template: "SpecialCars/" + name, the name taken whole.
std::string specialCarTemplatePath(std::string_view name);

}  // namespace game
