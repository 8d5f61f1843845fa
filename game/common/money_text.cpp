#include "game/common/money_text.h"

namespace game {

std::string plainCreditsText(std::int32_t credits) { return "Cr. " + std::to_string(credits); }

std::string plainDollarText(std::int32_t amount) { return "$" + std::to_string(amount); }

}  // namespace game
