#include "game/common/money_text.h"

#include <string_view>

namespace game {

namespace {
// The amount appended to its prefix. Written as `prefix + std::to_string(amount)` the amount's
// string would be inserted after a one-character prefix, where GCC 12 at -O3 warns of an overlap
// that cannot happen (-Wrestrict).
std::string prefixedAmount(std::string_view prefix, std::int32_t amount) {
    std::string text(prefix);
    text += std::to_string(amount);
    return text;
}
}  // namespace

std::string plainCreditsText(std::int32_t credits) { return prefixedAmount("Cr. ", credits); }

std::string plainDollarText(std::int32_t amount) { return prefixedAmount("$", amount); }

}  // namespace game
