// The game's persistent objects (the ones that outlive scene loads) as the start-up sequence
// creates them, for fixtures that build their own scenes instead of running the start-up: "core",
// the game state, which loads the save folder as it wakes, and "ovaroAdsCoreObject", the
// advertising controller. Also a short second start of the game to change a save from outside.
#pragma once
#include <functional>
#include <string>

#include "engine/core/engine.h"
#include "game/state/core.h"

namespace testing_support {

/// Creates "core" with the game state on `eng`, kept across scene loads; it wakes (and loads the
/// save folder) at once.
game::core& createGameState(engine::Engine& eng);

/// Creates the game state and the advertising controller on `eng`, kept across scene loads, in
/// the start-up's order.
void createPersistentObjects(engine::Engine& eng);

/// A start of the game of its own over the save folder `dataDir` (the game's resources, an empty
/// scene, the class-wide fields reset before and after): `change` edits its game state and saves
/// what it wants kept. For a test that needs a save a player could have left.
void withSavedGame(const std::string& dataDir, const std::function<void(game::core&)>& change);

}  // namespace testing_support
