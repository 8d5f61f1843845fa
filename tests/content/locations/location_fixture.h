// A location on a fresh engine: the persistent game state and advertising controller over a save
// folder of the case's own, the game's resources with the real car templates (and a stand-in car
// without a car specification), the real location scenes, and helpers
// that drive the interface by widget name the way a script does.
#pragma once
#include <string>

#include "engine/core/engine.h"
#include "game/location/core_of_location.h"
#include "game/state/core.h"
#include "support/game/game_test.h"

namespace location_test {

class LocationTest : public testing_support::GameTest {
protected:
    LocationTest() : GameTest("slipangle-location") {}
    /// Registers the game's resources and the stand-in car, bare start and garage scenes and the
    /// real locations, loads the start scene and creates the persistent objects.
    void SetUp() override;

    /// Loads `map` with `config` selected and `car` as the player's car; the scene wakes and runs
    /// its first frame.
    void open(const std::string& map, const std::string& config, const std::string& car = "hachiroku_stage_3_racing");

    /// The game state.
    game::core& state() { return *game::core::Instance(); }
    /// The run controller of the loaded location.
    game::core_of_location& run() { return *game::core_of_location::Instance(); }
    /// The object named `name`, active or not; throws when absent.
    engine::GameObject& object(const std::string& name);
    /// True when the object named `name` is active in the hierarchy.
    bool shown(const std::string& name);
    /// The text of the label named `name`.
    std::string text(const std::string& name);
    /// Puts a finger down on the active hold button `name`.
    void press(const std::string& name);
    /// Lifts the finger from `name`.
    void release(const std::string& name);
    /// The car standing in the scene (not on its way out), or null.
    engine::GameObject* car();
    /// Runs frames of 1/60 s for `seconds` of unscaled time.
    void run(float seconds) { runFor(seconds); }
};

}  // namespace location_test
