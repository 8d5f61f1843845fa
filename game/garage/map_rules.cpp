/*
 * Turns a config entry's text into typed fields and builds the captions shown for it. Parsing
 * rejects malformed entries by throwing, while the caption builders accept any name.
 */
#include "game/garage/map_rules.h"

#include <charconv>
#include <stdexcept>
#include <vector>

#include "game/common/config_names.h"
#include "engine/platform/number_format.h"
#include "game/common/comma_list.h"

namespace game {

namespace {

std::string blanksForUnderscores(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c == '_') c = ' ';
    return out;
}

}  // namespace

configEntryArgument parseConfigEntry(std::string_view entry) {
    const auto fields = splitAt(entry, ',');
    // Fields after the third are ignored, so "a,b,6,x" still parses with index 6.
    if (fields.size() < 3) throw std::invalid_argument("config entry needs map, config and index: '" + std::string(entry) + "'");
    const std::string_view digits = fields[2];
    std::int32_t index = 0;
    const char* first = digits.data();
    const char* last = digits.data() + digits.size();
    auto [end, err] = std::from_chars(first, last, index);
    // from_chars stops at the first character that doesn't fit, so "6x" gives 6 with end short of
    // last; comparing the two rejects it. A value beyond 32 bits sets err.
    if (digits.empty() || err != std::errc() || end != last)
        throw std::invalid_argument("config index is not a decimal integer: '" + std::string(digits) + "'");
    return {std::string(fields[0]), std::string(fields[1]), index};
}

std::string configOfferCaption(std::string_view map, std::string_view config) {
    if (map == kDriftSchool) {
        const auto parts = splitAt(config, '_');
        // The size check keeps a name without '_' from reading past the list; it gets ticket 2, as
        // does "a_200", while "a_20_b" gets ticket 1.
        return std::string("BUY TICKET ") + (parts.size() > 1 && parts[1] == "20" ? "1" : "2");
    }
    return "BUY " + engine::toUpperCulture(blanksForUnderscores(config));
}

std::string mapAndConfigCaption(std::string_view map, std::string_view config) {
    return engine::toUpperCulture(map) + " | " + engine::toUpperCulture(blanksForUnderscores(config));
}

}  // namespace game
