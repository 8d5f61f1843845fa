// The start-up load's check of what it read: a value that decrypted and parsed may still be one the
// game cannot use (a garage without its cars, an unknown current car, a frame rate of 0, a spring
// of 1e30). Each such value is replaced by what a first start would give it, with one developer-log
// line per fallback, so that the game runs and the next save writes only usable values.
//
// Tables that the garage pairs with its widgets by position keep the stored order of their stored
// entries; an entry that was missing goes back to its place in the order a first start builds.
#pragma once

#include <functional>
#include <string>

#include "game/state/core.h"
#include "game/state/core_tables.h"

namespace game {

/// Runs after the game data loaded and before the settings are applied. Ownership tables get their
/// missing entries from the first-start values and lose entries the game does not know; an unknown
/// current car becomes an owned one; a negative wallet and settings outside the settings page's
/// choices take their defaults. Returns the number of fallbacks (each logged).
int checkLoadedGameData(core& state);

/// Runs after the per-car tables loaded. `firstStart` holds the per-car tables as a first start fills
/// them (the factory records' tuning and wheel sets, the catalogue's paints). An entry missing for
/// a car gets that value; a tuning value that is not finite gets the factory value; one outside the
/// workshop's slider range of its car's stage is clamped into it (a factory value outside the range
/// counts as inside). Returns the number of fallbacks (each logged).
int checkLoadedCarSettings(coreTables& state, const coreTables& firstStart);

/// Which paint and wheel-set names the car content can put on a car; each answers true when the
/// applier finds (or, for a paint name without a finish, keeps) what the name stands for.
struct presetNameRules {
    std::function<bool(const std::string&)> paintKnown;   ///< body and rim paint names
    std::function<bool(const std::string&)> wheelsKnown;  ///< wheel-set names
};

/// Runs after `checkLoadedCarSettings`: a body paint, rim paint or wheel set that the content does
/// not know (the applier would fail on it, and the car with it) takes its first-start value from
/// `firstStart`. Returns the number of fallbacks (each logged).
int checkLoadedPresetNames(coreTables& state, const coreTables& firstStart, const presetNameRules& rules);

}  // namespace game
