// Money captions that write the plain amount, without group separators. The garage's wallet and
// price labels group digits by the device's culture and are formatted by the platform layer.
#pragma once
#include <cstdint>
#include <string>

namespace game {

/// "Cr. " followed by the plain decimal amount ("Cr. 2500"), for the drift-school credits label
/// and the paint and wheel captions.
std::string plainCreditsText(std::int32_t credits);

/// "$" followed by the plain decimal amount ("$1250"), for the finish panel.
std::string plainDollarText(std::int32_t amount);

}  // namespace game
