/*
 * Splits and joins the comma lists through one splitter that keeps empty parts. The integer parser
 * refuses the whole text at the first bad part, so a caller gets all values or an exception, and
 * it reads back unchanged what the joiner writes.
 */
#include "game/common/comma_list.h"

#include <charconv>
#include <stdexcept>

namespace game {

std::vector<std::string> splitAt(std::string_view text, char sep) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    while (true) {
        std::size_t cut = text.find(sep, from);
        if (cut == std::string_view::npos) {
            parts.emplace_back(text.substr(from));
            return parts;
        }
        parts.emplace_back(text.substr(from, cut - from));
        from = cut + 1;
    }
}

std::vector<std::string> splitCommaParts(std::string_view text) {
    // `splitAt` would give one empty part here, which `splitCommaInts` would reject instead of
    // returning no values.
    if (text.empty()) return {};
    return splitAt(text, ',');
}

std::vector<std::int32_t> splitCommaInts(std::string_view text) {
    std::vector<std::int32_t> values;
    for (const std::string& part : splitCommaParts(text)) {
        std::int32_t v = 0;
        const char* first = part.data();
        const char* last = part.data() + part.size();
        // from_chars accepts a leading '-' only, never '+' or spaces, which is the format we write.
        auto [end, ec] = std::from_chars(first, last, v);
        // from_chars stops without error at the 'x' of "14x", so `end` must also have reached
        // `last`.
        if (part.empty() || ec != std::errc() || end != last)
            throw std::invalid_argument("not a comma list of integers: \"" + std::string(text) + "\"");
        values.push_back(v);
    }
    return values;
}

std::string joinCommaInts(const std::vector<std::int32_t>& values) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i) text += ',';
        text += std::to_string(values[i]);
    }
    return text;
}

}  // namespace game
