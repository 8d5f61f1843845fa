/*
 * Takes car keys apart and builds them from the same pieces. The parser is strict and answers a
 * malformed key with nullopt, while the base, key and path helpers check nothing and work on any
 * text. A built variant key therefore parses back only if its base is non-empty and free of '_',
 * its stage is 1 to 3 and its mode is known.
 */
#include "game/common/car_key.h"

#include <vector>

namespace game {

std::string carKeyBase(std::string_view key) {
    return std::string(key.substr(0, key.find('_')));
}

std::optional<carVariant> parseCarKey(std::string_view key) {
    std::vector<std::string_view> parts;
    std::size_t from = 0;
    while (true) {
        std::size_t cut = key.find('_', from);
        parts.push_back(key.substr(from, cut == std::string_view::npos ? std::string_view::npos : cut - from));
        if (cut == std::string_view::npos) break;
        // A trailing '_' puts `from` at the key's end, which substr still accepts: "kanjo_" gives
        // "kanjo" and an empty part, and the count check refuses it.
        from = cut + 1;
    }
    if (parts.size() == 1) {
        if (key.empty()) return std::nullopt;
        return carVariant{std::string(key), 0, ""};
    }
    if (parts.size() != 4 || parts[0].empty() || parts[1] != "stage") return std::nullopt;
    const std::string_view digit = parts[2];
    if (digit.size() != 1 || digit[0] < '1' || digit[0] > '3') return std::nullopt;
    if (parts[3] != kDriftMode && parts[3] != kRacingMode) return std::nullopt;
    return carVariant{std::string(parts[0]), digit[0] - '0', std::string(parts[3])};
}

std::string variantKey(std::string_view base, int stage, std::string_view mode) {
    std::string key(base);
    if (stage == 0) return key;
    key += "_stage_";
    // Adds one character, so the stage must be a single digit.
    key += static_cast<char>('0' + stage);
    key += '_';
    key += mode;
    return key;
}

std::array<std::string, kKeysPerBase> keysOfBase(std::string_view base) {
    return {variantKey(base, 0, ""),
            variantKey(base, 1, kDriftMode),  variantKey(base, 2, kDriftMode),  variantKey(base, 3, kDriftMode),
            variantKey(base, 1, kRacingMode), variantKey(base, 2, kRacingMode), variantKey(base, 3, kRacingMode)};
}

std::string carTemplatePath(std::string_view key) {
    return "Cars/" + carKeyBase(key) + "/" + std::string(key);
}

std::string specialCarTemplatePath(std::string_view name) {
    return "SpecialCars/" + std::string(name);
}

}  // namespace game
