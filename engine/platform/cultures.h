// The game's own table of number cultures, and the one the user's environment asks for, as a
// desktop program reads it: the first of LC_ALL, LC_NUMERIC and LANG that is set and not empty
// names a locale ("de_DE.UTF-8", "pt_BR", "tr_TR@euro", "fr"); its language and territory pick
// the culture, the language alone when the territory is not in the table, English when the
// locale is "C", "POSIX" or unknown. No system locale needs to be installed for this.
#pragma once
#include <string_view>
#include <vector>

#include "engine/platform/number_format.h"

namespace engine {

/// Every culture the game knows, English first.
const std::vector<NumberCulture>& knownCultures();

/// The culture for a POSIX locale name (English when unknown).
NumberCulture cultureForLocale(std::string_view locale);

/// The locale name the environment gives for numbers (LC_ALL, then LC_NUMERIC, then LANG), or
/// an empty text when none is set.
std::string localeFromEnvironment();

/// The culture the environment asks for (English when none is set or known).
NumberCulture cultureFromEnvironment();

}  // namespace engine
