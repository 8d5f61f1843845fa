// A garage scene on a fresh engine: the game state with a save folder of its own, the advertising
// controller, the car-setup resources and, unless a case asks for the real car templates, a
// stand-in template for every car key (tagged "car", it writes its key into the game state's
// visible car when it wakes, as a real car does).
#pragma once
#include <string>

#include "engine/core/engine.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "game/garage/garage_ui.h"
#include "game/state/core.h"
#include "support/game/game_test.h"

namespace testing_support {

/// Stand-in for a car template's specification component.
class previewCarStub : public engine::Component {
public:
    std::string key;  ///< car key of the template
    /// Records the key as the visible car.
    void awake() override { game::core::Instance()->visible_car = key; }
};

class GarageTest : public GameTest {
protected:
    GarageTest() : GameTest("slipangle-garage") {}
    /// Registers the game's resources, stand-in cars unless asked otherwise, the scenes with the
    /// real garage, loads the start scene and creates the persistent objects.
    void SetUp() override;
    /// Builds and loads the garage scene.
    void openGarage();
    /// The game state.
    game::core& state() { return *game::core::Instance(); }
    /// The garage screen.
    game::garage_ui& ui() { return *game::garage_ui::Instance(); }
    /// The object named `name` (active or not); fails the test when absent.
    engine::GameObject& object(const std::string& name);
    /// The text of the label named `name`.
    std::string text(const std::string& name);
    /// True when the object named `name` is active in the hierarchy.
    bool shown(const std::string& name);
    /// Key of the car standing in the scene (empty when none).
    std::string previewedCar();
    /// When true (the default) every car key gets a light stand-in template; a fixture that needs
    /// the real cars (wheel colliders, records, paint) sets it false in its constructor.
    bool stubCars = true;
};

}  // namespace testing_support
